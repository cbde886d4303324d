#pragma once

#include <optional>
#include <string>

#include "engine/render/picture.h"

namespace engine {

struct TextStyle {
  struct Outline {
    Colour colour;
    int width;
  };
  struct Shadow {
    Colour colour;
    Vec2 offset;
  };

  std::string font;
  int size;
  Colour colour = {};
  bool bold = false;
  bool italic = false;
  std::optional<Outline> outline = {};
  std::optional<Shadow> shadow = {};
};

/// A TrueType font in one style. A missing or corrupt file throws AssetError.
class Font {
 public:
  explicit Font(const TextStyle& style);
  ~Font();

  /// Null for a text without width.
  PictureRef render(const std::string& text) const;

 private:
  struct Face;

  TextStyle style;
  std::unique_ptr<Face> face;
};

}  // namespace engine
