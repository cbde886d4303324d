#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/geometry.h"
#include "engine/input/touch.h"

namespace engine {

class Canvas;

/// How a node starts out, beside its position. Name only what differs: `{.z = 2, .hidden = true}`.
struct Look {
  int z = 0;
  float globalZ = 0;
  Vec2 anchor{0.5, 0.5};
  double scale = 1;
  double rotation = 0;
  int opacity = 255;
  bool hidden = false;
  bool flipped = false;
};

/// An element of the scene graph. It owns its children, which are placed from its lower-left corner.
/// Visibility and transform pass on to them; opacity, the flip and the global z do not.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  /// Adds a child that is made from a file, such as a Sprite or an Emitter. Throws AssetError.
  template <class Kind>
  Kind* add(const std::string& file, Vec2 position, const Look& look = {}) {
    return add(std::make_unique<Kind>(file), position, look);
  }

  template <class Kind>
  Kind* add(std::unique_ptr<Kind> child, Vec2 position = {}, const Look& look = {}) {
    Kind* added = child.get();
    adopt(std::move(child), position, look);
    return added;
  }

  Node* parent() const { return parent_; }
  /// In drawing order; those with a negative z draw behind this node.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// Whether the node is part of the running scene.
  bool isOnStage() const { return onStage; }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  /// The point that stands at the position, and that the node scales and turns about, as shares of its size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(double scale) { scale_ = {scale, scale}; }
  /// Degrees, clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }
  /// Degrees about the x axis, drawn as a squash.
  double tilt() const { return tilt_; }
  void setTilt(double degrees) { tilt_ = degrees; }
  /// Whether the node's own picture is mirrored left to right.
  bool isFlipped() const { return flipped; }
  void setFlipped(bool mirrored) { flipped = mirrored; }
  Size size() const { return size_; }

  int opacity() const { return tint_.alpha; }
  /// Clamped to 0..255.
  void setOpacity(int opacity) { tint_.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
  /// Multiplies the picture's colours; the opacity stays.
  void setColour(Colour colour) { tint_ = {colour.red, colour.green, colour.blue, tint_.alpha}; }

  bool isVisible() const { return visible; }
  /// Whether the node and all its parents are visible.
  bool isShown() const { return visible && (!parent_ || parent_->isShown()); }
  void setVisible(bool shown) { visible = shown; }
  void show() { visible = true; }
  void hide() { visible = false; }

  int z() const { return z_; }
  /// Puts the node last among its siblings of that z.
  void setZ(int z);
  /// Sorts this node alone across all parents, for drawing and for touches.
  float globalZ() const { return globalZ_; }
  void setGlobalZ(float z) { globalZ_ = z; }

  /// The box around the node, without its children, in its parent's space; valid also while hidden.
  Rect box() const { return toParent()(Rect{{}, size_}); }
  /// Compares with a point in the parent's space.
  bool contains(Vec2 point) const { return box().contains(point); }
  /// Compares the two boxes as they are, each in its own parent's space.
  bool overlaps(const Node& other) const { return box().intersects(other.box()); }

  Transform toParent() const;
  Transform toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }
  /// A point of the screen in this node's space; far outside everything while the node is scaled flat.
  Vec2 fromScreen(Vec2 point) const { return toScreen().undo(point).value_or(Vec2{-1e9, -1e9}); }

  /// Starts an action beside those already running. It waits until the node is on stage.
  ActionId run(Action action);
  /// Runs a delay and then the action, which is often just a callback.
  ActionId after(double seconds, Action action);
  /// Does nothing for 0 or for an action that is over.
  void stopAction(ActionId id);
  void stopActions();
  int runningActions() const;
  bool isIdle() const { return runningActions() == 0; }

  /// Listeners are asked by global z, then in reverse drawing order, also while hidden or paused.
  Listening listening() const { return listening_; }
  /// Returns true to claim the touch, and so be told of its moves and its end.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  /// Sent to every node of the running scene that listens for touches.
  virtual void onKeyReleased(Key) {}

  /// Draws the node alone; `toCanvas` maps its own space.
  virtual void draw(Canvas&, const Transform& /*toCanvas*/) const {}
  /// Whether children are cut off at this node's box.
  virtual bool clipsChildren() const { return false; }

 protected:
  void setSize(Size size) { size_ = size; }
  void listen(Listening how) { listening_ = how; }
  Colour tint() const { return tint_; }
  /// Makes the position name the lower-left corner, whatever the anchor.
  void placeByCorner() { placedByCorner = true; }

 private:
  friend class Stage;

  void adopt(std::unique_ptr<Node> child, Vec2 position, const Look& look);
  void insertByZ(std::unique_ptr<Node> child);
  void setOnStage(bool running);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Vec2 position_;
  Vec2 anchor_{0.5, 0.5};
  Vec2 scale_{1, 1};
  Size size_;
  double rotation_ = 0;
  double tilt_ = 0;
  Colour tint_;
  int z_ = 0;
  float globalZ_ = 0;
  Listening listening_ = Listening::No;
  bool visible = true;
  bool flipped = false;
  bool placedByCorner = false;
  bool onStage = false;
};

}  // namespace engine
