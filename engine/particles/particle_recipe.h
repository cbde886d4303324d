#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// What a particle file says; docs/assets.md describes the keys.
struct ParticleRecipe {
  struct Range {
    double low = 0;
    double high = 0;
  };

  /// Throws AssetError.
  static ParticleRecipe load(const std::string& file);

  std::vector<PictureRef> pictures;
  std::vector<Colour> colours;
  double duration = 0;
  double rate = 0;
  Range life;
  Range x;
  Range y;
  Range direction;
  Range speed;
  Range size;
  Range turn;
  Range spin;
  double growth = 1;
  double gravity = 0;
  double drag = 0;
  double opacity = 1;
  bool glows = false;
  bool trails = false;
};

}  // namespace engine
