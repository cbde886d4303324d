#pragma once

#include "scenes/newborn/baby_bath/room.h"

namespace wrenfield::baby_bath {

/// The soap that lathers the baby's head, the shower that rinses it, and the towel that dries it.
class Washing {
 public:
  Washing(ToolBackLevel& level, Tray& tray, ProgressBar& bar);

  Step soaping();
  Step rinsing();
  Step drying();

 private:
  using Parts = std::vector<Sprite*>;

  /// A tool that is rubbed over many parts at once, until the bar has reached `enough`.
  struct Job {
    Tool& tool;
    Vec2 onTray;
    const char* clip;
    /// Shown from the first stroke until the tool is put down.
    Node* spray = nullptr;
    const Parts& parts;
    Stroke (*stroke)(Node& part, const Node& tool);
    double percentPerStroke;
    double enough;
    Burst partDone;
    Callback picked = {};
    Callback moved = {};
    Callback finished;
  };

  Step stepFor(Job job);
  void bring(const Job& job);
  void work(const Job& job);
  void putDown(const Job& job);
  void startDripping();
  void thinLather();

  ToolBackLevel& level;
  Tray& tray;
  ProgressBar& bar;
  Parts lather;
  Tool soap;
  Emitter* bubbles;
  Parts drops;
  Tool shower;
  Emitter* jets;
  Tool towel;
  HeldClip rubbing;
};

}  // namespace wrenfield::baby_bath
