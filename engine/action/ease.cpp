/*
 * Maps a share of time to a share of change. The Out and InOut forms are built by mirroring the In
 * curves.
 */
#include "engine/action/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double overshoot = 1.70158;
constexpr double period = 0.3;

// Dips below 0 before it rises: with a depth of 1.70158 it gives about -0.088 at half time.
double backIn(double t, double depth) { return t * t * ((depth + 1) * t - depth); }

double elasticIn(double t) {
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / period);
}

template <class Curve>
double inThenOut(double t, Curve in) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double eased(Ease ease, double share) {
  // The elastic curve only comes near 0 at its start, about -0.0005, so the ends are returned as
  // they are.
  if (share <= 0 || share >= 1) return share;
  switch (ease) {
    case Ease::None: return share;
    case Ease::BackIn: return backIn(share, overshoot);
    case Ease::BackOut: return 1 - backIn(1 - share, overshoot);
    case Ease::BackInOut: return inThenOut(share, [](double t) { return backIn(t, overshoot * 1.525); });
    case Ease::ElasticIn: return elasticIn(share);
    case Ease::ElasticOut: return 1 - elasticIn(1 - share);
    case Ease::ElasticInOut: return inThenOut(share, elasticIn);
  }
  return share;
}

}  // namespace engine
