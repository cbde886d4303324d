/*
 * Keeps the node tree in order and hands actions to the stage's scheduler, filed under the node.
 * Siblings stay sorted by z, and equal ones by arrival. Destroying a node stops its actions and
 * timers through stage(), which must therefore still work at that time.
 */
#include "engine/scene/node.h"

#include "engine/action/actions.h"
#include "engine/stage.h"

namespace engine {

Node::~Node() {
  stopActions();
  stage().scheduler.stopAll(*this, Scheduler::Kind::Timer);
}

void Node::adopt(std::unique_ptr<Node> child, Vec2 position, const Look& look) {
  child->parent_ = this;
  child->position_ = position;
  child->z_ = look.z;
  child->globalZ_ = look.globalZ;
  child->anchor_ = look.anchor;
  child->rotation_ = look.rotation;
  child->visible = !look.hidden;
  child->flipped = look.flipped;
  child->setScale(look.scale);
  child->setOpacity(look.opacity);
  // Reaches the child's whole subtree, which may have been built before it was added.
  child->setOnStage(onStage);
  insertByZ(std::move(child));
}

void Node::insertByZ(std::unique_ptr<Node> child) {
  // Goes behind its equals: a 0 added to -1, 0, 0, 2 lands before the 2.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Ownership is taken out first, as erasing a filled slot would destroy this very node.
  auto self = std::move(*place);
  siblings.erase(place);
  parent_->insertByZ(std::move(self));
}

void Node::setOnStage(bool running) {
  onStage = running;
  for (auto& child : children_) child->setOnStage(running);
}

Transform Node::toParent() const {
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  const double squash = tilt_ == 0 ? 1 : std::cos(radians(tilt_));
  // By corner, a node of 100 by 50 at (10, 20) with a centred anchor has its pivot (50, 25) put at
  // (60, 45).
  return Transform::placing(pivot, placedByCorner ? position_ + pivot : position_, rotation_,
                            {scale_.x, scale_.y * squash});
}

ActionId Node::run(Action action) {
  return stage().scheduler.start(*this, std::move(action), Scheduler::Kind::Action);
}

// Both run as one action, so the returned id stops the delay as well.
ActionId Node::after(double seconds, Action action) { return run(sequence(delay(seconds), std::move(action))); }

void Node::stopAction(ActionId id) { stage().scheduler.stop(id); }

void Node::stopActions() { stage().scheduler.stopAll(*this, Scheduler::Kind::Action); }

int Node::runningActions() const { return stage().scheduler.countActions(*this); }

}  // namespace engine
