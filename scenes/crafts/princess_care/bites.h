#pragma once

#include <deque>
#include <optional>

#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {

/// Small things that are fed to the princess one at a time, in any order.
class Bites {
 public:
  struct Feeding {
    /// A bite is eaten as soon as its box touches this.
    Rect mouth;
    Vec2 eatenAt;
    std::optional<Vec2> starsAt = {};
    bool munchingLoops = false;
    /// For how long after an early release nothing can be picked.
    double restSeconds = 0.7;
  };

  Bites(DiningRoom& room, const Feeding& feeding) : room(room), feeding(feeding) {}

  Tool& add(Sprite* sprite);
  Tool& operator[](std::size_t index) { return bites.at(index).tool; }
  /// A touch on the bite of the same number in `cover` picks this one.
  void lieUnder(Bites& cover);

  /// `lastTaken` is called as the last bite reaches her mouth, a second before she has swallowed it.
  void offer(Callback lastTaken);

 private:
  struct Bite {
    Bite(Level& level, Sprite* sprite) : tool(level, sprite) {}

    Tool tool;
    const Node* cover = nullptr;
    bool eaten = false;
  };

  void offerUneaten();
  void pick(const Bite& picked);
  void feed(Bite& bite);
  void swallow();

  DiningRoom& room;
  Feeding feeding;
  std::deque<Bite> bites;
  Callback lastTaken;
};

}  // namespace wrenfield::princess_care
