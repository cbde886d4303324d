/*
 * Runs the real game one frame at a time, with no loop of its own: touches, waits and keys are all
 * made of calls to frame. What a frame does is up to eachFrame, which a caller may replace, and
 * wait counts sixty of them to the second. The constructor connects the event log and launches the
 * game; after that, sprites and shot read what it shows.
 */
#include "tools/replay/replay.h"

#include <fstream>

#include "shell/game_state.h"
#include "shell/levels.h"

namespace wrenfield {
namespace {

std::function<std::unique_ptr<SoundOutput>(const Files&)> soundOutputFor(const ReplayOptions& options) {
  // Real devices win over a recording if both are asked for.
  if (options.realDevices) return openSoundDevice;
  if (!options.recording) return openSilentOutput;
  // Binds to the Recording itself and not to the options, so only the Recording has to outlive the
  // stage.
  return [&into = *options.recording](const Files& files) { return openRecording(files, into); };
}

}  // namespace

Replay::Replay(const ReplayOptions& options, Watcher watcher)
    : standIn(installSdkStandIn()),
      stage({.files = {options.assets, options.data.empty() ? scratch.path() : options.data},
             .window = {.size = options.window, .offscreen = !options.realDevices},
             .openSound = soundOutputFor(options),
             .seed = options.seed}) {
  // Connected before the launch, so that events from the start-up reach the watcher too. The
  // fields are joined by tabs, as in "play\tpop.mp3".
  logSinks().event = [this, watcher](std::initializer_list<std::string_view> fields) {
    std::string event;
    for (const auto field : fields) event.append(event.empty() ? "" : "\t").append(field);
    watcher(now(), event);
  };
  standIn.bannerHeight = options.bannerHeight;
  forgetGameState();
  native_start_up(nullptr);
  stage.launch(*Application::current());
}

// The sink holds `this`, so it must not outlast the Replay.
Replay::~Replay() { logSinks().event = nullptr; }

void Replay::level(int number) {
  // As after Yes in the exit pop-up: nothing stays paused, and no clip plays on.
  open_check = false;
  stage.resume();
  stage.sound.stopEffects();
  stage.sound.resumeMusic();

  auto scene = createLevel(number);
  // Thrown before LEVELNO and the scene change, so both stay as they were for an unknown level.
  if (!scene) throw UsageError("there is no level " + std::to_string(number));
  LEVELNO = number;
  stage.replaceScene(std::move(scene));
  frame();
}

void Replay::frame() {
  ++frames;
  eachFrame();
}

void Replay::wait(double seconds) {
  // Rounds to the nearest frame: 1.05 s is 63 frames, and less than half a frame is none.
  for (long left = std::lround(seconds * 60); left > 0; --left) frame();
}

void Replay::down(Vec2 point) {
  stage.input.press(finger = point);
  frame();
}

void Replay::move(Vec2 point) {
  stage.input.move(finger = point);
  frame();
}

void Replay::up() {
  stage.input.release();
  frame();
}

void Replay::tap(Vec2 point) {
  down(point);
  up();
}

void Replay::glide(Vec2 to) {
  constexpr int moves = 30;
  const Vec2 from = finger;
  for (int done = 1; done <= moves; ++done) move(blend(from, to, static_cast<double>(done) / moves));
}

void Replay::drag(Vec2 from, Vec2 to) {
  down(from);
  glide(to);
  up();
}

void Replay::rub(Vec2 point, int moves) {
  constexpr Vec2 around[] = {{3, 0}, {0, 3}, {-3, 0}, {0, -3}};
  // If the finger already rests on the first of the four places, the rub starts from the second,
  // so that its first move really moves.
  const int first = finger == point + around[0] ? 1 : 0;
  for (int done = 0; done < moves; ++done) move(point + around[(first + done) % 4]);
}

void Replay::back() {
  stage.input.releaseKey(Key::Back);
  frame();
}

Scene& Replay::scene() {
  // The stage may have no scene until a frame has run.
  if (!stage.scene()) frame();
  return *stage.scene();
}

std::vector<Sighting> Replay::sprites() {
  std::vector<Sighting> found;
  for (const auto& item : order.fill(scene(), DrawList::Take::All)) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.node)) {
      found.push_back({sprite, item.toScreen(Rect{{}, sprite->size()})});
    }
  }
  return found;
}

void Replay::shot(const std::filesystem::path& file) {
  // Called only to make sure that there is a scene to capture.
  scene();
  if (!(std::ofstream(file, std::ios::binary) << stage.capture().toPng())) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace wrenfield
