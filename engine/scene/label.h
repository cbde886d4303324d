#pragma once

#include "engine/render/font.h"
#include "engine/scene/node.h"

namespace engine {

/// One line of text, as large as its letters. A missing or corrupt font throws AssetError.
class Label : public Node {
 public:
  Label(const std::string& text, const TextStyle& style) : font(style) { setText(text); }

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

  void draw(Canvas& canvas, const Transform& toCanvas) const override;

 private:
  Font font;
  std::string text_;
  PictureRef picture;
};

}  // namespace engine
