#pragma once

#include <array>

#include "scenes/newborn/baby_bath/room.h"

namespace wrenfield::baby_bath {

/// The grip at the left edge that is slid up and down, and the two hands that it drives over the baby.
class MassageSlider : public Node {
 public:
  /// Where a hand starts and how far it may go; beyond an edge it is put back.
  struct Reach {
    Vec2 start;
    double top, backFromTop;
    double bottom, backFromBottom;
  };
  using Zone = std::array<Reach, 2>;

  static constexpr Zone body{{{{339, 282}, 345, 344, 252, 253}, {{464, 282}, 345, 340, 252, 253}}};
  static constexpr Zone head{{{{337, 603}, 656, 655, 555, 554}, {{466, 603}, 656, 655, 555, 554}}};

  /// To be added to the level at its origin.
  MassageSlider(ToolBackLevel& level, ProgressBar& bar);

  /// A massage that works `ointment` in. The grip can be taken `gripWait` seconds after it starts to come.
  Step massaging(const Zone& where, Sprite* ointment, double gripWait);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  enum class State { Away, Waiting, Rubbing };

  void come(double gripWait);
  void leave();
  void endEntrance();
  void moveHands(double rise);
  void keepHandsInZone();
  void rub();

  ToolBackLevel& level;
  ProgressBar& bar;
  Sprite* track;
  Sprite* grip;
  std::array<Sprite*, 2> hands;
  WorkClip stroking;
  Zone zone = body;
  Sprite* layer = nullptr;
  State state = State::Away;
  /// From when the grip hits an end of the track until it is well inside again; the hands then rest.
  bool jammed = false;
};

}  // namespace wrenfield::baby_bath
