/*
 * Sends five flies in from the left to wander about their homes, then offers a spray whose probe
 * catches them. A hit takes the fly out of its wandering and sets off a short squirt, after which
 * the spray flies back and is offered again. The buzzing lasts until the last fly is caught, while
 * the hiss is started and stopped around the squirts.
 */
#include "scenes/newborn/baby_care/flies.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 flyHomes[] = {{453, 280}, {277, 155}, {635, 480}, {176, 430}, {587, 151}};
constexpr Vec2 cloudFromFinger{-132, 126};

/// A lap around a square of chance sides, and home. A fly that faces right sets out that way.
Action wander(const Node& fly, Vec2 home) {
  const Vec2 first = fly.isFlipped() ? Vec2{1, 0} : Vec2{0, 1};
  // Swapping the coordinates gives the other axis: {1, 0} becomes {0, 1}. The lap then goes out
  // along both axes and back along both.
  const Vec2 second{first.y, first.x};
  std::vector<Action> lap;
  for (const Vec2 direction : {first, second, -first, -second}) {
    // Chance is asked while the lap is built, so a fly repeats its own lap unchanged for as long
    // as it wanders.
    const int seconds = stage().random.between(1, 2);
    lap.push_back(moveBy(seconds, direction * stage().random.between(10, 20)));
  }
  // The sides differ in length, so they seldom close: 10 out and 20 back leaves a fly 10 off. This
  // last move ends the lap at home and keeps such gaps from adding up.
  lap.push_back(moveTo(stage().random.between(1, 2), home));
  return forever(sequence(std::move(lap)));
}

}  // namespace

// The flies must be built before the nozzle, because probeTargets reads them; the order of the
// members in the class sees to that.
Flies::Flies(Bedside& bed)
    : bed(bed),
      level(bed.level),
      flies(addFlies(level)),
      spray{level, level.add<Sprite>("spray_thumb_babyCareVosk.png", {-384, 146}),
            level.add<Sprite>("spray_use_1_babyCareVosk.png", {-384, 512})},
      cloud(spray.inHand->add<Sprite>("spray_babyCareVosk.png", {-78, 222.5}, {.hidden = true})),
      hitProbe(addTarget(level, {-384, 512}, 0.5)),
      nozzle(level, spray, hitProbe, probeTargets()) {}

std::vector<Flies::Fly> Flies::addFlies(ToolBackLevel& level) {
  std::vector<Fly> flies;
  for (const Vec2 home : flyHomes) {
    // Starts at the mirror image of its home, beyond the left edge: {453, 280} comes from {-453,
    // 280}. The size before the push is the fly's index, so the second and fourth are flipped.
    auto* fly =
        level.add<Sprite>("fly_ani_1_babyCareVosk.png", {-home.x, home.y}, {.flipped = flies.size() % 2 == 1});
    fly->run(forever(animate({"fly_ani_1_babyCareVosk.png", "fly_ani_2_babyCareVosk.png"}, 0.3)));
    flies.push_back({fly, home, level.makeArrow()});
  }
  return flies;
}

// Keeps the order of the flies, so the index reported with a hit also picks the right entry in
// flies.
std::vector<ProbeTool::Target> Flies::probeTargets() const {
  std::vector<ProbeTool::Target> probed;
  for (const Fly& fly : flies) probed.push_back({fly.sprite});
  return probed;
}

Step Flies::spraying(Callback arriving) {
  return {.come =
              [this, arriving] {
                swarm();
                arriving();
                // The flight in takes 3 seconds, so the flies are at the bed a second before the
                // spray comes.
                level.after(4, [this] { bringSpray(); });
              },
          .back = [this] { bed.tray.takeAway(spray); },
          .comesQuietly = true};
}

void Flies::swarm() {
  buzz.loop("VWQ-beefly.mp3");
  for (Fly& fly : flies) {
    fly.sprite->run(moveTo(3, fly.home));
    fly.sprite->run(wander(*fly.sprite, fly.home));
    fly.arrow.ArrowCome(fly.home + Vec2{0, 45}, 4);
  }
}

void Flies::bringSpray() {
  bed.tray.bring(spray, {160, 146});
  // The hiss is loaded paused at the pick-up and sounds from squirt on. One second before the next
  // offer leaves room for the flight back (0.5) and the end of the cloud (0.6).
  nozzle.offer({.probeFromFinger = cloudFromFinger,
                .offerAgainAfter = 1,
                .picked = [this] { hiss.loopPaused("spray_vosk.mp3"); },
                .hit = [this](std::size_t fly) { catchFly(flies[fly]); },
                .afterHits = [this] { squirt(); },
                .released = [this] { hiss.stop(); },
                .finished = [this] { allCaught(); }});
}

void Flies::catchFly(Fly& fly) {
  fly.arrow.ArrowHide();
  sound().play("fly_catch.mp3");
  // Must come before the fly is moved to the probe, so that the sparkle appears where the fly was.
  level.GenralParticleSmall(fly.sprite->position());

  const Vec2 spot = hitProbe->position();
  // The wandering has no end of its own and would go on pulling at the fly while it drops away.
  fly.sprite->stopActions();
  fly.sprite->setPosition(spot);
  fly.sprite->after(0.5, together(rotateBy(1, 360), moveBy(1, {spot.x, spot.y - 1200})));
}

void Flies::squirt() {
  hiss.resume();
  spray.inHand->setPicture("spray_use_2_babyCareVosk.png");
  cloud->show();
  spray.flyBack(0.5);
  level.after(0.6, [this] {
    cloud->hide();
    hiss.stop();
    spray.inHand->setPicture("spray_use_1_babyCareVosk.png");
  });
}

void Flies::allCaught() {
  hiss.stop();
  buzz.stop();
  bed.laugh();
  level.steps.finish(1.5);
}

}  // namespace wrenfield::baby_care
