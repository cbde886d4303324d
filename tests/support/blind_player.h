#pragma once

#include <random>

#include "tests/support/player.h"

namespace wrenfield {

/// A small child who knows nothing of any level. It taps, double-taps, grabs tools in mid-flight, lets go
/// early, scribbles over the screen, and now and then opens the exit pop-up and answers No.
class BlindPlayer {
 public:
  BlindPlayer(Player& player, unsigned seed) : player(player), game(player.game), chance(seed) {}

  /// Plays until Next has led out of the level; false if that takes longer than `seconds` of game time.
  bool finishLevel(double seconds);
  /// The clips that still looped when Next was pressed.
  const std::vector<std::string>& loopsLeft() const { return loops; }

 private:
  enum class Among { Seen, All };

  double between(double low, double high) { return low + (high - low) * chance() / std::mt19937::max(); }
  bool sometimes(double share) { return between(0, 1) < share; }
  Vec2 anywhere();
  Vec2 onSomething(Among among);

  void touchSomething();
  bool somethingFollows();
  void carryAbout();
  void moveTo(Vec2 point, int moves);
  void scribble(double reach, int moves);
  void maybeStay();
  bool pressNext();

  Player& player;
  Replay& game;
  std::mt19937 chance;
  Vec2 finger;
  Vec2 lastPick;
  std::vector<std::string> loops;
};

}  // namespace wrenfield
