#pragma once

#include "scenes/crafts/card/desk.h"

namespace wrenfield::card {

/// The small cover that is dragged to the card, and the envelope that it opens into.
class Envelope {
 public:
  Envelope(Desk& desk, Sprite& cardElement);

  /// `filled` is called when the card lies in the open envelope.
  void bringCover(Callback filled);
  /// Points at the open flap after a wait, unless it has been closed by then.
  void pointAtFlap(double wait);
  /// From now on a tap closes the flap.
  void offerFlap(Callback closed);

 private:
  void wrapCard();
  void closeFlap();

  Desk& desk;
  ToolInLevel& level;
  Sprite& cardElement;
  Tool cover;
  Sprite* envelopeBack;
  Sprite* openFlap;
  Sprite* closedFlap;
  Sprite* envelopeFront;
  Sprite* dropTarget;
  HintArrow hintArrow;
};

}  // namespace wrenfield::card
