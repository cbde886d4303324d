#include "scenes/newborn/baby_care/medicine_table.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 capOnTable{332, 401};
constexpr HintPath tableToJar{{367, 395}, {235, 585}};

}  // namespace

MedicineTable::MedicineTable(Bedside& bed)
    : level(bed.level),
      popUp(bed.addPopUp("popup_babayCareVosk.png", 5)),
      bowlBack(popUp->add<Sprite>("bowl_back_babyCareVosk.png", {543, 497})),
      honey(popUp->add<Sprite>("honey_in_bowl_babyCareVosk.png", {543, 493}, {.scale = 0})),
      bowlFront(popUp->add<Sprite>("bowl_front_babyCareVosk.png", {543, 497})) {}

Cap::Cap(ToolBackLevel& level, const std::string& file, Vec2 onTop, int z)
    : level(level), cap(level, level.add<Sprite>(file, {-onTop.x, onTop.y}, {.z = z})), onTop(onTop) {}

void Cap::comeIn(Callback opened) {
  cap.slideTo(onTop);
  level.askForTap(cap.button, {201, 688}, 1, [this, opened] { jumpOff(opened); });
}

void Cap::jumpOff(const Callback& opened) {
  sound().play("bottle_open.mp3");
  cap.travelTo(capOnTable, sequence(jumpTo(0.5, onTop, 25), slide(capOnTable)));
  level.after(1.5, sequence([this] { level.GenralParticleLarge(capOnTable); }, opened));
  level.praiseAfter(1.5);
}

void Cap::askToClose(const Node* target, double hintWait) {
  level.offerDrop(cap, tableToJar, hintWait, target, [this] { close(); });
}

void Cap::close() {
  sound().play("heat_bottle_place_on_head.mp3");
  cap.button->setPosition(onTop);
  cap.button->run(sequence(wobble(), [this] { level.GenralParticleLarge(onTop); }));
  level.praiseAfter(0.8);
  level.steps.finish(1.5);
}

}  // namespace wrenfield::baby_care
