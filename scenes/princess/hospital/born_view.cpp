/*
 * Lines up the whole hospital visit as a list of steps, each made by the member that owns its
 * sprites. The order of the calls is the order of the visit, and one member may give several
 * steps.
 */
#include "scenes/princess/hospital/born_view.h"

namespace wrenfield::hospital {

BornView::BornView() : OnTouchesLevel({499, 956}) {
  steps.add(thermometer.measuring());
  steps.add(heartMonitor.placingLeads());
  steps.add(heartMonitor.pressingFirstButton());
  steps.add(heartMonitor.pressingSecondButton());
  steps.add(stethoscope.listening());
  steps.add(bloodPressure.measuring());

  steps.add(maskAndTowel.breathing());
  steps.add(maskAndTowel.drying());
  steps.add(injection.giving());
  steps.add(scan.spreadingGel());
  steps.add(scan.scanning());

  steps.add(drinkBottle.emptying());
  steps.add(medicines.giving());
  steps.add(medicines.drinking());
  // These two belong together and come last: the second opens the curtain that the first has
  // closed, and ends the level.
  steps.add(birth.waiting());
  steps.add(birth.welcoming());
}

}  // namespace wrenfield::hospital
