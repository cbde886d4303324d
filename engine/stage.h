#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/action/scheduler.h"
#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/platform/data_writer.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_cache.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"

namespace engine {

/// What the program that hosts the game decides.
struct HostOptions {
  Files files;
  WindowOptions window;
  std::function<std::unique_ptr<SoundOutput>(const Files&)> openSound = openSoundDevice;
  std::optional<std::uint32_t> seed = {};
};

/// The running engine: its services, and the scene on show. There is one at a time, and it outlives all
/// nodes. The host owns the clock: it calls step() sixty times for each second of play.
class Stage {
  // Declared first, as all textures must go before it.
  std::unique_ptr<View> view_;

 public:
  explicit Stage(const HostOptions& options);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  const Files files;
  DataWriter writer{files};
  Settings settings{files};
  PictureCache pictures;
  Scheduler scheduler;
  Input input;
  Sound sound;
  Random random;

  /// Asks the application for its context attributes, and then tells it that launching has finished.
  bool launch(Application& application);

  /// Null until one is opened.
  View* view() const { return view_.get(); }
  /// Throws std::runtime_error if there is no display or no accelerated renderer.
  void openView(const std::string& name);
  /// From now on the game is written in this size, which is stretched to the window, each axis on its own.
  void setDesignSize(Size size) { designSize = size; }
  /// In design units once a design size is set, and in pixels before.
  Size windowSize() const { return designSize ? *designSize : view_->frameSize(); }
  /// A box in design units as the window's pixels, whose origin is at the top left.
  Rect toWindowPixels(const Rect& box) const;

  /// The least time between two drawn frames, in seconds.
  double frameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  /// While the frame loop is stopped, step() and draw() do nothing.
  void stopFrames() { framesRunning = false; }
  void startFrames() { framesRunning = true; }
  bool areFramesRunning() const { return framesRunning; }

  /// Null before the first step.
  Scene* scene() const { return running.get(); }
  /// Takes effect at the next step, and cancels all that the old scene has pending.
  void replaceScene(std::unique_ptr<Scene> scene, double crossFadeSeconds = 0);
  bool isReplacingScene() const { return next != nullptr; }
  /// A node of the host's that is drawn over every scene and takes no touches; null for none.
  void setOverlay(Node* node) { overlay = node; }

  /// Stops actions and timers, and ends a touch that is held as a release would (Input::interrupt), so
  /// that what the release starts waits for the resume; input and drawing go on. Not from a touch handler.
  void pause() {
    if (!paused) input.interrupt();
    paused = true;
  }
  void resume() { paused = false; }
  bool isPaused() const { return paused; }

  /// Lets 1/60 s of play happen.
  void step();
  /// Shows the scene in the window.
  void draw();
  /// What draw() would show.
  Image capture();

 private:
  struct CrossFade {
    std::unique_ptr<Scene> from;
    PictureRef picture;
    int frames = 0;
    int framesLeft = 0;
  };

  void switchScenes();
  void prepareCrossFade();
  void paint();

  WindowOptions window;
  ContextAttributes attributes{};
  std::optional<Size> designSize;
  double frameInterval_ = secondsPerFrame;
  bool framesRunning = true;
  bool paused = false;
  std::unique_ptr<Scene> running;
  std::unique_ptr<Scene> next;
  int nextFadeFrames = 0;
  CrossFade fade;
  Node* overlay = nullptr;
  DrawList drawList;
};

Stage& stage();

}  // namespace engine
