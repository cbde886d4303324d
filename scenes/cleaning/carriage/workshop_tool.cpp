/*
 * Moves a tool's button in step with the tray: it waits off the right edge, slides to its stand,
 * is offered there, and goes back once the work is done. Callbacks chain these stages, so handOver
 * runs only on arrival.
 */
#include "scenes/cleaning/carriage/workshop_tool.h"

namespace wrenfield::carriage_repair {
namespace {

Sprite* addInHand(Level& level, const char* file) {
  return file ? level.add<Sprite>(file, offStage, {.z = depth::inHand, .hidden = true}) : nullptr;
}

}  // namespace

WorkshopTool::WorkshopTool(Workshop& shop, const WorkshopToolKind& kind)
    : Tool{shop.level,
           shop.level.add<Sprite>(std::string(kind.button), {parkedX, kind.parkedY}, {.z = depth::tool}),
           addInHand(shop.level, kind.inHand)},
      shop(shop),
      stand(kind.stand),
      landing(kind.landing),
      parked(button->position()) {}

void WorkshopTool::come(ToolUse use) {
  shop.toolCome();
  slideIn([this, use] { handOver(use); });
}

void WorkshopTool::slideIn(Callback arrived) {
  travelTo(landing, sequence(moveTo(0.5, stand, Ease::BackOut), std::move(arrived)));
}

void WorkshopTool::handOver(ToolUse use) {
  // The caller's own callback is copied into the new one before it is replaced, and it may be
  // empty.
  use.picked = [this, picked = use.picked] {
    shop.hideHint();
    // A pick sends the button to where the tool lands, which is not always where it stands.
    if (button != inHand) button->setPosition(stand);
    if (picked) picked();
  };
  offer(std::move(use));
}

void WorkshopTool::leave(double wait, Callback gone) {
  withdraw();
  // Button and tray set off together and both take 0.5 s; gone waits for the tray.
  flyBack(wait, [this, gone] {
    if (leaving) leaving();
    button->run(moveTo(0.5, parked));
    shop.toolGo(gone);
  });
}

}  // namespace wrenfield::carriage_repair
