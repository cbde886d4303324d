#pragma once

#include <vector>

#include "scenes/common/bursts.h"
#include "scenes/common/tool.h"
#include "shell/coin_panel.h"

namespace wrenfield {

/// What every level is: a scene under the banner fit, with the coin panel over it, that hands each touch
/// to the first offered tool or awaited tap that it hits.
class Level : public Scene {
 public:
  coin_panal& panel() { return *coinPanel; }

  /// Calls back once, at the next touch that begins on the target, hidden or not.
  void awaitTap(const Node* target, Callback tapped) { awaitTap(std::vector{target}, std::move(tapped)); }
  void awaitTap(std::vector<const Node*> anyOf, Callback tapped);
  void forgetTap(const Node* target);

  Emitter* burst(const Burst& kind, Vec2 place);
  /// Ends the level: a burst over the whole screen, and the Next button.
  void ViewCompleteParticle(const Burst& finale);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  explicit Level(const ToolManner& toolManner = {});

 private:
  friend class Tool;

  struct Tap {
    std::vector<const Node*> targets;
    Callback tapped;
  };

  Tool* toolInHand() const;

  ToolManner toolManner;
  coin_panal* coinPanel;
  std::vector<Tool*> tools;
  std::vector<Tap> taps;
};

}  // namespace wrenfield
