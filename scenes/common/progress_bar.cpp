/*
 * Slides a progress bar in and out, and remembers an unfinished exit so that the bar is still
 * emptied when a new entrance cuts it short.
 */
#include "scenes/common/progress_bar.h"

#include <utility>

#include "scenes/common/motions.h"

namespace wrenfield {

ProgressBar::ProgressBar(Node& parent, Vec2 place, const Look& look)
    : frame_(parent.add<Sprite>("progressbar1.png", place, look)),
      bar(frame_->add<Bar>("progressbar2.png", frame_->size().centre(), {.globalZ = look.globalZ})) {}

void ProgressBar::slideIn(Vec2 place, double seconds) {
  // Stopping the slide-out below also drops its closing call to `empty`, so that is made up for
  // here.
  if (std::exchange(leaving, false)) empty();
  frame_->stopActions();
  frame_->run(slide(place, seconds));
}

void ProgressBar::slideOut(Vec2 place, double seconds) {
  leaving = true;
  frame_->stopActions();
  frame_->run(sequence(slide(place, seconds), [this] {
    leaving = false;
    empty();
  }));
}

}  // namespace wrenfield
