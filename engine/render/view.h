#pragma once

#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "engine/render/canvas.h"

namespace engine {

struct WindowOptions {
  /// In pixels. Without one, the window is 3:4 and as large as fits the display.
  std::optional<Size> size;
  /// Draws without any display, and sets up for drawing only when first asked to.
  bool offscreen = false;
};

/// The window and the means to draw in it.
class View {
 public:
  /// Throws std::runtime_error if there is no display or no accelerated renderer.
  View(std::string name, const WindowOptions& options, const ContextAttributes& attributes);

  const std::string& name() const { return name_; }
  /// The window's size in pixels, as it is now.
  Size frameSize() const;
  Canvas& canvas();

 private:
  void open();

  std::string name_;
  WindowOptions options;
  ContextAttributes attributes;
  std::optional<SdlSubsystem> video;
  SdlHandle<SDL_Window> window;
  SdlHandle<SDL_Renderer> renderer;
  std::optional<Canvas> canvas_;
};

}  // namespace engine
