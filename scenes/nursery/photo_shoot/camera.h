#pragma once

#include "scenes/nursery/photo_shoot/princess.h"

namespace wrenfield::photo_shoot {

/// The camera button. A tap shows a framed photo of the princess for a second, and saves it as "snapshot.png"
/// in the data folder.
class Camera {
 public:
  Camera(Node& level, const Princess& princess);

  void appear() { button->run(popIn(0.5)); }
  /// Takes no photo until that long from now.
  void lockFor(double seconds);
  void answerTouch(Vec2 point);

 private:
  /// One layer of the photo.
  struct Copy {
    Sprite* sprite;
    /// Whose picture it takes; null for the studio.
    const Sprite* original;
  };

  Sprite* addCopy(const std::string& picture, Vec2 place, const Sprite* original = nullptr);
  Sprite* addCopy(const Sprite* original, Vec2 place = screenCentre);
  void takeSnapshot();

  Node& level;
  const Princess& princess;
  Sprite* button;
  Sprite* frame;
  std::vector<Copy> copies;
  Sprite* braceletCopy;
  Timer lock{level, [] {}};
};

}  // namespace wrenfield::photo_shoot
