/*
 * Moves the three things she wears onto the tray by drag and drop, as one step of the level. When
 * the step comes in, whatever is still worn is offered; a touch on the tray lays that item down,
 * and the rest are offered again shortly after. The onTray flags tie this together: they decide
 * what is offered, when the hint stops and when the step finishes.
 */
#include "scenes/princess/princess_bath/accessories.h"

namespace wrenfield::princess_bath {
namespace {

constexpr HintPath crownToTray{{433, 756}, {648, 97}};

}  // namespace

// The copy that is carried passes over whatever she still wears.
Accessories::Accessory::Accessory(Level& level, int number, Vec2 wornAt, Vec2 spotOnTray)
    : tool{level, level.add<Sprite>(numbered("%d_use_bath.png", number), wornAt),
           level.add<Sprite>(numbered("%d_thumb_bath.png", number), wornAt, {.z = 1, .hidden = true})},
      spotOnTray(spotOnTray) {}

Accessories::Accessories(Bathroom& room)
    : room(room),
      level(room.level),
      accessories{Accessory(level, 1, {396, 754}, {622, 111}), Accessory(level, 2, {565, 253}, {668, 73}),
                  Accessory(level, 3, {400, 389}, {612, 85})} {}

Step Accessories::takingOff() {
  const auto come = [this] {
    room.toolTray.bring();
    level.showHint(crownToTray);
    offerThoseWorn();
  };
  return {.come = come, .back = [this] { takeAway(); }};
}

void Accessories::offerThoseWorn() {
  // The hint traces the way of the first accessory, so it stops once that one lies on the tray,
  // even while others are still worn.
  const auto hintAgain = [this] {
    if (!accessories.front().onTray) level.showHint(crownToTray);
  };
  for (Accessory& accessory : accessories) {
    if (accessory.onTray) continue;
    const auto dragged = [this, &accessory](Vec2) {
      if (accessory.tool.overlaps(*room.toolTray.sprite)) layDown(accessory);
    };
    level.offer(accessory.tool, {.dragged = dragged, .released = hintAgain});
  }
}

void Accessories::layDown(Accessory& accessory) {
  for (Accessory& each : accessories) each.tool.withdraw();
  // Set before the check below and before offerThoseWorn runs again, as both read it: otherwise
  // the last item would never end the step.
  accessory.onTray = true;
  room.snap(accessory.tool, {628, 81});
  accessory.tool.inHand->after(0.6, place(accessory.spotOnTray));

  if (std::ranges::all_of(accessories, &Accessory::onTray)) {
    level.celebrate(herChest, 1);
    level.steps.finish(1.5);
    // The last item gets the large celebration, so it skips the small burst and the new offer.
    return;
  }
  level.after(0.6, [this] {
    offerThoseWorn();
    room.GenralParticleSmall({627, 85});
  });
}

void Accessories::takeAway() {
  room.toolTray.takeAway();
  for (Accessory& accessory : accessories) accessory.tool.inHand->run(goOut(accessory.spotOnTray, rightWing));
}

}  // namespace wrenfield::princess_bath
