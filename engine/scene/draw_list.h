#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// The nodes of a tree in drawing order. Filling the same list again allocates nothing.
class DrawList {
 public:
  enum class Take { Shown, All };

  struct Item {
    Node* node;
    Transform toScreen;
    std::optional<Rect> clip;
    std::size_t order;
  };

  const std::vector<Item>& fill(Node& root, Take take);
  void draw(Node& root, Canvas& canvas);

 private:
  void visit(Node& node, const Transform& parentToScreen, const std::optional<Rect>& clip, Take take);

  std::vector<Item> items;
};

}  // namespace engine
