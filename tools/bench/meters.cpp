/*
 * Measures time and memory, for this process and for programs that it runs. Its own figures come
 * from the C clock and from Linux's /proc, a child's from the usage that the kernel hands over
 * when the child is waited for.
 */
#include "tools/bench/meters.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace wrenfield {

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The index is rounded down: of 10 values, a share of 0.99 picks index 8, the second largest.
  return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double mebibytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The 1 skips the colon, and stod stops before the unit. The kernel counts in KiB, so 2048
    // gives 2.
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

Outcome measureProgram(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (auto& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  pid_t child = 0;
  bool spoke = false;
  const double toFirstLine = millisecondsOf([&] {
    if ((child = fork()) == 0) {
      dup2(ends[1], STDOUT_FILENO);
      // execv returns only on failure, and its -1 then becomes a non-zero exit status.
      _exit(execv(arguments[0], arguments.data()));
    }
    // While this process held the writing end, `read` would wait for ever on a child that ends
    // without a word.
    close(ends[1]);
    char first = 0;
    spoke = read(ends[0], &first, 1) == 1;
  });

  int status = 0;
  rusage used{};
  wait4(child, &status, 0, &used);
  close(ends[0]);
  if (!spoke || status != 0) throw std::runtime_error(words[0] + " failed");
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return {toFirstLine, seconds(used.ru_utime) + seconds(used.ru_stime), used.ru_maxrss / 1024.0};
}

}  // namespace wrenfield
