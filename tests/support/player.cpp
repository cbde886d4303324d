/*
 * Drives the game by touches and turns what it logs and shows into test results. While a Player
 * lives, warnings fail the test and events are collected without their times. The waits rest on
 * waitUntil, which runs one frame at a time and throws when its time is up. Hints are read from
 * where the hand's sprite is, so that a test touches where a child would be told to.
 */
#include "tests/support/player.h"

#include <cstdlib>

namespace wrenfield {
namespace {

// Runs while `game` is being initialised, so the sink is in place before the launch and warnings
// from the start-up count too.
const ReplayOptions& failingOnWarnings(const ReplayOptions& options) {
  logSinks().warning = [](std::string_view text) { ADD_FAILURE() << "warning: " << text; };
  return options;
}

}  // namespace

bool isSeen(const Sighting& sighting) {
  const auto& [sprite, box] = sighting;
  return sprite->isShown() && sprite->opacity() > 0 && box.size.width > 0 && box.size.height > 0 &&
         box.intersects({{}, designSize});
}

Player::Player(const ReplayOptions& options)
    : game(failingOnWarnings(options), [this](double, const std::string& event) { events.push_back(event); }) {}

Player::Player(int level, const ReplayOptions& options) : Player(options) { game.level(level); }

Player::~Player() { logSinks() = {}; }

void Player::waitUntil(const std::string& what, const std::function<bool()>& holds, double atMost) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (const double deadline = game.now() + atMost; !holds(); game.frame()) {
    if (game.now() < deadline) continue;
    look("stuck");
    throw std::runtime_error("waited in vain for " + what + ", until " + std::to_string(game.now()) + " s");
  }
}

Vec2 Player::waitFor(const std::string& file) {
  Vec2 last;
  int stillFrames = 0;
  waitUntil(file, [&] {
    const Vec2 place = sees(file) ? placeOf(file) : farAway;
    // At rest means three checks in a row that each match the one before, so normally four
    // sightings in one place. An unseen picture sets the count back to 0.
    stillFrames = place != farAway && (place - last).length() < 1e-6 ? stillFrames + 1 : 0;
    last = place;
    return stillFrames == 3;
  });
  return last;
}

void Player::waitForScene(const std::string& name) {
  waitUntil(name, [&] { return game.scene().name() == name; });
}

Vec2 Player::tipOf(const Pointer& pointer) {
  waitUntil(pointer.file, [&] { return sees(pointer.file); });
  const Sprite& hand = *sightings(pointer.file).front().sprite;
  // The tip is an offset from the centre, so flipping mirrors x alone: {-40, 36} becomes {40, 36}.
  const Vec2 tip{hand.isFlipped() ? -pointer.tip.x : pointer.tip.x, pointer.tip.y};
  return game.scene().fromScreen(hand.toScreen()(hand.size().centre() + tip));
}

HintPath Player::watchHint(const Pointer& hand) {
  // Without this the path could start from the middle of a pass.
  waitUntil("the hint to start afresh", [&] { return !sees(hand.file); });
  const Vec2 from = tipOf(hand);
  if (lookingAtHints) look("hint");
  wait(1.05);
  return {from, tipOf(hand)};
}

Vec2 Player::carryAsHinted(const Pointer& hand) {
  const HintPath path = watchHint(hand);
  down(path.from);
  glide(path.to);
  return path.to;
}

void Player::followHint(const Pointer& hand) {
  carryAsHinted(hand);
  up();
}

void Player::tapAsHinted(const Pointer& pointer) {
  const Vec2 tip = tipOf(pointer);
  if (lookingAtHints) look("tap");
  tap(tip);
}

std::vector<Sighting> Player::sightings(const std::string& file) {
  auto found = game.sprites();
  std::erase_if(found, [&](const Sighting& one) { return one.sprite->file() != file || !isSeen(one); });
  return found;
}

Vec2 Player::placeOf(const std::string& file) {
  const auto found = sightings(file);
  if (found.empty()) throw std::runtime_error(file + " is not to be seen");
  return game.scene().fromScreen(found.front().box.centre());
}

int Player::heard(const std::string& clip) const {
  return std::ranges::count(events, "play\t" + clip) + std::ranges::count(events, "loop\t" + clip);
}

void Player::look(const std::string& name) {
  const char* folder = std::getenv("SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  // The first shot gives 1001, cut to "001", so that the files sort in the order they were taken.
  const std::string number = std::to_string(1000 + ++shots).substr(1);
  game.shot(std::filesystem::path(folder) / (number + "-" + name + ".png"));
}

}  // namespace wrenfield
