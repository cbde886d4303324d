#pragma once

#include "scenes/common/tool_back_level.h"

namespace wrenfield {

/// The cap of a jar or a bottle: a tap makes it jump off onto the table, and later it is put back on.
class Cap {
 public:
  struct Places {
    Vec2 onTop;
    Vec2 onTable;
    Vec2 arrow;
    /// From the table back to the jar.
    HintPath hint;
  };

  Cap(ToolBackLevel& level, const std::string& file, const Places& places, int z = 0);

  /// Slides in and may be tapped at once; `opened` is called once the cap lies on the table.
  void comeIn(Callback opened);
  void slideIn() { cap.slideTo(places.onTop); }
  /// `tapped` is called as the cap jumps; it lands 1.5 s later.
  void askToOpen(double arrowWait, const char* clip, Callback tapped);
  /// Closing the cap finishes the step.
  void askToClose(const Node* target, double hintWait);
  void leave() { cap.slideTo({-places.onTop.x, places.onTop.y}); }
  void hide() { cap.button->hide(); }

 private:
  void jumpOff();
  void close();

  ToolBackLevel& level;
  Places places;
  Tool cap;
};

}  // namespace wrenfield
