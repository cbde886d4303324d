/*
 * Shows a clock that opens, runs for a few seconds and closes. The hands and bells are children of
 * the clock's back, whose scale starts at 0, so scaling that one sprite opens and closes them all.
 * The constructor only builds and preloads, and updates starts the motions side by side.
 */
#include "scenes/princess/waiting_clock.h"

#include "scenes/common/motions.h"

namespace wrenfield {
namespace {

struct Swing {
  Vec2 rest;
  Vec2 out;
  double degrees;
};

// One entry for each of the three clockBells, which share its index.
constexpr Swing swings[] = {
    {{399.6, 587.4}, {446.7, 582.8}, -40},
    {{452.9, 568.2}, {483.6, 582.0}, 0},
    {{501.0, 589.7}, {524.5, 596.6}, 0},
};

Action swingTo(Vec2 place, double degrees) { return together(moveTo(0.8, place), rotateTo(0.8, degrees)); }

}  // namespace

WaitingClock::WaitingClock(Node& level, int z)
    : clockBack(level.add<Sprite>("clock_back_princess.png", screenCentre, {.z = z, .scale = 0})) {
  clockBack->add<Sprite>("final_clock_princess.png", {440.6, 746.3}, {.z = 1});
  clockMinuteHand = clockBack->add<Sprite>("clock_h_1_princess.png", {432.4, 751.6},
                                           {.z = 1, .anchor = {0.15, 0.5}, .flipped = true});
  clockHourHand =
      clockBack->add<Sprite>("clock_h_2_princess.png", {434.4, 753.9}, {.z = 1, .anchor = {0.5, 0.15}});
  for (int bell = 0; bell < std::ssize(clockBells); ++bell) {
    clockBells[bell] = clockBack->add<Sprite>(numbered("clocl_l_%d_princess.png", bell + 1), swings[bell].rest,
                                              {.anchor = {0.8, 1}});
  }
  sound().preload("clocktick.mp3");
}

void WaitingClock::updates() {
  ticking.play("clocktick.mp3");
  clockBack->run(sequence(playClip("pop_up_open 2 copy.mp3"), scaleTo(1.01, 1.01, Ease::BackOut)));
  clockBack->after(4.5, sequence([this] { ticking.stop(); }, playClip("popup_close.mp3"), scaleTo(1, 0)));
  clockMinuteHand->run(rotateBy(4, 360));
  clockHourHand->run(rotateTo(3.4, 30));
  swingBells();
}

void WaitingClock::swingBells() {
  for (int bell = 0; bell < std::ssize(clockBells); ++bell) {
    const auto& [rest, out, degrees] = swings[bell];
    // Two full swings of 1.6 s and a last one out of 0.8 make 4 s, as long as the minute hand
    // turns, so the bells are at rest before the clock starts to close at 4.5.
    clockBells[bell]->run(
        sequence(repeat(2, sequence(swingTo(out, degrees), swingTo(rest, 0))), swingTo(out, degrees)));
  }
}

}  // namespace wrenfield
