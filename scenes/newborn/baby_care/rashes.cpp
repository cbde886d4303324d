/*
 * Lets two bites fade in on the baby and offers a tube of cream to treat them. The probe reports a
 * bite by its index, soothe plays the cream on it and fades it out, and the tube flies back for
 * the other. When both are done she laughs and the step finishes.
 */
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

// The tube keeps pointers to the rings inside the rashes, so the rashes must be built first and
// must not move afterwards. Its targets are listed in array order, which lets the hit index pick
// the rash.
Rashes::Rashes(Bedside& bed)
    : bed(bed),
      level(bed.level),
      rashes{Rash(level, {423, 265}, {493, 346}), Rash(level, {308, 141}, {371, 220})},
      cream{level, level.add<Sprite>("cream_thumb_babyCareVosk.png", {-384, 97}),
            level.add<Sprite>("cream_use_babyCareVosk.png", {-384, 512})},
      blob(cream.inHand->add<Sprite>("cream_babyCareVosk.png", {18.3, 9}, {.hidden = true})),
      hitProbe(addTarget(level, {-384, 512}, 0.5)),
      tube(level, cream, hitProbe, {{rashes[0].bite, &rashes[0].ring}, {rashes[1].bite, &rashes[1].ring}}) {}

void Rashes::breakOut() {
  // Three seconds of waiting and three of fading: the bites are fully there after 6.
  for (Rash& rash : rashes) rash.bite->after(3, fadeIn(3));
}

Step Rashes::creaming() {
  return {.come = [this] { bringCream(); }, .back = [this] { bed.tray.takeAway(cream); }};
}

void Rashes::bringCream() {
  bed.tray.bring(cream, {164, 97});
  tube.offer({.probeFromFinger = nozzleFromFinger,
              .offerAgainAfter = 1.2,
              .hint = trayToRash,
              .hit = [this](std::size_t rash) { soothe(rashes[rash]); },
              .finished =
                  [this] {
                    bed.laugh();
                    level.steps.finish(1.5);
                  }});
}

void Rashes::soothe(const Rash& rash) {
  sound().play("cream_squeez.mp3");
  blob->run(sequence(show(), delay(1), hide()));

  // Moves the tube from wherever the finger held it to this bite's own place, so the cream meets
  // the bite.
  cream.inHand->setPosition(rash.tubePlace);
  cream.inHand->run(sequence(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
  cream.flyBack(1.1);

  // The bite is already visible and the dab appears after 0.5 seconds; both stay for 1 second and
  // are gone at 2.
  for (Sprite* mark : {rash.bite, rash.dab}) mark->after(0.5, sequence(show(), delay(1), fadeOut(0.5)));
  level.after(1.2, [this, place = rash.bite->position()] { level.GenralParticleSmall(place); });
  level.praiseAfter(1.2);
}

}  // namespace wrenfield::baby_care
