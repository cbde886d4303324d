/*
 * Plays a level by random touches, all drawn from one seeded generator, until a press on Next
 * leads to the loading screen or the game time runs out. Each round touches something, may press
 * Back, and answers No if the exit pop-up is open. A press that makes a sprite follow the finger
 * turns into a carry, which goes on while something still follows. The finger's last place is
 * shared by these steps, and every stretch of moves starts from it.
 */
#include "tests/support/blind_player.h"

#include "shell/game_state.h"

namespace wrenfield {
namespace {

constexpr Rect screen{{}, designSize};
constexpr Rect nextButton = Rect::around({500, 956}, {110, 110});
constexpr Vec2 noButton{636, 80};
// Some levels offer Next from the start, or play on for ever.
constexpr double leastSeconds = 120;

}  // namespace

bool BlindPlayer::finishLevel(double seconds) {
  const double start = game.now();
  while (game.now() < start + seconds) {
    touchSomething();
    if (sometimes(0.005)) game.back();
    maybeStay();
    if (game.now() > start + leastSeconds && pressNext()) return true;
  }
  return false;
}

Vec2 BlindPlayer::anywhere() { return {between(0, designSize.width), between(0, designSize.height)}; }

Vec2 BlindPlayer::onSomething(Among among) {
  auto things = game.sprites();
  std::erase_if(things, [&](const Sighting& thing) {
    return among == Among::Seen ? !isSeen(thing) : !thing.box.intersects(screen);
  });
  // The point is picked within 45 % of the box's size from its centre, so a box 100 wide gives an
  // x at most 45 from the middle. The clamp matters for boxes that are partly off the screen.
  const Rect box = things[chance() % things.size()].box;
  return screen.clamp(box.centre() +
                      Vec2{box.size.width * between(-0.45, 0.45), box.size.height * between(-0.45, 0.45)});
}

void BlindPlayer::touchSomething() {
  finger = sometimes(0.3)   ? lastPick
           : sometimes(0.1) ? anywhere()
                            : onSomething(sometimes(0.8) ? Among::Seen : Among::All);
  // Next is left to pressNext, which first lets the level settle and notes the loops.
  if (nextButton.contains(finger)) return;
  if (sometimes(0.1)) game.tap(finger);
  // The tap may have opened the pop-up, and maybeStay has to answer it before the next touch.
  if (open_check) return;

  const Vec2 pressed = finger;
  game.down(finger);
  if (somethingFollows()) {
    lastPick = pressed;
    carryAbout();
  } else if (sometimes(0.03)) {
    scribble(400, 60);
  }
  game.up();
  if (sometimes(0.2)) game.wait(between(0, 0.6));
}

bool BlindPlayer::somethingFollows() {
  // The nudge points towards the screen's centre, so that the clamp in moveTo does not shorten it;
  // the lag below is measured against its full length.
  const Vec2 nudge{finger.x < screenCentre.x ? 2.25 : -2.25, finger.y < screenCentre.y ? 1.75 : -1.75};
  moveTo(finger + nudge, 1);
  const auto before = game.sprites();
  moveTo(finger + nudge, 1);
  return std::ranges::any_of(game.sprites(), [&](const Sighting& now) {
    const auto then = std::ranges::find(before, now.sprite, &Sighting::sprite);
    if (then == before.end()) return false;
    const Vec2 lag = now.box.centre() - then->box.centre() - nudge;
    // One axis is enough, so a sprite that slides along a rail counts as following. One that
    // stands still lags by the whole nudge, 2.25 and 1.75.
    return std::abs(lag.x) < 1e-3 || std::abs(lag.y) < 1e-3;
  });
}

void BlindPlayer::carryAbout() {
  do {
    if (sometimes(0.04)) return;
    // A tool's tip is seldom under the finger, so some aims are wide of the mark.
    const Vec2 miss = sometimes(0.5) ? Vec2{between(-160, 160), between(-280, 160)} : Vec2{};
    moveTo(sometimes(0.2) ? anywhere() : onSomething(Among::All) + miss, static_cast<int>(between(4, 24)));
    if (sometimes(0.5)) scribble(between(5, 90), static_cast<int>(between(5, 80)));
  } while (somethingFollows());
}

void BlindPlayer::moveTo(Vec2 point, int moves) {
  const Vec2 from = finger;
  for (int done = 1; done <= moves; ++done) {
    game.move(finger = blend(from, screen.clamp(point), static_cast<double>(done) / moves));
  }
}

void BlindPlayer::scribble(double reach, int moves) {
  const Vec2 centre = finger;
  // Moves come in threes, so 80 asked for become 81.
  for (int done = 0; done < moves; done += 3) {
    moveTo(centre + Vec2{between(-reach, reach), between(-reach, reach)}, 3);
  }
}

void BlindPlayer::maybeStay() {
  if (open_check) game.tap(noButton);
}

bool BlindPlayer::pressNext() {
  const auto arrows = player.sightings("next.png");
  if (std::ranges::none_of(arrows,
                           [](const Sighting& arrow) { return nextButton.contains(arrow.box.centre()); })) {
    return false;
  }
  // The last touch may yet open the exit pop-up, which would stop the level's time.
  game.wait(1);
  maybeStay();
  game.wait(7);
  maybeStay();
  loops = sound().loopingClips();
  game.tap(nextButton.centre());
  game.wait(0.5);
  return game.scene().name() == "loading_screen_complete";
}

}  // namespace wrenfield
