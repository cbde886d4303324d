/*
 * Runs the engine's frame: step() moves the game on, and draw() or capture() shows it. A new scene
 * waits in `next` until a step begins, so the old one is never replaced in the middle of its own
 * frame. For a cross-fade the old scene is kept just long enough to be painted into one picture,
 * which then fades out over the new scene.
 */
#include "engine/stage.h"

#include "engine/platform/log.h"
#include "engine/platform/memory.h"

namespace engine {
namespace {

Stage* current = nullptr;

}  // namespace

Stage& stage() { return *current; }

Sound& sound() { return current->sound; }

Stage::Stage(const HostOptions& options)
    : files(options.files),
      pictures(files, options.window.offscreen ? PictureCache::Decoding::AtOnce
                                               : PictureCache::Decoding::InBackground),
      sound(options.openSound(files)),
      random(options.seed),
      window(options.window) {
  // Until here stage() has nothing to return, so what the initialisers build must not call it.
  current = this;
  mapLargeBlocksApart();
}

Stage::~Stage() {
  // The scenes go by hand while `current` is still set, so that nodes can reach stage() as they
  // are destroyed.
  fade = {};
  next.reset();
  running.reset();
  current = nullptr;
}

bool Stage::launch(Application& application) {
  attributes = application.contextAttributes();
  return application.onLaunchFinished();
}

void Stage::openView(const std::string& name) { view_ = std::make_unique<View>(name, window, attributes); }

Rect Stage::toWindowPixels(const Rect& box) const {
  const Size frame = view_->frameSize();
  const double across = frame.width / windowSize().width;
  const double up = frame.height / windowSize().height;
  // Flips y, as the window counts from the top. With 400 x 300 units on 800 x 600 pixels, a box at
  // (100, 50) of 20 x 10 goes to (200, 480) and becomes 40 x 20.
  return {{box.left() * across, frame.height - box.top() * up},
          {box.size.width * across, box.size.height * up}};
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, double crossFadeSeconds) {
  // Else the rest of this frame could start a loop that nobody stops, or ask for yet another scene.
  if (running) running->setOnStage(false);
  next = std::move(scene);
  nextFadeFrames = static_cast<int>(toTicks(crossFadeSeconds) / ticksPerFrame);
}

void Stage::switchScenes() {
  input.forgetListeners();
  fade = {};
  // Must take the old scene before the next line, which would destroy it.
  if (running && nextFadeFrames > 0) fade = {std::move(running), nullptr, nextFadeFrames, nextFadeFrames};
  running = std::move(next);
  running->setOnStage(true);
  // Comes after the switch, when the new scene holds what it uses and the old one is gone, unless
  // it is kept for the fade.
  pictures.dropUnused();
  sound.forgetUnusedClips();
  returnFreeMemory();
  report({"scene", running->name()});
}

void Stage::step() {
  if (!framesRunning) return;
  pictures.throwFailure();
  if (next) switchScenes();
  // Also counts in the step that switches: of 30 frames, 29 are left at the first draw, which
  // gives an alpha of 246.
  if (fade.framesLeft > 0 && --fade.framesLeft == 0) fade = {};
  if (running) input.deliver(*running);
  if (!paused) scheduler.advanceOneFrame();
  sound.endFrame();
}

void Stage::draw() {
  if (!framesRunning) return;
  prepareCrossFade();
  view_->canvas().paintWindow({{}, windowSize()}, [this] { paint(); });
  pictures.uploadAhead(view_->canvas(), std::chrono::milliseconds(2));
}

Image Stage::capture() {
  prepareCrossFade();
  Canvas& canvas = view_->canvas();
  const Size size = windowSize();
  return canvas.paintImage({{}, size}, view_->frameSize(), [&] {
    const Vec2 corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    // Lays black under the scene, for the places that it leaves bare.
    canvas.fillConvex(corners, {}, {0, 0, 0});
    paint();
  });
}

// Paints the old scene once and then frees it, so later calls return at once. Callers run this
// before they begin their own painting.
void Stage::prepareCrossFade() {
  if (!fade.from) return;
  Canvas& canvas = view_->canvas();
  fade.picture =
      canvas.paintPicture({{}, windowSize()}, windowSize(), [&] { drawList.draw(*fade.from, canvas); });
  fade.from.reset();
}

void Stage::paint() {
  Canvas& canvas = view_->canvas();
  if (running) drawList.draw(*running, canvas);
  if (fade.picture) {
    const auto alpha = static_cast<std::uint8_t>(255 * fade.framesLeft / fade.frames);
    canvas.drawPicture(*fade.picture, {{}, windowSize()}, {}, {.alpha = alpha});
  }
  if (overlay) drawList.draw(*overlay, canvas);
}

}  // namespace engine
