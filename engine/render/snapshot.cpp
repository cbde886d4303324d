#include "engine/render/snapshot.h"

#include "engine/stage.h"

namespace engine {

void saveSnapshot(const std::string& file, const Rect& area, std::span<const Node* const> nodes) {
  Canvas& canvas = stage().view()->canvas();
  const Size pixels{std::trunc(area.size.width), std::trunc(area.size.height)};
  const Image image = canvas.paintImage(area, pixels, [&] {
    for (const Node* node : nodes) node->draw(canvas, node->toParent());
  });
  stage().files.writeData(file, image.toPng());
}

}  // namespace engine
