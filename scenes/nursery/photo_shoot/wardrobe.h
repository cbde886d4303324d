#pragma once

#include "scenes/nursery/choice_panel.h"
#include "scenes/nursery/photo_shoot/princess.h"

namespace wrenfield::photo_shoot {

/// Sends what was chosen from its thumbnail to the princess, who wears it from the moment it arrives.
class Wardrobe {
 public:
  Wardrobe(NurseryLevel& level, Princess& princess);

  void putOnCrown(Choice choice);
  void putOnNecklaceAndEarrings(Choice choice);
  void putOnBracelet(Choice choice);
  void putOnDress(Choice choice);
  void handOverProp(Choice choice);

 private:
  struct Item {
    Item(Node& level, const char* pattern, Sprite* worn);

    void send(Choice choice, Vec2 target) const;

    const char* pattern;
    Sprite* worn;
    Sprite* flying;
  };

  /// To where the item is worn, with a trail.
  void deliver(const Item& item, Choice choice);

  NurseryLevel& level;
  Princess& princess;
  Item crown{level, "crown_use_%d_photoShoot.png", princess.crown};
  Item earrings{level, "earring_use_%d_photoShoot.png", princess.earrings};
  Item necklace{level, "necklace_use_%d_photoShoot.png", princess.necklace};
  Item bracelet{level, "bracelet_use_%d_photoShoot.png", princess.bracelet};
  Item dress{level, "dress_use_%d_photoShoot.png", princess.dress};
  Item prop{level, "prop_use_%d_photoShoot.png", princess.prop};
};

}  // namespace wrenfield::photo_shoot
