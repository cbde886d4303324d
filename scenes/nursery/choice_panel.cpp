#include "scenes/nursery/choice_panel.h"

namespace wrenfield {

ChoicePanel::ChoicePanel(Node& level, const std::string& picture, Vec2 place)
    : level(level), panel(level.add<Sprite>(picture, place, {.scale = 0})) {}

int ChoicePanel::addFamily(std::string_view pattern, std::span<const Vec2> slots, Picked picked) {
  Family family{{}, std::move(picked)};
  int number = 0;
  for (const Vec2 slot : slots) {
    family.thumbnails.push_back(level.add<Sprite>(numbered(pattern, ++number), slot, {.scale = 0}));
  }
  families.push_back(std::move(family));
  return static_cast<int>(families.size()) - 1;
}

void ChoicePanel::open(int family) {
  AllMove();
  answering = family;
  busy.cancel();
  sound().play("pop_up_open 2 copy.mp3");
  panel->run(popIn());
  for (Sprite* thumbnail : families[family].thumbnails) thumbnail->after(0.4, popIn());
}

void ChoicePanel::close() {
  ignorePicks();
  sound().play("popup_close.mp3");
  panel->run(popOut());
  for (const Family& family : families) {
    for (Sprite* thumbnail : family.thumbnails) {
      thumbnail->stopActions();
      if (thumbnail->scale().x > 0) thumbnail->run(popOut());
    }
  }
}

bool ChoicePanel::tryPick(Vec2 point) {
  if (!answering || busy.pending()) return false;
  const auto& [thumbnails, picked] = families[*answering];
  const auto hit = std::ranges::find_if(thumbnails, [&](const Sprite* one) { return one->contains(point); });
  if (hit == thumbnails.end()) return false;
  busy.once(picked({static_cast<int>(hit - thumbnails.begin()) + 1, (*hit)->position()}));
  return true;
}

void ChoicePanel::AllMove() {
  for (const Family& family : families) {
    for (Sprite* thumbnail : family.thumbnails) {
      thumbnail->stopActions();
      thumbnail->setScale(0);
    }
  }
}

}  // namespace wrenfield
