/*
 * Turns the dragged cover into an open envelope around the card, and later swaps the open flap for
 * the closed one. The envelope's parts exist from the start at scale 0 and appear by scaling, so
 * creation order and global z settle what covers what. The flap takes no tap until offerFlap() is
 * called, which belongs after bringCover() has reported back.
 */
#include "scenes/crafts/card/envelope.h"

namespace wrenfield::card {
namespace {

constexpr Vec2 coverPlace{682, 386};
constexpr HintPath coverHint{{714, 354}, {433, 528}};
constexpr Vec2 arrowSpot{435, 888};

Action grow() { return scaleTo(0.4, 1, Ease::BackOut); }

}  // namespace

Envelope::Envelope(Desk& desk, Sprite& cardElement)
    : desk(desk),
      level(desk.level),
      cardElement(cardElement),
      cover(level, level.addWaiting("cover_close.png", coverPlace)),
      envelopeBack(level.add<Sprite>("card1.png", {400, 652}, {.scale = 0})),
      openFlap(level.add<Sprite>("card2.png", {404, 652}, {.scale = 0})),
      closedFlap(level.add<Sprite>("card3.png", {402, 655}, {.globalZ = 5, .scale = 0})),
      envelopeFront(level.add<Sprite>("card4.png", {403, 656}, {.globalZ = 1, .scale = 0})),
      dropTarget(level.add<Sprite>("round_indicator_vosk.png", {405.6, 588.6}, {.hidden = true})),
      hintArrow(level, "hand_pointer_Vosk.png", 20) {}

void Envelope::bringCover(Callback filled) {
  desk.toolIN(cover, coverHint, {.dragged = [this, filled](Vec2) {
                if (!cover.overlaps(*dropTarget)) return;
                wrapCard();
                // The parts take 0.4 s to grow, so the next step starts once the envelope stands.
                level.after(0.5, filled);
              }});
}

void Envelope::wrapCard() {
  cover.withdraw();
  sound().play("pop_up_open.mp3");
  cover.inHand->run(scaleTo(0.4, 0, Ease::BackIn));
  for (Sprite* part : {envelopeBack, envelopeFront, openFlap}) part->run(grow());
  desk.particleTouch({405.6, 587.7});
  // The card was added before the envelope and would lie under its back. Z 5 lifts it above the
  // back and the open flap, while the front, at global z 1, still covers it.
  cardElement.setZ(5);
  // A chosen card is already at full size, so here grow() serves to hold the burst back for 0.4 s.
  cardElement.run(sequence(grow(), [this] { desk.particleTouch({373, 518}); }));
}

void Envelope::pointAtFlap(double wait) { hintArrow.ArrowCome(arrowSpot, wait); }

void Envelope::offerFlap(Callback closed) {
  level.awaitTap(openFlap, [this, closed] {
    closeFlap();
    level.after(0.1, closed);
  });
}

void Envelope::closeFlap() {
  hintArrow.ArrowHide();
  sound().play("popup_close.mp3");
  sound().play("touch_obj.mp3");
  openFlap->run(scaleTo(0.01, 0));
  closedFlap->run(scaleTo(0.01, 1));
  desk.particleTouch({0, 0});
}

}  // namespace wrenfield::card
