#pragma once

#include <span>

#include "scenes/common/progress_bar.h"
#include "scenes/princess/tool_room.h"
#include "scenes/princess/tool_tray.h"

namespace wrenfield::princess_bath {

inline constexpr Vec2 trayPlace{632, 72};
/// Where most tools wait for their step.
inline constexpr Vec2 toolStore = parked({481, 266}, rightWing);

// Where the large bursts go.
inline constexpr Vec2 herChest{399, 411};
inline constexpr Vec2 herFace{362, 607};
inline constexpr Vec2 herHair{390, 707};

inline constexpr HintPath trayToHair{{648, 97}, {401, 743}};
inline constexpr HintPath trayToBody{{656, 135}, {428, 242}};

using Parts = std::vector<Sprite*>;

/// The princess in her bath, the tray that comes in from the right, and the progress bar.
class Bathroom : public ToolRoom {
 public:
  explicit Bathroom(OnTouchesLevel& level);

  Sprite* const princessHair;
  /// Where the face pack goes: her bump, an arm, her shoulders, the other arm and her face.
  const Parts creamZones;
  ToolTray toolTray;
  ProgressBar progressBar;

  /// Offers a tool whose work is done, and `dropped` called, as soon as it touches the target.
  void offerDrop(Tool& tool, OnTouchesLevel::Handling handling, Rect target, Callback dropped);
  /// Offers a tool that brings the progress bar up when it is picked.
  void offerWithBar(Tool& tool, OnTouchesLevel::Handling handling);
  void putBarAway();
  /// A small burst of flowers and a word of praise.
  void GenralParticleSmall(Vec2 place);
};

}  // namespace wrenfield::princess_bath
