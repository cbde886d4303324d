#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/geometry.h"
#include "engine/platform/sdl_handles.h"

namespace engine {

/// Pixels to draw. They stay in memory until first drawn, and live on the graphics card from then on.
class Picture {
 public:
  /// Gives a surface of any format, with straight alpha.
  using Decode = std::function<SdlHandle<SDL_Surface>()>;

  /// Takes a surface of any format, with straight alpha.
  Picture(std::string name, SdlHandle<SDL_Surface> surface);
  /// Knows only its size until it is prepared or drawn.
  Picture(std::string name, Size size, Decode decode);
  /// Takes a texture with premultiplied alpha.
  Picture(SdlHandle<SDL_Texture> texture, Size size);

  const std::string& name() const { return name_; }
  Size size() const { return size_; }

  /// Decodes the pixels unless that is done, and throws what the decoding throws. Any thread may call it.
  void prepare() const;
  /// The part that is not transparent, from the lower-left corner. The texture holds only this.
  const Rect& inked() const { return prepare(), inked_; }
  bool isOpaque() const { return prepare(), opaque; }
  SDL_Texture* texture(SDL_Renderer& renderer) const;
  /// Whether texture() would have to upload pixels that are already decoded: never waits for the decoding.
  bool awaitsUpload() const;

 private:
  void take(SdlHandle<SDL_Surface> surface) const;

  std::string name_;
  Size size_;
  mutable std::mutex decoding;
  mutable Decode decode;
  mutable Rect inked_;
  mutable bool opaque = false;
  /// Premultiplied, until uploaded; only `pixelPart` of it is kept.
  mutable SdlHandle<SDL_Surface> pixels;
  struct PixelPart {
    int x, y, width, height;
  };
  mutable PixelPart pixelPart{};
  mutable SdlHandle<SDL_Texture> uploaded;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace engine
