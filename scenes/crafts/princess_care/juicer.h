#pragma once

#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {

/// The machine that makes the juice, and the plate of oranges that goes into it.
class Juicer {
 public:
  explicit Juicer(DiningRoom& room);

  /// The player opens the lid, tips the oranges in and closes it again; then `loaded` is called.
  void bring(Callback loaded);
  /// Asks for a tap on the switch. `poured` is called when the stream ends, `stopped` when the motor does.
  void askForSwitch(Callback poured, Callback stopped);
  void takeAway(Callback left);

 private:
  void openLid();
  void tipOranges();
  void closeLid();
  void run(const Callback& poured, const Callback& stopped);

  DiningRoom& room;
  ToolInLevel& level;
  Sprite* juicer;
  Sprite* juicerLid;
  Sprite* juiceStream;
  Sprite* juicerLidAside;
  Tool orangePlate;
  std::vector<Sprite*> plateOranges;
  std::vector<Sprite*> juicerOranges;
  Callback loaded;
};

}  // namespace wrenfield::princess_care
