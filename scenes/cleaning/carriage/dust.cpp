/*
 * Wipes the dust off the carriage with a tissue pulled from a box. The box slides in with the
 * tissue and goes when the tissue leaves. Each drag that rubs the dust fades it a little, plays
 * the rubbing clip and counts as a stroke, until the bar ends the task.
 */
#include "scenes/cleaning/carriage/dust.h"

#include "scenes/common/rubbing.h"

namespace wrenfield::carriage_repair {
namespace {

// The rate belongs to the fading in `rub`: going from 255 down to `lastTrace`, 5, in steps of 1
// takes 250 moves, and 250 × 0.3921 is 98.025. Change one and the other has to follow.
constexpr CleaningToolKind tissueKind{
    .tool = {"tissue-btn_carriage.png", "tissue_use_carriage.png", {644, 170}}, .percentPerStroke = 0.3921};
constexpr Vec2 boxParked{parkedX, 125};
constexpr Vec2 hintEnd{432, 395};

}  // namespace

Dust::Dust(Workshop& shop)
    : shop(shop),
      dust(shop.level.add<Sprite>("dust_carriage.png", {364, 561})),
      tissueBox(shop.level.add<Sprite>("tissue-box-btn_carriage.png", boxParked, {.z = depth::tool})),
      tissue(shop, tissueKind) {
  tissue.manner.pickClip = "tissue_pull_out copy.mp3";
  tissue.leaving = [this] { tissueBox->run(moveTo(0.5, boxParked)); };
}

void Dust::wipe(Callback done) {
  tissueBox->run(moveTo(0.5, {643, 125}, Ease::BackOut));
  tissue.start(
      hintEnd, [this](Vec2) { rub(); }, std::move(done), [this] { shop.hintFromTray(hintEnd); });
}

void Dust::rub() {
  if (rubAway(*dust, *tissue.inHand, 1, lastTrace) == Stroke::Missed) return;
  tissue.playRubClip();
  if (tissue.countStroke()) shop.toolEndParticle(screenCentre);
}

}  // namespace wrenfield::carriage_repair
