#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// What a skeleton file and its atlas say; docs/assets.md describes both. Everything is placed in the
/// figure's own space, as it stands in its setup pose.
struct Rig {
  /// In place of an index: no parent, or no picture.
  static constexpr int none = -1;

  struct Region {
    Rect onPage;
    Vec2 onFigure;  ///< Where its lower-left corner lies.
  };
  struct Bone {
    int parent;  ///< Always an earlier bone.
    Vec2 joint;
  };
  struct Slot {
    int bone;
    int region;
  };

  enum class Property { Turn, Move, Scale };

  struct Curve {
    struct Key {
      double time;
      Vec2 value;
    };

    int bone;
    Property property;
    std::vector<Key> keys;

    /// Glides from key to key, slowing at each.
    Vec2 at(double time) const;
  };
  struct Swaps {
    struct Key {
      double time;
      int region;
    };

    int slot;
    std::vector<Key> keys;
  };
  struct Animation {
    double duration;
    std::vector<Curve> curves;
    std::vector<Swaps> swaps;
  };

  /// Reads "name.json" and "name.atlas". Throws AssetError.
  static Rig load(const std::string& file);

  PictureRef page;
  std::vector<Region> regions;
  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< In drawing order.
  std::map<std::string, Animation> animations;
};

}  // namespace engine
