#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

/// The game's three sources of chance. Given a seed, all three repeat themselves.
class Random {
 public:
  explicit Random(std::optional<std::uint32_t> seed)
      : system(seed ? *seed : std::random_device()()), twister(system()), unseeded(seed.value_or(0)) {}

  /// 0 to count - 1, in the manner of `arc4random() % count`: different at every launch.
  int below(int count) { return static_cast<int>(system() % count); }

  /// 0 to count - 1, in the manner of an unseeded `lrand48() % count`: the same run at every launch.
  int fixedRunBelow(int count) { return static_cast<int>((unseeded() >> 17) % count); }

  /// `low` to `high`, both included, from the engine's own generator: different at every launch.
  int between(int low, int high) { return low + static_cast<int>(twister() % (high - low + 1)); }

 private:
  std::mt19937 system;
  std::mt19937 twister;
  std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48> unseeded;
};

}  // namespace engine
