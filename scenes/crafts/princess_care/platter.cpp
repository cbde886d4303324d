/*
 * Keeps the slices together with the plate while it is carried: they are sprites of the level and
 * not children of the plate, so pick, drag and drop each move them by their stored offsets.
 */
#include "scenes/crafts/princess_care/platter.h"

namespace wrenfield::princess_care {
namespace {

constexpr Vec2 inCorner{639.6, 112.7};

}  // namespace

Platter::Platter(ToolInLevel& level)
    : plate(level, level.addWaiting("care_plate.png", inCorner)), level(level) {}

void Platter::add(Bites& bites, const std::string& file, Vec2 onPlate) {
  // Turns a place measured from the plate's lower-left corner into an offset that can be added to
  // the plate's position.
  const Vec2 fromCentre = onPlate - plate.button->size().centre();
  pieces.push_back({&bites.add(level.add<Sprite>(file, inCorner + fromCentre, {.hidden = true})), fromCentre});
}

void Platter::offer(const Node* target, Vec2 place, Callback served, ToolUse use) {
  const auto dropped = [this, place, served] {
    plate.pickupPoint = place;
    plate.button->setPosition(place);
    carryPieces();
    served();
  };
  const auto picked = [this, also = std::move(use.picked)] {
    carryPieces();
    if (also) also();
  };
  const auto released = [this, also = std::move(use.released)] {
    flyPiecesBack();
    if (also) also();
  };
  level.offerDrop(plate, target, dropped, {picked, [this](Vec2) { carryPieces(); }, released});
}

void Platter::carryPieces() {
  for (const auto& [tool, fromCentre] : pieces) {
    tool->pickupPoint = plate.button->position() + fromCentre;
    tool->button->setPosition(tool->pickupPoint);
  }
}

// Each piece flies to its own offset from the corner, with the plate's easing, so that they travel
// alike.
void Platter::flyPiecesBack() {
  for (const auto& [tool, fromCentre] : pieces) {
    tool->button->run(moveTo(0.5, inCorner + fromCentre, plate.manner.flyBackEase));
  }
}

}  // namespace wrenfield::princess_care
