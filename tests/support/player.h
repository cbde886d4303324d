#pragma once

#include <gmock/gmock.h>

#include "scenes/common/hints.h"
#include "tests/support/points.h"
#include "tools/replay/replay.h"

namespace wrenfield {

/// A hint picture, and where it points from its centre at scale 1.
struct Pointer {
  const char* file;
  Vec2 tip;
};

inline constexpr Pointer usualHand{"hand_pointer_Vosk.png", {-40, 36}};
inline constexpr Pointer princessHand{"hand_pointer_princess.png", {-64, -50}};

/// Plays the real game by touch, and sees what a child would see. Any warning fails the test, and so does
/// waiting in vain, which also ends it.
///
/// Points are in the scene's own space, so that a test holds under a banner too.
class Player {
 public:
  explicit Player(const ReplayOptions& options = {});
  /// Starts in a level.
  explicit Player(int level, const ReplayOptions& options = {});
  ~Player();

  /// What has happened, without the times: "play\tpop.mp3".
  std::vector<std::string> events;
  Replay game;

  void wait(double seconds) { game.wait(seconds); }
  void down(Vec2 point) { game.down(onScreen(point)); }
  void move(Vec2 point) { game.move(onScreen(point)); }
  void glide(Vec2 to) { game.glide(onScreen(to)); }
  void rub(Vec2 point, int moves) { game.rub(onScreen(point), moves); }
  void up() { game.up(); }
  void tap(Vec2 point) { game.tap(onScreen(point)); }
  void drag(Vec2 from, Vec2 to) { game.drag(onScreen(from), onScreen(to)); }

  void waitUntil(const std::string& what, const std::function<bool()>& holds, double atMost = 30);
  /// Waits until the picture is seen and has come to rest, and says where.
  Vec2 waitFor(const std::string& file);
  void waitForScene(const std::string& name);

  /// Watches one pass of a hint that shows a drag; the path is the fingertip's.
  HintPath watchHint(const Pointer& hand = usualHand);
  /// Drags as the hint shows, and keeps the finger down. Returns where it is.
  Vec2 carryAsHinted(const Pointer& hand = usualHand);
  void followHint(const Pointer& hand = usualHand);
  /// Waits for a hint that stays in one place, and taps where it points.
  void tapAsHinted(const Pointer& pointer = usualHand);

  /// The sprites with this picture that are shown, not transparent, and at least partly on screen.
  std::vector<Sighting> sightings(const std::string& file);
  bool sees(const std::string& file) { return !sightings(file).empty(); }
  /// The centre of the first of them.
  Vec2 placeOf(const std::string& file);
  /// How often the clip was played or set looping.
  int heard(const std::string& clip) const;
  /// The first node of that kind in the scene, such as its Skeleton.
  template <class Kind>
  Kind& find() {
    DrawList all;
    for (const auto& item : all.fill(game.scene(), DrawList::Take::All)) {
      if (auto* found = dynamic_cast<Kind*>(item.node)) return *found;
    }
    throw std::runtime_error("the scene has no such node");
  }

  /// Saves a numbered screenshot into the folder that SHOTS names, if it names one.
  void look(const std::string& name);
  /// Makes every hint that is followed look too.
  void lookAtHints() { lookingAtHints = true; }

 private:
  Vec2 onScreen(Vec2 point) { return game.scene().toScreen()(point); }
  Vec2 tipOf(const Pointer& pointer);

  int shots = 0;
  bool lookingAtHints = false;
};

bool isSeen(const Sighting& sighting);

}  // namespace wrenfield
