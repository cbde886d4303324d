#pragma once

#include "scenes/nursery/category_icon.h"
#include "scenes/nursery/cradle/done_button.h"
#include "scenes/nursery/cradle/pacifier.h"
#include "scenes/nursery/cradle/radio.h"
#include "scenes/nursery/cradle/toys.h"

namespace wrenfield::cradle {

/// Level 15: the baby is put to bed in five categories, one after the other. Then comes free play, in which
/// any of them can be played again, and Done brings the Next button.
class Creadle_Decoration : public NurseryLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Creadle_Decoration>(); }

  Creadle_Decoration();

  bool onTouchBegan(const Touch& touch) override;

 private:
  enum class Category { Cradle, Pacifier, Radio, Toys, Pampering };

  std::vector<CategoryIcon> addIcons();
  CategoryIcon& icon(Category category) { return icons[static_cast<int>(category)]; }
  /// `give` returns how long the choice is watched after its praise.
  int addFamily(std::string_view thumbnails, ChoicePanel::Picked give);

  void offerNext(double wait);
  void ToolCome();
  void open(Category category);
  void openPanel(int family);
  void playRadio();
  void offerLamp();
  void switchLampOff();
  void pamper();

  void pressDone();
  void Doneclick();
  void AllMove();

  void openAllIcons();
  void resetpanel();
  void randomcry();

  RoomSound roomSound;

  // In drawing order.
  Bedroom room{*this};
  ChoicePanel choices{*this, "popup_panel_Play.png", {388, 196}};
  std::vector<CategoryIcon> icons = addIcons();
  int cradleFamily = addFamily("craddle_thumb_%d.png", [this](Choice choice) {
    room.changeCradle(choice.number);
    return 1;
  });
  int pacifierFamily = addFamily("pacifier_thumb_%d.png", [this](Choice choice) {
    pacifier.give(choice);
    return 1;
  });
  int toyFamily = addFamily("toy_thumb_%d_Creadle.png", [this](Choice choice) { return toys.give(choice); });
  Pacifier pacifier{*this};
  Sprite* pamperingHand = add<Sprite>("pampering_hand_Quenby.png", farAway);
  Radio radio{*this, roomSound};
  Toys toys{*this, room, roomSound};
  DoneButton done{*this};

  Category taskStep = Category::Cradle;
  /// From the tap on the last icon.
  bool freePlay = false;
  Timer resetting{*this, [this] { resetpanel(); }};
  Timer boredom{*this, [this] { randomcry(); }};
};

}  // namespace wrenfield::cradle
