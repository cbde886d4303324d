#include "engine/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

// Filtering straight alpha would darken every edge.
SdlHandle<SDL_Surface> premultiplied(SdlHandle<SDL_Surface> surface) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw std::runtime_error(SDL_GetError());
  }
  auto* pixel = static_cast<std::uint8_t*>(surface->pixels);
  for (auto* end = pixel + surface->pitch * surface->h; pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return surface;
}

}  // namespace

Picture::Picture(std::string name, SdlHandle<SDL_Surface> surface)
    : name_(std::move(name)),
      size_{static_cast<double>(surface->w), static_cast<double>(surface->h)},
      pixels(std::move(surface)) {}

Picture::Picture(SdlHandle<SDL_Texture> texture, Size size) : size_(size), uploaded(std::move(texture)) {}

SDL_Texture* Picture::texture(SDL_Renderer& renderer) const {
  if (uploaded) return uploaded.get();
  const auto surface = premultiplied(std::move(pixels));
  uploaded.reset(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
  if (!uploaded) throw AssetError(name_, SDL_GetError());
  SDL_UpdateTexture(uploaded.get(), nullptr, surface->pixels, surface->pitch);
  return uploaded.get();
}

PictureRef PictureCache::load(const std::string& file) {
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;

  const std::string bytes = files.readAsset(file);
  SdlHandle<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE));
  if (!surface) throw AssetError(file, std::string("not a readable picture (") + IMG_GetError() + ")");
  return loaded[file] = std::make_shared<Picture>(file, std::move(surface));
}

void PictureCache::dropUnused() {
  std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
