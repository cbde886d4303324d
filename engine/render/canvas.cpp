#include "engine/render/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Colour scaled(Colour colour, int numerator, int denominator) {
  const auto scale = [=](int channel) {
    return static_cast<std::uint8_t>(std::min(255, (channel * numerator + denominator / 2) / denominator));
  };
  return {scale(colour.red), scale(colour.green), scale(colour.blue), colour.alpha};
}

// With premultiplied colours, light that adds is simply light that covers nothing: both share one batch.
Colour vertexColour(Colour tint, Canvas::Light light) {
  Colour colour = scaled(tint, tint.alpha, 255);
  if (light == Canvas::Light::Adds) colour.alpha = 0;
  return colour;
}

}  // namespace

std::string Image::toPng() const {
  const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Colour*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string bytes(pixels.size() * 5 + 4096, '\0');
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromMem(bytes.data(), bytes.size()),
                                                               SDL_RWclose);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) throw std::runtime_error(IMG_GetError());
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

Canvas::Canvas(SDL_Renderer& renderer) : renderer(renderer) {
  SDL_SetRenderDrawBlendMode(&renderer, premultipliedBlending());
}

void Canvas::paintWindow(const Rect& area, const Painter& paint) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  paintTarget(area, {static_cast<double>(width), static_cast<double>(height)}, 255, paint);
  SDL_RenderPresent(&renderer);
}

PictureRef Canvas::paintPicture(const Rect& area, Size pixels, const Painter& paint) {
  SdlHandle<SDL_Texture> target(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                  pixels.width, pixels.height));
  if (!target || SDL_SetRenderTarget(&renderer, target.get()) != 0) throw std::runtime_error(SDL_GetError());
  paintTarget(area, pixels, 0, paint);
  SDL_SetRenderTarget(&renderer, nullptr);
  return std::make_shared<Picture>(std::move(target), pixels);
}

Image Canvas::paintImage(const Rect& area, Size pixels, const Painter& paint) {
  Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height), {}};
  image.pixels.resize(image.width * image.height);
  paintPicture(area, pixels, [&] {
    paint();
    flush();
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
  });
  for (Colour& pixel : image.pixels) {
    if (pixel.alpha != 0 && pixel.alpha != 255) pixel = scaled(pixel, 255, pixel.alpha);
  }
  return image;
}

void Canvas::paintTarget(const Rect& area, Size pixels, std::uint8_t backdropAlpha, const Painter& paint) {
  const Vec2 stretch{pixels.width / area.size.width, -pixels.height / area.size.height};
  shown = area;
  toPixels = Transform::placing({area.left(), area.top()}, {}, 0, stretch);
  batches = 0;
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, backdropAlpha);
  SDL_RenderClear(&renderer);
  paint();
  flush();
}

void Canvas::drawPicture(const Picture& picture, const Rect& part, const Transform& toCanvas, Colour tint,
                         Light light) {
  const Rect covered = toCanvas(part);
  if (tint.alpha == 0 || covered.size.width == 0 || covered.size.height == 0) return;
  if (!covered.intersects(shown)) return;

  use(picture.texture(renderer));
  const Colour colour = vertexColour(tint, light);
  const Vec2 corners[] = {
      part.origin, {part.right(), part.bottom()}, {part.right(), part.top()}, {part.left(), part.top()}};
  for (const int index : {0, 1, 2, 0, 2, 3}) {
    const Vec2 corner = corners[index];
    addVertex(toCanvas(corner), colour,
              {corner.x / picture.size().width, 1 - corner.y / picture.size().height});
  }
}

void Canvas::fillConvex(std::span<const Vec2> corners, const Transform& toCanvas, Colour colour) {
  use(nullptr);
  for (std::size_t last = 2; last < corners.size(); ++last) {
    for (const Vec2 corner : {corners[0], corners[last - 1], corners[last]}) {
      addVertex(toCanvas(corner), vertexColour(colour, Light::Covers));
    }
  }
}

void Canvas::setClip(const std::optional<Rect>& box) {
  if (box == clip) return;
  flush();
  clip = box;
  const Rect inPixels = toPixels(box.value_or(Rect{}));
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  const SDL_Rect rounded{whole(inPixels.origin.x), whole(inPixels.origin.y), whole(inPixels.size.width),
                         whole(inPixels.size.height)};
  SDL_RenderSetClipRect(&renderer, box ? &rounded : nullptr);
}

void Canvas::use(SDL_Texture* wanted) {
  if (wanted != texture) flush();
  texture = wanted;
}

void Canvas::addVertex(Vec2 point, Colour colour, Vec2 texel) {
  const Vec2 pixel = toPixels(point);
  const Vec2 inside = Rect{{}, {1, 1}}.clamp(texel);
  vertices.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), colour,
                      static_cast<float>(inside.x), static_cast<float>(inside.y)});
}

void Canvas::flush() {
  if (vertices.empty()) return;
  if (texture) SDL_SetTextureBlendMode(texture, premultipliedBlending());
  const Vertex& first = vertices.front();
  SDL_RenderGeometryRaw(&renderer, texture, &first.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.colour), sizeof(Vertex), &first.u,
                        sizeof(Vertex), vertices.size(), nullptr, 0, 0);
  vertices.clear();
  ++batches;
}

}  // namespace engine
