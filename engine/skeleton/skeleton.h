#pragma once

#include "engine/action/timer.h"
#include "engine/scene/node.h"
#include "engine/skeleton/rig.h"

namespace engine {

/// A figure of pictures on jointed bones, standing with its origin at the node's position.
/// A missing or corrupt file, or an animation that the file does not have, throws AssetError.
class Skeleton : public Node {
 public:
  enum class Playing { Once, Looping };

  /// Takes "name.json", and finds "name.atlas" beside it.
  explicit Skeleton(const std::string& file);

  void setTimeScale(double factor) { timeScale = factor; }
  /// Starts an animation in place of the track's last. Where tracks disagree, the highest wins.
  void play(int track, const std::string& animation, Playing how = Playing::Looping);
  /// Clears all tracks, which leaves the setup pose.
  void reset();
  /// The animation of the highest track; empty in the setup pose.
  std::string animation() const { return tracks.empty() ? "" : tracks.rbegin()->second.name; }

  void draw(Canvas& canvas, const Transform& toCanvas) const override;
  /// The box around the pictures of the parts as the pose of the moment places them, in the parent's
  /// space: how much of the scene the figure can hide.
  Rect drawnBox() const;

 private:
  struct Track {
    std::string name;
    const Rig::Animation* animation;
    Playing how;
    double time = 0;
  };
  struct BonePose {
    double turn = 0;
    Vec2 move;
    Vec2 scale{1, 1};
    Transform toFigure;
  };

  void advance();
  void strikePose() const;
  void apply(const Track& track) const;

  std::string file;
  Rig rig;
  std::map<int, Track> tracks;
  double timeScale = 1;
  Timer frames{*this, [this] { advance(); }};
  // Worked out only when drawing, and kept to spare the allocation.
  mutable std::vector<BonePose> poses;
  mutable std::vector<Rig::Slot> slots;
};

}  // namespace engine
