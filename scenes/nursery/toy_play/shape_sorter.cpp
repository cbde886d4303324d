#include "scenes/nursery/toy_play/shape_sorter.h"

#include "scenes/nursery/toy_play/landing.h"

namespace wrenfield::toy_play {
namespace {

struct ShapePlaces {
  Vec2 button;
  Vec2 shadow;
  Vec2 target;
};

constexpr ShapePlaces places[] = {
    {{136, 137}, {533, 451}, {532, 452}},
    {{287, 138}, {524, 699}, {519, 703}},
    {{461, 136}, {231, 700}, {232, 698}},
    {{644, 138}, {236, 449}, {237, 459}},
};
constexpr Size targetSize{86.4, 86.4};
constexpr double restSeconds = 0.6;
constexpr Look putAway{.z = PopUp::z, .hidden = true};

void growIn(Node& node) {
  node.stopActions();
  node.setScale(0);
  node.after(0.7, sequence(show(), popIn(0.5)));
}

Action rock() { return forever(rotateTo(0.25, -5), rotateTo(0.25, 0), rotateTo(0.25, 5), rotateTo(0.25, 0)); }

}  // namespace

Shapetoy::Shapetoy(NurseryLevel& level, PopUp& popUp) : Toy(level), popUp(popUp) {
  const auto addAll = [&](const char* files, Vec2 ShapePlaces::*place) {
    std::vector<Sprite*> added;
    for (int index = 0; index < shapeCount; ++index) {
      added.push_back(level.add<Sprite>(numbered(files, index + 1), places[index].*place, putAway));
    }
    return added;
  };
  shadows = addAll("shape_shadow_%d_Play.png", &ShapePlaces::shadow);
  const auto buttons = addAll("panel_thumb_%d_Play.png", &ShapePlaces::button);
  const auto pieces = addAll("shape_%d_Play.png", &ShapePlaces::button);
  for (int index = 0; index < shapeCount; ++index) shapes.emplace_back(level, buttons[index], pieces[index]);
}

void Shapetoy::start() {
  popUp.open();
  for (int index = 0; index < shapeCount; ++index) {
    Tool& shape = shapes[index];
    unplaced.push_back(index);
    growIn(*shadows[index]);
    growIn(*shape.button);
    shape.button->after(1.5, rock());
    // The shape in hand passes over those already placed.
    shape.offer({.picked = [&shape] { shape.inHand->setZ(PopUp::z); },
                 .dragged = [this, index](Vec2 finger) { drag(index, finger); },
                 .released = [this] { rest(); }});
  }
}

void Shapetoy::drag(int index, Vec2 finger) {
  if (!reaches(finger, Rect::around(places[index].target, targetSize))) return;
  std::erase(unplaced, index);
  land(shapes[index], places[index].shadow, 100);
  level.after(restSeconds, [this] { level.randomSound(); });
  rest();
  if (unplaced.empty()) finish();
}

void Shapetoy::rest() {
  for (Tool& shape : shapes) shape.withdraw();
  level.after(restSeconds, [this] {
    for (const int index : unplaced) shapes[index].offerAgain();
  });
}

void Shapetoy::finish() {
  for (Sprite* shadow : shadows) shadow->after(1, hide());
  for (Tool& shape : shapes) shape.inHand->after(1, hide());
  popUp.close(1.3, 1.8);
  endAfter(2.8);
}

}  // namespace wrenfield::toy_play
