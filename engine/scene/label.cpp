/*
 * Renders the text when it changes, and reuses that picture for each drawing.
 */
#include "engine/scene/label.h"

#include "engine/render/canvas.h"

namespace engine {

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  picture = font.render(text);
  // Text without a picture gets an empty size, and draw() skips it.
  setSize(picture ? picture->size() : Size{});
}

void Label::draw(Canvas& canvas, const Transform& toCanvas) const {
  if (picture) canvas.drawPicture(*picture, {{}, size()}, toCanvas, tint());
}

}  // namespace engine
