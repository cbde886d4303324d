#pragma once

#include "scenes/nursery/nursery_level.h"

namespace wrenfield::photo_shoot {

struct Pose {
  /// The number in the names of its two pictures.
  int picture;
  Vec2 upperBody;
  Vec2 wrist;
  Vec2 wristInPhoto;
};

namespace poses {

/// Her hand is free for a prop. The other two poses have theirs drawn in.
inline constexpr Pose holding{1, {377, 444}, {305, 526}, {317, 587}};
inline constexpr Pose withFan{3, {378, 445}, {331, 538}, {344, 596}};
inline constexpr Pose withParasol{2, {374, 436}, {315, 567}, {327, 622}};

}  // namespace poses

/// The princess in layers. What she does not wear is hidden.
class Princess {
 public:
  explicit Princess(Node& level);

  // In drawing order.
  Sprite* const body;
  Sprite* const dress;
  Sprite* const hair;
  Sprite* const face;
  Sprite* const prop;
  Sprite* const upperBody;
  Sprite* const crown;
  Sprite* const earrings;
  Sprite* const necklace;
  Sprite* const bracelet;

  /// The pose that she is in, or about to take.
  const Pose& pose() const { return *pose_; }
  /// She moves after one flight's time, and the bracelet, worn or not, moves with her wrist.
  void strike(const Pose& pose);

 private:
  const Pose* pose_ = &poses::holding;
};

}  // namespace wrenfield::photo_shoot
