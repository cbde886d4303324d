/*
 * Tests the probe against the targets at each drag and records in `done` which have been met. A
 * hit withdraws the tool, and then either the work finishes or the tool is offered again. `offer`
 * does not reset `done`, so a new use carries on with the targets that are left.
 */
#include "scenes/newborn/probe_tool.h"

namespace wrenfield {

// The parameter has been moved from by the time `done` is built, so the size must come from the
// member, which is declared first.
ProbeTool::ProbeTool(ToolBackLevel& level, Tool& tool, Sprite* probe, std::vector<Target> targets)
    : level(level), tool(tool), probe(probe), targets(std::move(targets)), done(this->targets.size()) {}

void ProbeTool::offer(Use newUse) {
  use = std::move(newUse);
  const ToolUse toolUse{.picked = [this] { pick(); },
                        .dragged = [this](Vec2 finger) { aim(finger); },
                        .released = [this] { release(); }};
  if (!use.hint) return tool.offer(toolUse);
  const auto nothingDone = [this] { return std::ranges::none_of(done, std::identity{}); };
  offerWithHint(tool, {.hand = level.hand, .path = *use.hint, .again = nothingDone}, 1, toolUse);
}

void ProbeTool::pick() {
  if (use.picked) use.picked();
  for (std::size_t n = 0; n < targets.size(); ++n) {
    if (!done[n] && targets[n].ring) targets[n].ring->RingIndicatorCome(targets[n].spot->position());
  }
}

void ProbeTool::aim(Vec2 finger) {
  probe->setPosition(finger + use.probeFromFinger);
  if (!hitTargets()) return;

  if (use.afterHits) use.afterHits();
  if (std::ranges::all_of(done, std::identity{})) {
    // Called without a test, as `use.hit` is, so both must be set.
    use.finished();
  } else {
    level.after(use.offerAgainAfter, [this] { tool.offerAgain(); });
  }
}

bool ProbeTool::hitTargets() {
  bool hit = false;
  for (std::size_t n = 0; n < targets.size(); ++n) {
    // The loop does not stop at the first hit: a probe over targets 0 and 2 does both in one move,
    // while those already done are skipped.
    if (done[n] || !probe->overlaps(*targets[n].spot)) continue;
    done[n] = hit = true;
    if (targets[n].ring) targets[n].ring->RingIndicatorHide();
    tool.withdraw();
    use.hit(n);
  }
  return hit;
}

void ProbeTool::release() {
  for (const Target& target : targets) {
    if (target.ring) target.ring->RingIndicatorHide();
  }
  if (use.released) use.released();
}

}  // namespace wrenfield
