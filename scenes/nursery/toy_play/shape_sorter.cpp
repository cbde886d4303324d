/*
 * Plays the shape game, in which four shapes can be dragged in any order onto their shadows. One
 * index ties together a shape, its shadow, its target and its places. `unplaced` holds the indices
 * still to do: each landing removes one, and the game closes when none is left.
 */
#include "scenes/nursery/toy_play/shape_sorter.h"

namespace wrenfield::toy_play {
namespace {

// `target` is where the hidden hit picture lies, and `shadow` is where the piece lands, a few
// units away.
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
// Slightly longer than the 0.5 s hop of a landing piece.
constexpr double restSeconds = 0.6;

void growIn(Node& node) {
  // Anything still running on the node from an earlier round would disturb the new growth.
  node.stopActions();
  node.setScale(0);
  node.after(0.7, sequence(show(), popIn(0.5)));
}

}  // namespace

Shapetoy::Shapetoy(NurseryLevel& level, PopUp& popUp, HitProbe& probe)
    : Toy(level), popUp(popUp), probe(probe) {
  // The member pointer selects which of the places to use, so one loop serves shadows, buttons and
  // pieces.
  const auto addAll = [&](const char* files, Vec2 ShapePlaces::*place) {
    std::vector<Sprite*> added;
    for (int index = 0; index < shapeCount; ++index) {
      added.push_back(level.add<Sprite>(numbered(files, index + 1), places[index].*place, PopUp::piece));
    }
    return added;
  };
  shadows = addAll("shape_shadow_%d_Play.png", &ShapePlaces::shadow);
  const auto buttons = addAll("panel_thumb_%d_Play.png", &ShapePlaces::button);
  const auto pieces = addAll("shape_%d_Play.png", &ShapePlaces::button);
  for (int index = 0; index < shapeCount; ++index) shapes.emplace_back(level, buttons[index], pieces[index]);
  for (const ShapePlaces& place : places) {
    targets.push_back(level.add<Sprite>(hitPicture, place.target, {.z = 10, .scale = 1.2, .hidden = true}));
  }
}

void Shapetoy::start() {
  popUp.open();
  for (int index = 0; index < shapeCount; ++index) {
    Tool& shape = shapes[index];
    // The list is empty at this point, since a round ends only once each shape has been placed.
    unplaced.push_back(index);
    growIn(*shadows[index]);
    growIn(*shape.button);
    shape.button->after(1.5, rocking());
    // The shape in hand passes over those already placed.
    shape.offer({.picked = [&shape] { shape.inHand->setZ(PopUp::z); },
                 .dragged = [this, index](Vec2 finger) { drag(index, finger); },
                 .released = [this] { rest(); }});
  }
}

void Shapetoy::drag(int index, Vec2 finger) {
  if (!probe.reaches(finger, targets[index]->box())) return;
  // Removed before rest(), which offers again only what is still listed, so a placed shape stays
  // where it is.
  std::erase(unplaced, index);
  land(shapes[index], places[index].shadow, 100);
  level.after(restSeconds, [this] { level.randomSound(); });
  rest();
  if (unplaced.empty()) finish();
}

void Shapetoy::rest() {
  // After a hit or a miss, all shapes are out of reach for 0.6 s. The list is read when that time
  // is up.
  for (Tool& shape : shapes) shape.withdraw();
  level.after(restSeconds, [this] {
    for (const int index : unplaced) shapes[index].offerAgain();
  });
}

void Shapetoy::finish() {
  // A copy, because the pieces are added to it and `shadows` must still hold four for the next
  // round.
  std::vector<Sprite*> pieces = shadows;
  for (Tool& shape : shapes) pieces.push_back(shape.inHand);
  popUp.close(pieces, {.piecesWait = 1, .boardWait = 1.3, .backdropWait = 1.8});
  endAfter(2.8);
}

}  // namespace wrenfield::toy_play
