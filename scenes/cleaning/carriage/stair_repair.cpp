/*
 * Replaces the cracked stair in a close-up. The two broken halves are tapped away one after the
 * other, then a new stair slides in and is dragged to the gap. As soon as it touches the gap it is
 * taken out of the player's hand and moves into place by itself, and the close-up shuts.
 */
#include "scenes/cleaning/carriage/stair_repair.h"

namespace wrenfield::carriage_repair {
namespace {

constexpr Vec2 newStairHome{308, 97};
constexpr Vec2 fittedPlace{385, 401};
// The new stair's box only has to touch this small patch, and need not be at `fittedPlace`.
constexpr Rect gap{{383, 409}, {3, 3}};

}  // namespace

StairRepair::StairRepair(Workshop& shop, Sprite* crackedStair)
    : shop(shop),
      crackedStair(crackedStair),
      closeUp(shop),
      newStair(shop.level, closeUp.add("stair-Replace1_carriage.png", {-500, 168}, {.z = 2, .hidden = true})) {
  closeUp.add("stair_popup_carriage.png");
  halves = {closeUp.add("stair-break-left_carriage.png", {264, 403}, {.z = 2}),
            closeUp.add("stair-break-right_carriage.png", {503, 407}, {.z = 2})};
}

void StairRepair::start(Callback whenDone) {
  done = std::move(whenDone);
  closeUp.openAtTap(crackedStair, {394, 294}, [this] {
    shop.hintTap({520, 333});
    awaitHalves();
  });
}

void StairRepair::awaitHalves() {
  for (Sprite* half : halves) shop.level.awaitTap(half, [this, half] { knockOut(half); });
}

void StairRepair::knockOut(Sprite* half) {
  shop.acknowledgeTap();
  shop.toolEndParticle(half->position());
  std::erase(halves, half);
  // While one half falls the other cannot be tapped. After the first fall one half is left and
  // `awaitHalves` listens for it again; after the second none is left and the new stair comes,
  // exactly once.
  for (const Sprite* other : halves) shop.level.forgetTap(other);
  half->run(sequence(fallAway(), hide(), [this] { halves.empty() ? bringNewStair() : awaitHalves(); }));
}

void StairRepair::bringNewStair() {
  const ToolUse use{.picked = [this] { shop.hideHint(); },
                    .dragged =
                        [this](Vec2) {
                          if (newStair.inHand->box().intersects(gap)) fitNewStair();
                        },
                    .released = [this] { newStair.flyBack(0, [this] { hintAtNewStair(); }); }};
  Workshop::playTrayClip();
  hintAtNewStair();
  // The stair is shown at the start of its slide and offered at the end, so it cannot be grabbed
  // on the way. The callback holds a copy of `use`, which is gone by then.
  newStair.travelTo(newStairHome, sequence(show(), moveTo(0.5, newStairHome, Ease::BackOut),
                                           [this, use] { newStair.offer(use); }));
}

void StairRepair::hintAtNewStair() { shop.hintDrag(newStairHome, {474, 393}); }

void StairRepair::fitNewStair() {
  newStair.withdraw();
  shop.toolEndParticle(fittedPlace);
  // Changed while the close-up is still open, so the whole stair is there when it shuts.
  crackedStair->setPicture("stair-set_carriage.png");
  // The new stair is part of the close-up and shrinks along with it.
  newStair.inHand->run(sequence(moveTo(0.5, fittedPlace, Ease::BackIn), [this] {
    Workshop::playTrayClip();
    closeUp.close(1, [this] { shop.level.after(0.5, done); });
  }));
}

}  // namespace wrenfield::carriage_repair
