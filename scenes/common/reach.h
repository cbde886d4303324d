#pragma once

#include <limits>

#include "shell/design.h"

namespace wrenfield {

/// How far a dragged thing may go. At or beyond one of its edges, a coordinate is put back to that edge's
/// `to`, which may lie a little inside or outside `at`. The edges are tried left, right, bottom and top,
/// each on what the one before left; an edge not given is never reached.
struct Reach {
  struct Edge {
    double at;
    double to;
  };
  static constexpr double endless = std::numeric_limits<double>::infinity();

  Edge left{-endless, -endless};
  Edge right{endless, endless};
  Edge bottom{-endless, -endless};
  Edge top{endless, endless};

  constexpr Vec2 hold(Vec2 point) const { return hold(point, point); }

  /// Puts `follower` where `point` is put back, along each axis on which it is; elsewhere it stays.
  constexpr Vec2 hold(Vec2 point, Vec2 follower) const {
    if (point.x <= left.at) point.x = follower.x = left.to;
    if (point.x >= right.at) point.x = follower.x = right.to;
    if (point.y <= bottom.at) point.y = follower.y = bottom.to;
    if (point.y >= top.at) point.y = follower.y = top.to;
    return follower;
  }

  void hold(Node& node) const { node.setPosition(hold(node.position())); }
};

}  // namespace wrenfield
