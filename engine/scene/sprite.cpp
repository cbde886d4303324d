/*
 * Takes a node's size from its picture, and draws all or part of that picture with the node's tint
 * and flip.
 */
#include "engine/scene/sprite.h"

#include "engine/render/canvas.h"
#include "engine/stage.h"

namespace engine {

void Sprite::setPicture(const std::string& file) { setPicture(stage().pictures.load(file)); }

void Sprite::setPicture(const PictureRef& shown) {
  picture = shown;
  setSize(picture->size());
}

void Sprite::draw(Canvas& canvas, const Transform& toCanvas) const { drawPart(canvas, toCanvas, {{}, size()}); }

void Sprite::drawPart(Canvas& canvas, const Transform& toCanvas, const Rect& part) const {
  // Sends x to width - x, so that a flipped picture stays in its own box: at width 100, 30 lands
  // on 70.
  const Transform mirror{{-1, 0}, {0, 1}, {size().width, 0}};
  canvas.drawPicture(*picture, part, isFlipped() ? toCanvas * mirror : toCanvas, tint());
}

}  // namespace engine
