/*
 * Measures blood pressure in three rounds, each started by a press on the pump. askForPress()
 * waits for the tap, pump() starts sound and counter, Bpupdates() counts a step a frame, and
 * endReading() either asks for the next press or finishes the step. The members reading and count
 * carry the progress between them, and reading picks both the label and its row in the table.
 */
#include "scenes/princess/hospital/blood_pressure.h"

namespace wrenfield::hospital {
namespace {

// One line of the display: where it stands, how much it gains a frame, and where it stops.
struct Reading {
  Vec2 place;
  int stride;
  int result;
};

// Each result must be a multiple of its stride, because counting stops only on an exact match. The
// second line reaches 160 in 80 frames of 2. There must be as many rows as labels.
constexpr Reading readings[] = {{{136, 428}, 1, 70}, {{142, 410}, 2, 160}, {{150, 393}, 1, 80}};
constexpr Vec2 devicePlace{225, 320};
constexpr HintPath onThePump{{419, 201}, {429, 201}};

// Always gives three digits with spaces between, so 70 becomes "0 7 0" and 160 becomes "1 6 0".
std::string digitsOf(int number) {
  return std::to_string(number / 100) + ' ' + std::to_string(number / 10 % 10) + ' ' +
         std::to_string(number % 10);
}

}  // namespace

BloodPressure::BloodPressure(Ward& ward)
    : ward(ward),
      level(ward.level),
      bpDevice(level.add<Sprite>("use_1_princess.png", parked(devicePlace, leftWing), {.z = 1})),
      pressZone(level.add<Sprite>("CloseNormal.png", {349, 190}, {.z = 1, .scale = 2, .hidden = true})) {
  for (std::size_t line = 0; line < bpLabels.size(); ++line) {
    bpLabels[line] = level.add(std::make_unique<Label>(digitsOf(0), TextStyle{"Marker Felt.ttf", 18}),
                               readings[line].place, {.z = 6, .rotation = -20, .hidden = true});
  }
  sound().preload("ZR_Air_Blow.mp3");
}

Step BloodPressure::measuring() {
  const auto come = [this] {
    bpDevice->run(moveTo(0.5, devicePlace));
    ward.motherSkeleton->play(2, "animation", Skeleton::Playing::Once);
    askForPress();
  };
  return {come, [this] { leave(); }};
}

void BloodPressure::askForPress() {
  level.showHint(onThePump);
  level.awaitTap(pressZone, [this] { pump(); });
}

void BloodPressure::pump() {
  level.hand.HandHide();
  // The sound is made ready but held, so that it starts together with the counting 0.3 s later.
  level.workClip.loopPaused("ZR_Air_Blow.mp3");
  bpDevice->run(repeat(8, animate({"use_2_princess.png", "use_1_princess.png"}, 0.3)));
  level.after(0.3, [this] {
    for (Label* label : bpLabels) label->show();
    level.workClip.resume();
    counting.everyFrame();
    // Takes the first step at once; the timer brings the rest.
    Bpupdates();
  });
}

void BloodPressure::Bpupdates() {
  count += readings[reading].stride;
  bpLabels[reading]->setText(digitsOf(count));
  if (count == readings[reading].result) endReading();
}

void BloodPressure::endReading() {
  // The counter must stop before reading moves on, as after the last line the index would be past
  // the end of the labels. The count goes back to 0 for the next line, while the finished label
  // keeps its text.
  counting.cancel();
  count = 0;
  sound().stopEffects();
  if (++reading < bpLabels.size()) return askForPress();
  level.steps.finish(1);
}

void BloodPressure::leave() {
  bpDevice->run(goOut(devicePlace, leftWing));
  for (Label* label : bpLabels) label->run(goOut(label->position(), leftWing));
  ward.motherSkeleton->play(3, "animation");
}

}  // namespace wrenfield::hospital
