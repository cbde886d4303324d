/*
 * Lets the player furnish the room: a touch on a panel opens its two options, and a touch on an
 * option sends it to its place. Touches are tested in a fixed order, first Done, then the panels,
 * then the options, and they count only while listening is set. Done waits off the stage until
 * each category has a choice, and then ends the step.
 */
#include "scenes/cleaning/castle_hall/decoration.h"

namespace wrenfield::castle_hall {
namespace {

// The curtain and the lamp fly at 0, before the whole room, and then stand further back: the lamp
// at -7, behind the sofa at -4.
constexpr int overAll = 0;
constexpr Furnishing::Kind chandelier{.optionPictures = "hangigLight_Castle_Vosk_%d.png",
                                      .roomPictures = "candelier_%d_use_castleView_Vosk.png",
                                      .place = {405, 931},
                                      .z = depth::chandelier,
                                      .flyingZ = depth::chandelier};
constexpr Furnishing::Kind carpet{.optionPictures = "karpet_Castle_Vosk_%d.png",
                                  .roomPictures = "carpet_%d_use_castleView_Vosk.png",
                                  .place = {239, 219},
                                  .z = depth::carpet,
                                  .flyingZ = depth::carpet,
                                  .secondShift = {30, 0}};
constexpr Furnishing::Kind curtain{.optionPictures = "curtain_Castle_Vosk_%d.png",
                                   .roomPictures = "curtain_%d_use_castleView_Vosk.png",
                                   .place = {124, 763},
                                   .z = depth::curtain,
                                   .flyingZ = overAll};
constexpr Furnishing::Kind lamp{.optionPictures = "lamp_Castle_Vosk_%d.png",
                                .roomPictures = "lamp_%d_use_castleView_Vosk.png",
                                .place = {380, 626},
                                .z = depth::lamp,
                                .flyingZ = overAll};
constexpr Furnishing::Kind pot{.optionPictures = "pot_Castle_Vosk_%d.png",
                               .roomPictures = "pot_%d_use_castleView_Vosk.png",
                               .place = {536, 528},
                               .z = depth::pot,
                               .flyingZ = depth::pot};

constexpr struct {
  double panelX;
  Furnishing::Kind furnishing;
} categoryKinds[] = {{85, chandelier}, {237, carpet}, {391, curtain}, {540, lamp}, {683, pot}};
constexpr double panelY = 75;
constexpr double panelRise = 500;

Action squash() {
  constexpr Vec2 shapes[] = {{0.8, 1}, {1, 0.8}, {1, 1}, {1.1, 0.9}, {0.9, 1}, {1, 1}};
  std::vector<Action> steps;
  for (const Vec2 shape : shapes) steps.push_back(scaleTo(0.1, shape));
  return sequence(std::move(steps));
}

}  // namespace

Decoration::Decoration(ToolBackLevel& level) : level(level) {
  // Panels start at y 75 - 500 = -425, and movePanels lifts them by 500 to their place.
  for (int number = 1; const auto& [x, furnishing] : categoryKinds) {
    auto* panel =
        level.add<Sprite>(numbered("Panel_CastleView_Vosk_%d.png", number++), {x, panelY - panelRise});
    categories.push_back({panel, {level, furnishing}});
  }
  trail = level.add<Emitter>("doneParticles.plist", offStage);
  done = level.add<Sprite>("done.png", offStage);
  done->run(pulse(1.1));
}

Step Decoration::decorating() {
  const auto come = [this] {
    movePanels(panelRise);
    listenAfter(arrival);
  };
  return {.come = come, .comesQuietly = true};
}

void Decoration::touch(Vec2 finger) {
  if (!listening) return;
  if (done->contains(finger)) return finish();
  for (Category& category : categories) {
    if (category.panel->contains(finger)) return open(category);
  }

  for (Category& category : categories) category.furnishing.touch(finger, *trail);
  // isChosen turns true when a flight starts, so Done appears with the fifth choice, before that
  // has landed. Choices can still be changed until Done is touched.
  if (std::ranges::all_of(categories, &Furnishing::isChosen, &Category::furnishing))
    done->setPosition({685, 760});
}

void Decoration::open(Category& category) {
  sound().play("button_touch.mp3");
  category.panel->run(squash());
  // All categories show their options in the same two places, so the others must go first.
  AllMove();
  category.furnishing.showOptions();
  // A flight also takes a second, so one begun just before is over when the next option can be
  // touched, and the single trail is free again.
  listenAfter(1);
}

void Decoration::AllMove() {
  for (Category& category : categories) category.furnishing.hideOptions();
}

void Decoration::movePanels(double rise) {
  for (int rank = 0; Category & category : categories) {
    // Each panel starts 0.3 s after the one before: the fifth sets off at 1.2 s and arrives at 2.2
    // s.
    category.panel->after(0.3 * rank++, sequence(playClip("woosh.mp3"), moveBy(1, {0, rise}, Ease::BackOut)));
  }
}

// Timers do not overlap: open is reached only while listening, which means that the last timer has
// already run.
void Decoration::listenAfter(double seconds) {
  listening = false;
  level.after(seconds, [this] { listening = true; });
}

void Decoration::finish() {
  // Cleared for good, so a second touch on Done cannot end the step twice.
  listening = false;
  done->hide();
  AllMove();
  movePanels(-panelRise);
  level.steps.moveOn(1);
}

}  // namespace wrenfield::castle_hall
