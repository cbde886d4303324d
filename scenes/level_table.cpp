#include "scenes/cleaning/carriage/carriage.h"
#include "scenes/cleaning/castle_hall/castle_hall_cleaning_view.h"
#include "scenes/newborn/baby_care/baby_care_view.h"
#include "scenes/nursery/cradle/cradle_decoration.h"
#include "scenes/nursery/photo_shoot/photoshoot_view.h"
#include "shell/levels.h"

namespace wrenfield {

std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 2: return castle_hall::Castle_Hall_Cleaning_View::createScene();
    case 6: return photo_shoot::Photoshoot_view::createScene();
    case 9: return carriage_repair::carriage::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    case 15: return cradle::Creadle_Decoration::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
