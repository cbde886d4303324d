#pragma once

// The particle effects that answer a success; see Level::burst.

#include <optional>

namespace wrenfield {

struct Burst {
  const char* file;
  /// Null for none.
  const char* clip = nullptr;
  /// Without one, the file's own duration holds.
  std::optional<double> seconds = {};
  double scale = 1;
  int z = 0;
  float globalZ = 0;
};

namespace bursts {

// The newborn levels and the castle hall.
inline constexpr Burst large{"completeParticles.plist", "particals_large.mp3", 0.2, 1, 100};
inline constexpr Burst small{"clean.plist", "particle_Small.mp3", 0.2, 1, 100};
inline constexpr Burst halfScreen{"progressDone.plist", "particle_Small.mp3", 0.5, 1, 100};
inline constexpr Burst round{"buttonShine.plist", "particals_large.mp3", 1.0, 1, 100};
inline constexpr Burst cheer{"View_End.plist", "cheer.mp3", 2.0, 1, 101};

// The hospital, the princess's bath and the nursery.
inline constexpr Burst hearts{"okicon.plist", "mini_particles.mp3", 1.0, 2.5, 1};
inline constexpr Burst applause{"successSparkle_fullScreen 2.plist", "Claping.mp3", 2.0, 1, 20};

}  // namespace bursts
}  // namespace wrenfield
