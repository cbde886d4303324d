/*
 * Tips a plate of petals over the bath and lets them fall in, go under and drift apart. Each petal
 * has three pictures, one on the plate, one falling and one afloat, which are all made at the
 * start and take turns being visible. They are kept in three lists that share the index of the
 * journeys table, so the table's order ties them together. The drop sets off every movement at
 * once, each with its own delay.
 */
#include "scenes/princess/princess_bath/petals.h"

namespace wrenfield::princess_bath {
namespace {

constexpr HintPath trayToWater{{648, 97}, {646, 300}};
constexpr Vec2 overTheWater{613, 257};
/// The petals fall in threes, one to each of these.
constexpr Vec2 landings[] = {{368, 55}, {435, 44}, {379, 23}};

// The route of one petal. The place on the plate is in the plate's coordinates, as that petal is
// its child; the others are in the level's.
struct Journey {
  Vec2 onPlate;
  Vec2 fallsFrom;
  // Seconds from the drop. It has to be more than 0.9, when the falling petal is first shown, or
  // the start of the fall would be missed.
  double fallsAfter;
  /// Which of the landings it comes up at.
  int surfacing;
  Vec2 driftsBy;
  Vec2 driftsTo;
};

// The position in the table matters: the first entry gets pictures numbered 1, and the place where
// a petal ends its fall is its index modulo 3.
constexpr Journey journeys[] = {
    {{67, 63}, {545, 215}, 1.0, 0, {103, 57}, {55, 322}},
    {{100, 76}, {552, 228}, 1.0, 1, {103, 57}, {148, 316}},
    {{130, 74}, {560, 240}, 1.0, 2, {103, 57}, {168, 264}},
    {{65, 44}, {581, 257}, 1.2, 0, {146, 72}, {76, 246}},
    {{94, 38}, {607, 274}, 1.2, 1, {146, 72}, {52, 165}},
    {{106, 57}, {630, 296}, 1.2, 2, {146, 72}, {142, 198}},
    {{140, 50}, {655, 306}, 1.0, 0, {62, 25}, {141, 135}},
    {{161, 69}, {674, 322}, 1.0, 1, {62, 25}, {59, 88}},
    {{190, 70}, {692, 317}, 1.0, 0, {62, 25}, {379, 23}},
    {{179, 53}, {678, 299}, 1.3, 0, {731, 29}, {242, 67}},
    {{216, 63}, {658, 280}, 1.3, 1, {731, 29}, {321, 9}},
    {{241, 60}, {648, 256}, 1.3, 2, {731, 29}, {375, 63}},
    {{257, 49}, {631, 243}, 1.0, 0, {737, 19}, {470, 46}},
    {{231, 38}, {613, 230}, 1.0, 1, {663, 75}, {605, 16}},
    {{206, 38}, {584, 218}, 1.0, 2, {663, 75}, {735, 114}},
    {{182, 30}, {567, 208}, 1.2, 0, {737, 19}, {651, 168}},
    {{110, 28}, {599, 252}, 1.2, 1, {663, 75}, {715, 194}},
    {{126, 42}, {631, 279}, 1.2, 2, {663, 75}, {728, 276}},
    {{143, 28}, {548, 197}, 1.4, 0, {737, 19}, {613, 327}},
    {{166, 45}, {560, 224}, 1.4, 1, {663, 75}, {736, 341}},
    {{163, 31}, {604, 281}, 1.4, 2, {663, 75}, {642, 236}},
};

}  // namespace

Petals::Petals(Bathroom& room)
    : room(room),
      level(room.level),
      petalPlate(level, level.add<Sprite>("plate_bath.png", parked({148, 78}, rightWing))) {
  for (int petal = 0; petal < std::ssize(journeys); ++petal) {
    const Journey& journey = journeys[petal];
    const std::string dry = numbered("thumb_patel_%d.png", petal + 1);
    const std::string wet = numbered("use_patel_%d.png", petal + 1);
    platePetals.push_back(petalPlate.button->add<Sprite>(dry, journey.onPlate));
    fallingPetals.push_back(level.add<Sprite>(dry, journey.fallsFrom, {.hidden = true}));
    floatingPetals.push_back(level.add<Sprite>(wet, landings[journey.surfacing], {.hidden = true}));
  }
}

Step Petals::scattering() {
  return {.come = [this] { bringPlate(); }, .back = [this] { room.toolTray.takeAway(petalPlate); }};
}

void Petals::bringPlate() {
  room.toolTray.bring(petalPlate, trayPlace);
  room.offerDrop(petalPlate, {.hint = trayToWater}, dropSquare(overTheWater), [this] { tip(); });
}

void Petals::tip() {
  room.snap(petalPlate, overTheWater);
  // The plate is fully tilted at 0.8 seconds, stays so until 2.8, is level at 3.1 and back at the
  // tray's place at 3.6.
  petalPlate.inHand->after(0.5,
                           sequence(rotateTo(0.3, -40), delay(2), rotateTo(0.3, 0), moveTo(0.5, trayPlace)));

  for (int petal = 0; petal < std::ssize(journeys); ++petal) {
    const Journey& journey = journeys[petal];
    // Both changes share the same moment, just after the plate is tilted, so that the petal seems
    // to leave it.
    platePetals[petal]->after(0.9, hide());
    fallingPetals[petal]->after(0.9, show());
    fallingPetals[petal]->after(journey.fallsAfter, sequence(moveTo(0.5, {530, 196}), moveTo(0.5, {497, 157}),
                                                             moveTo(0.5, landings[petal % 3]), hide()));
    // The fall is three moves of half a second, hence the 1.5. The slowest petals start at 1.4,
    // surface at 2.9 and come to rest at 3.9, just before the 4 given to finish; a longer fall or
    // drift needs a later finish.
    floatingPetals[petal]->after(journey.fallsAfter + 1.5, sequence(show(), moveTo(0.5, journey.driftsBy),
                                                                    moveTo(0.5, journey.driftsTo)));
  }
  level.celebrate(herChest, 3);
  level.steps.finish(4);
}

}  // namespace wrenfield::princess_bath
