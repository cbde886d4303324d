#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/platform/files.h"
#include "engine/platform/sdl_handles.h"

namespace engine {

/// Pixels to draw. They stay in memory until first drawn, and live on the graphics card from then on.
class Picture {
 public:
  /// Takes a surface of any format, with straight alpha.
  Picture(std::string name, SdlHandle<SDL_Surface> pixels);
  /// Takes a texture with premultiplied alpha.
  Picture(SdlHandle<SDL_Texture> texture, Size size);

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  /// The part that is not transparent, from the lower-left corner. The texture holds only this.
  const Rect& inked() const { return inked_; }
  bool isOpaque() const { return opaque; }
  SDL_Texture* texture(SDL_Renderer& renderer) const;

 private:
  std::string name_;
  Size size_;
  Rect inked_;
  bool opaque = false;
  mutable SdlHandle<SDL_Surface> pixels;
  mutable SdlHandle<SDL_Texture> uploaded;
};

using PictureRef = std::shared_ptr<const Picture>;

class PictureCache {
 public:
  explicit PictureCache(const Files& files) : files(files) {}

  /// Decodes by the file's content, whatever its extension. Throws AssetError.
  PictureRef load(const std::string& file);
  void dropUnused();

 private:
  const Files& files;
  std::map<std::string, PictureRef> loaded;
};

}  // namespace engine
