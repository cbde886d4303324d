#pragma once

#include "scenes/newborn/baby_bath/views.h"

namespace wrenfield::baby_bath {

/// Level 13: the baby is bathed, and then massaged. An instance keeps the one view that
/// BathAndMassageViewManage named when it was built; the massage after the bath is a new scene.
class Baby_Bath_And_Massage : public ToolBackLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Baby_Bath_And_Massage>(); }

  Baby_Bath_And_Massage();

 private:
  std::unique_ptr<BathView> bath;
  std::unique_ptr<MassageView> massage;
};

}  // namespace wrenfield::baby_bath
