/*
 * Lines up the eight steps of the hall in playing order and starts them once all are added.
 */
#include "scenes/cleaning/castle_hall/castle_hall_cleaning_view.h"

namespace wrenfield::castle_hall {

Castle_Hall_Cleaning_View::Castle_Hall_Cleaning_View() : ToolBackLevel("hand_pointer_Vosk.png", 20) {
  steps.add(napkin.wiping());
  steps.add(vacuum.vacuuming());
  steps.add(spray.spraying());
  steps.add(sponge.wiping());
  steps.add(mop.wiping());
  steps.add(puzzle.mending());
  steps.add(decoration.decorating());
  steps.add(freshener.freshening());
  steps.start(1);
}

bool Castle_Hall_Cleaning_View::onTouchBegan(const Touch& touch) {
  // Decoration ignores touches outside its own step, so it can be told of each one.
  decoration.touch(touch.point);
  return ToolBackLevel::onTouchBegan(touch);
}

}  // namespace wrenfield::castle_hall
