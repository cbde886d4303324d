/*
 * Reads the options, then builds the game, its stage and the frame loop, and runs them until the
 * loop ends. Errors travel as exceptions up to main(), which turns them into a message and an exit
 * status: 2 for a bad command line, 1 for other failures.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/command_line.h"
#include "desktop/frame_loop.h"
#include "desktop/sdk_stand_in.h"

namespace wrenfield {
namespace {

constexpr auto usage = R"(Usage: wrenfield [--size WxH] [--assets DIR] [--help]

  --size WxH     the window's size at the start, in pixels
  --assets DIR   where the pictures and sounds are (default: beside the program)

Tap and drag with the mouse or a finger. Escape asks whether to leave a level.
)";

std::filesystem::path userDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path here is ignored, as the XDG rules ask, and the home folder is used instead.
  if (data && data[0] == '/') return std::filesystem::path(data) / "wrenfield";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/wrenfield";
}

/// None if help was asked for.
std::optional<engine::HostOptions> readOptions(CommandLine words) {
  // Defaults come first and options overwrite them, so the last of a repeated option wins.
  engine::HostOptions options{.files = {bundledAssets(), userDataFolder()}, .window = {}};
  while (!words.empty()) {
    const std::string word = words.take();
    // Later words are not looked at: "--help --bogus" prints the usage, while "--bogus --help" is
    // an error.
    if (word == "--help") return std::nullopt;
    if (word == "--size") {
      options.window.size = parseSize(words.takeValueOf(word));
    } else if (word == "--assets") {
      options.files.assets = words.takeValueOf(word);
    } else {
      throw UsageError("unknown option " + word);
    }
  }
  return options;
}

void play(const engine::HostOptions& options) {
  // Comes first, so that a signal during the start-up is remembered and ends the loop before its
  // first turn.
  FrameLoop::quitOnSignals();
  SdkStandIn& sdk = installSdkStandIn();
  native_start_up(nullptr);
  engine::Application& game = *engine::Application::current();

  engine::Stage stage(options);
  FrameLoop loop(stage, game);
  sdk.onMoreApps = [&loop] { loop.showNotice("no_other_games.png"); };
  if (!stage.launch(game)) throw std::runtime_error("the game did not start");
  loop.run();
}

}  // namespace
}  // namespace wrenfield

int main(int count, char** words) try {
  if (const auto options = wrenfield::readOptions({count, words})) {
    wrenfield::play(*options);
  } else {
    std::cout << wrenfield::usage;
  }
  return 0;
} catch (const wrenfield::UsageError& error) {
  // This handler must stand before the general one, which would catch a UsageError too.
  std::cerr << "wrenfield: " << error.what() << "\n\n" << wrenfield::usage;
  return 2;
} catch (const std::exception& error) {
  std::cerr << "wrenfield: " << error.what() << '\n';
  return 1;
}
