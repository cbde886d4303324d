#pragma once

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The monitor that listens to the baby: two leads go on her bump, and two buttons switch it on.
class HeartMonitor {
 public:
  explicit HeartMonitor(Ward& ward);

  Step placingLeads();
  Step pressingFirstButton();
  /// The monitor stays through all three steps, and leaves after this one.
  Step pressingSecondButton();

  /// Where a lead lies, how far its cable lets it go, and where it is wanted.
  struct LeadPlan;

 private:
  void offerLead(Tool& lead, const LeadPlan& plan, Callback placed);
  void offerSecondLead();
  void askForPress(Sprite* button, Callback pressed);
  void showPulse();
  void leave();

  Ward& ward;
  OnTouchesLevel& level;
  Tool lead1;
  Tool lead2;
  Sprite* monitorMachine;
  Sprite* pulseDisplay;
  Sprite* monitorButton1;
  Sprite* monitorButton2;
};

}  // namespace wrenfield::hospital
