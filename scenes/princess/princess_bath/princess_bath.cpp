/*
 * Queues the steps of the level in the order they are played, each taken from the member that owns
 * its tools. The hair and soap rinses borrow the bubbles of the lather, so massaging and soaping
 * have to come before their rinse.
 */
#include "scenes/princess/princess_bath/princess_bath.h"

namespace wrenfield::princess_bath {

PrincessBath::PrincessBath() : OnTouchesLevel({502, 956}) {
  steps.add(accessories.takingOff());
  steps.add(petals.scattering());
  steps.add(lotusBowl.settingBowl());
  steps.add(lotusBowl.settingLotus());
  steps.add(lotusBowl.spraying());

  steps.add(shampoo.pouring());
  steps.add(lather.massaging());
  steps.add(rinsing.rinsingHair(lather.foamBubbles));
  steps.add(lather.soaping());
  steps.add(rinsing.rinsingSoap(lather.soapBubbles));
  steps.add(rinsing.dryingBody());

  steps.add(facePack.filling());
  steps.add(facePack.stirring());
  steps.add(brush.painting());
  steps.add(rinsing.rinsingFacePack());
  steps.add(rinsing.dryingAllOver());
  steps.add(headTowel.wrapping());
}

}  // namespace wrenfield::princess_bath
