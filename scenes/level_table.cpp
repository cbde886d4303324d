#include "scenes/newborn/baby_care/baby_care_view.h"
#include "scenes/princess/princess_bath/princess_bath.h"
#include "shell/levels.h"

namespace wrenfield {

std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 4: return princess_bath::PrincessBath::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
