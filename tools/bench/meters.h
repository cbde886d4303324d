#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace wrenfield {

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The value that `share` of them do not exceed.
double percentile(std::vector<double> values, double share);

/// Of this process, in all its threads.
double processorSeconds();
/// Of this process: "VmRSS" is the memory that it holds now, and "VmHWM" the most that it has held.
double mebibytes(const std::string& field);

struct Outcome {
  double millisecondsToFirstLine;
  double processorSeconds;
  double peakMebibytes;
};

/// Runs a program to its end. Throws std::runtime_error if it fails.
Outcome measureProgram(std::vector<std::string> words);

}  // namespace wrenfield
