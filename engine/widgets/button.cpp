/*
 * Decides whether a touch belongs to a button, and reports the press at once.
 */
#include "engine/widgets/button.h"

namespace engine {
namespace {

// Climbs to the root and tests the point in the own space of each parent that clips.
bool isClippedAway(const Node& node, Vec2 onScreen) {
  const Node* parent = node.parent();
  if (!parent) return false;
  if (parent->clipsChildren() && !Rect{{}, parent->size()}.contains(parent->fromScreen(onScreen))) return true;
  return isClippedAway(*parent, onScreen);
}

}  // namespace

bool Button::onTouchBegan(const Touch& touch) {
  if (!isShown() || !Rect{{}, size()}.contains(touch.point) || isClippedAway(*this, touch.onScreen)) {
    return false;
  }
  // Set before the callback, which may read pressedAt().
  pressedAt_ = touch.onScreen;
  if (onPressed) onPressed();
  return true;
}

}  // namespace engine
