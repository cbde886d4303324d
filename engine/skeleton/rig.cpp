/*
 * Builds a Rig from an atlas of picture regions and a JSON skeleton, and works out the values of
 * its curves. The reader turns names into indices as it goes, so the order is fixed: regions and
 * bones come before the slots that name them, and all of these before the animations. A reference
 * to an unknown name throws a plain error, which load() turns into an AssetError. Once loaded,
 * regions, bones and slots are found by index alone.
 */
#include "engine/skeleton/rig.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/stage.h"

namespace engine {
namespace {

using nlohmann::json;

/// The indices of the things of one kind, by name.
class Names {
 public:
  explicit Names(std::string kind) : kind(std::move(kind)) {}

  void add(const std::string& name) {
    // The size before the insertion becomes the index, so the first name gets 0. That matches the
    // place in the rig's vector only while each add() goes with exactly one push_back there.
    if (!indices.emplace(name, indices.size()).second) throw std::runtime_error("two of " + kind + " " + name);
  }

  int at(const std::string& name) const {
    const auto found = indices.find(name);
    if (found == indices.end()) throw std::runtime_error("no " + kind + " \"" + name + "\"");
    return found->second;
  }

  int orNone(const json& name) const { return name.is_null() ? Rig::none : at(name.get<std::string>()); }

 private:
  std::string kind;
  std::map<std::string, int> indices;
};

class RigReader {
 public:
  void readAtlas(const std::string& file) {
    std::istringstream lines(stage().files.readAsset(file));
    std::string line;
    std::getline(lines, line);
    if (!line.starts_with("page ")) throw AssetError(file, "the first line must name the page");
    rig.page = stage().pictures.load(line.substr(5));

    const Rect page{{}, rig.page->size()};
    while (std::getline(lines, line)) {
      std::string name;
      Rig::Region region;
      Rect& box = region.onPage;
      std::istringstream fields(line);
      fields >> name >> box.origin.x >> box.origin.y >> box.size.width >> box.size.height >>
          region.onFigure.x >> region.onFigure.y;
      // A missing or malformed number leaves the stream failed. For the box, two opposite corners
      // on the page are enough.
      if (!fields || !page.contains(box.origin) || !page.contains({box.right(), box.top()})) {
        throw AssetError(file, "not a region of the page: \"" + line + "\"");
      }
      regions.add(name);
      rig.regions.push_back(region);
    }
  }

  Rig readSkeleton(const json& root) {
    for (const json& bone : root.at("bones")) {
      // The parent is looked up before this bone's own name is added, so it can only be an earlier
      // bone; Skeleton::strikePose() relies on that. A bone without "parent" gets a null here, and
      // so Rig::none.
      rig.bones.push_back({bones.orNone(bone.value("parent", json())), point(bone.at("joint"), 0)});
      bones.add(bone.at("name"));
    }
    for (const json& slot : root.at("slots")) {
      rig.slots.push_back({bones.at(slot.at("bone")), regions.orNone(slot.at("picture"))});
      slots.add(slot.at("name"));
    }
    for (const auto& [name, animation] : root.at("animations").items()) {
      rig.animations[name] = readAnimation(animation);
    }
    // Empties the reader, so each reader serves for one skeleton.
    return std::move(rig);
  }

 private:
  static Vec2 point(const json& numbers, int first) {
    return {numbers.at(first).get<double>(), numbers.at(first + 1).get<double>()};
  }

  Rig::Animation readAnimation(const json& source) const {
    Rig::Animation animation{source.at("duration").get<double>(), {}, {}};
    // Skeleton::advance() divides by the duration with fmod, which gives no number for 0.
    if (animation.duration <= 0) throw std::runtime_error("an animation's duration must be above 0");
    readCurves(source.value("turn", json::object()), Rig::Property::Turn, animation);
    readCurves(source.value("move", json::object()), Rig::Property::Move, animation);
    readCurves(source.value("scale", json::object()), Rig::Property::Scale, animation);

    // A named copy, because items() only refers to the object and a temporary would be gone before
    // the loop ran.
    const json shown = source.value("show", json::object());
    for (const auto& [slot, keys] : shown.items()) {
      auto& swaps = animation.swaps.emplace_back(Rig::Swaps{slots.at(slot), {}});
      for (const json& key : keys) swaps.keys.push_back({key.at(0).get<double>(), regions.orNone(key.at(1))});
    }
    return animation;
  }

  void readCurves(const json& source, Rig::Property property, Rig::Animation& animation) const {
    for (const auto& [bone, keys] : source.items()) {
      auto& curve = animation.curves.emplace_back(Rig::Curve{bones.at(bone), property, {}});
      for (const json& key : keys) {
        // A turn has one number after its time, the others have two; the turn travels in x.
        const Vec2 value = property == Rig::Property::Turn ? Vec2{key.at(1).get<double>(), 0} : point(key, 1);
        curve.keys.push_back({key.at(0).get<double>(), value});
      }
      // Curve::at() searches by time and reads a key even before the first one, so it needs a
      // sorted list that is not empty. Equal times are allowed.
      if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Rig::Curve::Key::time)) {
        throw std::runtime_error("the keys of \"" + bone + "\" are missing or out of order");
      }
    }
  }

  Rig rig;
  Names regions{"picture"};
  Names bones{"bone"};
  Names slots{"slot"};
};

}  // namespace

Rig Rig::load(const std::string& file) {
  const std::string text = stage().files.readAsset(file);
  try {
    RigReader reader;
    // Must come first, as the slots look up their pictures among the atlas's regions.
    reader.readAtlas(std::filesystem::path(file).replace_extension(".atlas"));
    return reader.readSkeleton(json::parse(text));
  } catch (const AssetError&) {
    // Already names the file at fault, which may be the atlas, so it passes unwrapped.
    throw;
  } catch (const std::exception& error) {
    throw AssetError(file, std::string("not a skeleton (") + error.what() + ")");
  }
}

Vec2 Rig::Curve::at(double time) const {
  // The first key later than `time`. The key before it is not later, so the two times differ and
  // the division below cannot be by 0. Outside the keys, the nearest end's value holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const double share = (time - last.time) / (next->time - last.time);
  // The weight has no slope at 0 and 1. With keys at 0 and 2 s, time 0.5 gives share 0.25 and
  // weight 0.0625 * 2.5 = 0.156.
  return blend(last.value, next->value, share * share * (3 - 2 * share));
}

}  // namespace engine
