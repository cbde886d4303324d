#pragma once

#include "scenes/common/progress_bar.h"
#include "scenes/crafts/sewing/dresses.h"
#include "scenes/crafts/tool_in_level.h"

namespace wrenfield::sewing {

inline constexpr Vec2 clothCentre{379, 381};
inline constexpr HintPath trayToCloth{{206, 80}, {427, 371}};

/// Sparkles and praise: for a right tap, and for a finished round of the outline.
inline constexpr Burst sparkles{"sparkles5copy.plist", "mini_particles.mp3", 0.5, 1, 15};
inline constexpr Vec2 tapSparklePlace{386, 554};
inline constexpr Vec2 outlineSparklePlace{371, 386};

/// What the tasks share once a dress is chosen: the cloth at each of its stages, the tray, the progress bar
/// and the probe at the tip of the tool in hand.
class Workroom {
 public:
  Workroom(ToolInLevel& level, const Dress& dress);

  ToolInLevel& level;
  const Dress& dress;
  Sprite* const plainCloth;
  Sprite* const fabricSquare;
  Sprite* const outlineDrawing;
  Sprite* const stitchedCloth;
  Sprite* const cutCloth;
  Sprite* const finishedDress;

  Sprite* addHidden(const std::string& file, Look look = {});

  /// The tray comes and goes with the things on it.
  void toolIN(double wait, std::vector<ToolInLevel::Thing> things);
  void toolOUT(double wait, std::vector<ToolInLevel::Thing> things);
  /// A tool whose work is done flies quietly to the tray, and leaves on it.
  void putAway(Tool& tool);

  /// Whether a tool whose tip is here touches the target.
  bool reaches(Vec2 tip, const Node& target);

  void showProgress(double seconds);
  void hideProgress(double seconds);
  /// One stroke of work on the fabric. Returns true when it has filled the bar, which empties itself.
  bool work(double percent);

  void staPartical(Vec2 place) { level.praisedBurst(sparkles, place); }
  void particleTouch(Vec2 place);

 private:
  Sprite* toolTray;
  Sprite* hitProbe;
  ProgressBar progressBar;
};

}  // namespace wrenfield::sewing
