#pragma once

#include "scenes/nursery/toy_play/playroom.h"
#include "scenes/nursery/toy_play/toy.h"

namespace wrenfield::toy_play {

/// A toy that sounds by itself for a while and gives off notes.
class MusicToy : public Toy {
 protected:
  struct Kind {
    const char* picture;
    Vec2 place;
    const char* notes;
    Vec2 notesPlace;
  };

  MusicToy(NurseryLevel& level, const Kind& kind);

  void perform(const char* clip, double seconds);

 private:
  Sprite* instrument;
  Emitter* notes;
};

class Horntoy : public MusicToy {
 public:
  Horntoy(NurseryLevel& level, Playroom& room);

 private:
  void start() override;

  Playroom& room;
};

class Radiotoy : public MusicToy {
 public:
  explicit Radiotoy(NurseryLevel& level);

 private:
  void start() override;
};

}  // namespace wrenfield::toy_play
