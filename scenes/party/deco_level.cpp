/*
 * Gives the party levels their timed lock, their delayed bursts and two separate runs of praise.
 * deco_particle() praises from the usual list, in turn and with a rest between clips, while
 * toolComplete() draws from its own list and takes no notice of that rest. Both wait on the
 * level's own clock before they do anything.
 */
#include "scenes/party/deco_level.h"

#include "scenes/common/praise.h"

namespace wrenfield {
namespace {

constexpr const char* handPicture = "hand_pointer_Vosk.png";
constexpr int hintZ = 20;
constexpr Burst sparkles{"cleanParticles.plist", "ParticleSound.mp3"};
constexpr Burst finale{"View_End.plist", "cheer.mp3"};

constexpr const char* stepPraise[] = {
    "you_have_got_skills.mp3",
    "excellent.mp3",
    "beautiful.mp3",
    "wonderful.mp3",
    "great.mp3",
    "fantastic.mp3",
    "welldone.mp3",
    "amazing.mp3",
    "you_are_very_telented.mp3",
    "awesome.mp3",
    "perfect.mp3",
};

}  // namespace

DecoLevel::DecoLevel()
    : Level({.pickClip = "button_touch.mp3", .flyBackClip = "tool_back_to_place.mp3", .restSeconds = 0.6}),
      hand(*this, handPicture, {.z = hintZ}),
      arrow(*this, handPicture, hintZ),
      hintLayer(add(std::make_unique<Hand_Indication>(), {}, {.z = panel().z() - 1})) {
  // Both lists are loaded ahead, as either may be called on at any burst.
  preloadPraise(praise::usual);
  preloadPraise(stepPraise);
}

void DecoLevel::lockFor(double seconds) {
  lock();
  // Drops a countdown that still runs, so that an earlier, shorter lock cannot open this one too
  // soon.
  touchmanage.cancel();
  touchmanage.once(seconds);
}

void DecoLevel::deco_particle(const Burst& kind, Vec2 place, double wait) {
  after(wait, [this, kind, place] {
    burst(kind, place);
    sound().play("tool_complete.mp3");
    deco_appriciation();
  });
}

void DecoLevel::deco_appriciation() {
  // Only the voice is skipped here; the burst and chime have already played. The count stays as it
  // is, so the skipped praise is the next one heard.
  if (praiseRest.pending()) return;
  praiseRest.once(1.6);
  sound().play(praise::usual[praiseCount++ % std::size(praise::usual)]);
}

void DecoLevel::toolComplete(double wait) {
  after(wait, [this] {
    burst(sparkles, screenCentre);
    sound().play(stepPraise[stage().random.fixedRunBelow(std::size(stepPraise))]);
  });
}

void DecoLevel::viewComplete(double wait) {
  after(wait, [this] { ViewCompleteParticle(finale); });
}

void DecoLevel::hideHand() {
  hand.HandHide();
  hintLayer->HideHand();
}

}  // namespace wrenfield
