#include "scenes/crafts/card/card_decoration.h"
#include "scenes/newborn/baby_care/baby_care_view.h"
#include "shell/levels.h"

namespace wrenfield {

std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 1: return card::CardDecoration::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
