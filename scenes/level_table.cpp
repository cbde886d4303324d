/*
 * Turns a level number into the scene that plays it, with one case for each number from 1 to 15.
 */
#include "scenes/cleaning/carriage/carriage.h"
#include "scenes/cleaning/castle_hall/castle_hall_cleaning_view.h"
#include "scenes/crafts/card/card_decoration.h"
#include "scenes/crafts/princess_care/care_and_eating_view.h"
#include "scenes/crafts/sewing/cloth_decoration.h"
#include "scenes/newborn/baby_bath/baby_bath_and_massage.h"
#include "scenes/newborn/baby_care/baby_care_view.h"
#include "scenes/newborn/baby_eating/baby_eating_view.h"
#include "scenes/nursery/cradle/cradle_decoration.h"
#include "scenes/nursery/photo_shoot/photoshoot_view.h"
#include "scenes/nursery/toy_play/play_view.h"
#include "scenes/party/cake/deco_cake_making.h"
#include "scenes/party/shopping/shopping_view.h"
#include "scenes/princess/hospital/born_view.h"
#include "scenes/princess/princess_bath/princess_bath.h"
#include "shell/levels.h"

namespace wrenfield {

// The caller owns the scene and must test for null: 13 gives `Baby_Bath_And_Massage`, while 0 or
// 16 falls to the default. The numbers are the contract with callers, so moving a case to another
// number changes what an existing caller opens.
std::unique_ptr<Scene> createLevel(int number) {
  switch (number) {
    case 1: return card::CardDecoration::createScene();
    case 2: return castle_hall::Castle_Hall_Cleaning_View::createScene();
    case 3: return princess_care::CareandEating_View::createScene();
    case 4: return princess_bath::PrincessBath::createScene();
    case 5: return shopping::Shopping_View::createScene();
    case 6: return photo_shoot::Photoshoot_view::createScene();
    case 7: return hospital::BornView::createScene();
    case 8: return sewing::cloth_decoration::createScene();
    case 9: return carriage_repair::carriage::createScene();
    case 10: return cake::Deco_CakeMaking::createScene();
    case 11: return toy_play::PlayView::createScene();
    case 12: return baby_eating::Baby_Eating_View::createScene();
    // What is built here depends on `BathAndMassageViewManage` as well: the scene's constructor
    // picks the bath or the massage by it.
    case 13: return baby_bath::Baby_Bath_And_Massage::createScene();
    case 14: return baby_care::Baby_Care_View::createScene();
    case 15: return cradle::Creadle_Decoration::createScene();
    default: return nullptr;
  }
}

}  // namespace wrenfield
