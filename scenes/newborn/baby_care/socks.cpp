/*
 * Plays the step in which the socks go on in a close-up. The tray brings them in, a tap on either
 * opens the pop-up, and offerSocks() then makes the unworn ones draggable. A sock that touches its
 * leg goes to putOn(), which leads back to offerSocks() or, once both worn flags are set, closes
 * the pop-up and finishes the step.
 */
#include "scenes/newborn/baby_care/socks.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 onTray[] = {{124, 106}, {224, 108}};
constexpr Vec2 onLegs[] = {{296, 422}, {497, 422}};
constexpr Vec2 legs[] = {{301, 423}, {497, 422}};
constexpr Vec2 overTray{167, 187};

}  // namespace

Socks::Sock::Sock(Level& level, Node& popUp, int number)
    : tool(level,
           level.add<Sprite>(numbered("socks_thumb_%d_babyCareVosk.png", number), {-350, 108}, {.z = 10})),
      onLeg(popUp.add<Sprite>(numbered("popup_Vosk_%d.png", number), onLegs[number - 1], {.hidden = true})),
      leg(addTarget(level, legs[number - 1])) {}

// popUp has to be declared before socks in the class, because both Sock constructors dereference
// it.
Socks::Socks(Bedside& bed)
    : bed(bed),
      level(bed.level),
      onFeet{level.add<Sprite>("BabyCare_socks_Vosk_1.png", {295, 62}, {.hidden = true}),
             level.add<Sprite>("BabyCare_socks_Vosk_2.png", {471, 63}, {.hidden = true})},
      popUp(bed.addPopUp("leg_popup_vosk.png")),
      socks{Sock(level, *popUp, 1), Sock(level, *popUp, 2)} {}

Step Socks::puttingOn() {
  return {.come = [this] { bring(); }, .back = [this] { takeTrayAway(); }};
}

void Socks::bring() {
  // Depth 9 is just under the sock thumbnails, which are at 10.
  bed.tray.sprite->setZ(9);
  bed.tray.comeIn();
  for (const int side : {0, 1}) socks[side].tool.slideTo(onTray[side]);
  level.arrow.ArrowCome(overTray, 1);
  level.awaitTap({socks[0].tool.button, socks[1].tool.button}, [this] { zoomIn(); });
}

void Socks::zoomIn() {
  openPopUp(*popUp);
  level.arrow.ArrowCome(overTray, 0.6);
  level.after(0.5, [this] { offerSocks(); });
}

void Socks::offerSocks() {
  for (Sock& sock : socks) {
    if (sock.worn) continue;
    sock.tool.offer({.picked = [this, &sock] { level.arrow.ArrowCome(sock.leg->position(), 0); },
                     .dragged =
                         [this, &sock](Vec2) {
                           if (sock.tool.overlaps(*sock.leg)) putOn(sock);
                         },
                     .released = [this] { level.arrow.ArrowHide(); }});
  }
}

void Socks::putOn(Sock& sock) {
  // The other sock is withdrawn too, and offerSocks() offers it again after half a second.
  for (Sock& either : socks) either.tool.withdraw();
  sound().play("button_touch_Wood.mp3");
  level.arrow.ArrowHide();
  sock.worn = true;
  sock.tool.button->hide();
  sock.onLeg->show();
  level.GenralParticleSmall(sock.onLeg->position());
  level.praiseAfter(0.1);

  if (std::ranges::all_of(socks, &Sock::worn)) {
    // The socks on the feet are shown before the close-up shuts, so they are in place when the
    // level is seen again.
    for (Sprite* worn : onFeet) worn->show();
    closePopUp(*popUp);
    level.steps.finish(1.5);
  } else {
    level.after(0.5, [this] { offerSocks(); });
  }
}

void Socks::takeTrayAway() {
  bed.tray.leave();
  // The tray keeps its raised depth for the second in which it leaves.
  level.after(1, [this] { bed.tray.sprite->setZ(1); });
  bed.laugh();
}

}  // namespace wrenfield::baby_care
