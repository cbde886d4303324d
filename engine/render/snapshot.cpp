/*
 * Paints nodes into an image at about one pixel per unit and queues its encoding.
 */
#include "engine/render/snapshot.h"

#include "engine/stage.h"

namespace engine {

void saveSnapshot(const std::string& file, const Rect& area, std::span<const Node* const> nodes) {
  Canvas& canvas = stage().view()->canvas();
  const Size pixels{std::trunc(area.size.width), std::trunc(area.size.height)};
  Image image = canvas.paintImage(area, pixels, [&] {
    for (const Node* node : nodes) node->draw(canvas, node->toParent());
  });
  // The task owns the image, since it may run after this function has returned.
  stage().writer.write(file, [image = std::move(image)] { return image.toPng(); });
}

}  // namespace engine
