#include "scenes/newborn/baby_care/rashes.h"

namespace wrenfield::baby_care {
namespace {

constexpr HintPath trayToRash{{195, 82}, {460, 233}};
constexpr Vec2 nozzleFromFinger{-56, -47};

}  // namespace

Rashes::Rash::Rash(Node& level, Vec2 place, Vec2 tubePlace)
    : bite(level.add<Sprite>("rash_babyCareVosk.png", place, {.opacity = 0})),
      dab(level.add<Sprite>("applied_cream_babyCareVosk.png", place, {.hidden = true})),
      tubePlace(tubePlace),
      ring(level) {}

Rashes::Rashes(Bedside& bed)
    : bed(bed),
      level(bed.level),
      rashes{Rash(level, {423, 265}, {493, 346}), Rash(level, {308, 141}, {371, 220})},
      cream{level, level.add<Sprite>("cream_thumb_babyCareVosk.png", {-384, 97}),
            level.add<Sprite>("cream_use_babyCareVosk.png", {-384, 512})},
      blob(cream.inHand->add<Sprite>("cream_babyCareVosk.png", {18.3, 9}, {.hidden = true})),
      hitProbe(addTarget(level, {-384, 512}, 0.5)) {}

void Rashes::breakOut() {
  for (Rash& rash : rashes) rash.bite->after(3, fadeIn(3));
}

Step Rashes::creaming() {
  return {.come = [this] { bringCream(); }, .back = [this] { bed.takeAwayWithTray(cream); }};
}

void Rashes::bringCream() {
  bed.bringOnTray(cream, {164, 97});
  level.hand.HandOneWay(trayToRash, 1);
  cream.offer({.picked = [this] { ringRashes(); },
               .dragged = [this](Vec2 finger) { aim(finger); },
               .released = [this] { letGo(); }});
}

void Rashes::ringRashes() {
  for (Rash& rash : rashes) {
    if (!rash.creamed) rash.ring.RingIndicatorCome(rash.bite->position());
  }
}

void Rashes::aim(Vec2 finger) {
  level.hand.HandHide();
  hitProbe->setPosition(finger + nozzleFromFinger);
  for (Rash& rash : rashes) {
    if (!rash.creamed && hitProbe->overlaps(*rash.bite)) soothe(rash);
  }
  if (cream.isInHand()) return;

  if (std::ranges::all_of(rashes, &Rash::creamed)) {
    bed.laugh();
    level.steps.finish(1.5);
  } else {
    level.after(1.2, [this] { cream.offerAgain(); });
  }
}

void Rashes::soothe(Rash& rash) {
  rash.creamed = true;
  rash.ring.RingIndicatorHide();
  sound().play("cream_squeez.mp3");
  blob->run(sequence(show(), delay(1), hide()));

  cream.withdraw();
  cream.inHand->setPosition(rash.tubePlace);
  cream.inHand->run(sequence(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
  cream.flyBack(1.1);

  for (Sprite* mark : {rash.bite, rash.dab}) mark->after(0.5, sequence(show(), delay(1), fadeOut(0.5)));
  level.after(1.2, [this, place = rash.bite->position()] { level.GenralParticleSmall(place); });
  level.praiseAfter(1.2);
}

void Rashes::letGo() {
  for (Rash& rash : rashes) rash.ring.RingIndicatorHide();
  if (std::ranges::none_of(rashes, &Rash::creamed)) level.hand.HandOneWay(trayToRash, 0.5);
}

}  // namespace wrenfield::baby_care
