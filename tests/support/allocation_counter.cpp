#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocationCount = 0;
thread_local long allocationsBeforeFailure = -1;  // -1: never fail

void* allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) {
    --allocationsBeforeFailure;
  }
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

}  // namespace

namespace foundation_test {

long allocationsOnThisThread() noexcept { return allocationCount; }

FailingAllocations::FailingAllocations(long allowed) noexcept {
  allocationsBeforeFailure = allowed;
}
FailingAllocations::~FailingAllocations() { allocationsBeforeFailure = -1; }

}  // namespace foundation_test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
