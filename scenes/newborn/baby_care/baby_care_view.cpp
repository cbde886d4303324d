/*
 * Queues the level's steps in playing order and starts them. Callbacks tie the parts together: the
 * arriving flies bring out the rashes, the spread powder brings a second sneeze, and the end of
 * the second bottle serves the syrup.
 */
#include "scenes/newborn/baby_care/baby_care_view.h"

namespace wrenfield::baby_care {

Baby_Care_View::Baby_Care_View() : ToolBackLevel("arow.png", 20) {
  sound().preload("VWQ-beefly.mp3");
  sound().preload("babyhappysound2.mp3");
  bed.cry();

  steps.add(nose.wiping());
  steps.add(flies.spraying([this] { rashes.breakOut(); }));
  steps.add(rashes.creaming());
  steps.add(powder.dusting());
  steps.add(powder.puffing([this] { nose.sneezeAgain(); }));
  // Works a second time because sneezeAgain has made the sneeze opaque again.
  steps.add(nose.wiping());

  steps.add(syrup.fetchingBowl(*table.popUp));
  steps.add(honey.pouring());
  steps.add(bottles.firstBottle());
  steps.add(bottles.secondBottle([this] { syrup.serve(); }));
  steps.add(syrup.feeding());

  steps.add(dress.dressing());
  steps.add(socks.puttingOn());
  steps.add(comforts.givingTeddy());
  steps.add(comforts.givingPacifier());
  steps.start(1);
}

}  // namespace wrenfield::baby_care
