#pragma once

#include <random>

#include "engine/action/timer.h"
#include "engine/particles/particle_recipe.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that gives off particles from the moment it is on stage, also while hidden. Once spent it costs
/// nothing. A missing or corrupt file throws AssetError.
class Emitter : public Node {
 public:
  static constexpr double endless = -1;

  explicit Emitter(const std::string& file);

  /// For how long it gives off particles, in place of the file's duration.
  void setDuration(double seconds) { recipe.duration = seconds; }
  /// Gives off no more; the particles in the air live on.
  void stop() { emitting = false; }
  /// Starts afresh, without the particles in the air.
  void restart();
  std::size_t particleCount() const { return particles.size(); }

  void draw(Canvas& canvas, const Transform& toCanvas) const override;

 private:
  struct Particle {
    const Picture* picture;
    Colour colour;
    Vec2 birthplace;  ///< Where the emitter stood on screen.
    Vec2 position;
    Vec2 velocity;
    double size;
    double turn;
    double spin;
    double life;
    double age = 0;
  };

  void advance();
  void emit();
  double pick(ParticleRecipe::Range range);

  ParticleRecipe recipe;
  std::vector<Particle> particles;
  std::minstd_rand chance;
  Timer frames{*this, [this] { advance(); }};
  bool emitting = true;
  double age = 0;
  double owed = 0;
};

}  // namespace engine
