/*
 * Provides the pop-up in which a broken part is repaired. It is built at scale 0, so callers can
 * fill it beforehand without anything showing; a tap on the broken part zooms it to full size and
 * then runs `opened`. Closing waits, shrinks it back to 0 and then runs `closed`.
 */
#include "scenes/cleaning/carriage/close_up.h"

namespace wrenfield::carriage_repair {

CloseUp::CloseUp(Workshop& shop)
    : shop(shop), popUp(shop.level.add(std::make_unique<Layer>(), {}, {.z = depth::popUp, .scale = 0})) {
  add("transparent-bg_carriage.png");
  add("pop-up-back-part_carriage.png");
  add("pop-up-up-part_carriage.png", screenCentre, {.z = 1});
}

Sprite* CloseUp::add(const std::string& file, Vec2 place, const Look& look) {
  return popUp->add<Sprite>(file, place, look);
}

void CloseUp::openAtTap(const Node* brokenPart, Vec2 hint, Callback opened) {
  shop.hintTap(hint);
  shop.level.awaitTap(brokenPart, [this, opened] {
    shop.acknowledgeTap();
    popUp->run(sequence(playClip("popup_open.mp3"), scaleTo(0.2, 1), opened));
  });
}

void CloseUp::close(double wait, Callback closed) {
  popUp->after(wait, sequence(playClip("popup_close.mp3"), shrinkAway(), std::move(closed)));
}

}  // namespace wrenfield::carriage_repair
