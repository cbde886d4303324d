// Plays every level with drawing and sound on, and prints what it costs beside the cost of a bare window.
// It needs a display; `xvfb-run -s "-screen 0 1280x1280x24" build/bench` will do. Give level numbers to
// measure only those.

#include <cstdio>
#include <iostream>

#include "shell/between_levels_screen.h"
#include "shell/game_state.h"
#include "tests/support/walkthrough.h"
#include "tools/bench/meters.h"

namespace wrenfield {
namespace {

// What one frame may take at 60 frames a second, about 16.7 ms.
constexpr double frameMilliseconds = 1000.0 / 60;

ReplayOptions onRealDevices() { return {.realDevices = true}; }

struct Floor {
  double firstFrame;
  double processorShare;
  double memory;
};

struct LevelCost {
  double building = 0;
  double processorShare = 0;
  std::vector<double> logic;
  std::vector<double> wholeFrames;
  std::vector<double> drawCalls;
};

// The median of seven runs, so that one slow start does not decide the result.
double timeToFirstFrame(const std::vector<std::string>& command) {
  std::vector<double> tries;
  for (int time = 0; time < 7; ++time) tries.push_back(measureProgram(command).millisecondsToFirstLine);
  return percentile(tries, 0.5);
}

Floor measureFloor() {
  const auto showing = [](int frames) -> std::vector<std::string> {
    return {bundledAssets().parent_path() / "bare_window", bundledAssets() / "level_bg.png",
            std::to_string(frames)};
  };
  const Outcome brief = measureProgram(showing(60));
  const Outcome longer = measureProgram(showing(660));
  // Both runs pay the same for starting up, so the difference leaves the cost of 600 frames,
  // counted as 10 s. With 0.5 s and 1.7 s of processor time the share is 0.12 of a core.
  return {timeToFirstFrame(showing(1)), (longer.processorSeconds - brief.processorSeconds) / 10,
          longer.peakMebibytes};
}

void drawFirstFrame() {
  Player player(onRealDevices());
  player.game.frame();
  stage().draw();
  // The flush matters: measureProgram stops its clock at the first byte, and output to a pipe
  // would otherwise wait in the buffer.
  std::cout << "drawn" << std::endl;
}

// Steps the logic on every frame but draws only each framesPerDrawing-th one: 1 draws them all,
// and 20 makes a lap cheaper. The scene change and the building run before the recording callback
// is set, so they stay out of the per-frame figures.
LevelCost measureLevel(Player& player, const Walkthrough& walkthrough, int framesPerDrawing) {
  LevelCost cost;
  player.game.eachFrame = [] { stage().step(), stage().draw(); };
  // As Next would: the level before is gone by the time that this one is built.
  stage().replaceScene(loading_screen_complete::createScene());
  player.game.frame();
  // As the map would, so that level 13 opens with its bath on every lap.
  BathAndMassageViewManage = BabyBathView::Bath;
  // Replay::level ends by running one frame, which here steps and draws, so the time covers the
  // level's first picture as well.
  cost.building = millisecondsOf([&] { player.game.level(walkthrough.level); });

  double busy = 0;
  player.game.eachFrame = [&] {
    const double before = processorSeconds();
    cost.logic.push_back(millisecondsOf([] { stage().step(); }));
    // Frames that are not drawn count for the logic alone and add nothing to `busy`.
    if (cost.logic.size() % framesPerDrawing != 0) return;
    cost.wholeFrames.push_back(cost.logic.back() + millisecondsOf([] { stage().draw(); }));
    cost.drawCalls.push_back(stage().view()->canvas().drawCalls());
    busy += processorSeconds() - before;
  };
  walkthrough.play(player);
  player.wait(3);
  // The same player goes on to the next level, so neither looping clips nor collected events may
  // carry over; the events would also add to the measured memory.
  sound().stopEffects();
  player.events.clear();
  // The recording callback holds `cost` and `busy` by reference, so it has to be replaced before
  // this function returns.
  player.game.eachFrame = [] { stage().step(); };
  // Processor seconds for each drawn frame, times 60 frames a second: 0.002 s a frame gives 0.12
  // of a core.
  cost.processorShare = busy * 60 / cost.wholeFrames.size();
  return cost;
}

void printLevel(int level, const LevelCost& cost) {
  std::printf("%5d %8.0f %8.3f %8.3f %8.1f %8.1f %8.1f %7.0f %7.0f %7.0f %7.0f\n", level, cost.building,
              percentile(cost.logic, 0.5), percentile(cost.logic, 0.99), percentile(cost.logic, 1),
              percentile(cost.wholeFrames, 0.5), percentile(cost.wholeFrames, 1),
              percentile(cost.drawCalls, 0.5), percentile(cost.drawCalls, 1), 100 * cost.processorShare,
              mebibytes("VmRSS"));
  std::fflush(stdout);
}

// Prints the ratio beside its target, and leaves the judgement to the reader: a missed target does
// not change the exit code.
void printAgainst(const char* what, double value, double measure, const char* measureName, double target) {
  std::printf("%-42s %8.2f  = %5.2f x %s (target %.2f)\n", what, value, value / measure, measureName, target);
}

double assetMebibytes() {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(bundledAssets())) bytes += file.file_size();
  return bytes / 1024 / 1024;
}

void bench(const std::vector<Walkthrough>& lap) {
  // These measurements run in child processes, and come before this process opens a stage of its
  // own that would compete with them.
  const Floor floor = measureFloor();
  const double firstFrame = timeToFirstFrame({"/proc/self/exe", "--first-frame"});
  std::printf("Floor: %.0f ms to its first frame, %.0f MiB, %.0f %% of a core\n\n", floor.firstFrame,
              floor.memory, 100 * floor.processorShare);
  std::puts("         build          logic (ms)          whole frame (ms)   draw calls    core   memory");
  std::puts("level     (ms)   median     99 %    worst   median    worst  median   worst     (%)   (MiB)");

  // One player serves all three laps, so memory that a level fails to give back shows up in the
  // later peak.
  Player player(onRealDevices());
  player.game.frame();
  stage().draw();
  double busiest = 0, logic = 0, building = 0, slowest = 0;
  for (const Walkthrough& walkthrough : lap) {
    const LevelCost cost = measureLevel(player, walkthrough, 1);
    printLevel(walkthrough.level, cost);
    busiest = std::max(busiest, cost.processorShare);
    logic = std::max(logic, percentile(cost.logic, 0.99));
    building = std::max(building, cost.building);
    slowest = std::max(slowest, percentile(cost.wholeFrames, 1));
  }
  // VmHWM is a high-water mark, so the first lap's value has to be read before the other laps can
  // raise it. The ratio printed for the third lap is 1 if they did not.
  const double firstPeak = mebibytes("VmHWM");
  for (int again = 0; again < 2; ++again) {
    for (const Walkthrough& walkthrough : lap) measureLevel(player, walkthrough, 20);
  }

  std::puts("");
  printAgainst("start to first frame (ms)", firstFrame, floor.firstFrame, "floor", 1.25);
  printAgainst("peak memory, first lap (MiB)", firstPeak, floor.memory, "floor", 1.5);
  printAgainst("peak memory, third lap (MiB)", mebibytes("VmHWM"), firstPeak, "first lap", 1);
  printAgainst("processor, busiest level (% of a core)", 100 * busiest, 100 * floor.processorShare, "floor", 2);
  printAgainst("logic, 99th percentile (ms)", logic, frameMilliseconds, "frame", 0.03);
  printAgainst("building a level, to its first frame (ms)", building, frameMilliseconds, "frame", 8);
  printAgainst("slowest frame in play (ms)", slowest, frameMilliseconds, "frame", 1);
  printAgainst("baked assets (MiB)", assetMebibytes(), 30, "30 MiB", 1);
}

void run(CommandLine words) {
  // The 0 keeps an audio driver that the caller has chosen, while the 1 below overrides any
  // setting: waiting for the display would be counted as frame time. Both have to be set before a
  // Player opens the devices.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_VSYNC", "0", 1);
  std::vector<Walkthrough> lap;
  while (!words.empty()) {
    const std::string word = words.take();
    if (word == "--first-frame") return drawFirstFrame();
    // A level without a walkthrough makes `at` throw, which main reports with exit code 1.
    lap.push_back(walkthroughs().at(parseNumber<int>(word)));
  }
  if (lap.empty()) {
    for (const auto& [level, walkthrough] : walkthroughs()) lap.push_back(walkthrough);
  }
  bench(lap);
}

}  // namespace
}  // namespace wrenfield

int main(int count, char** words) try {
  wrenfield::run({count, words});
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
