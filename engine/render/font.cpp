/*
 * Renders a line of text with SDL_ttf, with an optional shadow and outline. The constructor opens
 * the font; render() draws the letters once per layer and stacks the layers on one sheet. The
 * outline width is a setting of the shared TTF_Font, so letters() sets it anew for each layer.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/stage.h"

namespace engine {

struct Font::Face {
  // Must stay the first member: the font is then closed before TTF_Quit() runs.
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  } library;
  // SDL_RWFromConstMem() does not copy, and the open font keeps reading from here, so this must
  // outlive `font`.
  std::string bytes;
  std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font{nullptr, TTF_CloseFont};

  SdlHandle<SDL_Surface> letters(const std::string& text, Colour colour, int outline) const {
    TTF_SetFontOutline(font.get(), outline);
    return SdlHandle<SDL_Surface>(TTF_RenderUTF8_Blended(
        font.get(), text.c_str(), {colour.red, colour.green, colour.blue, colour.alpha}));
  }
};

Font::Font(const TextStyle& style) : style(style), face(std::make_unique<Face>()) {
  face->bytes = stage().files.readAsset(style.font);
  face->font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(face->bytes.data(), face->bytes.size()), 1, style.size));
  if (!face->font) throw AssetError(style.font, std::string("not a readable font (") + TTF_GetError() + ")");
  TTF_SetFontStyle(face->font.get(), (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
}

Font::~Font() = default;

PictureRef Font::render(const std::string& text) const {
  auto letters = face->letters(text, style.colour, 0);
  if (!letters) return nullptr;
  if (!style.outline && !style.shadow) return std::make_shared<Picture>(text, std::move(letters));

  const int outline = style.outline ? style.outline->width : 0;
  const Vec2 offset = style.shadow ? style.shadow->offset : Vec2{};
  // Leaves room on every side: an outline of 2 and an offset of (3, -4), which is 5 long, give 7.
  const int margin = outline + static_cast<int>(std::ceil(offset.length()));
  SdlHandle<SDL_Surface> sheet(SDL_CreateRGBSurfaceWithFormat(
      0, letters->w + 2 * margin, letters->h + 2 * margin, 32, SDL_PIXELFORMAT_RGBA32));
  const auto stamp = [&](const SdlHandle<SDL_Surface>& layer, int inset, Vec2 shift) {
    // Offsets point up but surface rows run down, hence the minus.
    SDL_Rect place{inset + static_cast<int>(shift.x), inset - static_cast<int>(shift.y), 0, 0};
    SDL_BlitSurface(layer.get(), nullptr, sheet.get(), &place);
  };
  // Outlined letters are already larger by the outline on each side, so they start that much
  // further out than the plain ones.
  if (style.shadow) stamp(face->letters(text, style.shadow->colour, outline), margin - outline, offset);
  if (style.outline) stamp(face->letters(text, style.outline->colour, outline), margin - outline, {});
  stamp(letters, margin, {});
  return std::make_shared<Picture>(text, std::move(sheet));
}

}  // namespace engine
