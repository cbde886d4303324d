#pragma once

#include <functional>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/sdk_stand_in.h"
#include "engine/audio/recording.h"
#include "shell/design.h"
#include "tools/replay/temporary_folder.h"

namespace wrenfield {

struct ReplayOptions {
  std::uint32_t seed = 0;
  std::filesystem::path assets = bundledAssets();
  /// Without one, a temporary folder.
  std::filesystem::path data = {};
  Size window = designSize;
  int bannerHeight = 0;
  /// Opens a real window and the sound device after all, as the benchmark does.
  bool realDevices = false;
  /// Without the sound device, mixes the sound into this instead of letting it run unheard.
  Recording* recording = nullptr;
};

/// A sprite as it stands on screen.
struct Sighting {
  const Sprite* sprite;
  Rect box;
};

/// The real game on a virtual clock, with no display and no sound device. Points are on the screen, in
/// design units. Each touch event takes one frame.
class Replay {
 public:
  /// Hears of what happens: the game time, and the event's fields joined by tabs.
  using Watcher = std::function<void(double seconds, const std::string& event)>;

  Replay(const ReplayOptions& options, Watcher watcher);
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;
  ~Replay();

  /// What happens in each frame; a host may wrap the step, to draw or to measure.
  Callback eachFrame = [this] { stage.step(); };

  /// Throws UsageError if there is no such level.
  void level(int number);
  void frame();
  void wait(double seconds);
  double now() const { return frames * secondsPerFrame; }

  void down(Vec2 point);
  void move(Vec2 point);
  void up();
  void tap(Vec2 point);
  /// With the finger down, from where it is, in 30 even moves.
  void glide(Vec2 to);
  void drag(Vec2 from, Vec2 to);
  /// With the finger down, small moves around a point.
  void rub(Vec2 point, int moves);
  void back();

  Scene& scene();
  /// All of them, hidden or not, in drawing order.
  std::vector<Sighting> sprites();
  void shot(const std::filesystem::path& file);
  SdkStandIn& sdk() { return standIn; }

 private:
  TemporaryFolder scratch;
  SdkStandIn& standIn;
  Stage stage;
  DrawList order;
  long frames = 0;
  Vec2 finger;
};

}  // namespace wrenfield
