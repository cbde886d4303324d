#include <cstdlib>
#include <new>

#include "tests/support/player.h"

// The sanitizer has an allocator of its own, which must stay in place.
#ifndef __SANITIZE_ADDRESS__

namespace {

thread_local long allocations = 0;

}  // namespace

void* operator new(std::size_t bytes) {
  ++allocations;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace wrenfield {
namespace {

TEST(Frames, WithNothingNewAllocateNothing) {
  Player player(14);
  const auto playFor = [&](int frames) {
    for (; frames > 0; --frames) {
      player.wait(0.1);
      stage().draw();
    }
  };
  playFor(50);
  const long before = allocations;
  playFor(30);
  EXPECT_EQ(allocations, before);
}

}  // namespace
}  // namespace wrenfield

#endif
