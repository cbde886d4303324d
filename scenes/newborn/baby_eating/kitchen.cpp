/*
 * Opens the close-up and moves things in and out for the meals. Position holds the state: a parked
 * piece has a negative x, and its place is the same x made positive.
 */
#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

Kitchen::Kitchen(ToolBackLevel& level)
    : level(level),
      popUp(level.add(std::make_unique<Layer>(), {}, {.scale = 0})),
      white(level.add<Sprite>("White_Screen_vosk.png", screenCentre, {.z = 99, .opacity = 0})) {
  popUp->add<Sprite>("black_bg_babyEatingVosk.png", screenCentre);
  popUp->add<Sprite>("zoom_bg_babyEatingVosk.png", screenCentre);
}

void Kitchen::open() {
  level.after(0.2, playClip("open_the_popup 2.mp3"));
  popUp->run(scaleTo(0.5, 1));
}

void Kitchen::changeUnderFlash(double wait, Callback change) {
  flashAfter(wait);
  // The change comes 0.6 s into the flash: with a wait of 1, at 1.6 s.
  level.after(wait + 0.6, std::move(change));
}

void comeIn(Pieces pieces) {
  // A piece parked at -327 goes to 327, and one already in place stays there.
  for (Node* piece : pieces) piece->run(slide({std::abs(piece->position().x), piece->position().y}));
}

void comeIn(Tool& tool) { tool.slideTo({std::abs(tool.pickupPoint.x), tool.pickupPoint.y}); }

void goOut(Pieces pieces) {
  // This flips the sign, so a piece that is already parked would come back in.
  for (Node* piece : pieces) piece->run(slide(parked(piece->position())));
}

void goOut(Tool& tool) { tool.slideTo(parked(tool.pickupPoint)); }

void showAll(Pieces pieces) { std::ranges::for_each(pieces, &Node::show); }

void hideAll(Pieces pieces) { std::ranges::for_each(pieces, &Node::hide); }

Sprite* addKnife(Node& level) { return level.add<Sprite>("knife_babyEatin gVosk.png", parked({59, 330})); }

std::vector<std::string> threeFrames(const char* pattern) {
  return {numbered(pattern, 1), numbered(pattern, 2), numbered(pattern, 3)};
}

}  // namespace wrenfield::baby_eating
