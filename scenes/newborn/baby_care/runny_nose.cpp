/*
 * Shows a pulsing sneeze under the baby's nose and lets the player rub it away with a tissue. The
 * wiping step can be used twice, provided sneezeAgain has run in between to bring the sneeze back.
 */
#include "scenes/newborn/baby_care/runny_nose.h"

namespace wrenfield::baby_care {

// Anchored at the middle of its left edge, the sneeze pulses out from there.
RunnyNose::RunnyNose(Bedside& bed)
    : bed(bed),
      level(bed.level),
      sneeze(level.add<Sprite>("sneez_babyCareVosk.png", {394, 409}, {.anchor = {0, 0.5}})),
      tissue{level, level.add<Sprite>("tissue_babyCareVosk.png", {-384, 129}),
             level.add<Sprite>("tissue_use_babyCareVosk.png", {-384, 512})} {
  sneeze->run(pulse(0.6));
}

Step RunnyNose::wiping() {
  return {.come = [this] { bringTissue(); },
          .back =
              [this] {
                bed.tray.takeAway(tissue);
                bed.takeBarAway();
              }};
}

void RunnyNose::sneezeAgain() {
  // Undoes the rubbing, which has taken the sneeze away.
  sneeze->setOpacity(255);
  level.after(3, [this] { bed.cry(); });
}

void RunnyNose::bringTissue() {
  bed.tray.bring(tissue, {167, 129});
  level.offerRub(tissue, {.hint = {{195, 82}, {443, 377}},
                          .bar = bed.bar,
                          .barPlace = barPlace,
                          .part = sneeze,
                          .stroke = [this] { return rubAway(*sneeze, *tissue.inHand); },
                          .finished = [this] { wiped(); }});
}

void RunnyNose::wiped() {
  // Stops just the sound; the crying mood is replaced by the laugh that follows.
  bed.stopCrying();
  bed.laugh();
  level.steps.finish(1);
}

}  // namespace wrenfield::baby_care
