/*
 * Lets the player pour shampoo on three marks, one pour for each. While the bottle is dragged, aim
 * looks for an unpoured mark under the spout, and pour takes the bottle over to play the tilt and
 * the drops. The marks already done are kept in shampooed, and the last one ends the step instead
 * of offering the bottle again.
 */
#include "scenes/princess/princess_bath/shampoo.h"

namespace wrenfield::princess_bath {
namespace {

struct Mark {
  Vec2 place;
  Vec2 bottle;
  Vec2 dropStart;
  Vec2 dropEnd;
};

constexpr Mark marks[] = {
    {{276, 492}, {356, 461}, {284, 513}, {270, 458}},
    {{390, 727}, {482, 689}, {405, 738}, {400, 708}},
    {{520, 563}, {598, 536}, {523, 587}, {520, 546}},
};
// The last drop is hidden at 0.01 + 2.1 + 1 = 3.11 s, before the bottle is offered again at 3.5,
// so every pour can use the same three drops.
constexpr double dropWaits[] = {0.9, 1.5, 2.1};
constexpr double pouringSeconds = 3.5;
constexpr Vec2 spoutFromFinger{0, 100};

}  // namespace

Shampoo::Shampoo(Bathroom& room)
    : room(room),
      level(room.level),
      bottle(room.addTool("thumb_shampoo_bath.png", "use_shampoo_1_bath.png")),
      shampooed(std::size(marks)) {
  for (const Mark& mark : marks) {
    shampooDrops.push_back(level.add<Sprite>("shampoo-drop_bath.png", farAway, {.z = 1, .hidden = true}));
    shampooMarks.push_back(level.add<Sprite>("Quenby_indicator.png", mark.place, {.z = 1, .hidden = true}));
  }
}

Step Shampoo::pouring() {
  return room.toolTray.carrying(bottle, {652, 149}, [this] { offer(); });
}

void Shampoo::offer() {
  for (Sprite* mark : shampooMarks) mark->run(forever(show(), rotateTo(2, 720)));
  const auto hintAgain = [this] {
    if (!shampooed.front()) level.showHint(trayToHair);
  };
  level.showHint(trayToHair);
  level.offer(bottle, {.returnEase = Ease::None,
                       .returnPlace = trayPlace,
                       .dragged = [this](Vec2 finger) { aim(finger); },
                       .released = hintAgain});
}

void Shampoo::aim(Vec2 finger) {
  const Sprite& spout = level.probeAt(finger + spoutFromFinger, 1.5);
  for (int mark = 0; mark < std::ssize(marks); ++mark) {
    if (!shampooed[mark] && spout.overlaps(*shampooMarks[mark])) return pour(mark);
  }
}

void Shampoo::pour(int mark) {
  shampooed[mark] = true;
  // The endless action shows the mark on every turn, so it has to stop before the mark is hidden.
  shampooMarks[mark]->stopActions();
  shampooMarks[mark]->hide();

  Sprite* inHand = bottle.inHand;
  const auto showing = [inHand](const char* picture) { return [=] { inHand->setPicture(picture); }; };
  bottle.withdraw();
  inHand->run(sequence(together(rotateTo(0.8, -30), moveTo(0.8, marks[mark].bottle)),
                       showing("use_shampoo_2_bath.png")));
  // The bottle is upright again at 3 + 0.5 = 3.5 s, just when it flies back.
  inHand->after(3, sequence(rotateTo(0.5, 0), showing("use_shampoo_1_bath.png")));
  bottle.flyBack(pouringSeconds);
  for (int drop = 0; drop < std::ssize(dropWaits); ++drop) {
    shampooDrops[drop]->run(sequence(moveTo(0.01, marks[mark].dropStart), delay(dropWaits[drop]), show(),
                                     playClip("drop1.mp3"), moveTo(1, marks[mark].dropEnd), hide()));
  }

  if (std::ranges::count(shampooed, false) == 0) {
    level.celebrate(herFace, pouringSeconds);
    // Leaves 1.2 s between the end of the pouring and the end of the step.
    level.steps.finish(4.7);
    return;
  }
  level.after(pouringSeconds, [this] {
    bottle.offerAgain();
    randomSound();
  });
}

}  // namespace wrenfield::princess_bath
