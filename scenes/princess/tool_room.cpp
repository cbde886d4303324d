/*
 * Makes tools that wait off stage as two pictures, and drops a delivered one into its place with a
 * hop.
 */
#include "scenes/princess/tool_room.h"

namespace wrenfield {

Tool ToolRoom::addTool(const std::string& button, const std::string& inHand, Look inHandLook) const {
  // The plan decides this, whatever the caller's look says.
  inHandLook.hidden = plan.handsHidden;
  return {level, level.add<Sprite>(button, plan.toolStore, {.z = inHandLook.z}),
          level.add<Sprite>(inHand, plan.toolStore, inHandLook)};
}

void ToolRoom::snap(Tool& tool, Vec2 place) const {
  tool.withdraw();
  sound().play("bubble_pop.mp3");
  sound().play("jump_once.mp3");
  tool.inHand->setPosition(place);
  tool.inHand->run(jumpBy(0.5, {0, 0}, plan.hopHeight));
}

}  // namespace wrenfield
