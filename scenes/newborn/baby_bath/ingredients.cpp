/*
 * Brings sesame oil and the spices to the bowl in one pattern: the vessel slides on to the table,
 * is offered as a drop on the bowl's content, which is still invisible, and then plays the pouring
 * by itself. The animations are separate timelines that meet by their delays, so a change to one
 * duration means adjusting the others.
 */
#include "scenes/newborn/baby_bath/ingredients.h"

#include "scenes/common/frames.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 sesameOnTable{621, 352};
constexpr Vec2 sesameSpout{212, 633};

}  // namespace

SesameOil::SesameOil(ToolBackLevel& level, Stove& stove)
    : level(level),
      pool(stove.addToBowl("sesame_oil-bowl_massageViewVosk.png", {.scale = 0})),
      bottle{level, level.add<Sprite>("sesame-oil-btn_Massage_View_Vosk.png", parked(sesameOnTable)),
             level.add<Sprite>("sesame-oil-use_Massage_View_Vosk.png", offStage, {.rotation = 85})},
      drop(level.add<Sprite>("sesame-oil-drop_Massage_View_Vosk.png", sesameSpout, {.hidden = true})) {}

Step SesameOil::pouring() {
  return {.come = [this] { bring(); }, .back = [this] { park(bottle); }};
}

void SesameOil::bring() {
  bottle.slideTo(sesameOnTable);
  level.offerDrop(bottle, tableToBowl, 1, pool, [this] { pour(); });
}

void SesameOil::pour() {
  sound().play("button_touch_Wood.mp3");
  bottle.inHand->setPosition({321, 652});
  // Upright in 0.5 s, held for 2 and tilted back in 0.5: 3 s in all, the wait given to `flyBack`.
  // It ends at 85 degrees, as it was built, ready for another pick.
  bottle.inHand->run(sequence(rotateTo(0.5, 0), delay(2), rotateTo(0.5, 85)));
  bottle.flyBack(3);
  // The two falls take about a second each, from 0.5 to 2.5 s, within the hold. `place` puts the
  // drop back at the spout for the second.
  drop->after(0.5, repeat(2, sequence(place(sesameSpout), show(), playClip("Drop.mp3"), moveTo(1, {208, 513}),
                                      hide())));
  // Growth starts as the first drop lands, at 0.5 + 1 = 1.5 s, and ends at 3.5 s, just before the
  // praise.
  pool->after(1.5, sequence(scaleTo(1, 0.5), scaleTo(1, 1), [this] { level.GenralParticleSmall(inBowl); }));
  level.praiseAfter(3.6);
  level.steps.finish(4.5);
}

const Spice::Kind Spice::fenugreek{.fullDish = "efnugreek_bowl-btn_MassageViewVosk.png",
                                   .emptyDish = "efnugreek_empty-bowl_empty_massageViewVosk.png",
                                   .pourer = "efnugreek-ani-use-%d_Massage_View_Vosk.png",
                                   .heap = "efnugreek-in-bowl_Massage_View_Vosk.png",
                                   .onTable = {621, 328},
                                   .dishOverBowl = {295, 639},
                                   .pourerPlace = {268, 614},
                                   .heapWait = 1,
                                   .heapFade = 0};

// The powder's heap fades in from 0.7 to 1.5 s, while the fenugreek's, with `heapFade` 0, is there
// at once after 1 s.
const Spice::Kind Spice::powder{.fullDish = "powder-bowl-btnMassageViewVoosk.png",
                                .emptyDish = "powder-bowl-empty_MassageViewVosk.png",
                                .pourer = "powder-ani-use-%d_Massage_View_Vosk.png",
                                .heap = "powder-in-bowl_Massage_View_Vosk.png",
                                .onTable = {610, 329},
                                .dishOverBowl = {283, 735},
                                .pourerPlace = {274, 654},
                                .heapWait = 0.7,
                                .heapFade = 0.8};

Spice::Spice(ToolBackLevel& level, Stove& stove, const Kind& kind)
    : heap(stove.addToBowl(kind.heap, {.opacity = 0})),
      level(level),
      kind(kind),
      pourer(level.add<Sprite>(numbered(kind.pourer, 1), kind.pourerPlace, {.hidden = true})),
      dish(level, level.add<Sprite>(kind.fullDish, parked(kind.onTable))) {}

Step Spice::tipping() {
  return {.come = [this] { bring(); }, .back = [this] { park(dish); }};
}

void Spice::bring() {
  dish.slideTo(kind.onTable);
  level.offerDrop(dish, tableToBowl, 1, heap, [this] { tip(); });
}

void Spice::tip() {
  sound().play("button_touch_Wood.mp3");
  const auto empty = [this] { dish.button->setPicture(kind.emptyDish); };
  dish.button->setPosition(kind.dishOverBowl);
  // The picture changes while the dish is hidden. The steps add up to 0.5 + 1.5 + 0.5 = 2.5 s, the
  // wait given to `flyBack`.
  dish.button->run(sequence(rotateTo(0.5, -70), hide(), empty, delay(1.5), show(), rotateTo(0.5, 0)));
  dish.flyBack(2.5);

  // Shown from 0.5 to 2 s, the gap in which the dish is hidden.
  pourer->after(0.5, sequence(show(), delay(1.5), hide()));
  pourer->after(0.5, frames(kind.pourer, 1, 3, 0.3));
  heap->after(kind.heapWait, fadeIn(kind.heapFade));
  finishPouring(level, inBowl);
}

}  // namespace wrenfield::baby_bath
