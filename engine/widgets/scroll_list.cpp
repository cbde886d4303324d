/*
 * Slides a strip under the finger by changing its x, which rests between `leftmost` and 0.
 */
#include "engine/widgets/scroll_list.h"

#include "engine/action/actions.h"

namespace engine {

ScrollList::ScrollList(Size window, double stripWidth)
    : strip_(add(std::make_unique<Node>())), leftmost(std::min(0.0, window.width - stripWidth)) {
  setSize(window);
  placeByCorner();
  listen(Listening::Swallowing);
}

void ScrollList::scrollToRightEnd(double seconds) {
  strip_->stopActions();
  strip_->run(moveTo(seconds, {leftmost, 0}));
}

bool ScrollList::onTouchBegan(const Touch& touch) {
  if (!isShown() || !Rect{{}, size()}.contains(touch.point)) return false;
  // Otherwise a bounce or scroll still under way would pull against the finger.
  strip_->stopActions();
  return true;
}

void ScrollList::onTouchMoved(const Touch& touch) {
  const double x = strip_->position().x;
  // Past an end the strip follows at 0.4 of the finger's speed: 10 units move it by 4.
  const double give = x == withinEnds(x) ? 1 : 0.4;
  strip_->setPosition({x + (touch.point.x - touch.previous.x) * give, 0});
}

void ScrollList::onTouchEnded(const Touch&) {
  strip_->run(moveTo(0.4, {withinEnds(strip_->position().x), 0}, Ease::BackOut));
}

}  // namespace engine
