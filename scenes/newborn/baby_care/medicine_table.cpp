/*
 * Stacks the bowl's back, the honey and the bowl's front in a closed pop-up, so that the honey, at
 * scale 0 until it is poured, grows between the two halves.
 */
#include "scenes/newborn/baby_care/medicine_table.h"

namespace wrenfield::baby_care {

MedicineTable::MedicineTable(Bedside& bed)
    : level(bed.level),
      popUp(bed.addPopUp("popup_babayCareVosk.png", 5)),
      bowlBack(popUp->add<Sprite>("bowl_back_babyCareVosk.png", {543, 497})),
      honey(popUp->add<Sprite>("honey_in_bowl_babyCareVosk.png", {543, 493}, {.scale = 0})),
      bowlFront(popUp->add<Sprite>("bowl_front_babyCareVosk.png", {543, 497})) {}

}  // namespace wrenfield::baby_care
