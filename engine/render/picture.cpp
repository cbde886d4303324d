/*
 * Carries a picture from decoded surface to texture. take() brings the pixels into one format,
 * measures them and premultiplies the part to keep; texture() uploads that part and frees the
 * surface. A deferred picture is decoded once, under the mutex, by whichever caller reaches
 * prepare() first. `uploaded` is not covered by that mutex, so texture() and awaitsUpload() belong
 * on the thread that draws.
 */
#include "engine/render/picture.h"

#include <SDL.h>

#include <span>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr auto format = SDL_PIXELFORMAT_ABGR8888;

using Pixel = std::uint32_t;

constexpr Pixel alphaOf(Pixel pixel) { return pixel >> 24; }

SdlHandle<SDL_Surface> checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return SdlHandle<SDL_Surface>(surface);
}

// Treats the rows as one run without gaps: the pitch must be exactly four bytes times the width.
std::span<Pixel> pixelsOf(const SDL_Surface& surface) {
  return {static_cast<Pixel*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

/// With a transparent rim where there is room for one, so that filtering softens the edge.
SDL_Rect inkedPart(const SDL_Surface& surface) {
  // The bounds start inside out, so a surface without ink ends with an empty part. Right and
  // bottom are exclusive: ink in columns 2 to 4 gives left 1 and right 6, one clear column on each
  // side.
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    const auto row = pixelsOf(surface).subspan(y * surface.w, surface.w);
    const auto first = std::find_if(row.begin(), row.end(), alphaOf);
    if (first == row.end()) continue;
    left = std::min<int>(left, first - row.begin() - 1);
    right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), alphaOf) + 1);
    top = std::min(top, y - 1);
    bottom = y + 2;
  }
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect part{left, top, right - left, bottom - top};
  // Cuts off a rim that reaches past the surface. A wholly transparent picture keeps one pixel, as
  // a texture cannot be empty.
  return SDL_IntersectRect(&whole, &part, &part) ? part : SDL_Rect{0, 0, 1, 1};
}

// Filtering straight alpha would darken every edge.
Pixel premultiplied(Pixel pixel) {
  const Pixel alpha = alphaOf(pixel);
  if (alpha == 255) return pixel;
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
  const auto channel = [=](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void premultiply(SDL_Surface& surface, const SDL_Rect& part) {
  for (int y = part.y; y < part.y + part.h; ++y) {
    const auto row = pixelsOf(surface).subspan(y * surface.w + part.x, part.w);
    std::ranges::transform(row, row.begin(), premultiplied);
  }
}

}  // namespace

Picture::Picture(std::string name, SdlHandle<SDL_Surface> surface)
    : name_(std::move(name)), size_{static_cast<double>(surface->w), static_cast<double>(surface->h)} {
  take(std::move(surface));
}

Picture::Picture(std::string name, Size size, Decode decode)
    : name_(std::move(name)), size_(size), decode(std::move(decode)) {}

// With no `decode` set, prepare() returns at once; the whole texture counts as inked, and never as
// opaque.
Picture::Picture(SdlHandle<SDL_Texture> texture, Size size)
    : size_(size), inked_{{}, size}, uploaded(std::move(texture)) {}

void Picture::prepare() const {
  // Held throughout the decoding, so a second caller waits for the result. If decoding throws,
  // `decode` stays set and the next call tries again.
  const std::lock_guard lock(decoding);
  if (!decode) return;
  take(decode());
  decode = nullptr;
}

void Picture::take(SdlHandle<SDL_Surface> surface) const {
  if (surface->format->format != format) surface = checked(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
  const auto all = pixelsOf(*surface);
  const SDL_Rect part = inkedPart(*surface);
  // Turns rows from the top into a height from the bottom: 30 rows from row 10 of 100 start at 60.
  inked_ = {{part.x, surface->h - part.y - part.h}, {static_cast<double>(part.w), static_cast<double>(part.h)}};
  opaque = std::ranges::all_of(all, [](Pixel pixel) { return alphaOf(pixel) == 255; });

  // One pixel is enough for a picture of a single colour; `inked_` still tells the measured area.
  const bool plain = std::ranges::all_of(all, [&](Pixel pixel) { return pixel == all.front(); });
  const SDL_Rect kept = plain ? SDL_Rect{0, 0, 1, 1} : part;
  premultiply(*surface, kept);
  pixelPart = {kept.x, kept.y, kept.w, kept.h};
  pixels = std::move(surface);
}

SDL_Texture* Picture::texture(SDL_Renderer& renderer) const {
  if (uploaded) return uploaded.get();
  prepare();
  const auto [x, y, width, height] = pixelPart;
  uploaded.reset(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!uploaded) throw AssetError(name_, SDL_GetError());
  // Starts at the first kept pixel, while the full pitch steps over the columns left out.
  SDL_UpdateTexture(uploaded.get(), nullptr, &pixelsOf(*pixels)[y * pixels->w + x], pixels->pitch);
  pixels.reset();
  return uploaded.get();
}

bool Picture::awaitsUpload() const {
  if (uploaded) return false;
  // A lock that is taken means that a decoding may be under way, which counts as not ready.
  const std::unique_lock lock(decoding, std::try_to_lock);
  return lock.owns_lock() && !decode;
}

}  // namespace engine
