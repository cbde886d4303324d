/*
 * Lets two trimmings be pinned in either order, then plays the finale. bring() slides both in and
 * offerAfter() puts the unpinned ones on offer, and a release or a pin goes through offerAfter()
 * again. When both are pinned, finale() shrinks the dress away and opens a layer that the
 * constructor built at scale 0.
 */
#include "scenes/crafts/sewing/decorating.h"

namespace wrenfield::sewing {
namespace {

constexpr Vec2 finalDressPlace{361, 475};
constexpr Vec2 sway{10, 0};

}  // namespace

// target is a hidden copy of the picture in the hand, lying at its final place on the dress. It
// both receives the drop and becomes the pinned decoration.
Decorating::Trimming::Trimming(Workroom& room, const Decoration& decoration)
    : tool{room.level,
           room.level.addWaiting(numbered("Panel_decoration%d.png", decoration.number), decoration.onTray),
           room.addHidden(numbered("Dress_decoration%d.png", decoration.number))},
      target(room.level.add<Sprite>(tool.inHand->file(), decoration.onDress, {.z = 1000, .hidden = true})) {
  tool.manner.pickClip = nullptr;
}

Decorating::Decorating(Workroom& room)
    : room(room),
      level(room.level),
      trimmings{{{room, room.dress.decorations[0]}, {room, room.dress.decorations[1]}}},
      finaleLayer(level.add(std::make_unique<Layer>(), {}, {.scale = 0})) {
  finaleLayer->add<Sprite>("black-bg.png", screenCentre);
  finaleLayer->add<Sprite>("rays.png", {370, 640})->run(forever(rotateBy(2, 360)));
  finalDress = finaleLayer->add<Sprite>(room.dress.picture("final_Dress%d.png"), finalDressPlace);
}

void Decorating::bring() {
  room.toolIN(0.1, {&trimmings[0].tool, &trimmings[1].tool});
  offerAfter(1);
}

// Both tools are withdrawn at once, even the one not touched. isPinned is read now and not after
// the wait, so pin() has to set it before calling this.
void Decorating::offerAfter(double seconds) {
  for (Trimming& trimming : trimmings) {
    trimming.tool.withdraw();
    if (!trimming.isPinned) level.after(seconds, [this, &trimming] { offer(trimming); });
  }
}

void Decorating::offer(Trimming& trimming) {
  const auto blink = [target = trimming.target] {
    // A target still blinking from an earlier pick is left alone, so that two loops don't run on
    // it together.
    if (target->isIdle()) target->run(forever(show(), fadeTo(0.5, 100), fadeTo(0.5, 240)));
  };
  const auto rest = [this, &trimming] { offerAfter(trimming.tool.manner.restSeconds); };
  level.offerDrop(trimming.tool, trimming.target, [this, &trimming] { pin(trimming); },
                  {.picked = blink, .released = rest});
}

void Decorating::pin(Trimming& trimming) {
  trimming.isPinned = true;
  trimming.tool.inHand->hide();
  Sprite& target = *trimming.target;
  target.stopActions();
  target.show();
  // The blink can be stopped at any opacity from 100 to 240.
  target.setOpacity(255);
  target.setScale(0);
  target.run(scaleTo(0.1, 1));
  room.particleTouch(target.position());
  offerAfter(0.2);
  if (std::ranges::all_of(trimmings, &Trimming::isPinned)) finale();
}

void Decorating::finale() {
  room.toolOUT(0.1, {});
  room.finishedDress->after(1, scaleTo(1, 0, Ease::BackOut));
  // The decorations are sprites of the level, so they don't shrink with the dress.
  for (Trimming& trimming : trimmings) trimming.target->after(1, scaleTo(0.1, 0));
  finaleLayer->after(1.3, sequence(scaleTo(1, 1, Ease::BackOut), playClip("pop_up_open.mp3")));
  level.after(2.4, [this] { level.fullscrnpartical(); });
  // The layer is fully open at 2.3 s. From 2.5 s the dress sways between x 371 and x 351, in five
  // rounds of 1 s.
  finalDress->after(
      2.5, repeat(5, sequence(moveTo(0.5, finalDressPlace + sway), moveTo(0.5, finalDressPlace - sway))));
}

}  // namespace wrenfield::sewing
