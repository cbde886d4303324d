/*
 * Puts ornaments in place with a row of buttons. add() builds the row, offer() raises it and waits
 * for taps, and use() shows the pieces and counts. The whole row has to be added before offer(),
 * because the tap handlers keep references into the vector, which a later add() could move.
 */
#include "scenes/party/cake/ornament_buttons.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 rise{0, 500};
constexpr Burst ornamentBursts[] = {{"toolsParticle_1_new.plist"},
                                    {"toolsParticle_2_new.plist"},
                                    {"toolsParticle_3_new.plist"},
                                    {"toolsParticle_4_new.plist"}};

}  // namespace

void OrnamentButtons::add(std::vector<Piece> pieces) {
  for (const Piece& piece : pieces) piece.sprite->hide();
  const int index = static_cast<int>(buttons.size());
  // With the first button at x 105 and a pitch of 100, the third stands at x 305.
  const Vec2 place = row.first + Vec2{row.pitch * index, 0};
  auto* sprite = view.add<Sprite>(numbered(row.pictures, index + 1), place - rise, {.scale = row.scale});
  buttons.push_back({sprite, std::move(pieces)});
}

void OrnamentButtons::offer(double wait, Callback allUsed) {
  done = std::move(allUsed);
  for (const Button& button : buttons) {
    button.sprite->after(wait, moveBy(1, rise, Ease::BackInOut));
    level.awaitTap(button.sprite, [this, &button] { use(button); });
  }
  level.arrow.ArrowCome(row.arrowSpot, wait + 1);
  level.lockFor(wait + 1.1);
}

void OrnamentButtons::hide() {
  for (const Button& button : buttons) button.sprite->hide();
}

void OrnamentButtons::use(const Button& button) {
  level.arrow.ArrowHide();
  level.lockFor(0.2);
  sound().play("button_touch.mp3");
  for (const auto& [sprite, burst] : button.pieces) {
    sprite->show();
    // Bursts are numbered from 1 because 0 means none, so burst 4 takes the entry at index 3.
    if (burst) level.deco_particle(ornamentBursts[burst - 1], sprite->position(), 0.1);
  }
  // This counts taps, so it relies on a button answering just one.
  if (++doneCount == buttons.size()) done();
}

}  // namespace wrenfield::cake
