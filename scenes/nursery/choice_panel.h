#pragma once

#include <span>

#include "scenes/nursery/nursery_level.h"

namespace wrenfield {

/// A thumbnail that was picked.
struct Choice {
  /// Counted from 1 in its family.
  int number;
  Vec2 place;
};

/// A panel that shows one family of thumbnails at a time, and takes one pick at a time.
class ChoicePanel {
 public:
  /// Acts on a pick, and returns for how many seconds the panel then takes no other.
  using Picked = std::function<double(Choice)>;

  /// The panel starts at scale 0.
  ChoicePanel(Node& level, const std::string& picture, Vec2 place);

  /// Adds a thumbnail for each slot, named by `pattern` with its number. Families count from 0, as added.
  int addFamily(std::string_view pattern, std::span<const Vec2> slots, Picked picked);

  /// Brings the panel in. The family before vanishes at once, and this one grows in from 0.4 s to 0.7 s,
  /// ready for a pick even if an earlier one is still running.
  void open(int family);
  /// The thumbnails stay, but none answers until the next open().
  void ignorePicks() { answering.reset(); }
  /// The panel and its thumbnails shrink away in 0.3 s.
  void close();

  /// Picks the first thumbnail under a touch, if the panel is ready for it.
  bool tryPick(Vec2 point);

 private:
  struct Family {
    std::vector<Sprite*> thumbnails;
    Picked picked;
  };

  void AllMove();

  Node& level;
  Sprite* panel;
  std::vector<Family> families;
  std::optional<int> answering;
  Timer busy{level, [] {}};
};

}  // namespace wrenfield
