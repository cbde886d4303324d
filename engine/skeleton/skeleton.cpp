/*
 * Plays a rig's animations on numbered tracks and draws the figure in the resulting pose. A timer
 * moves the tracks' times on each frame, while the pose itself is worked out afresh by draw() and
 * drawnBox(), which both call strikePose() before they read the shared poses and slots. Each pose
 * starts from the setup, takes the tracks from the lowest number to the highest, and is then
 * chained from parent to child.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <optional>

#include "engine/render/canvas.h"

namespace engine {

Skeleton::Skeleton(const std::string& file) : file(file), rig(Rig::load(file)) { frames.everyFrame(); }

void Skeleton::play(int track, const std::string& animation, Playing how) {
  const auto found = rig.animations.find(animation);
  if (found == rig.animations.end()) throw AssetError(file, "no animation \"" + animation + "\"");
  // The time starts again at 0, even for the same animation. The pointer stays good because the
  // rig's map is not changed after loading.
  tracks[track] = {animation, &found->second, how};
}

void Skeleton::reset() { tracks.clear(); }

void Skeleton::advance() {
  for (auto& [number, track] : tracks) {
    const double time = track.time + secondsPerFrame * timeScale;
    const double duration = track.animation->duration;
    // A loop keeps what runs over: with a duration of 2 s, 2.01 becomes 0.01. An animation played
    // once stays at its end.
    track.time = track.how == Playing::Looping ? std::fmod(time, duration) : std::min(time, duration);
  }
}

void Skeleton::apply(const Track& track) const {
  for (const Rig::Curve& curve : track.animation->curves) {
    BonePose& pose = poses[curve.bone];
    const Vec2 value = curve.at(track.time);
    switch (curve.property) {
      case Rig::Property::Turn: pose.turn = value.x; break;
      case Rig::Property::Move: pose.move = value; break;
      case Rig::Property::Scale: pose.scale = value; break;
    }
  }
  for (const Rig::Swaps& swaps : track.animation->swaps) {
    for (const auto& key : swaps.keys) {
      // Goes on past the first match, so the last listed key that is due wins. Before any is due,
      // the slot keeps the picture of the setup or of a lower track.
      if (key.time <= track.time) slots[swaps.slot].region = key.region;
    }
  }
}

void Skeleton::strikePose() const {
  poses.assign(rig.bones.size(), {});
  slots = rig.slots;
  for (const auto& [number, track] : tracks) apply(track);

  // One pass is enough, as a parent always has a lower index and its toFigure is ready.
  for (std::size_t index = 0; index < poses.size(); ++index) {
    const Rig::Bone& bone = rig.bones[index];
    BonePose& pose = poses[index];
    const Transform own = Transform::placing(bone.joint, bone.joint + pose.move, pose.turn, pose.scale);
    pose.toFigure = bone.parent == Rig::none ? own : poses[bone.parent].toFigure * own;
  }
}

void Skeleton::draw(Canvas& canvas, const Transform& toCanvas) const {
  strikePose();
  for (const Rig::Slot& slot : slots) {
    if (slot.region == Rig::none) continue;
    const Rig::Region& region = rig.regions[slot.region];
    // Moves the region from its place on the page to its place on the figure: from (100, 50) to
    // (10, 20) is a shift of (-90, -30).
    const Transform offPage{.origin = region.onFigure - region.onPage.origin};
    canvas.drawPicture(*rig.page, region.onPage, toCanvas * poses[slot.bone].toFigure * offPage, tint());
  }
}

Rect Skeleton::drawnBox() const {
  strikePose();
  const Transform toOwnParent = toParent();
  // Empty until the first visible part, since starting from a zero box would stretch the result to
  // the origin.
  std::optional<Rect> around;
  for (const Rig::Slot& slot : slots) {
    if (slot.region == Rig::none) continue;
    const Rig::Region& region = rig.regions[slot.region];
    const Rect part = (toOwnParent * poses[slot.bone].toFigure)(Rect{region.onFigure, region.onPage.size});
    if (!around) {
      around = part;
      continue;
    }
    const Vec2 low{std::min(around->left(), part.left()), std::min(around->bottom(), part.bottom())};
    const Vec2 high{std::max(around->right(), part.right()), std::max(around->top(), part.top())};
    around = Rect{low, {high.x - low.x, high.y - low.y}};
  }
  // With no picture showing, an empty box at the node's position.
  return around.value_or(Rect{position(), {}});
}

}  // namespace engine
