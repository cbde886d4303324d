/*
 * Washes the baby in three steps that are one routine with different figures: stepFor() wraps a
 * Job into a step, bring() offers its tool, work() handles each drag and putDown() ends the
 * rubbing. The lather and the drops are added once, and their opacity carries the result from step
 * to step. Soaping brings the lather in, rinsing thins it and brings the drops in, and drying
 * wears the drops off, so the steps depend on this order. They share one bar and one rubbing clip.
 */
#include "scenes/newborn/baby_bath/washing.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 latherPlaces[] = {
    {267, 794}, {356, 786}, {293, 836}, {479, 838}, {452, 790}, {535, 788}, {243, 750}, {335, 745}, {425, 744},
    {512, 747}, {371, 708}, {413, 708}, {393, 676}, {391, 647}, {232, 723}, {263, 540}, {271, 510}, {285, 484},
    {319, 463}, {311, 531}, {316, 498}, {381, 443}, {463, 536}, {524, 533}, {507, 502}, {484, 475}, {441, 453},
    {481, 510}, {392, 613}, {298, 770}, {319, 803}, {385, 764}, {469, 760}, {491, 809}, {549, 727}, {547, 757},
    {237, 773}, {371, 735}, {494, 779}, {286, 735}, {332, 448}, {417, 773}};
constexpr Vec2 dropPlaces[] = {
    {287, 831}, {263, 785}, {232, 751}, {341, 783}, {418, 777}, {460, 837}, {509, 805}, {559, 748},
    {483, 753}, {385, 722}, {311, 740}, {266, 720}, {220, 693}, {215, 649}, {227, 599}, {231, 552},
    {292, 537}, {261, 509}, {326, 485}, {293, 466}, {345, 684}, {427, 676}, {385, 642}, {411, 586},
    {377, 589}, {470, 529}, {447, 481}, {418, 457}, {353, 449}, {526, 539}, {503, 502}, {488, 464},
    {538, 706}, {563, 660}, {550, 606}, {429, 545}, {338, 546}};
constexpr HintPath trayToHead{{649, 63}, {427, 740}};
constexpr Burst shakenOff{.file = "after_shower.plist", .seconds = 2};

// At opacity 0 the parts are in place from the start, ready to be rubbed in.
std::vector<Sprite*> addUnseen(Node& level, const char* file, std::span<const Vec2> places) {
  std::vector<Sprite*> added;
  for (const Vec2 place : places) added.push_back(level.add<Sprite>(file, place, {.opacity = 0}));
  return added;
}

void setOpacities(const std::vector<Sprite*>& parts, int opacity) {
  for (Sprite* part : parts) part->setOpacity(opacity);
}

// The drop shrinks and swells, slides down, hides and returns unseen to 20 above its place. From
// the second round on it thus falls 40, for instance from 857 to 817 around 837. The targets are
// absolute, so it does not drift however often this repeats.
Action drip(Vec2 place, double wait) {
  return forever(delay(wait), scaleTo(0.5, 0.8), scaleTo(0.5, 1), show(), moveTo(1, place - Vec2{0, 20}),
                 delay(0.1), hide(), moveTo(0.1, place + Vec2{0, 20}));
}

}  // namespace

Washing::Washing(ToolBackLevel& level, Tray& tray, ProgressBar& bar)
    : level(level),
      tray(tray),
      bar(bar),
      lather(addUnseen(level, "soap-bubble_Bath_View_Vosk.png", latherPlaces)),
      soap{level, level.add<Sprite>("soap-btn_bathViewVosk.png", {1200, 85}),
           level.add<Sprite>("soap-use_Bath_View_Vosk.png", offStage)},
      bubbles(soap.inHand->add<Emitter>("bubblesSoap 2.plist", {60.1, 55.9}, {.hidden = true})),
      drops(addUnseen(level, "water-drop_Bath_View_Vosk.png", dropPlaces)),
      shower{level, level.add<Sprite>("shower-btn_bathViewVosk.png", {1200, 84}),
             level.add<Sprite>("shower-use_Bath_View_Vosk.png", offStage, {.anchor = {0.15, 0.75}})},
      jets(shower.inHand->add<Emitter>("side_shower_particle.plist", {10.9, 564.3}, {.hidden = true})),
      towel{level, level.add<Sprite>("towel-btn_Bath_View_Vosk.png", {1200, 86}),
            level.add<Sprite>("towel-use_Bath_View_Vosk.png", offStage)} {}

// The share per stroke is divided by the 42 patches, so the 97 needed come to about 238 strokes
// for each patch on average. The bar may fill while some patches are still faint, hence the final
// 255 for all.
Step Washing::soaping() {
  return stepFor({.tool = soap,
                  .onTray = {616, 85},
                  .clip = "Orrin_soap_rubbing.mp3",
                  .spray = bubbles,
                  .parts = lather,
                  .stroke = [](Node& part, const Node& tool) { return rubIn(part, tool); },
                  .percentPerStroke = 0.408 / std::size(latherPlaces),
                  .enough = 97,
                  .partDone = bursts::small,
                  .finished = [this] { setOpacities(lather, 255); }});
}

Step Washing::rinsing() {
  // Sets the end state outright, since thinLather() leaves a trace and some drops may have been
  // missed. Drying starts from these fully visible drops.
  const auto rinsed = [this] {
    setOpacities(lather, 0);
    setOpacities(drops, 255);
    level.burst(shakenOff, {388, 618});
  };
  // The bar counts the drops that are rubbed in, not the lather that goes; 95 / 0.02758 makes
  // about 3445 strokes over all 37 drops. The lather is thinned on the side, through moved.
  return stepFor({.tool = shower,
                  .onTray = {615, 84},
                  .clip = "shower.mp3",
                  .spray = jets,
                  .parts = drops,
                  .stroke = [](Node& part, const Node& tool) { return rubIn(part, tool, 2); },
                  .percentPerStroke = 0.02758,
                  .enough = 95,
                  .partDone = bursts::round,
                  .picked = [this] { startDripping(); },
                  .moved = [this] { thinLather(); },
                  .finished = rinsed});
}

Step Washing::drying() {
  // The towel has no spray, which is why work() and putDown() check for one. With 0.9 shared among
  // 37 drops, 95 takes about 106 strokes for each drop on average.
  return stepFor({.tool = towel,
                  .onTray = {614, 86},
                  .clip = "towel_wipe.mp3",
                  .parts = drops,
                  .stroke = [](Node& part, const Node& tool) { return rubAway(part, tool, 2); },
                  .percentPerStroke = 0.9 / std::size(dropPlaces),
                  .enough = 95,
                  .partDone = bursts::round,
                  .finished = [this] { setOpacities(drops, 0); }});
}

Step Washing::stepFor(Job job) {
  const auto leave = [this, &tool = job.tool] {
    tray.takeAway(tool);
    bar.slideOut(parked(barPlace));
  };
  // The closure holds its own copy of the job, because the step runs after this call has returned.
  return {.come = [this, job] { bring(job); }, .back = leave};
}

void Washing::bring(const Job& job) {
  const auto picked = [this, job] {
    // The clip is only made ready on picking up; work() lets it sound at the first part that is
    // hit.
    rubbing.loopPaused(job.clip);
    bar.slideIn(barPlace);
    if (job.picked) job.picked();
  };
  tray.bring(job.tool, job.onTray);
  level.offer(job.tool, trayToHead, 1,
              {picked, [this, job](Vec2) { work(job); }, [this, job] { putDown(job); }});
}

void Washing::work(const Job& job) {
  // One drag event may hit several parts and each counts: five patches of lather add 5 × 0.0097 to
  // the bar.
  for (Sprite* part : job.parts) {
    const Stroke stroke = job.stroke(*part, *job.tool.inHand);
    if (stroke == Stroke::Missed) continue;
    rubbing.resume();
    if (job.spray) job.spray->show();
    bar.add(job.percentPerStroke);
    if (stroke == Stroke::Finished) {
      level.burst(job.partDone, part->position());
      level.praiseAfter(0.1);
    }
  }
  // Runs on each drag event, even when no part was hit, so the shower thins the lather wherever it
  // overlaps it.
  if (job.moved) job.moved();
  if (bar.percentage() < job.enough) return;

  bar.fill();
  // The drag is still going on here, so sound and spray are ended before the tool is withdrawn,
  // and the parts get their final look before the step finishes.
  putDown(job);
  job.tool.withdraw();
  job.tool.flyBack();
  job.finished();
  level.steps.finish(1);
}

void Washing::putDown(const Job& job) {
  rubbing.stop();
  if (job.spray) job.spray->hide();
}

void Washing::startDripping() {
  for (std::size_t index = 0; index < drops.size(); ++index) {
    Sprite& drop = *drops[index];
    // This runs each time the shower is picked up. Drops that already show are dripping, and a
    // second endless action on them would fight the first.
    if (drop.opacity() > 0) continue;
    drop.setOpacity(50);
    // Every other drop waits 0.7 s longer per round, so that they do not all fall in step.
    drop.run(drip(drop.position(), index % 2 == 0 ? 0.7 : 0));
  }
}

void Washing::thinLather() {
  for (Sprite* foam : lather) {
    // One off per drag event and no further than 9: a patch at 255 takes 246 events. The remainder
    // goes when rinsing finishes.
    if (foam->opacity() >= 10 && shower.overlaps(*foam)) foam->setOpacity(foam->opacity() - 1);
  }
}

}  // namespace wrenfield::baby_bath
