/*
 * Leads one glass from the table to the spout, on to the tray and finally to her mouth, while the
 * juicer reports back through callbacks when it is loaded, has poured, has stopped and has left.
 * Two tools share the glass's button: one drags the glass itself, the other swaps it for a smaller
 * one to drink from. The juice is a sprite of its own in both, so filling and emptying come down
 * to showing and hiding it.
 */
#include "scenes/crafts/princess_care/juice.h"

namespace wrenfield::princess_care {
namespace {

constexpr Vec2 underSpout{635, 236};
constexpr Vec2 onTray{399, 217};
constexpr Hint glassToSpout{{{384, 369}, {679, 230}}, -90};
constexpr Hint spoutToTray{{{675, 204}, {444, 172}}};
constexpr Hint trayToMouth{{{444, 172}, tableToMouth.path.to}};

}  // namespace

Juice::Juice(DiningRoom& room)
    : room(room),
      level(room.level),
      juicer(room),
      juiceGlass(level, level.addWaiting("glass3.png", {320, 237})),
      juice(juiceGlass.button->add<Sprite>("glass2.png", {}, {.z = -1, .anchor = {0.5, 0.1}, .hidden = true})),
      juiceGlassUse(level, juiceGlass.button, level.addWaiting("Juice-2-use_Glass_voosk.png", {328, 242})),
      juiceInHand(juiceGlassUse.inHand->add<Sprite>("Juice-2-use_1_voosk.png",
                                                    juiceGlassUse.inHand->size().centre(), {.z = -1})),
      hitProbe(level.add<Sprite>("CloseNormal.png", {452, 633}, {.scale = 0.5, .hidden = true})) {
  // The juice, at z -1, is drawn over this picture at z -2.
  juiceGlass.button->add<Sprite>("glass1.png", juiceGlass.button->size().centre(), {.z = -2});
  hangJuice(67);
}

void Juice::bring() {
  juicer.bring([this] { bringGlass(); });
}

void Juice::bringGlass() {
  juiceGlass.manner.pickClip = "tapbutton.mp3";
  level.toolIN({&juiceGlass}, shortly, [this] { room.handoneway(glassToSpout); });
  level.after(1.2, [this] {
    // The target is shared, so it is aimed at the spout only when the glass is about to be
    // offered.
    level.offerDrop(juiceGlass, room.aimAt({634, 270}), [this] { putUnderSpout(); });
  });
}

void Juice::putUnderSpout() {
  standGlassAt(underSpout);
  // The juice shows as soon as the stream ends, but the glass cannot be taken until the motor has
  // stopped as well.
  juicer.askForSwitch([this] { juice->show(); }, [this] { offerFullGlass(); });
}

void Juice::offerFullGlass() {
  juiceGlass.manner.pickClip = "touch_obj.mp3";
  room.handoneway(spoutToTray);
  // The juice hangs 61 below the centre of the glass in the hand and 67 below it at the spout. An
  // early release has to restore the 67, and the tray sets its own 66.
  level.offerDrop(juiceGlass, room.aimAt({409, 199}), [this] { putOnTray(); },
                  {.picked = [this] { hangJuice(61); }, .released = [this] { hangJuice(67); }});
}

void Juice::putOnTray() {
  sound().play("put_on_tray_metal.mp3");
  level.appreciate_sound();
  standGlassAt(onTray);
  hangJuice(66);
  juicer.takeAway([this] { offerDrink(); });
}

void Juice::offerDrink() {
  const auto picked = [this] {
    level.handHide();
    level.workClip.loopPaused("drink.mp3");
  };
  // The target is aimed once, when this callback is made, and not at each move. The probe runs 60
  // above the finger, so a finger at y = 573 tests y = 633.
  const auto dragged = [this, mouth = room.aimAt(mealMouth)](Vec2 finger) {
    hitProbe->setPosition(finger + Vec2{0, 60});
    if (hitProbe->overlaps(*mouth)) drink();
  };
  room.handoneway(trayToMouth);
  // standGlassAt sets the pickup point of the other tool, so this one must be told separately
  // where the glass stands.
  juiceGlassUse.pickupPoint = onTray;
  juiceGlassUse.offer({picked, dragged, [this] { level.workClip.stop(); }});
}

void Juice::drink() {
  const auto drunk = [this] {
    juiceInHand->hide();
    juice->hide();
    level.workClip.stop();
  };
  const auto takeAway = [this] {
    juiceGlass.button->show();
    level.toolOUT({&juiceGlass}, shortly);
    room.buttons.openNext({.pulse = 1.1, .open = 1});
  };
  level.workClip.resume();
  // The tool is withdrawn right away because `dragged` asks for a drink at every move that
  // overlaps the mouth.
  juiceGlassUse.withdraw();
  juiceInHand->run(
      animate({"Juice-2-use_1_voosk.png", "Juice-2-use_2_voosk.png", "Juice-2-use_3_voosk.png"}, 0.6));
  juiceGlassUse.inHand->setPosition({382, 604});
  // `drunk` empties both pictures of the glass before the trip back, so the one shown on the tray
  // afterwards has no juice in it.
  juiceGlassUse.inHand->after(2, sequence(drunk, moveTo(0.5, onTray), hide(), takeAway));
}

// Moves the pickup point together with the button, so that the glass belongs to its new place from
// then on.
void Juice::standGlassAt(Vec2 place) {
  juiceGlass.pickupPoint = place;
  juiceGlass.button->setPosition(place);
}

void Juice::hangJuice(double belowCentre) {
  juice->setPosition(juiceGlass.button->size().centre() - Vec2{0, belowCentre});
}

}  // namespace wrenfield::princess_care
