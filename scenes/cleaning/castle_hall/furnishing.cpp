/*
 * Flies a chosen option to its place and swaps it into the room there. Two sprites share the work:
 * one makes the trip and the other takes over as it lands, so an earlier choice stays in view
 * until then.
 */
#include "scenes/cleaning/castle_hall/furnishing.h"

namespace wrenfield::castle_hall {
namespace {

constexpr Burst TextureParticle{.file = "textureParticles.plist", .clip = "coloring_selected.mp3", .scale = 2};

}  // namespace

Furnishing::Furnishing(ToolBackLevel& level, const Kind& kind)
    : level(level),
      kind(kind),
      options{level.add<Sprite>(numbered(kind.optionPictures, 1), offStage, {.z = depth::options}),
              level.add<Sprite>(numbered(kind.optionPictures, 2), offStage, {.z = depth::options})},
      flying(level.add<Sprite>(numbered(kind.roomPictures, 1), offStage, {.z = kind.flyingZ})),
      inRoom(level.add<Sprite>(numbered(kind.roomPictures, 1), kind.place, {.z = kind.z, .hidden = true})),
      secondInRoom(stage().pictures.load(numbered(kind.roomPictures, 2))) {}

void Furnishing::showOptions() {
  options[0]->setPosition({685, 612});
  options[1]->setPosition({685, 443});
}

void Furnishing::hideOptions() {
  // The options are hidden by place and not by visibility: off the stage, no finger can be on
  // them.
  for (Sprite* option : options) option->setPosition(offStage);
}

void Furnishing::touch(Vec2 finger, Node& trail) {
  for (const int number : {1, 2}) {
    // choose sets busy at once, so one touch cannot take both options.
    if (!busy && options[number - 1]->contains(finger)) choose(number, trail);
  }
}

void Furnishing::choose(int number, Node& trail) {
  chosen = busy = true;
  flying->setPicture(numbered(kind.roomPictures, number));
  flying->setScale(0.2);
  flying->run(scaleTo(1, 1));
  for (Node* traveller : std::array<Node*, 2>{flying, &trail}) {
    traveller->setPosition(options[number - 1]->position());
    traveller->run(sequence(moveTo(1, kind.place), place(offStage)));
  }

  // The flight takes 1 s as well, so the sprite in the room appears as the flying one goes off the
  // stage.
  level.after(1, [this, number] {
    inRoom->setPicture(numbered(kind.roomPictures, number));
    // The second carpet lands at (239, 219) and then stands at (269, 219).
    inRoom->setPosition(number == 2 ? kind.place + kind.secondShift : kind.place);
    inRoom->show();
  });
  // busy ends only after the swap, so a new choice cannot redirect the sprite in mid-flight.
  level.after(1.1, [this] {
    busy = false;
    level.burst(TextureParticle, kind.place);
  });
  level.praiseAfter(1.1);
}

}  // namespace wrenfield::castle_hall
