/*
 * Replaces the four broken spokes among the eight in the wheel's close-up. The old ones are tapped
 * out in any order; when all are out, the new ones slide in together but are offered one by one. A
 * new spoke is fitted when it touches its spot, and the last one triggers `whole` at once and
 * `done` after the tray has gone.
 */
#include "scenes/cleaning/carriage/spokes.h"

namespace wrenfield::carriage_repair {
namespace {

// Spoke number n stands at index n - 1; `brokenNumbers` uses the same numbers, from 1.
constexpr Vec2 places[] = {{340, 611}, {427, 626}, {496, 560}, {490, 468},
                           {431, 400}, {323, 391}, {260, 460}, {258, 553}};
constexpr int brokenNumbers[] = {2, 5, 7, 8};

std::string buttonPicture(int number) { return numbered("panel-spoke-btn-%d_carriage.png", number); }

}  // namespace

Spokes::Spoke::Spoke(Workshop& shop, int number, Sprite* spot, Sprite* broken)
    : number(number), spot(spot), broken(broken), fresh(shop, {buttonPicture(number), nullptr, {641, 123}}) {}

Spokes::Spokes(Workshop& shop, CloseUp& closeUp)
    : shop(shop),
      newWheel(
          shop.level.add<Sprite>("wheel_carriage.png", screenCentre, {.z = depth::newWheel, .hidden = true})) {
  for (int number = 1; const Vec2 place : places) {
    Sprite* spoke = closeUp.add(numbered("spoke-%d_carriage.png", number), place, {.z = 2});
    if (std::ranges::count(brokenNumbers, number) > 0) {
      // The shadow lies hidden beneath the broken spoke. Its visibility later records that the
      // spoke has been knocked out.
      Sprite* spot =
          closeUp.add(numbered("spoke-use-%d-shadow_carriage.png", number), place, {.z = 1, .hidden = true});
      // Callbacks hold references to these elements. A deque leaves them where they are as more
      // are appended, which a vector would not.
      spokes.emplace_back(shop, number, spot, spoke);
    }
    ++number;
  }
}

void Spokes::replace(Callback whenWhole, Callback whenDone) {
  whole = std::move(whenWhole);
  done = std::move(whenDone);
  shop.hintTap(spokes.front().spot->position());
  for (Spoke& spoke : spokes) shop.level.awaitTap(spoke.spot, [this, &spoke] { knockOut(spoke); });
}

void Spokes::vanish(double wait) {
  newWheel->after(wait, shrinkAway());
  for (Spoke& spoke : spokes) spoke.fresh.button->after(wait, shrinkAway());
}

void Spokes::knockOut(Spoke& spoke) {
  shop.acknowledgeTap();
  shop.toolEndParticle(spoke.spot->position());
  spoke.spot->show();
  spoke.broken->run(sequence(fallAway(), hide()));
  // A spot is shown by its tap, so the new spokes come only after the fourth tap, whatever the
  // order.
  if (std::ranges::all_of(spokes, [](const Spoke& each) { return each.spot->isVisible(); })) {
    shop.level.after(0.5, [this] { bringNewSpokes(); });
  }
}

void Spokes::bringNewSpokes() {
  shop.toolCome();
  shop.hintFromTray(spokes.front().spot->position());
  for (Spoke& spoke : spokes) spoke.fresh.slideIn();
  // Waits for the slide before the first spoke can be taken; `fit` offers the others in turn.
  shop.level.after(0.5, [this] { offer(spokes.front()); });
}

void Spokes::offer(Spoke& spoke) {
  spoke.fresh.handOver({.picked = [this, &spoke] { lift(spoke); },
                        .dragged =
                            [this, &spoke](Vec2) {
                              if (spoke.fresh.overlaps(*spoke.spot)) fit(spoke);
                            },
                        .released = [this, &spoke] { letGo(spoke); }});
}

void Spokes::lift(Spoke& spoke) {
  spoke.fresh.button->setZ(depth::inHand);
  spoke.fresh.button->setPicture(numbered("spoke-use-%d_carriage.png", spoke.number));
  // Blinks without end, so both `letGo` and `fit` have to stop it.
  spoke.spot->run(forever(fadeOut(0.4), fadeIn(0.4)));
}

void Spokes::letGo(Spoke& spoke) {
  spoke.spot->stopActions();
  // The blinking may have stopped at half strength, so full opacity is restored for the next
  // attempt.
  spoke.spot->setOpacity(255);
  // The spoke keeps its raised place and its in-hand picture until it has landed.
  spoke.fresh.flyBack(0, [&spoke] {
    spoke.fresh.button->setZ(depth::tool);
    spoke.fresh.button->setPicture(buttonPicture(spoke.number));
  });
}

void Spokes::fit(Spoke& spoke) {
  spoke.fresh.withdraw();
  spoke.fresh.button->setZ(depth::tool);
  spoke.fresh.button->setPosition(spoke.spot->position());
  spoke.spot->stopActions();
  spoke.spot->hide();
  newWheel->show();
  sound().play("hammer.mp3");
  shop.toolEndParticle(spoke.spot->position());

  // `fitted` is now the index of the next spoke: 1, 2 and 3 offer another, and 4 ends the work.
  if (++fitted < spokes.size()) {
    shop.level.after(0.5, [this] { offer(spokes[fitted]); });
  } else {
    whole();
    shop.level.after(0.5, [this] { shop.toolGo(done); });
  }
}

}  // namespace wrenfield::carriage_repair
