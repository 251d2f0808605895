// A replaced global operator new for test binaries: counts the allocations made by the calling
// thread, and can make them fail, so that a test can show where the library allocates.
#ifndef FOUNDATION_TESTS_ALLOCATION_COUNTER_H
#define FOUNDATION_TESTS_ALLOCATION_COUNTER_H

namespace foundation_test {

// Number of operator new calls made by this thread since it started.
long allocationsOnThisThread() noexcept;

// Counts the allocations this thread makes during its lifetime.
class AllocationCount {
 public:
  AllocationCount() noexcept : start_(allocationsOnThisThread()) {}
  long sinceStart() const noexcept { return allocationsOnThisThread() - start_; }

 private:
  long start_;
};

// While alive, every allocation on this thread after the first `allowed` throws std::bad_alloc.
class FailingAllocations {
 public:
  explicit FailingAllocations(long allowed = 0) noexcept;
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace foundation_test

#endif  // FOUNDATION_TESTS_ALLOCATION_COUNTER_H
