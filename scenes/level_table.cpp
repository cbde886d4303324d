#include "scenes/crafts/princess_care/care_and_eating_view.h"
#include "scenes/newborn/baby_care/baby_care_view.h"
#include "shell/levels.h"

namespace wrenfield {

std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 3: return princess_care::CareandEating_View::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
