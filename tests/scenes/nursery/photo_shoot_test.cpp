/*
 * Plays the dressing-up scene of level 6 through a simulated player and checks what she wears,
 * what the photo shows and which taps are refused. The helpers turn a category and a number into a
 * picture name, find that picture on screen and tap there. A column of thumbnails has to be open
 * before one can be tapped, so the tests open it through its icon, while the walkthrough lets the
 * hint open the first one.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;

constexpr int level = 6;

std::string picture(const std::string& name, int number) {
  return numbered(name + "_%d_photoShoot.png", number);
}

void tapIcon(Player& player, const std::string& category) {
  // The position in this list gives the number in the icon's file name: "dress" is at index 3, so
  // its icon is thumb_4_photoShoot.png. A category missing here would give 6.
  const std::vector<std::string> icons{"crown", "necklace", "bracelet", "dress", "prop"};
  player.tap(player.placeOf(picture("thumb", std::ranges::find(icons, category) - icons.begin() + 1)));
}

void tapThumbnail(Player& player, const std::string& category, int number) {
  player.tap(player.placeOf(picture(category + "_thumb", number)));
}

// One call takes 3.2 s, and its last 1.6 s let the pick finish, so that the camera or another icon
// answers afterwards.
void wear(Player& player, const std::string& category, int number) {
  player.wait(0.5);
  tapIcon(player, category);
  player.wait(1.1);
  tapThumbnail(player, category, number);
  player.wait(1.6);
}

void tapCamera(Player& player) { player.tap({55, 141}); }

/// Takes a photo, and returns the saved file while the photo is on show.
std::string photograph(Player& player) {
  tapCamera(player);
  player.wait(0.5);
  stage().writer.finish();
  return stage().files.readData("snapshot.png");
}

void play(Player& player) {
  player.tapAsHinted(princessHand);
  player.wait(1.1);
  EXPECT_FALSE(player.sees(princessHand.file));
  tapThumbnail(player, "crown", 2);
  player.wait(0.3);
  player.look("flying");
  player.wait(1.3);
  for (const std::string category : {"necklace", "bracelet", "dress", "prop"}) {
    wear(player, category, 1);
    EXPECT_EQ(player.sightings(picture(category + "_use", 1)).size(), 1) << category;
    player.look(category);
  }
  photograph(player);
  player.look("photo");
  // The crown is number 2 because the hinted column was answered with its second thumbnail; the
  // earring is expected although no step here taps one.
  for (const auto& worn : {picture("crown_use", 2), picture("earring_use", 1), picture("necklace_use", 1),
                           picture("bracelet_use", 1), picture("dress_use", 1), picture("prop_use", 1)}) {
    EXPECT_EQ(player.sightings(worn).size(), 2) << worn << " is on her and in the photo";
  }
}

const bool registered = registerWalkthrough({level, "Photoshoot_view", play});

TEST(PhotoShoot, EveryThumbnailDressesHerInItsOwnPicture) {
  Player player(level);
  for (const auto& [category, count] :
       std::map<std::string, int>{{"crown", 7}, {"necklace", 7}, {"bracelet", 8}, {"dress", 5}}) {
    for (int number = 1; number <= count; ++number) {
      wear(player, category, number);
      EXPECT_TRUE(player.sees(picture(category + "_use", number))) << category << number;
    }
  }
}

TEST(PhotoShoot, TheBraceletIsOnHerWristInEveryPoseAndInItsPhoto) {
  struct Case {
    int prop;
    int body;
    Vec2 wrist;
    Vec2 inPhoto;
  };
  const Case cases[] = {{2, 3, {331, 538}, {344, 596}},
                        {3, 1, {305, 526}, {317, 587}},
                        {4, 2, {315, 567}, {327, 622}},
                        {5, 1, {305, 526}, {317, 587}}};
  Player player(level);
  for (const auto& [prop, body, wrist, inPhoto] : cases) {
    SCOPED_TRACE(prop);
    wear(player, "prop", prop);
    // Her first bracelet comes after a change of pose, and then stays on.
    if (prop == 2) wear(player, "bracelet", 4);
    photograph(player);

    std::vector<Vec2> bracelets;
    for (const auto& seen : player.sightings(picture("bracelet_use", 4)))
      bracelets.push_back(seen.box.centre());
    EXPECT_THAT(bracelets, ElementsAre(IsNear(wrist.x, wrist.y), IsNear(inPhoto.x, inPhoto.y)));
    EXPECT_EQ(player.sightings(picture("boddy", body)).size(), 2);
    // Prop 3 has to be seen twice in its own turn and not at all in the others, which shows that
    // changing props takes the old one off, in the photo too.
    EXPECT_EQ(player.sightings(picture("prop_use", 3)).size(), prop == 3 ? 2 : 0);
  }
}

TEST(PhotoShoot, AColumnOpenedDuringAPickAnswersAfterIt) {
  Player player(level);
  player.wait(2);
  tapIcon(player, "crown");
  player.wait(0.7);
  tapThumbnail(player, "crown", 3);
  // Comes in the same instant as the tap on crown 3 and has to be ignored: crown 3 is the one she
  // wears in the end.
  tapThumbnail(player, "crown", 4);
  player.wait(0.4);
  tapIcon(player, "dress");
  player.wait(2);
  tapThumbnail(player, "dress", 2);
  player.wait(1);
  EXPECT_TRUE(player.sees(picture("crown_use", 3)));
  EXPECT_TRUE(player.sees(picture("dress_use", 2)));
}

TEST(PhotoShoot, TwoIconsTappedAroundTheFirstUnlockLeaveOneColumn) {
  Player player(level);
  player.wait(1.8);
  tapIcon(player, "crown");
  player.wait(0.15);
  tapIcon(player, "prop");
  player.wait(1);
  EXPECT_FALSE(player.sees(picture("crown_thumb", 1)));
  EXPECT_TRUE(player.sees(picture("prop_thumb", 1)));
}

TEST(PhotoShoot, TheCameraWaitsForTheLastPhotoAndForTheLastPick) {
  Player player(level);
  wear(player, "prop", 1);
  photograph(player);
  // Counted from the first photo, this tap comes at 0.5 s and is refused. The pick follows at 1.3
  // s and blocks the tap at 1.6 s; the one at 2.9 s takes the second photo.
  tapCamera(player);
  player.wait(0.8);
  tapThumbnail(player, "prop", 2);
  player.wait(0.3);
  tapCamera(player);
  EXPECT_EQ(player.heard("camera3.mp3"), 1);
  player.wait(1.3);
  tapCamera(player);
  EXPECT_EQ(player.heard("camera3.mp3"), 2);
}

TEST(PhotoShoot, TheSavedPhotoIsAsLargeAsTheFrameAndChangesOnlyWithWhatSheWears) {
  Player player(level, {.bannerHeight = 90});
  player.wait(1);
  const std::string plain = photograph(player);
  // The stage's saved files become the assets of a second file set, so the picture cache can load
  // the snapshot and give its size.
  const Files saved{.assets = stage().files.data, .data = {}};
  EXPECT_EQ(PictureCache(saved, PictureCache::Decoding::AtOnce).load("snapshot.png")->size(),
            Sprite("frame_S.png").size());

  tapIcon(player, "dress");
  player.wait(1.5);
  // An open column must leave the saved bytes the same, so the photo has to leave the column out.
  EXPECT_TRUE(photograph(player) == plain);
  wear(player, "crown", 5);
  EXPECT_FALSE(photograph(player) == plain);
}

}  // namespace
}  // namespace wrenfield
