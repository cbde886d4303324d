/*
 * Flattens a node tree into a list and draws it. visit() gathers each node's transform and clip in
 * tree order, then fill() sorts by global z. The items point into the tree, so they hold only
 * while its nodes live and until the next fill().
 */
#include "engine/scene/draw_list.h"

#include "engine/render/canvas.h"

namespace engine {

const std::vector<DrawList::Item>& DrawList::fill(Node& root, Take take) {
  items.clear();
  visit(root, {}, std::nullopt, take);
  const auto rank = [](const Item& item) { return std::pair(item.node->globalZ(), item.order); };
  // The tree order breaks ties, so equal global z needs no stable sort.
  if (!std::ranges::is_sorted(items, {}, rank)) std::ranges::sort(items, {}, rank);
  return items;
}

void DrawList::visit(Node& node, const Transform& parentToScreen, const std::optional<Rect>& clip, Take take) {
  if (take == Take::Shown && !node.isVisible()) return;
  const Transform toScreen = parentToScreen * node.toParent();
  const std::optional<Rect> inner = node.clipsChildren() ? toScreen(Rect{{}, node.size()}) : clip;

  auto child = node.children().begin();
  const auto end = node.children().end();
  // Relies on the children being sorted by z.
  for (; child != end && (*child)->z() < 0; ++child) visit(**child, toScreen, inner, take);
  // Takes the outer clip: a node's own box cuts only its children.
  items.push_back({&node, toScreen, clip, items.size()});
  for (; child != end; ++child) visit(**child, toScreen, inner, take);
}

void DrawList::draw(Node& root, Canvas& canvas) {
  for (const Item& item : fill(root, Take::Shown)) {
    canvas.setClip(item.clip);
    item.node->draw(canvas, item.toScreen);
  }
  canvas.setClip(std::nullopt);
}

}  // namespace engine
