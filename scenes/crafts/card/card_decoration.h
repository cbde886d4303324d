#pragma once

#include "scenes/crafts/card/decorating.h"
#include "scenes/crafts/card/envelope.h"
#include "scenes/crafts/card/glue.h"

namespace wrenfield::card {

/// Level 1: the baby-shower card is decorated, put into its envelope, glued and sealed.
class CardDecoration : public ToolInLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<CardDecoration>(); }

  CardDecoration();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void bringCover();
  void bringGlue();
  void bringSeals();
  bool trySeals(Vec2 finger);
  void finish();

  // In drawing order.
  Desk desk{*this};
  Decorating decorating{desk};
  OptionRow seals{desk, categories::cardSticker, OptionRow::Flights::First};
  Envelope envelope{desk, decorating.cardElement()};
  Glue glue{desk};
  Sprite* finalDoneButton = add<Sprite>("done.png", offStage);
};

}  // namespace wrenfield::card
