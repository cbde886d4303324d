#pragma once

#include "scenes/common/hints.h"
#include "scenes/common/level.h"

namespace wrenfield {

/// What the three nursery levels share: the hint hand, the touch lock, praise, and the sparkles of a choice.
class NurseryLevel : public Level {
 public:
  /// Shows a drag by itself, and a tap through pulseHandAt(). HandHide() ends either.
  HintHand hand;
  /// Shuts the category icons. The level sets it, and clears it itself or through unlockAfter().
  bool touchLock = false;

  /// After a wait the hand pulses at `spot`, even if it was hidden in the meantime.
  void pulseHandAt(Vec2 spot, double wait);
  /// Does nothing while an earlier call is still waiting.
  void unlockAfter(double seconds) { touchmanage.once(seconds); }

  void randomSound();
  void GenralParticleLarge(Vec2 place) { burst(bursts::hearts, place); }
  /// After a wait, a burst in the middle of the room and a word of praise.
  void praiseChoice(double wait);
  /// Sparkles that go along with a flyCopy().
  void sendTrail(Vec2 from, Vec2 to);
  void ViewCompleteParticle() { Level::ViewCompleteParticle(bursts::applause); }

 protected:
  explicit NurseryLevel(const char* handPicture = "hand_pointer_princess.png");

 private:
  void Handeffect(Vec2 spot);

  Timer touchmanage{*this, [this] { touchLock = false; }};
};

/// How long a chosen thing takes from its thumbnail to its place.
inline constexpr double flightSeconds = 0.5;

/// Shows `copy` with that picture for the length of one flight, in place of any flight before.
void flyCopy(Sprite& copy, const std::string& picture, Vec2 from, Vec2 to);

/// The way that icons, panels and thumbnails appear from scale 0, and vanish again.
inline Action popIn(double seconds = 0.3) { return scaleTo(seconds, 1, Ease::BackOut); }
inline Action popOut() { return scaleTo(0.3, 0, Ease::BackIn); }
/// Rocks 5° to either side and back, a second for each round, for ever.
inline Action rocking() {
  return forever(rotateTo(0.25, -5), rotateTo(0.25, 0), rotateTo(0.25, 5), rotateTo(0.25, 0));
}

}  // namespace wrenfield
