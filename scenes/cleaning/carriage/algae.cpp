/*
 * Runs the two steps of cleaning algae off the carriage: soap() builds foam up on each patch, and
 * rinse() washes foam and algae away together. Each patch joins an algae picture, a foam picture
 * that starts invisible, and a ring that marks it as still to do. The tools report each movement
 * to lather() or hose(), which try every patch and pass the hits to count(). Rinsing builds on the
 * foam, so soaping comes first.
 */
#include "scenes/cleaning/carriage/algae.h"

namespace wrenfield::carriage_repair {
namespace {

constexpr CleaningToolKind spongeKind{
    .tool = {"sponge-btn_carriage.png", "sponge-use_carriage.png", {643, 125}, {646, 168}, 168},
    .percentPerStroke = 0.06535947712,
    .topsUpBar = false};
constexpr CleaningToolKind pipeKind{
    .tool = {"water-pipe-btn_carriage.png", "water-pipe-use_carriage.png", {716, 66}, {632, 126}},
    .percentPerStroke = 0.1307189542,
    .topsUpBar = false,
    .loopClip = "pour_water.mp3",
    .jet = "waterDrops.plist",
    .nozzleFromFinger = {-18, 12}};
constexpr Vec2 places[] = {{401, 717}, {198, 460}, {560, 449}, {138, 565}, {366, 383}, {635, 395}};
// The opacity at which foam counts as complete, a little below the full 255.
constexpr int fullFoam = 250;

}  // namespace

Algae::Algae(Workshop& shop) : shop(shop), sponge(shop, spongeKind), pipe(shop, pipeKind) {
  pipe.inHand->setAnchor({0.05, 0.97});
  for (int number = 1; const Vec2 place : places) {
    // The file numbers start at 1 and follow the order of `places`. Foam and ring share the place
    // of their algae.
    patches.push_back(
        {shop.level.add<Sprite>(numbered("algae-%d_carriage.png", number++), place),
         shop.level.add<Sprite>("sponge-bubble_carriage.png", place, {.z = depth::wet, .opacity = 0}),
         shop.addRing(place)});
  }
}

void Algae::soap(Callback done) {
  showRings();
  sponge.start(
      places[0], [this](Vec2) { lather(); }, std::move(done));
}

void Algae::rinse(Callback done) {
  // Shown again, as count() hid each ring when its patch was fully soaped.
  showRings();
  pipe.start(
      places[0], [this](Vec2 finger) { hose(finger); }, std::move(done));
}

void Algae::showRings() {
  for (const Patch& patch : patches) patch.ring->show();
}

void Algae::lather() {
  for (const Patch& patch : patches) {
    // Tests the sponge's own picture, not the finger, so one movement can hit several patches and
    // count once for each.
    const Stroke stroke = rubIn(*patch.foam, *sponge.inHand, 1, fullFoam);
    if (stroke == Stroke::Missed) continue;
    sponge.playRubClip();
    count(sponge, patch, stroke);
  }
}

void Algae::hose(Vec2 finger) {
  // The water lands beside the finger: at (400, 700) the probe is at (382, 712).
  const Node& water = shop.probeAt(finger + pipeKind.nozzleFromFinger);
  for (const Patch& patch : patches) {
    const Stroke stroke = rubAway(*patch.foam, water, 2, lastTrace);
    if (stroke == Stroke::Missed) continue;
    // The algae takes over the foam's opacity, so both fade as one from the first stroke that
    // hits.
    patch.algae->setOpacity(patch.foam->opacity());
    count(pipe, patch, stroke);
  }
}

void Algae::count(CleaningTool& tool, const Patch& patch, Stroke stroke) {
  if (stroke == Stroke::Finished) {
    patch.ring->hide();
    shop.toolEndParticle(patch.foam->position());
  }
  // The finishing stroke counts as well; only a miss does not, as the callers skip it.
  tool.countStroke();
}

}  // namespace wrenfield::carriage_repair
