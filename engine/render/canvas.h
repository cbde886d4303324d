#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// Pixels read back from the canvas: rows from the top, straight alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour at(int column, int row) const { return pixels.at(row * width + column); }
  std::string toPng() const;
};

/// Draws pictures and shapes, batching all that follow each other with the same picture. What an opaque
/// background hides is never drawn. A picture must outlast the painting that it is drawn in.
class Canvas {
 public:
  enum class Light { Covers, Adds };
  using Painter = std::function<void()>;

  explicit Canvas(SDL_Renderer& renderer);

  /// Clears the window and lets `paint` draw on it, with `area` stretched to fill it.
  void paintWindow(const Rect& area, const Painter& paint);
  /// The same on a transparent picture of `pixels`. Neither may be called from inside a painter.
  PictureRef paintPicture(const Rect& area, Size pixels, const Painter& paint);
  Image paintImage(const Rect& area, Size pixels, const Painter& paint);

  /// Draws `part` of a picture (in pixels from its lower-left corner) where `toCanvas` takes it.
  void drawPicture(const Picture& picture, const Rect& part, const Transform& toCanvas, Colour tint,
                   Light light = Light::Covers);
  void fillConvex(std::span<const Vec2> corners, const Transform& toCanvas, Colour colour);
  void setClip(const std::optional<Rect>& box) { clip = box; }

  /// Makes the picture's texture now, so that its first drawing costs no more than any other.
  void upload(const Picture& picture) { picture.texture(renderer); }

  /// How many batches the last painting took.
  int drawCalls() const { return static_cast<int>(batches.size()); }

 private:
  struct Vertex {
    float x, y;
    Colour colour;
    float u, v;
  };

  struct Batch {
    const Picture* picture;  ///< Null for plain colour.
    bool blends;
    std::optional<Rect> clip;
    bool pixelForPixel = true;  ///< Every quad is upright and unscaled, on whole pixels.
    std::size_t vertexCount = 0;
  };

  SdlHandle<SDL_Texture> paintTexture(const Rect& area, Size pixels, const Painter& paint, Colour* readBack);
  void paintTarget(const Rect& area, Size pixels, std::uint8_t backdropAlpha, const Painter& paint);
  bool isSeen(const Rect& covered) const;
  bool isPixelForPixel(const Transform& toCanvas, const Rect& covered) const;
  bool hidesEverything(const Rect& covered, const Transform& toCanvas) const;
  void use(const Picture* picture, bool blends);
  void addVertex(Vec2 point, Colour colour, Vec2 texel = {});
  void send(const Batch& batch, const Vertex& first);

  SDL_Renderer& renderer;
  Rect shown;
  Transform toPixels;
  std::optional<Rect> clip;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
};

}  // namespace engine
