#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "tests/support/points.h"
#include "tools/replay/temporary_folder.h"

namespace engine {

inline constexpr Colour red{255, 0, 0};
inline constexpr Colour green{0, 255, 0};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour black{0, 0, 0};

inline void PrintTo(Colour colour, std::ostream* out) {
  *out << "rgba " << +colour.red << ' ' << +colour.green << ' ' << +colour.blue << ' ' << +colour.alpha;
}

/// The engine without the game: an empty scene of 100 by 100, and an asset folder that holds "red.png",
/// "green.png" and "blue.png", each 20 by 10, and "half.png", red on the left and blue on the right.
class BareStage : public testing::Test {
 protected:
  BareStage();
  ~BareStage() override;

  void writeAsset(const std::string& name, std::string_view bytes) const;
  /// Copies one of the game's own.
  void borrowAsset(const std::string& name) const;
  void wait(double seconds);
  Node* addNode() { return scene->add(std::make_unique<Node>()); }
  /// What the screen shows at a point, counted from the bottom left.
  Colour colourAt(int x, int y) { return stage.capture().at(x, 99 - y); }

  wrenfield::TemporaryFolder folder;
  std::vector<std::string> warnings;
  Stage stage;
  Scene* scene;
};

}  // namespace engine
