#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that shows one picture and is as large as it. A missing or corrupt file throws AssetError.
class Sprite : public Node {
 public:
  explicit Sprite(const std::string& file) { setPicture(file); }

  /// Changes the picture and the size, and nothing else.
  void setPicture(const std::string& file);
  void setPicture(const PictureRef& shown);
  const std::string& file() const { return picture->name(); }

  void draw(Canvas& canvas, const Transform& toCanvas) const override;

 protected:
  /// Draws a part of the picture in its place; `part` is in the sprite's own space.
  void drawPart(Canvas& canvas, const Transform& toCanvas, const Rect& part) const;

 private:
  PictureRef picture;
};

}  // namespace engine
