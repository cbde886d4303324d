/*
 * Builds the bath or the massage view, as `BathAndMassageViewManage` says.
 */
#include "scenes/newborn/baby_bath/baby_bath_and_massage.h"

#include "shell/game_state.h"

namespace wrenfield::baby_bath {
namespace {

void goToMassage() {
  sound().play("button_touch.mp3");
  // Set before the new scene is created, since its constructor reads it to choose the view.
  BathAndMassageViewManage = BabyBathView::Massage;
  stage().replaceScene(Baby_Bath_And_Massage::createScene());
}

}  // namespace

Baby_Bath_And_Massage::Baby_Bath_And_Massage() : ToolBackLevel("hand_pointer_Vosk.png", 20) {
  if (BathAndMassageViewManage == BabyBathView::Bath) {
    bath = std::make_unique<BathView>(*this, goToMassage);
  } else {
    massage = std::make_unique<MassageView>(*this);
  }
}

}  // namespace wrenfield::baby_bath
