#include "scenes/nursery/cradle/cradle_decoration.h"

namespace wrenfield::cradle {
namespace {

constexpr Vec2 iconPlaces[] = {{132, 69}, {269, 69}, {403, 69}, {537, 69}, {666, 69}};
constexpr Vec2 panelSlots[] = {{119, 198}, {252, 198}, {379, 198}, {513, 198}, {642, 198}};

constexpr const char* giggle = "babyhappysound2.mp3";
constexpr const char* crying = "crying_baby.mp3";

}  // namespace

Creadle_Decoration::Creadle_Decoration() : NurseryLevel("hand_pointer_princess_quenby.png") {
  after(0.3, [this] { ToolCome(); });
}

std::vector<CategoryIcon> Creadle_Decoration::addIcons() {
  std::vector<CategoryIcon> added;
  int number = 0;
  for (const Vec2 place : iconPlaces)
    added.emplace_back(*this, numbered("thumb_%d_Creadle.png", ++number), place);
  return added;
}

int Creadle_Decoration::addFamily(std::string_view thumbnails, ChoicePanel::Picked give) {
  return choices.addFamily(thumbnails, panelSlots, [this, give = std::move(give)](Choice choice) {
    constexpr double untilPraise = 0.3;
    const double watched = give(choice);
    sound().play("touch_.mp3");
    praiseChoice(untilPraise);
    return untilPraise + watched;
  });
}

bool Creadle_Decoration::onTouchBegan(const Touch& touch) {
  for (int index = 0; index < std::ssize(icons); ++index) {
    if (icons[index].tryTap(touch.point)) open(static_cast<Category>(index));
  }
  choices.tryPick(touch.point);
  if (done.tryPress(touch.point)) pressDone();
  return Level::onTouchBegan(touch);
}

void Creadle_Decoration::offerNext(double wait) {
  taskStep = static_cast<Category>(static_cast<int>(taskStep) + 1);
  after(wait, [this] { ToolCome(); });
}

void Creadle_Decoration::ToolCome() {
  room.setMood("normal");
  sound().play("pop_up_open 2 copy.mp3");
  if (taskStep == Category::Cradle) {
    for (CategoryIcon& each : icons) each.appear();
  }
  icon(taskStep).isOpen = true;
  icon(taskStep).beckon(0.3, 0.4);
  unlockAfter(1.7);
}

void Creadle_Decoration::open(Category category) {
  room.setMood("happy");
  roomSound.clip.stop();
  after(0.5, playClip(giggle));
  choices.ignorePicks();
  switch (category) {
    case Category::Cradle:
      room.prepareCradles();
      openPanel(cradleFamily);
      break;
    case Category::Pacifier: openPanel(pacifierFamily); break;
    case Category::Radio: playRadio(); break;
    case Category::Toys: openPanel(toyFamily); break;
    case Category::Pampering: pamper(); break;
  }
  resetting.cancel();
  resetting.once(category == Category::Radio ? 13 : 4.5);
}

void Creadle_Decoration::openPanel(int family) {
  choices.open(family);
  done.appear();
}

void Creadle_Decoration::playRadio() {
  radio.play(icon(Category::Radio).sprite->position());
  after(12, [this] {
    touchLock = false;
    if (freePlay) {
      openAllIcons();
    } else {
      offerLamp();
    }
  });
}

void Creadle_Decoration::offerLamp() {
  pulseHandAt({91, 620}, 0.6);
  awaitTap(room.lamp, [this] { switchLampOff(); });
}

void Creadle_Decoration::switchLampOff() {
  hand.HandHide();
  // A quick tap comes before the hint does.
  hand.sprite().setOpacity(0);
  sound().play("touch_.mp3");
  room.switchLampOff();
  room.setMood("cry");
  after(0.2, playClip(crying));
  offerNext(1.7);
}

void Creadle_Decoration::pamper() {
  constexpr Vec2 brow{428, 601};
  freePlay = true;
  sound().play(giggle);
  pamperingHand->stopActions();
  pamperingHand->run(sequence(place(brow), engine::show(),
                              repeat(4, sequence(moveTo(0.5, {478, 624}), moveTo(0.5, brow))), delay(1),
                              engine::hide()));
}

void Creadle_Decoration::pressDone() {
  choices.ignorePicks();
  roomSound.backToMusic();
  room.setMood("happy");
  sound().play(giggle);
  pacifier.putAway();
  toys.putAway();
  if (freePlay) {
    openAllIcons();
    panel().Enter_Next_Btn();
  }
  after(0.4, [this] { Doneclick(); });
}

void Creadle_Decoration::Doneclick() {
  touchLock = false;
  choices.close();
  done.shrink();
  after(0.4, [this] { AllMove(); });
}

void Creadle_Decoration::AllMove() {
  sound().play(giggle);
  done.park();
  if (!freePlay) offerNext(0.5);
}

void Creadle_Decoration::openAllIcons() {
  for (CategoryIcon& each : icons) each.isOpen = true;
}

void Creadle_Decoration::resetpanel() {
  if (freePlay) {
    openAllIcons();
    boredom.once(5);
  }
  unlockAfter(0.5);
}

void Creadle_Decoration::randomcry() {
  room.setMood("cry");
  after(0.2, [this] { roomSound.clip.loop(crying); });
  openAllIcons();
  icon(Category::Cradle).isOpen = false;
  touchLock = false;
}

}  // namespace wrenfield::cradle
