/*
 * Lets the egg be dragged from its cup to above the bowl and cracked there: the drop leads to
 * layAboveBowl(), its tap to crack(), and that ends the step.
 */
#include "scenes/party/cake/egg.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 aboveBowl{437, 747};

}  // namespace

// The egg is added between the halves of its cup, so that it stands inside; the field order in the
// header decides this.
Egg::Egg(Kitchen& kitchen)
    : kitchen(kitchen),
      level(kitchen.level),
      cupBack(kitchen.addWaiting("egg_stand_back_cake.png")),
      egg{level, kitchen.addWaiting("egg_thumb_cake.png"), kitchen.addParked("egg_use_cake.png")},
      cupFront(kitchen.addWaiting("egg_stand_front_cake.png")) {}

Step Egg::cracking() {
  return kitchen.stepOf(egg, kitchen.dropping(egg, {1, 70}, [this] { layAboveBowl(); }), {cupBack, cupFront});
}

void Egg::layAboveBowl() {
  egg.inHand->run(hopTo(aboveBowl));
  level.arrow.ArrowCome(aboveBowl + Vec2{30, -30}, 0.6);
  level.lockFor(0.7);
  level.awaitTap(egg.inHand, [this] { crack(); });
}

void Egg::crack() {
  level.arrow.ArrowHide();
  sound().play("button_touch.mp3");
  sound().play("egg_crack.mp3");

  std::vector<std::string> frames;
  for (int number = 1; number <= 7; ++number) frames.push_back(numbered("egg_ani_%d_cake.png", number));
  egg.inHand->setPosition({454, 609});
  // Seven frames of 0.2 s and the pause make 1.6 s, the moment when the egg in the bowl appears
  // and the step ends.
  egg.inHand->run(sequence(animate(frames, 0.2), delay(0.2), hide()));
  kitchen.bowl.egg->after(1.6, show());
  kitchen.finishStep(1.6);
}

}  // namespace wrenfield::cake
