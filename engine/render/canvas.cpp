/*
 * Collects triangles in batches that share picture, blending and clip, and sends them to SDL in
 * the order drawn. Windows, pictures and images all go through paintTarget(), which sets the
 * mapping to pixels, runs the painter to fill the batches, and then clears the target and draws.
 * The drawing calls belong inside a painter, and since that state is shared, one painter must not
 * start another on the same canvas. Colours are premultiplied by their alpha from the vertices on,
 * and paintImage() turns them back.
 */
#include "engine/render/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

SDL_BlendMode premultipliedBlending() {
  // The source counts in full because its alpha is already multiplied in. Half-transparent red,
  // 128, 0, 0 with alpha 128, over white gives 255, 127, 127.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Colour scaled(Colour colour, int numerator, int denominator) {
  const auto scale = [=](int channel) {
    // Half the denominator is added to round to the nearest. The cap matters when dividing by
    // alpha, where added light can leave a channel above its alpha: 200 at alpha 100 would give
    // 510.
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

// Where texels fall on pixels one for one, the nearest texel is what filtering would give, and costs far less
// to fetch on a renderer without a graphics card. The driver sets the mode at once, while drawing waits in a
// queue: what is queued must be drawn first.
void useScaleMode(SDL_Renderer& renderer, SDL_Texture& texture, SDL_ScaleMode mode) {
  SDL_ScaleMode current{};
  SDL_GetTextureScaleMode(&texture, &current);
  if (current == mode) return;
  SDL_RenderFlush(&renderer);
  SDL_SetTextureScaleMode(&texture, mode);
}

}  // namespace

std::string Image::toPng() const {
  // The surface borrows the pixels without copying; the cast is only for SDL's signature, as
  // saving does not write to them.
  const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Colour*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  // The memory stream cannot grow, so there is room for the 4 raw bytes of each pixel and a
  // margin: 100 by 100 pixels get 54096 bytes. The rest is cut off once the length is known.
  std::string bytes(pixels.size() * 5 + 4096, '\0');
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(SDL_RWFromMem(bytes.data(), bytes.size()),
                                                               SDL_RWclose);
  // SDL_FALSE leaves the stream open, so that its position can still be asked for below.
  if (IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) throw std::runtime_error(IMG_GetError());
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

Canvas::Canvas(SDL_Renderer& renderer) : renderer(renderer) {
  // Shapes without a texture blend by the renderer's mode; for pictures, send() sets the mode on
  // the texture.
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
  return std::make_shared<Picture>(paintTexture(area, pixels, paint, nullptr), pixels);
}

Image Canvas::paintImage(const Rect& area, Size pixels, const Painter& paint) {
  Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height), {}};
  image.pixels.resize(image.width * image.height);
  paintTexture(area, pixels, paint, image.pixels.data());
  for (Colour& pixel : image.pixels) {
    // Back from premultiplied to straight colour. Alpha 0 would divide by zero, and 255 changes
    // nothing. Rounding can cost a step: 200 at alpha 128 is stored as 100 and returns as 199.
    if (pixel.alpha != 0 && pixel.alpha != 255) pixel = scaled(pixel, 255, pixel.alpha);
  }
  return image;
}

SdlHandle<SDL_Texture> Canvas::paintTexture(const Rect& area, Size pixels, const Painter& paint,
                                            Colour* readBack) {
  const auto width = static_cast<int>(pixels.width);
  SdlHandle<SDL_Texture> target(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, pixels.height));
  if (!target || SDL_SetRenderTarget(&renderer, target.get()) != 0) throw std::runtime_error(SDL_GetError());
  paintTarget(area, pixels, 0, paint);
  // Reads from the current target, so it must come before the switch back to the window.
  if (readBack) SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGBA32, readBack, width * 4);
  SDL_SetRenderTarget(&renderer, nullptr);
  return target;
}

void Canvas::paintTarget(const Rect& area, Size pixels, std::uint8_t backdropAlpha, const Painter& paint) {
  // The canvas has y upwards and pixels have it downwards, hence the minus. An area of 100 by 50
  // on 200 by 100 pixels gives 2 and -2, with its top left corner at pixel 0, 0.
  const Vec2 stretch{pixels.width / area.size.width, -pixels.height / area.size.height};
  shown = area;
  toPixels = Transform::placing({area.left(), area.top()}, {}, 0, stretch);
  batches.clear();
  vertices.clear();
  paint();

  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, backdropAlpha);
  SDL_RenderClear(&renderer);
  // Taken only after the painter is done, since adding vertices may move them. The batches are
  // consecutive runs of this array, so their counts must add up to its size.
  const Vertex* first = vertices.data();
  for (const Batch& batch : batches) {
    send(batch, *first);
    first += batch.vertexCount;
  }
}

void Canvas::drawPicture(const Picture& picture, const Rect& wanted, const Transform& toCanvas, Colour tint,
                         Light light) {
  // Tested before the inked part is asked for, so that what is not seen never waits for its decoding.
  if (tint.alpha == 0 || !isSeen(toCanvas(wanted))) return;
  const Rect& inked = picture.inked();
  const Rect part = wanted.within(inked);
  const Rect covered = toCanvas(part);
  if (!isSeen(covered)) return;

  const Colour colour = vertexColour(tint, light);
  // Light that adds has alpha 0 by now, so it does not pass as opaque.
  const bool opaque = picture.isOpaque() && colour.alpha == 255;
  // Nothing collected so far would show behind this picture, so it need not be drawn. Both lists
  // are emptied together to keep the counts in step.
  if (opaque && hidesEverything(covered, toCanvas)) {
    batches.clear();
    vertices.clear();
  }
  use(&picture, !opaque);
  // A single picture off the pixel grid makes its whole batch use linear filtering.
  if (!isPixelForPixel(toCanvas, covered)) batches.back().pixelForPixel = false;
  const Vec2 corners[] = {
      part.origin, {part.right(), part.bottom()}, {part.right(), part.top()}, {part.left(), part.top()}};
  // Two triangles that share the diagonal from the bottom left to the top right.
  for (const int index : {0, 1, 2, 0, 2, 3}) {
    const Vec2 inside = corners[index] - inked.origin;
    // The texture spans the inked part and has its first row at the top, so v is turned over: 10
    // above the bottom of 40 gives 0.75.
    addVertex(toCanvas(corners[index]), colour,
              {inside.x / inked.size.width, 1 - inside.y / inked.size.height});
  }
}

bool Canvas::isSeen(const Rect& covered) const {
  return covered.size.width != 0 && covered.size.height != 0 && covered.intersects(shown);
}

bool Canvas::isPixelForPixel(const Transform& toCanvas, const Rect& covered) const {
  const Transform toWindow = toPixels * toCanvas;
  const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < 1e-3; };
  const auto isOne = [](double value) { return std::abs(std::abs(value) - 1) < 1e-6; };
  const Vec2 corner = toPixels(covered.origin);
  const Vec2 opposite = toPixels({covered.right(), covered.top()});
  // There must be no rotation, a scale of 1 or -1, and edges on whole pixels, which two opposite
  // corners settle. At scale 1 but half a pixel off, each pixel would lie across two texels. The
  // tolerances allow for rounding errors.
  return toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0 && isOne(toWindow.xAxis.x) && isOne(toWindow.yAxis.y) &&
         isWhole(corner.x) && isWhole(corner.y) && isWhole(opposite.x) && isWhole(opposite.y);
}

bool Canvas::hidesEverything(const Rect& covered, const Transform& toCanvas) const {
  const bool upright = toCanvas.xAxis.y == 0 && toCanvas.yAxis.x == 0;
  // `covered` is a bounding box, which a turned picture does not fill, and a clipped picture may
  // not reach the edges.
  return upright && !clip && shown.within(covered) == shown;
}

void Canvas::fillConvex(std::span<const Vec2> corners, const Transform& toCanvas, Colour colour) {
  use(nullptr, true);
  // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. This fills the shape
  // only if it is convex; fewer than three corners add no vertices.
  for (std::size_t last = 2; last < corners.size(); ++last) {
    for (const Vec2 corner : {corners[0], corners[last - 1], corners[last]}) {
      addVertex(toCanvas(corner), vertexColour(colour, Light::Covers));
    }
  }
}

void Canvas::use(const Picture* picture, bool blends) {
  const Batch* last = batches.empty() ? nullptr : &batches.back();
  // Only the last batch may be joined, since adding to an earlier one would change what lies on
  // top. The batch keeps a pointer, so the picture must live until the target is painted.
  if (!last || last->picture != picture || last->blends != blends || last->clip != clip) {
    batches.push_back({picture, blends, clip});
  }
}

void Canvas::addVertex(Vec2 point, Colour colour, Vec2 texel) {
  const Vec2 pixel = toPixels(point);
  // Rounding in the division may land just outside 0 to 1, beyond the texture's edge.
  const Vec2 inside = Rect{{}, {1, 1}}.clamp(texel);
  vertices.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), colour,
                      static_cast<float>(inside.x), static_cast<float>(inside.y)});
  // Counts towards the last batch, so use() must have been called first.
  ++batches.back().vertexCount;
}

void Canvas::send(const Batch& batch, const Vertex& first) {
  const Rect window = toPixels(batch.clip.value_or(Rect{}));
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  // In pixels y grows downwards, so what Rect calls the bottom is the upper edge that SDL wants.
  const SDL_Rect rounded{whole(window.left()), whole(window.bottom()), whole(window.size.width),
                         whole(window.size.height)};
  if (batch.clip) SDL_RenderSetClipRect(&renderer, &rounded);

  SDL_Texture* texture = batch.picture ? batch.picture->texture(renderer) : nullptr;
  if (texture) {
    // Set each time, because the texture keeps the mode of the last batch that used it, and the
    // same picture may be drawn both ways.
    SDL_SetTextureBlendMode(texture, batch.blends ? premultipliedBlending() : SDL_BLENDMODE_NONE);
    useScaleMode(renderer, *texture, batch.pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  // Position, colour and texel are interleaved in Vertex, hence the same stride three times.
  // Without indices, each three vertices in a row form a triangle.
  SDL_RenderGeometryRaw(&renderer, texture, &first.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.colour), sizeof(Vertex), &first.u,
                        sizeof(Vertex), batch.vertexCount, nullptr, 0, 0);
  // Lifted again, or the next batch without a clip would be cut by this one.
  if (batch.clip) SDL_RenderSetClipRect(&renderer, nullptr);
}

}  // namespace engine
