/*
 * Checks how pictures, fonts, particles, skeletons and stored files are loaded, drawn and written,
 * with small assets that the tests write themselves. Broken assets must throw an error, while
 * failed writes only warn. What is drawn is checked by the colour at a point, and background work
 * is held back or waited for so that the results do not depend on timing.
 */
#include "tests/support/bare_stage.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// At the default rate of 60 a second and a life of half a second, about 30 particles are alive
// once the emitter has run for a while.
std::string particleFile(const std::string& rate = "60") {
  return "<plist><dict><key>pictures</key><array><string>red.png</string></array><key>rate</key><real>" + rate +
         "</real><key>life</key><real>0.5</real><key>size</key><real>8</real></dict></plist>";
}

// Both regions are 10 by 10 and lie 20 to the right of the joint and 5 below it. Their centre is
// thus 25 to the right, which the skeleton tests turn about the joint.
constexpr auto atlas = "page half.png\nred 0 0 10 10 20 -5\nblue 10 0 10 10 20 -5\n";
// "raise" turns the root by -90 over a second, which brings the picture above the joint. "lower"
// holds it at 90, below the joint, and swaps red for blue halfway.
constexpr auto figure = R"({
  "bones": [{"name": "root", "joint": [0, 0]}, {"name": "arm", "parent": "root", "joint": [0, 0]}],
  "slots": [{"name": "hand", "bone": "arm", "picture": "red"}],
  "animations": {
    "raise": {"duration": 1, "turn": {"root": [[0, 0], [1, -90]]}},
    "lower": {"duration": 1, "turn": {"root": [[0, 90]]}, "show": {"hand": [[0.5, "blue"]]}}}})";

using Assets = BareStage;

TEST_F(Assets, ABrokenOneIsAnErrorThatNamesTheFileAndTheFault) {
  const auto picture = [] { Sprite("x.png"); };
  const auto particles = [] { Emitter("x.plist"); };
  const auto skeleton = [] { Skeleton("x.json").play(0, "raise"); };
  const auto font = [] { Label("a", {.font = "x.ttf", .size = 9}); };
  const struct {
    std::string file;
    std::optional<std::string> content;
    Callback load;
    std::string fault;
  } cases[] = {
      {"x.png", std::nullopt, picture, "not found"},
      {"x.png", "", picture, "empty"},
      {"x.png", stage.files.readAsset("red.png").substr(0, 50), picture, "not a readable picture"},
      {"x.ttf", "letters", font, "not a readable font"},
      {"x.plist", "<plist><dict>", particles, "not a property list"},
      {"x.plist", "<plist/>", particles, "pictures"},
      {"x.plist", particleFile("lots"), particles, "not a number"},
      {"x.plist", particleFile("1e12"), particles, "rate"},
      {"x.json", "{\"bones\": [", skeleton, "not a skeleton"},
      {"x.json", R"({"bones": [{"name": "a", "parent": "a", "joint": [0, 0]}]})", skeleton, "no bone"},
      {"x.json", R"({"bones": [], "slots": [], "animations": {}})", skeleton, "no animation"},
      {"x.atlas", std::nullopt, skeleton, "not found"},
      {"x.atlas", "page half.png\nred 15 0 10 10 0 0\n", skeleton, "not a region"},
  };
  // Both skeleton files are written afresh for each case, and then the one named file is removed
  // or replaced, so that no other file can be at fault.
  for (const auto& [file, content, load, fault] : cases) {
    writeAsset("x.json", figure);
    writeAsset("x.atlas", atlas);
    std::filesystem::remove(folder.path() / file);
    if (content) writeAsset(file, *content);
    EXPECT_THAT(load, testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(file), HasSubstr(fault))));
  }
}

TEST_F(Assets, APictureDecodedInTheBackgroundHasItsSizeAtOnceAndItsFaultIsStillThrown) {
  // A PNG states its width and height in its first 33 bytes, so 50 bytes are enough for the size
  // but not for the pixels.
  writeAsset("cut.png", stage.files.readAsset("red.png").substr(0, 50));
  PictureCache cache(stage.files, PictureCache::Decoding::InBackground);
  EXPECT_TRUE(cache.load("red.png")->isOpaque());
  EXPECT_EQ(cache.load("cut.png")->size(), (Size{20, 10}));
  // The failure arises on another thread, so it is polled for, for about 10 seconds at most.
  const auto watch = [&] {
    for (int tries = 0; tries < 2000; ++tries) {
      cache.throwFailure();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  EXPECT_THAT(watch, testing::ThrowsMessage<AssetError>(HasSubstr("cut.png")));
}

TEST_F(Assets, PicturesNotYetDrawnAreUploadedAheadAtLeastOneAtATime) {
  PictureCache cache(stage.files, PictureCache::Decoding::AtOnce);
  const PictureRef red = cache.load("red.png"), blue = cache.load("blue.png");
  EXPECT_TRUE(red->awaitsUpload() && blue->awaitsUpload());
  // Even a time budget of nothing must upload one picture, or a slow device would never get ahead.
  // The next line holds only if exactly one of the two still waits.
  cache.uploadAhead(stage.view()->canvas(), std::chrono::microseconds(0));
  EXPECT_NE(red->awaitsUpload(), blue->awaitsUpload());
  cache.uploadAhead(stage.view()->canvas(), std::chrono::seconds(1));
  EXPECT_FALSE(red->awaitsUpload() || blue->awaitsUpload());
}

TEST_F(Assets, APictureIsDecodedByItsContent) {
  // The bytes are those of a PNG, whatever the name says.
  writeAsset("photo.jpg", stage.files.readAsset("red.png"));
  EXPECT_EQ(Sprite("photo.jpg").size(), (Size{20, 10}));
}

TEST_F(Assets, AnEmitterRunsWhileHiddenEndsAndRestarts) {
  writeAsset("x.plist", particleFile());
  auto* emitter = scene->add<Emitter>("x.plist", {50, 50}, {.hidden = true});
  wait(3);
  EXPECT_NEAR(emitter->particleCount(), 30, 1);
  emitter->show();
  EXPECT_EQ(colourAt(50, 50), red);

  emitter->stop();
  // Longer than a particle's life, so the last ones have gone.
  wait(0.6);
  EXPECT_EQ(emitter->particleCount(), 0);
  emitter->setDuration(0.2);
  emitter->restart();
  // The emitter sends out particles for 0.2 seconds, about 12 at this rate, and after 0.4 seconds
  // none has reached the end of its life.
  wait(0.4);
  EXPECT_NEAR(emitter->particleCount(), 13, 1);
}

TEST_F(Assets, ASkeletonPlaysOnItsOwnTimeAndTheHighestTrackWins) {
  writeAsset("x.json", figure);
  writeAsset("x.atlas", atlas);
  auto* skeleton = scene->add<Skeleton>("x.json", {50, 50});
  skeleton->setTimeScale(2);
  skeleton->play(1, "raise", Skeleton::Playing::Once);
  // At double speed this is 1.2 seconds of a 1 second animation. Played once, it keeps its last
  // pose, with the picture above the joint.
  wait(0.6);
  EXPECT_EQ(colourAt(50, 75), red);

  skeleton->play(2, "lower");
  // Track 2 is now at 0.6 seconds, past the swap to blue at 0.5. After the next wait it has come
  // round to 0.2 and shows red again.
  wait(0.3);
  EXPECT_EQ(colourAt(50, 25), blue);
  wait(0.3);
  EXPECT_EQ(colourAt(50, 25), red);

  skeleton->reset();
  // Without its animations the skeleton is back in its first pose, to the right of the joint.
  EXPECT_EQ(colourAt(75, 50), red);
}

TEST_F(Assets, ASkeletonKnowsTheBoxThatItsPoseDraws) {
  writeAsset("x.json", figure);
  writeAsset("x.atlas", atlas);
  auto* skeleton = scene->add<Skeleton>("x.json", {50, 50});
  EXPECT_EQ(skeleton->drawnBox(), (Rect{{70, 45}, {10, 10}}));

  skeleton->play(0, "raise", Skeleton::Playing::Once);
  wait(1.1);
  EXPECT_THAT(skeleton->drawnBox().centre(), IsNear(50, 75));
  skeleton->setScale(2);
  // The scale works from the joint at (50, 50), so the distance of 25 becomes 50.
  EXPECT_THAT(skeleton->drawnBox().centre(), IsNear(50, 100));
  EXPECT_NEAR(skeleton->drawnBox().size.width, 20, 1e-9);
}

using StoredSettings = BareStage;

// The valid file keeps its old key beside the new one. From the cut off one nothing is kept, and
// the flush replaces it with a whole file.
TEST_F(StoredSettings, KeepOtherKeysAndTreatACorruptFileAsEmpty) {
  const struct {
    const char *before, *after;
  } cases[] = {{"{\"old\": 1}", "{\n  \"new\": 2,\n  \"old\": 1\n}\n"}, {"{\"old\": ", "{\n  \"new\": 2\n}\n"}};
  for (const auto& [before, after] : cases) {
    stage.files.writeData("settings.json", before);
    Settings settings(stage.files);
    settings.setInteger("new", 2);
    settings.flush();
    EXPECT_EQ(stage.files.readData("settings.json"), after);
  }
}

TEST_F(StoredSettings, AnUnwritableFolderIsOnlyAWarning) {
  // A plain file of that name stands in the way of the data folder, so the flush cannot write.
  writeAsset("data", "a file where the folder should be");
  stage.settings.flush();
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("settings.json")));
}

using DataFiles = BareStage;

TEST_F(DataFiles, AreWrittenInTheOrderAskedAndAFailedOneOnlyWarns) {
  std::promise<void> held;
  // The first job waits until the promise is kept. A second job that did not wait its turn would
  // write at once, and the first would then overwrite it. The shared future can be copied along
  // with the job, which a plain one cannot.
  stage.writer.write("photo.png", [wait = held.get_future().share()] { return wait.wait(), "first"; });
  stage.writer.write("photo.png", [] { return "second"; });
  stage.writer.write("other.png", []() -> std::string { throw std::runtime_error("no memory"); });
  // Nothing has been written yet, and a missing file reads as empty.
  EXPECT_EQ(stage.files.readData("photo.png"), "");
  held.set_value();
  stage.writer.finish();
  EXPECT_EQ(stage.files.readData("photo.png"), "second");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("other.png: no memory")));
}

TEST_F(DataFiles, LetGoOfWhatTheyWereMadeOfOnceWritten) {
  const auto pixels = std::make_shared<std::string>("pixels");
  for (int time = 0; time < 2; ++time) stage.writer.write("photo.png", [pixels] { return *pixels; });
  stage.writer.finish();
  // Only the test's own pointer is left, so the writer has kept neither the finished jobs nor a
  // copy of the last one.
  EXPECT_EQ(pixels.use_count(), 1);
}

}  // namespace
}  // namespace engine
