// Plays a script against the real game; docs/architecture.md lists the commands.

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "tools/replay/replay.h"

namespace wrenfield {
namespace {

constexpr auto usage =
    "Usage: replay [--seed N] [--assets DIR] [--data DIR] [--size WxH] [--banner PIXELS] [--mix FILE.wav]\n"
    "              [SCRIPT]\n";

/// The words of one line of a script.
class Words {
 public:
  // Everything from a # on is a remark. Without one, find returns npos and substr takes the whole
  // line.
  explicit Words(const std::string& line) : stream(line.substr(0, line.find('#'))) {}

  // Skips blanks first, so that spaces at the end of a line do not pass for another argument.
  bool empty() { return (stream >> std::ws).eof(); }

  std::string word() {
    std::string taken;
    if (!(stream >> taken)) throw UsageError("an argument is missing");
    return taken;
  }

  /// All that is left, which may hold spaces.
  std::string rest() {
    // Starting with word() makes at least one word compulsory. The words are joined again by
    // single spaces, so a run of blanks in a file name is not kept.
    std::string taken = word();
    while (!empty()) taken += ' ' + word();
    return taken;
  }

  // Braces guarantee evaluation from left to right, so x is read before y.
  Vec2 point() { return {parseNumber<double>(word()), parseNumber<double>(word())}; }

  template <class Number>
  Number amount() {
    const auto value = parseNumber<Number>(word());
    if (value < 0) throw UsageError("the amount cannot be negative");
    return value;
  }

 private:
  std::istringstream stream;
};

void listSprites(Replay& replay) {
  for (const auto& [sprite, box] : replay.sprites()) {
    // One decimal is printed only because playScript has set std::fixed; otherwise the precision
    // would count significant digits.
    std::cout << std::setprecision(1) << "sprite\t" << sprite->file() << '\t' << box.centre().x << '\t'
              << box.centre().y << '\t' << box.size.width << '\t' << box.size.height << '\t'
              << sprite->opacity() << '\t' << sprite->isShown() << '\n';
  }
  // Tells a program that reads the output where the list stops, even when it is empty.
  std::cout << "end\n";
}

/// Reads a whole command before any of it happens.
Callback parse(Words& words, Replay& game) {
  // The arguments are read in the lambdas' captures, which run when a lambda is made and not when
  // it is called. A missing or malformed argument therefore throws before the game is touched. The
  // values are held by copy, and only the game by reference.
  const std::string name = words.word();
  if (name == "level") return [&, number = words.amount<int>()] { game.level(number); };
  if (name == "wait") return [&, seconds = words.amount<double>()] { game.wait(seconds); };
  if (name == "down") return [&, point = words.point()] { game.down(point); };
  if (name == "move") return [&, point = words.point()] { game.move(point); };
  if (name == "up") return [&] { game.up(); };
  if (name == "tap") return [&, point = words.point()] { game.tap(point); };
  if (name == "back") return [&] { game.back(); };
  if (name == "shot") return [&, file = words.rest()] { game.shot(file); };
  if (name == "sprites") return [&] { listSprites(game); };
  // Both commands that remain begin with a point, so unknown names have to be turned away before
  // it is read.
  if (name != "drag" && name != "rub") throw UsageError("unknown command");

  const Vec2 point = words.point();
  if (name == "drag") return [&, point, to = words.point()] { game.drag(point, to); };
  return [&, point, moves = words.amount<int>()] { game.rub(point, moves); };
}

/// Writes the mix, and says how loud it was.
void keep(const Recording& mix, const std::filesystem::path& file) {
  mix.write(file);
  // Decibels from the peak: 0.5 prints as -6.021, and a silent mix, with a peak of 0, as -inf.
  std::cout << std::setprecision(3) << "mix\t" << file.string() << "\tpeak\t" << mix.peak() << '\t'
            << 20 * std::log10(mix.peak()) << " dBFS\tfull scale\t" << mix.fullScaleSamples() << '\n';
}

void playScript(std::istream& script, const ReplayOptions& options) {
  std::cout << std::fixed;
  Replay game(options, [](double seconds, const std::string& event) {
    std::cout << std::setprecision(3) << seconds << '\t' << event << '\n';
  });
  std::string line;
  // The flush before each read lets a program at the other end of a pipe see the answer to one
  // command before it sends the next. Blank lines and remarks are counted too, so that the number
  // in an error matches the script.
  for (int number = 1; std::cout.flush(), std::getline(script, line); ++number) {
    Words words(line);
    if (words.empty()) continue;
    try {
      const Callback command = parse(words, game);
      // Checked between reading and running, so a line with words left over has no effect on the
      // game.
      if (!words.empty()) throw UsageError("too many arguments");
      command();
    } catch (const UsageError& error) {
      // Replay::level throws the same type for a level that does not exist, so that error gets its
      // line number as well. Other exceptions pass through unchanged.
      throw UsageError("line " + std::to_string(number) + ", \"" + line + "\": " + error.what());
    }
  }
  // getline ends the loop both at the end of the script and on a read error; only `bad` tells the
  // two apart.
  if (script.bad()) throw UsageError("cannot read the script");
}

void run(CommandLine words) {
  ReplayOptions options;
  Recording mix;
  std::filesystem::path mixFile;
  std::ifstream script;
  while (!words.empty()) {
    const std::string word = words.take();
    if (word == "--help") {
      std::cout << usage;
      return;
    }
    if (word == "--seed") {
      options.seed = parseNumber<std::uint32_t>(words.takeValueOf(word));
    } else if (word == "--assets") {
      options.assets = words.takeValueOf(word);
    } else if (word == "--data") {
      options.data = words.takeValueOf(word);
    } else if (word == "--size") {
      options.window = parseSize(words.takeValueOf(word));
    } else if (word == "--mix") {
      mixFile = words.takeValueOf(word);
      // The options only point at the mix, so it has to live until the replay is over.
      options.recording = &mix;
    } else if (word == "--banner") {
      options.bannerHeight = parseNumber<std::uint16_t>(words.takeValueOf(word));
    } else if (word.starts_with("-") || script.is_open()) {
      // A second script name ends up here too, since the first one is already open.
      throw UsageError("unknown option " + word + "\n" + usage);
    } else if (script.open(word); !script) {
      throw UsageError("cannot read " + word);
    }
  }
  playScript(script.is_open() ? script : std::cin, options);
  // By now playScript has returned and its Replay is gone, so the mix gets nothing more.
  if (options.recording) keep(mix, mixFile);
}

}  // namespace
}  // namespace wrenfield

int main(int count, char** words) try {
  wrenfield::run({count, words});
  return 0;
} catch (const std::exception& error) {
  std::cerr << "replay: " << error.what() << '\n';
  // 2 stands for wrong usage, errors in the script included, and 1 for any other failure.
  return dynamic_cast<const wrenfield::UsageError*>(&error) ? 2 : 1;
}
