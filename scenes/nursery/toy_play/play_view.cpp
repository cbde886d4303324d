/*
 * Runs the level as a loop: a random toy is asked for, the ring is dragged to it, the toy is
 * played in a cleared room, and the room is restored. The nextDraw timer joins each turn to the
 * next.
 */
#include "scenes/nursery/toy_play/play_view.h"

namespace wrenfield::toy_play {

PlayView::PlayView() {
  for (const char* clip : {"air_horn.mp3", "toy_radio_Quenby.mp3", "babyhappysound2.mp3"})
    sound().preload(clip);
  nextDraw.once(0.3);
}

void PlayView::randomPopUp() {
  // The draw covers toys already asked for as well, hence the retries below.
  const int taskStep = stage().random.below(toyCount);
  if (!asked[taskStep]) {
    ask(taskStep);
  } else if (requestCount == toyCount) {
    completeCycle();
  } else {
    // A retry comes a frame later: starting the pulse at each would hold the ring swollen.
    return nextDraw.once(0.001);
  }
  ring.beckon();
}

void PlayView::ask(int index) {
  asked.set(index);
  ++requestCount;
  room.thinkOf(index);
  ring.request(room.toy(index), Playroom::ringSpot(index), [this, index] { deliver(*toys[index]); });
}

void PlayView::completeCycle() {
  requestCount = 0;
  ViewCompleteParticle();
  // The draw at 3 s still finds all bits set, but a count of 0, so it retries until they clear at
  // 5 s.
  after(5, [this] { asked.reset(); });
  nextDraw.once(3);
}

void PlayView::deliver(Toy& toy) {
  after(0.5, [this] {
    ring.sinkBehindToys();
    randomSound();
  });
  after(0.7, [this] { flasheffect(); });
  // The flash starts at 0.7 s and lasts 1.2 s, so the toy begins 0.2 s after it has faded.
  after(2.1, [this, &toy] { toy.play([this] { Removeflasheffect(); }); });
}

void PlayView::flasheffect() {
  room.clear();
  ring.leave(Playroom::changeSeconds);
}

void PlayView::Removeflasheffect() {
  sound().stopEffects();
  room.restore();
  ring.comeBack(Playroom::changeSeconds, 1.7);
  nextDraw.once(1.5);
}

}  // namespace wrenfield::toy_play
