/*
 * Wraps her hair in a towel that is dragged from the tray to her head. The drop swaps the towel in
 * hand and her loose hair for one picture of the wrapped towel, then clears the tray and ends in
 * applause.
 */
#include "scenes/princess/princess_bath/head_towel.h"

namespace wrenfield::princess_bath {
namespace {

constexpr Vec2 onHerHead{389, 682};

}  // namespace

HeadTowel::HeadTowel(Bathroom& room)
    : room(room),
      level(room.level),
      towel(level, level.add<Sprite>("head_towel_thumb_bath.png", toolStore)),
      headTowelUse(level.add<Sprite>("head_towel_use_bath.png", onHerHead, {.hidden = true})) {}

Step HeadTowel::wrapping() {
  return room.toolTray.delivering(towel, trayPlace, [this] {
    room.offerDrop(towel, {.returnEase = Ease::None}, dropSquare(onHerHead), [this] { wrap(); });
  });
}

void HeadTowel::wrap() {
  room.snap(towel, onHerHead);
  level.after(0.5, [this] {
    towel.inHand->hide();
    room.princessHair->hide();
    headTowelUse->show();
  });
  level.celebrate({377, 743}, 0.7);

  Sprite& tray = *room.toolTray.sprite;
  // A move still running on the tray would override the position set next.
  tray.stopActions();
  tray.setPosition({1200, tray.position().y});
  level.applaud();
}

}  // namespace wrenfield::princess_bath
