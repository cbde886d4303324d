#pragma once

#include "scenes/princess/princess_bath/scrubbing.h"

namespace wrenfield::princess_bath {

/// The shower, the drops that it leaves on her, and the towel that dries them.
class Rinsing {
 public:
  explicit Rinsing(Bathroom& room);

  Step rinsingHair(const Parts& foamBubbles);
  Step rinsingSoap(const Parts& soapBubbles);
  Step dryingBody();
  Step rinsingFacePack();
  Step dryingAllOver();

 private:
  struct Rinse {
    HintPath hint;
    std::span<Sprite* const> parts;
    int partsNeeded;
    double percentPerStroke;
    /// What a stroke takes from the opacity of a part, and adds to that of each of the first `drops`.
    int fading;
    int wetting;
    int drops;
    /// Keeps the shower up, off the foot of the screen.
    bool heldHigh = false;
    /// Where the first drops go when the shower comes.
    std::span<const Vec2> dropPlaces = {};
    std::function<bool()> isEnough = {};
    Callback cleanUp;
  };

  Step rinsing(Rinse rinse);
  void offerShower(const Rinse& rinse);
  const Node& aimShower(Vec2 finger, bool heldHigh);
  Stroke wash(Sprite& part, const Node& water, const Rinse& rinse);
  Step drying(HintPath hint, int drops, double percentPerStroke);
  std::span<Sprite* const> firstDrops(int count) const { return std::span(rinseDrops).first(count); }

  Bathroom& room;
  Parts rinseDrops;
  Tool shower;
  Emitter* showerParticle;
  Tool towel;
};

}  // namespace wrenfield::princess_bath
