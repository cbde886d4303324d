/*
 * Stirs the bowl while the spoon is dragged over it: each drag event there counts as a stroke,
 * thins the seeds and keeps the mix moving. Leaving the bowl only freezes the mix, while letting
 * go also stops the sound. The full bar ends the step.
 */
#include "scenes/newborn/baby_bath/spoon.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 onTable{609, 323};
constexpr const char* drySpoon = "spoon-btn_Massage_View_Vosk.png";

std::string mixFrame(int number) { return numbered("mix-ani-%d_Massage_View_Vosk.png", number); }

}  // namespace

// The mix starts hidden but already serves as the area that the spoon is tested against; the first
// stroke shows it.
Spoon::Spoon(ToolBackLevel& level, Stove& stove, ProgressBar& bar, Sprite* seeds)
    : level(level),
      bar(bar),
      seeds(seeds),
      mix(stove.addToBowl(mixFrame(4), {.hidden = true})),
      spoon(level, level.add<Sprite>(drySpoon, parked(onTable))),
      sloshing(level, "mix_bowl_vosk.mp3", 1.46) {}

Step Spoon::stirring() {
  const auto leave = [this] {
    park(spoon);
    bar.slideOut(parked(barPlace));
  };
  return {.come = [this] { bring(); }, .back = leave, .leavesQuietly = true};
}

void Spoon::bring() {
  spoon.slideTo(onTable);
  level.offer(spoon, tableToBowl, 1,
              {.picked = [this] { bar.slideIn(barPlace); },
               .dragged = [this](Vec2) { spoon.overlaps(*mix) ? stir() : lift(); },
               .released = [this] { putDown(); }});
}

void Spoon::stir() {
  spoon.button->setPicture("spoon-use_Massage_View_Vosk.png");
  // One off per stroke: over 238 strokes, a heap at 255 ends at 17.
  seeds->setOpacity(seeds->opacity() - 1);
  mix->show();
  // Without the idle check every drag event would start another loop.
  if (mix->isIdle()) mix->run(forever(animate({mixFrame(1), mixFrame(2), mixFrame(3), mixFrame(4)}, 0.5)));
  sloshing.keepPlaying();
  if (!countStroke(bar)) return;

  // The step ends in mid-drag, so the picture, the mix and the sound are put right here without
  // waiting for a release.
  putDown();
  spoon.withdraw();
  spoon.flyBack();
  sound().play("delicious.mp3");
  level.GenralParticleLarge(inBowl);
  level.praiseAfter(0.1);
  level.steps.finish(1);
}

void Spoon::lift() {
  spoon.button->setPicture(drySpoon);
  mix->stopActions();
}

void Spoon::putDown() {
  lift();
  sloshing.stop();
}

}  // namespace wrenfield::baby_bath
