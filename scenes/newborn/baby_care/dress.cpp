/*
 * Drops the dress on the baby, asks for a tap and then opens a close-up with two open clips. A tap
 * on a clip swaps its open picture for the closed one. The second closed clip, whichever it is,
 * shuts the close-up and finishes the step.
 */
#include "scenes/newborn/baby_care/dress.h"

namespace wrenfield::baby_care {
namespace {

struct ClipPlaces {
  Vec2 guide;
  Vec2 open;
  Vec2 closed;
};

constexpr ClipPlaces clipPlaces[] = {{{201, 559}, {167, 622}, {201, 574}},
                                     {{573, 565}, {599, 624}, {573, 566}}};
constexpr Vec2 onBaby{377, 230};

}  // namespace

// Numbers start at 1, for the picture names as well as the table: number 2 reads clipPlaces[1],
// with its guide at {573, 565}.
Dress::Clip::Clip(Bedside& bed, Node& popUp, int number)
    : guide(popUp.add<Sprite>(numbered("line_%d_babyCareVosk.png", number), clipPlaces[number - 1].guide)),
      open(popUp.add<Sprite>(numbered("open_clip_%d_babyCareVosk.png", number), clipPlaces[number - 1].open)),
      closed(popUp.add<Sprite>(numbered("close_clip_%d_babyCareVosk.png", number),
                               clipPlaces[number - 1].closed, {.hidden = true})),
      arrow(bed.level.makeArrow()) {}

Dress::Dress(Bedside& bed, const Node* bellyTarget)
    : bed(bed),
      level(bed.level),
      bellyTarget(bellyTarget),
      dress{level, level.add<Sprite>("dress_thumb_babyCareVosk.png", {-202, 91}),
            level.add<Sprite>("dress_use_1_babyCareVosk.png", {-377, 230}, {.hidden = true})},
      fastened(level.add<Sprite>("dress_use_2_babyCareVosk.png", {377, 232}, {.hidden = true})),
      popUp(bed.addPopUp("popup_babaycarevosk_22.png")),
      clips{Clip(bed, *popUp, 1), Clip(bed, *popUp, 2)} {}

Step Dress::dressing() {
  const auto come = [this] {
    bed.tray.bring(dress, {166, 91});
    // The target is the powder's heaps, which by now are fully transparent but still have their
    // box.
    level.offerDrop(dress, trayToBelly, 1, bellyTarget, [this] { putOn(); });
  };
  const auto back = [this] {
    bed.tray.leave();
    bed.laugh();
  };
  return {come, back};
}

void Dress::putOn() {
  dress.inHand->setPosition(onBaby);
  dress.inHand->run(wobble());
  // Lets the wobble play before the sparkle and the request for a tap.
  level.after(0.8, [this] {
    level.GenralParticleLarge(onBaby);
    level.askForTap(dress.inHand, {379, 265}, 0.2, [this] { zoomIn(); });
  });
  level.praiseAfter(0.8);
}

void Dress::zoomIn() {
  openPopUp(*popUp);
  // The pop-up takes 0.5 seconds to grow, so it covers the bed by the time the loose dress is
  // exchanged for the fastened one.
  level.after(0.5, [this] {
    dress.inHand->hide();
    fastened->show();
    for (Clip& clip : clips) {
      clip.arrow.ArrowCome(clip.open->position(), 0.1);
      // The reference stays good because the clips sit in an array inside this object, which must
      // outlive the taps.
      level.awaitTap(clip.open, [this, &clip] { close(clip); });
    }
  });
}

void Dress::close(Clip& clip) {
  sound().play("band_aid_remove.mp3");
  clip.open->hide();
  clip.guide->hide();
  clip.closed->show();
  clip.arrow.ArrowHide();
  level.GenralParticleSmall(clip.closed->position());
  level.praiseAfter(0.1);
  // The first clip brings the count to 1 and returns here; the second brings it to 2 and goes on.
  if (++doneCount < 2) return;
  closePopUp(*popUp);
  // Matches closePopUp, which waits 1 second and shrinks for 0.5.
  level.steps.finish(1.5);
}

}  // namespace wrenfield::baby_care
