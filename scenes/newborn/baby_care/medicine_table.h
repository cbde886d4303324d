#pragma once

#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {

inline constexpr HintPath jarToBowl{{233, 509}, {574, 473}};

/// The close-up in which the medicine is mixed: a bowl on a table.
struct MedicineTable {
  explicit MedicineTable(Bedside& bed);

  ToolBackLevel& level;
  Layer* const popUp;
  Sprite* const bowlBack;
  Sprite* const honey;
  Sprite* const bowlFront;
};

/// The cap of a jar or a bottle: a tap makes it jump off onto the table, and later it is put back on.
class Cap {
 public:
  Cap(ToolBackLevel& level, const std::string& file, Vec2 onTop, int z);

  /// `opened` is called once the cap lies on the table.
  void comeIn(Callback opened);
  /// Closing the cap finishes the step.
  void askToClose(const Node* target, double hintWait);
  void leave() { cap.slideTo({-onTop.x, onTop.y}); }

 private:
  void jumpOff(const Callback& opened);
  void close();

  ToolBackLevel& level;
  Tool cap;
  Vec2 onTop;
};

}  // namespace wrenfield::baby_care
