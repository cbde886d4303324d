/*
 * Lets her drink from a glass that exists twice, once on the table and once in the hand, each with
 * its own water layer. bring() offers the glass, and a drop at her mouth starts drink(), which
 * empties both. takeAway() then clears the glass and opens the next button.
 */
#include "scenes/crafts/princess_care/water.h"

namespace wrenfield::princess_care {
namespace {

// The layer is a child of the glass, placed from its centre, so it moves with the glass.
Sprite* addLayer(Sprite& glass, const std::string& file, Vec2 offset) {
  return glass.add<Sprite>(file, glass.size().centre() + offset);
}

}  // namespace

Water::Water(DiningRoom& room)
    : room(room),
      level(room.level),
      waterGlass{level, level.addWaiting("glass_thumb_EatingS_1.png", {585, 271}),
                 level.addWaiting("care_GlassWater_1.png", {542, 255})},
      waterOnTable(addLayer(*waterGlass.button, "glass_thumb_EatingS_2.png", {0, -2})),
      waterInHand(addLayer(*waterGlass.inHand, "care_GlassWater_2.png", {})) {
  addLayer(*waterGlass.button, "glass_thumb_EatingS_3.png", {0, -2});
}

void Water::bring() {
  level.announceArrival();
  level.slideIn(&waterGlass, shortly, 0.5);
  level.after(shortly + 0.5, [this] { room.handoneway(tableToMouth); });
  level.offerDrop(
      waterGlass, room.aimAt(nursingMouth), [this] { drink(); }, room.withWorkClip("drink.mp3"));
}

void Water::drink() {
  const auto drunk = [this] {
    level.workClip.stop();
    room.StarPartical(nursingBurst);
  };
  level.workClip.resume();
  room.chew();
  // The glass on the table is emptied too, because it is shown again at 2.8 s.
  waterOnTable->hide();
  waterInHand->run(sequence(animate({"care_Glass_2.png", "care_Glass_3.png"}, 1), hide()));
  waterGlass.inHand->setPosition(nursingMouth - Vec2{0, 28});
  // The drinking ends at 2.1 s, and the glass is back at 2.6 s, when takeAway() is called.
  waterGlass.inHand->after(2.1, sequence(drunk, moveTo(0.5, {542, 255}), hide(), [this] { takeAway(); }));
  waterGlass.button->after(2.8, show());
  level.after(3, [this] { room.rest(); });
}

void Water::takeAway() {
  level.toolOUT({&waterGlass}, shortly, [this] { room.buttons.openNext({}); });
}

}  // namespace wrenfield::princess_care
