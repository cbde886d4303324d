/*
 * Two toys that each run one long scripted trip. start() loops a sound, gives the sprite a single
 * sequence that ends by hiding it and putting it back where it began, and sets timers for the
 * giggle and the end of the game. The end has a timer of its own, so its length and that of the
 * sequence have to be kept in step by hand.
 */
#include "scenes/nursery/toy_play/vehicles.h"

namespace wrenfield::toy_play {
namespace {

constexpr Vec2 garage{-1000, 484};
constexpr Vec2 hangar{-977, 878};
constexpr double giggleSeconds = 5.3;
constexpr double tripSeconds = 15;

Action through(double secondsEach, std::initializer_list<Vec2> points) {
  std::vector<Action> legs;
  for (const Vec2 point : points) legs.push_back(moveTo(secondsEach, point));
  return sequence(std::move(legs));
}

}  // namespace

Cartoy::Cartoy(NurseryLevel& level)
    : Toy(level),
      car(level.add<Sprite>("car_use_Play.png", garage, {.hidden = true})),
      wheels{car->add<Sprite>("whell_Play.png", {66.7, 41.7}),
             car->add<Sprite>("whell_Play.png", {207, 45.5})} {}

void Cartoy::start() {
  constexpr double leg = 1.5;
  sound().loop("toyCar_Quenby.mp3");
  // Nine legs of 1.5 s and the stop of 1.2 s make 14.7 s, just inside the 15 s of the trip.
  car->run(sequence(
      show(), head(Heading::Right), through(leg, {{0, 484}, {194, 322}, {366, 176}, {976, 197}, {2000, 197}}),
      head(Heading::Left), through(leg, {{687, 221}, {0, 244}, {-1000, 244}}), head(Heading::Right),
      moveTo(leg, {344, 211}), [this] { stopWheels(); }, delay(1.2), hide(), place(garage)));
  giggleAfter(giggleSeconds);
  endAfter(tripSeconds);
}

// Returns a callback, so that the turn happens when the sequence reaches it and not while the
// sequence is being built.
Action Cartoy::head(Heading heading) {
  return [this, left = heading == Heading::Left] {
    car->setFlipped(left);
    stopWheels();
    for (Sprite* wheel : wheels) wheel->run(forever(rotateBy(1.5, left ? -360 : 360)));
  };
}

void Cartoy::stopWheels() {
  for (Sprite* wheel : wheels) wheel->stopActions();
}

Planetoy::Planetoy(NurseryLevel& level)
    : Toy(level), plane(level.add<Sprite>("plane_use_1_Play.png", hangar, {.hidden = true})) {
  plane->run(forever(animate({"plane_use_1_Play.png", "plane_use_2_Play.png"}, 0.3)));
}

void Planetoy::start() {
  // Used twice in a trip, so the plane ends up facing the way it began, ready for the next game.
  const auto turnRound = [this] { plane->setFlipped(!plane->isFlipped()); };
  sound().loop("toy_Helicopter_Quenby.mp3");
  plane->run(sequence(show(), through(1, {{23, 878}, {585, 841}, {1500, 841}}), turnRound,
                      through(1, {{1000, 419}, {767, 419}, {561, 132}, {74, 280}, {-1000, 280}}), turnRound,
                      moveTo(1, {381, 175}), delay(6.5), hide(), place(hangar)));
  giggleAfter(giggleSeconds);
  endAfter(tripSeconds);
}

}  // namespace wrenfield::toy_play
