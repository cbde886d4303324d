/*
 * Shakes powder over the belly in one step and spreads it with a puff in another. The first fades
 * in the heaps by a fixed timetable; the second follows the player's strokes, which work on the
 * film and take the heaps away. Both pictures lie on the belly from the start, transparent, so
 * they can serve as targets before they are seen.
 */
#include "scenes/newborn/baby_care/powder.h"

namespace wrenfield::baby_care {

Powder::Powder(Bedside& bed)
    : bed(bed),
      level(bed.level),
      heaps(level.add<Sprite>("powder_1_babyCareVosk.png", belly, {.opacity = 0})),
      film(level.add<Sprite>("powder_2_babyCareVosk.png", belly, {.opacity = 0})),
      shaker{level, level.add<Sprite>("powder_thumb_babyCareVosk.png", {-384, 137}),
             level.add<Sprite>("powder_use_babyCareVosk.png", {-384, 512}, {.rotation = 120})},
      dust(shaker.inHand->add<Emitter>("XW_Powder.plist", {11.5, 28.3}, {.hidden = true})),
      puff{level, level.add<Sprite>("puff_thumb_babyCareVosk.png", {-384, 91}),
           level.add<Sprite>("puff_use_babyCareVosk.png", {-384, 512})} {}

Step Powder::dusting() {
  return {.come = [this] { bringShaker(); }, .back = [this] { bed.tray.takeAway(shaker); }};
}

void Powder::bringShaker() {
  bed.tray.bring(shaker, {166, 137});
  // The heaps are still transparent here; they mark where the shaker must be dropped.
  level.offerDrop(shaker, trayToBelly, 1, heaps, [this] { shake(); });
}

void Powder::shake() {
  constexpr Vec2 overBelly{492, 322};  // Clear of her face, also at the top of a shake.
  Sprite& tin = *shaker.inHand;
  tin.setPosition(overBelly);
  // Half a second to turn over, three shakes of one second and half a second to turn back make 4
  // seconds, the same as flyBack. Returning with moveTo keeps the tin from drifting.
  tin.run(sequence(rotateTo(0.5, 0), repeat(3, sequence(moveBy(0.5, {30, 30}), moveTo(0.5, overBelly))),
                   rotateTo(0.5, 120)));
  tin.run(sequence(scaleTo(0.5, 0.9), scaleTo(0.5, 1)));
  shaker.flyBack(4);

  // Dust falls from 0.6 to 3 seconds: it starts after the tin has turned over and stops before it
  // turns back at 3.5.
  dust->after(0.6, sequence(
                       show(), [this] { shaking.loop("powder1.mp3"); }, delay(2.4), hide(),
                       [this] { shaking.stop(); }));
  // Ends at 3.5 seconds, with the last shake.
  heaps->after(0.5, fadeIn(3));
  level.after(4, [this] { level.GenralParticleLarge(belly); });
  level.after(4.5, [this] { bed.laugh(); });
  level.praiseAfter(4);
  level.steps.finish(5);
}

Step Powder::puffing(Callback spread) {
  return {.come = [this, spread] { bringPuff(spread); },
          .back =
              [this] {
                bed.tray.takeAway(puff);
                bed.takeBarAway();
              }};
}

void Powder::bringPuff(const Callback& spread) {
  bed.tray.bring(puff, {169, 91});
  // The callbacks outlive this call, so spread is copied into the last one, although it comes in
  // by reference.
  level.offerRub(puff, {.hint = trayToBelly,
                        .bar = bed.bar,
                        .barPlace = barPlace,
                        .part = film,
                        .stroke = [this] { return pat(); },
                        .finished =
                            [this, spread] {
                              // Called before the step is finished, so its effect is under way
                              // when the next step comes.
                              spread();
                              level.steps.finish(1);
                            }});
}

Stroke Powder::pat() {
  const Stroke stroke = rubIn(*film, *puff.inHand);
  // A miss leaves the heaps as they are. Otherwise they are set just under the film, 99 for a film
  // at 100, and the finishing stroke clears them.
  if (stroke != Stroke::Missed) heaps->setOpacity(stroke == Stroke::Finished ? 0 : film->opacity() - 1);
  return stroke;
}

}  // namespace wrenfield::baby_care
