/*
 * Preloads the clips and hands the button row one callback for each task, four of nursing and then
 * five meals. The tasks are members with initialisers, so they have added their sprites to the
 * scene before this constructor's body runs, and `room` must stay declared ahead of them because
 * they keep references to it.
 */
#include "scenes/crafts/princess_care/care_and_eating_view.h"

namespace wrenfield::princess_care {
namespace {

constexpr ToolInLevel::Style careStyle{.toWings = {2000, 0},
                                       .arrivalSeconds = 0.8,
                                       .departureSeconds = 1,
                                       .nextButtonPlace = {502, 956},
                                       .handLook = {.z = 3}};
constexpr const char* preloadedClips[] = {"put_on_tray_metal.mp3", "item_gone.mp3", "ZR_Eat.mp3",
                                          "towel_sd_repair2.mp3",  "mixer.mp3",     "tapbutton.mp3",
                                          "tool_comesin-1.mp3",    "touch_obj.mp3", "drop2.mp3"};

}  // namespace

CareandEating_View::CareandEating_View() : ToolInLevel(careStyle) {
  for (const char* clip : preloadedClips) sound().preload(clip);
  room.buttons.start({
      [this] { medicine.bring(); },
      [this] { water.bring(); },
      [this] { fever.bringThermometer(); },
      [this] { fever.bringNapkin(); },
      [this] { juice.bring(); },
      [this] { soup.bring(); },
      [this] { apple.bring(); },
      [this] { milkshake.bring(); },
      [this] { salad.bring(); },
  });
}

}  // namespace wrenfield::princess_care
