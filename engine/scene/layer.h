#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A window-sized group. It sits at its position whatever its anchor, and scales about the anchor.
class Layer : public Node {
 public:
  Layer();
};

/// The root of one screen; see Stage::replaceScene.
class Scene : public Layer {
 public:
  /// The name of the screen's class, without namespaces.
  std::string name() const;
};

}  // namespace engine
