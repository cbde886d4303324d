/*
 * Sets up SDL video, the window, the renderer and the canvas, in that order because each needs the
 * one before. A view with a window opens in its constructor, so a missing display shows at once.
 * An offscreen view opens at the first canvas() call, and takes its frame size from the options
 * alone.
 */
#include "engine/render/view.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr Size largestStartSize{768, 1024};

Size sizeThatFitsTheDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return largestStartSize;
  const double height = std::min({largestStartSize.height, usable.h * 0.92, usable.w * 4 / 3.0});
  // Whole quarters keep the sides whole and exactly 3:4: a usable 1920 by 1080 allows a height of
  // 993.6, so 248 a quarter and a window of 744 by 992.
  const double quarter = std::floor(height / 4);
  return {3 * quarter, 4 * quarter};
}

// Must run before the window is created, as SDL applies these values only then.
void request(const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

// Without a display SDL falls back to drivers that show nothing, unless one was asked for by name.
bool fellBackToNoDisplay() {
  // Needs video to be initialised, since the driver's name is null before that.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

View::View(std::string name, const WindowOptions& options, const ContextAttributes& attributes)
    : name_(std::move(name)), options(options), attributes(attributes) {
  if (!options.offscreen) open();
}

Size View::frameSize() const {
  if (options.offscreen) return options.size.value_or(largestStartSize);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Canvas& View::canvas() {
  if (!canvas_) open();
  return *canvas_;
}

void View::open() {
  // Overrides even a driver set in the environment. The hint also makes fellBackToNoDisplay()
  // accept the offscreen driver.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL reads this as it creates a texture, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  try {
    video.emplace(SDL_INIT_VIDEO);
    if (fellBackToNoDisplay()) throw std::runtime_error("neither X11 nor Wayland answers");
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("no display: ") + error.what());
  }

  request(attributes);
  const Size size = options.offscreen ? frameSize() : options.size.value_or(sizeThatFitsTheDisplay());
  window.reset(SDL_CreateWindow(name_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
  // Without a window the renderer stays null, and the check below reports both failures.
  if (window)
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));

  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
    throw std::runtime_error(std::string("no accelerated renderer: ") + SDL_GetError());
  }
  if (!(info.flags & SDL_RENDERER_ACCELERATED)) {
    throw std::runtime_error(std::string("no accelerated renderer: \"") + info.name + "\" will not do");
  }
  canvas_.emplace(*renderer);
}

}  // namespace engine
