#include "scenes/newborn/baby_care/baby_care_view.h"
#include "scenes/party/cake/deco_cake_making.h"
#include "shell/levels.h"

namespace wrenfield {

std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 10: return cake::Deco_CakeMaking::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
