// The actions that change one property of a node.

#include "engine/action/actions.h"
#include "engine/scene/bar.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"

namespace engine {
namespace {

// Keeps the time for the actions below: begin() notes the start values, and apply() then gets the
// eased share at every advance. Used by itself it changes nothing, which makes it a delay.
class Tween : public Motion {
 public:
  Tween(double seconds, Ease ease) : duration(toTicks(seconds)), ease(ease) {}

  // Due at once until it has started, so that the start values are taken at the right moment and
  // not a frame later.
  Ticks horizon() const override { return started ? duration - passed : 0; }

  bool advance(Run& run, Ticks elapsed) override {
    if (!started) {
      passed = 0;
      begin(run.node);
    }
    passed += elapsed;
    // Turns false at the end, which makes the next advance begin afresh with new start values.
    started = passed < duration;
    // The last call gets exactly 1, whatever the easing. This also spares a duration of 0 the
    // division: such a tween begins and ends in one call.
    apply(run.node, started ? eased(ease, static_cast<double>(passed) / duration) : 1);
    return !started;
  }

 private:
  virtual void begin(Node&) {}
  virtual void apply(Node&, double /*share*/) {}

  Ticks duration;
  Ease ease;
  Ticks passed = 0;
  bool started = false;
};

/// Writes a property outright, from what `read` gives at the start to `end`.
template <class Value>
class Overwrite : public Tween {
 public:
  using Read = Value (*)(Node&);
  using Write = void (*)(Node&, Value);

  Overwrite(double seconds, Ease ease, Value end, Read read, Write write)
      : Tween(seconds, ease), end(end), read(read), write(write) {}

 private:
  // Read at every start, so a repeated action sets out from where the property is by then.
  void begin(Node& node) override { start = read(node); }
  void apply(Node& node, double share) override { write(node, blend(start, end, share)); }

  Value start{};
  Value end;
  Read read;
  Write write;
};

/// Follows a path of its own while keeping whatever others add to the same property.
template <class Value>
struct Drift {
  // What this action last set. A different current value means that something else has changed it
  // since.
  Value written{};
  // The sum of all such outside changes since the start.
  Value added{};

  // If 10 was written, 13 is found and the path is now at 12, then 3 was added from outside and 15
  // is written. Two moves on one node therefore add up instead of undoing each other.
  Value follow(Value current, Value onPath) {
    added += current - written;
    return written = onPath + added;
  }
};

enum class Goal { Absolute, Relative };

class Travel : public Tween {
 public:
  Travel(double seconds, Ease ease, Goal kind, Vec2 goal, double height = 0, int jumps = 1)
      : Tween(seconds, ease), kind(kind), goal(goal), height(height), jumps(jumps) {}

 private:
  void begin(Node& node) override {
    start = node.position();
    // Counts the start position as written, so that the first step sees no outside change.
    drift = {start, {}};
  }

  void apply(Node& node, double share) override {
    // A relative goal is measured from the latest start, so each repeat goes on from where the
    // last one ended.
    const Vec2 end = kind == Goal::Absolute ? goal : start + goal;
    // The share of the current jump. With two jumps, a share of 0.25 is the middle of the first.
    const double arc = std::fmod(share * jumps, 1);
    // A parabola that is 0 at both ends of a jump and reaches the full height at its middle: 4 *
    // 0.5 * 0.5 = 1. A plain move has height 0 and gets no lift.
    const Vec2 lift{0, 4 * height * arc * (1 - arc)};
    node.setPosition(drift.follow(node.position(), blend(start, end, share) + lift));
  }

  Goal kind;
  Vec2 goal;
  double height;
  int jumps;
  Vec2 start;
  Drift<Vec2> drift;
};

// Like Travel, it adds its share to the rotation, so several turns can run on one node.
class TurnBy : public Tween {
 public:
  TurnBy(double seconds, Ease ease, double degrees) : Tween(seconds, ease), degrees(degrees) {}

 private:
  void begin(Node& node) override {
    start = node.rotation();
    drift = {start, 0};
  }

  void apply(Node& node, double share) override {
    node.setRotation(drift.follow(node.rotation(), start + degrees * share));
  }

  double degrees;
  double start = 0;
  Drift<double> drift;
};

// Sets the rotation outright, so a change from outside is overwritten at the next step.
class TurnTo : public Tween {
 public:
  TurnTo(double seconds, Ease ease, double degrees) : Tween(seconds, ease), degrees(degrees) {}

 private:
  void begin(Node& node) override {
    start = std::fmod(node.rotation(), 360);
    end = degrees;
    // Takes the shorter way round: from 350 to 10 the difference is -340, so the end becomes 370
    // and the node turns 20 degrees onwards.
    if (end - start > 180) {
      end -= 360;
    } else if (end - start < -180) {
      end += 360;
    }
  }

  void apply(Node& node, double share) override { node.setRotation(blend(start, end, share)); }

  double degrees;
  double start = 0;
  double end = 0;
};

class Flipbook : public Tween {
 public:
  Flipbook(const std::vector<std::string>& files, double secondsPerPicture)
      : Tween(secondsPerPicture * files.size(), Ease::None) {
    // Loaded when the action is made, so playing it loads nothing.
    for (const auto& file : files) pictures.push_back(stage().pictures.load(file));
  }

 private:
  void apply(Node& node, double share) override {
    // The small addend keeps a product that rounds to just below a whole number from showing the
    // previous picture. Of four pictures, a share of 0.5 shows index 2.
    const auto index = static_cast<std::size_t>(share * pictures.size() + 1e-9);
    // A share of 1 gives an index one past the end, which is held at the last picture. On a node
    // that is not a Sprite the cast throws std::bad_cast.
    dynamic_cast<Sprite&>(node).setPicture(pictures[std::min(index, pictures.size() - 1)]);
  }

  std::vector<PictureRef> pictures;
};

template <class Kind, class... Arguments>
Action make(Arguments... arguments) {
  return Action(std::make_unique<Kind>(arguments...));
}

}  // namespace

Action delay(double seconds) { return make<Tween>(seconds, Ease::None); }

Action moveTo(double seconds, Vec2 position, Ease ease) {
  return make<Travel>(seconds, ease, Goal::Absolute, position);
}

Action moveBy(double seconds, Vec2 displacement, Ease ease) {
  return make<Travel>(seconds, ease, Goal::Relative, displacement);
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps, Ease ease) {
  return make<Travel>(seconds, ease, Goal::Absolute, position, height, jumps);
}

Action jumpBy(double seconds, Vec2 displacement, double height, int jumps, Ease ease) {
  return make<Travel>(seconds, ease, Goal::Relative, displacement, height, jumps);
}

Action scaleTo(double seconds, double scale, Ease ease) { return scaleTo(seconds, {scale, scale}, ease); }

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
  return make<Overwrite<Vec2>>(
      seconds, ease, scale, [](Node& node) { return node.scale(); },
      [](Node& node, Vec2 value) { node.setScale(value); });
}

Action rotateTo(double seconds, double degrees, Ease ease) { return make<TurnTo>(seconds, ease, degrees); }

Action rotateBy(double seconds, double degrees, Ease ease) { return make<TurnBy>(seconds, ease, degrees); }

Action tiltTo(double seconds, double degrees) {
  return make<Overwrite<double>>(
      seconds, Ease::None, degrees, [](Node& node) { return node.tilt(); },
      [](Node& node, double value) { node.setTilt(value); });
}

// Blends as a double and drops the fraction only when writing, so the rounding does not build up
// from frame to frame.
Action fadeTo(double seconds, int opacity, Ease ease) {
  return make<Overwrite<double>>(
      seconds, ease, opacity, [](Node& node) -> double { return node.opacity(); },
      [](Node& node, double value) { node.setOpacity(static_cast<int>(value)); });
}

Action animate(const std::vector<std::string>& files, double secondsPerPicture) {
  return make<Flipbook>(files, secondsPerPicture);
}

// Throws std::bad_cast from the first advance if the node is not a Bar.
Action fillTo(double seconds, float percentage) {
  return make<Overwrite<double>>(
      seconds, Ease::None, percentage,
      [](Node& node) -> double { return dynamic_cast<Bar&>(node).percentage(); },
      [](Node& node, double value) { dynamic_cast<Bar&>(node).setPercentage(static_cast<float>(value)); });
}

}  // namespace engine
