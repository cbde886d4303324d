#pragma once

#include "scenes/nursery/category_icon.h"
#include "scenes/nursery/photo_shoot/camera.h"
#include "scenes/nursery/photo_shoot/wardrobe.h"

namespace wrenfield::photo_shoot {

/// Level 6: the princess is dressed up and photographed, in any order and for as long as the player likes.
class Photoshoot_view : public NurseryLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Photoshoot_view>(); }

  Photoshoot_view();

  bool onTouchBegan(const Touch& touch) override;

 private:
  /// Fills the panel, and makes an icon for each of its families.
  std::vector<CategoryIcon> addCategories();
  void ToolCome();
  void openCategory(int index);
  /// What goes with every pick. Returns how long it all takes.
  double celebratePick();

  // In drawing order.
  Princess princess{*this};
  ChoicePanel choices{*this, "use_panel_photoShoot.png", {694, 488}};
  std::vector<CategoryIcon> icons = addCategories();
  Wardrobe wardrobe{*this, princess};
  Camera camera{*this, princess};
};

}  // namespace wrenfield::photo_shoot
