#include "scenes/nursery/photo_shoot/photoshoot_view.h"

namespace wrenfield::photo_shoot {
namespace {

constexpr Vec2 crownset[] = {{694, 760}, {695, 674}, {694, 592}, {698, 493},
                             {690, 396}, {694, 297}, {696, 199}};
constexpr Vec2 necklaceset[] = {{700, 770}, {699, 686}, {696, 588}, {692, 493},
                                {693, 393}, {699, 302}, {696, 217}};
constexpr Vec2 braceletset[] = {{704, 755}, {702, 667}, {697, 592}, {696, 519},
                                {699, 435}, {696, 345}, {692, 264}, {693, 194}};
constexpr Vec2 dressset[] = {{694, 725}, {696, 604}, {699, 476}, {699, 356}, {701, 231}};
constexpr Vec2 propset[] = {{698, 740}, {696, 632}, {703, 493}, {697, 363}, {696, 231}};

struct Category {
  Vec2 icon;
  const char* thumbnails;
  std::span<const Vec2> column;
  void (Wardrobe::*wear)(Choice);
};

constexpr Category categories[] = {
    {{49, 753}, "crown_thumb_%d_photoShoot.png", crownset, &Wardrobe::putOnCrown},
    {{50, 640}, "necklace_thumb_%d_photoShoot.png", necklaceset, &Wardrobe::putOnNecklaceAndEarrings},
    {{52, 529}, "bracelet_thumb_%d_photoShoot.png", braceletset, &Wardrobe::putOnBracelet},
    {{54, 416}, "dress_thumb_%d_photoShoot.png", dressset, &Wardrobe::putOnDress},
    {{55, 303}, "prop_thumb_%d_photoShoot.png", propset, &Wardrobe::handOverProp},
};

void addStudio(Node& level) {
  level.add<Sprite>("photoshoot_view_bg.png", screenCentre, {.z = -1});
  const std::vector<std::string> lights{"photoshoot_view_bg_light_1.png", "photoshoot_view_bg_light_2.png"};
  level.add<Sprite>(lights.front(), {379, 516}, {.z = -1})->run(forever(animate(lights, 0.3)));
}

}  // namespace

Photoshoot_view::Photoshoot_view() {
  addStudio(*this);
  after(0.2, [this] { ToolCome(); });
  panel().Enter_Next_Btn();
}

std::vector<CategoryIcon> Photoshoot_view::addCategories() {
  std::vector<CategoryIcon> added;
  for (const Category& category : categories) {
    const int index = choices.addFamily(category.thumbnails, category.column, [this, &category](Choice choice) {
      (wardrobe.*category.wear)(choice);
      return celebratePick();
    });
    added.emplace_back(*this, numbered("thumb_%d_photoShoot.png", index + 1), category.icon);
  }
  return added;
}

void Photoshoot_view::ToolCome() {
  sound().play("pop_up_open 2 copy.mp3");
  for (CategoryIcon& icon : icons) {
    icon.isOpen = true;
    icon.appear();
  }
  icons.front().beckon(0.6, 0.8);
  camera.appear();
  pulseHandAt({117, 804}, 0.7);
  unlockAfter(1.7);
}

bool Photoshoot_view::onTouchBegan(const Touch& touch) {
  for (int index = 0; index < std::ssize(icons); ++index) {
    if (icons[index].tryTap(touch.point)) openCategory(index);
  }
  if (!choices.tryPick(touch.point)) camera.answerTouch(touch.point);
  return true;
}

void Photoshoot_view::openCategory(int index) {
  icons.front().sprite->stopActions();
  choices.open(index);
  after(1, [this, index] {
    touchLock = false;
    icons[index].isOpen = true;
  });
}

double Photoshoot_view::celebratePick() {
  constexpr double seconds = 1.5;
  sound().play("touch_.mp3");
  sound().play("magical_stars.mp3");
  praiseChoice(flightSeconds);
  camera.lockFor(seconds);
  touchLock = true;
  // The category's own unlock may fall within the pick.
  after(1.1, [this] { touchLock = true; });
  after(seconds, [this] { touchLock = false; });
  return seconds;
}

}  // namespace wrenfield::photo_shoot
