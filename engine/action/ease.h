#pragma once

namespace engine {

/// The back easings overshoot a little; the elastic ones ring with a period of 0.3.
enum class Ease { None, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut };

/// How far a change has come when `share` of its time has passed: exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double share);

}  // namespace engine
