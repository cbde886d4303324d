/*
 * Moves, emits and draws the particles that a recipe describes. The frame timer runs advance(),
 * which ages and moves the particles, drops the spent ones and then emits new ones; draw() reads
 * the result without changing it. Once emission is over and the last particle is gone, advance()
 * cancels the timer, and restart() is what sets it going again.
 */
#include "engine/particles/emitter.h"

#include "engine/stage.h"

namespace engine {

Emitter::Emitter(const std::string& file)
    : recipe(ParticleRecipe::load(file)), chance(stage().random.between(1, 1'000'000)) {
  restart();
}

void Emitter::restart() {
  particles.clear();
  // Roughly as many as can be alive at once: a rate of 50 and a life of 2 s reserve 108. Lives
  // count as 10 s at most, so long ones let the vector grow instead.
  particles.reserve(static_cast<std::size_t>(recipe.rate * std::min(recipe.life.high, 10.0)) + 8);
  emitting = true;
  age = 0;
  // One is owed from the start, so the first frame emits even at a slow rate.
  owed = 1;
  frames.everyFrame();
}

double Emitter::pick(ParticleRecipe::Range range) {
  // minstd_rand yields 1 to max(), so the fraction is above 0 and at most 1.
  return blend(range.low, range.high, static_cast<double>(chance()) / std::minstd_rand::max());
}

void Emitter::emit() {
  const double direction = radians(pick(recipe.direction));
  // Both remainders need lists that are not empty, which ParticleRecipe::load() ensures. The
  // picture is a plain pointer, kept valid by the reference in the recipe.
  particles.push_back({
      .picture = recipe.pictures[chance() % recipe.pictures.size()].get(),
      .colour = recipe.colours[chance() % recipe.colours.size()],
      .birthplace = recipe.trails ? toScreen().origin : Vec2{},
      .position = {pick(recipe.x), pick(recipe.y)},
      .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(recipe.speed),
      .size = pick(recipe.size),
      .turn = pick(recipe.turn),
      .spin = pick(recipe.spin),
      .life = pick(recipe.life),
  });
}

void Emitter::advance() {
  // Exponential decay makes drag independent of the frame's length: a drag of 1 leaves about 37%
  // of the speed after a second.
  const double kept = std::exp(-recipe.drag * secondsPerFrame);
  for (Particle& particle : particles) {
    particle.velocity = particle.velocity * kept - Vec2{0, recipe.gravity * secondsPerFrame};
    particle.position += particle.velocity * secondsPerFrame;
    particle.age += secondsPerFrame;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting) {
    // The fraction left over waits for the next frame. At 1.5 a frame, the first frame has 2.5
    // owed, emits 2 and keeps 0.5.
    for (owed += recipe.rate * secondsPerFrame; owed >= 1; owed -= 1) emit();
    age += secondsPerFrame;
    // A negative duration has no end, while 0 still gives one frame of emission.
    emitting = recipe.duration < 0 || age < recipe.duration;
  } else if (particles.empty()) {
    // A new vector gives the storage back, which clear() would keep.
    particles = std::vector<Particle>();
    frames.cancel();
  }
}

void Emitter::draw(Canvas& canvas, const Transform& toCanvas) const {
  const auto light = recipe.glows ? Canvas::Light::Adds : Canvas::Light::Covers;
  // One picture after the other, so that each is a single batch.
  for (const PictureRef& picture : recipe.pictures) {
    const Size full = picture->size();
    for (const Particle& particle : particles) {
      if (particle.picture != picture.get()) continue;
      const double lived = particle.age / particle.life;
      const double scale = particle.size * blend(1.0, recipe.growth, lived) / full.width;
      Transform place =
          toCanvas * Transform::placing(full.centre(), particle.position,
                                        particle.turn + particle.spin * particle.age, {scale, scale});
      // Swaps the emitter's present origin for the one at birth, so a trail stays behind a moving
      // emitter. Turn and scale still follow the emitter.
      if (recipe.trails) place.origin += particle.birthplace - toCanvas.origin;

      Colour colour = particle.colour;
      // Fades in from 0.3 to full at 7% of the life, and out from 60% to nothing at the end.
      const double presence = std::min({1.0, 0.3 + lived * 10, (1 - lived) * 2.5});
      colour.alpha = static_cast<std::uint8_t>(opacity() * recipe.opacity * presence);
      canvas.drawPicture(*picture, {{}, full}, place, colour, light);
    }
  }
}

}  // namespace engine
