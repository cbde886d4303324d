#include "scenes/newborn/baby_care/baby_care_view.h"
#include "scenes/newborn/baby_eating/baby_eating_view.h"
#include "shell/levels.h"

namespace wrenfield {

std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 12: return baby_eating::Baby_Eating_View::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
