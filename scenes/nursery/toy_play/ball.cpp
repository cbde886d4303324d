/*
 * Runs the ball's turn in two stages: start() shows the ball under a beating hand and waits for a
 * tap, then bounce() sends it across the room and ends the turn.
 */
#include "scenes/nursery/toy_play/ball.h"

namespace wrenfield::toy_play {

Balltoy::Balltoy(NurseryLevel& level) : Toy(level), ball(level.add<Sprite>("ball_use.png", farAway)) {}

void Balltoy::start() {
  Sprite& hand = level.hand.sprite();
  hand.setPosition({641, 225});
  hand.run(forever(delay(0.5), show(), scaleTo(0.8, 1.2), scaleTo(0.8, 1)));
  ball->setPosition({622, 144});
  ball->after(1, repeat(2, sequence(scaleTo(0.5, 1.1), scaleTo(0.5, 1))));
  giggleAfter(1.1);
  level.awaitTap(ball, [this] { bounce(); });
}

void Balltoy::bounce() {
  constexpr int bounces = 4;
  constexpr double seconds = 3.5;
  level.hand.HandHide();
  level.after(0.3, repeat(bounces, sequence(playClip("jump_once.mp3"), delay(0.5))));
  // Four jumps in 2 s match the four sounds, 0.5 s apart. They end at 2.3 s, and the ball rests
  // there until 3.5 s.
  ball->after(0.3, sequence(place({624, 135}), jumpTo(2, {152, 228}, 250, bounces)));
  ball->after(seconds, place(farAway));
  giggleAfter(1.1);
  endAfter(seconds);
}

}  // namespace wrenfield::toy_play
