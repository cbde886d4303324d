#pragma once

#include <array>

#include "scenes/nursery/toy_play/toy.h"

namespace wrenfield::toy_play {

/// Drives across the floor and back, and stops before the baby.
class Cartoy : public Toy {
 public:
  explicit Cartoy(NurseryLevel& level);

 private:
  enum class Heading { Right, Left };

  void start() override;
  Action head(Heading heading);
  void stopWheels();

  Sprite* car;
  std::array<Sprite*, 2> wheels;
};

/// Flies round the baby and lands before her.
class Planetoy : public Toy {
 public:
  explicit Planetoy(NurseryLevel& level);

 private:
  void start() override;

  Sprite* plane;
};

}  // namespace wrenfield::toy_play
