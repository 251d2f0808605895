#include <foundation/scope_executor.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/allocation_counter.h"

namespace {

using ulx::foundation::ScopeExecutor;

static_assert(!std::is_default_constructible_v<ScopeExecutor>);
static_assert(std::is_copy_constructible_v<ScopeExecutor> &&
              std::is_copy_assignable_v<ScopeExecutor>);
static_assert(std::is_nothrow_destructible_v<ScopeExecutor>);
static_assert(!std::is_polymorphic_v<ScopeExecutor>);
static_assert(sizeof(ScopeExecutor) == sizeof(std::function<void()>));
static_assert(!std::is_convertible_v<std::function<void()>, ScopeExecutor>);

// What happened to the copies of one action: how often it ran, how many copies of the callable
// exist, and whether the last one was destroyed only after a run.
struct Record {
  int runs = 0;
  int alive = 0;
  int copies = 0;
  bool throwOnCopy = false;
  bool destroyedAfterRun = false;
};

class Probe {
 public:
  explicit Probe(Record& record) : record_(&record) { ++record_->alive; }
  Probe(const Probe& other) : record_(other.record_) {
    if (record_->throwOnCopy) {
      throw std::runtime_error("copy refused");
    }
    ++record_->copies;
    ++record_->alive;
  }
  Probe& operator=(const Probe&) = delete;
  ~Probe() {
    if (--record_->alive == 0) {
      record_->destroyedAfterRun = record_->runs > 0;
    }
  }
  void operator()() const { ++record_->runs; }

 private:
  Record* record_;
  std::string payload_ = std::string(64, 'p');  // too big to be stored inline: heap-held callable
};

TEST(ScopeExecutor, NormalExitRunsOnce) {
  Record record;
  {
    ScopeExecutor executor{Probe(record)};
    EXPECT_EQ(record.runs, 0);
  }
  EXPECT_EQ(record.runs, 1);
  EXPECT_EQ(record.alive, 0);
  EXPECT_TRUE(record.destroyedAfterRun);
}

TEST(ScopeExecutor, ExceptionUnwindingRunsOnceAndTheExceptionGoesOn) {
  Record record;
  auto leaveByException = [&] {
    ScopeExecutor executor{Probe(record)};
    throw std::runtime_error("leaving");
  };
  EXPECT_THROW(leaveByException(), std::runtime_error);
  EXPECT_EQ(record.runs, 1);
  EXPECT_EQ(record.alive, 0);
}

TEST(ScopeExecutor, RunsInReverseOrderOfConstruction) {
  std::string order;
  {
    ScopeExecutor first([&order] { order += "first "; });
    ScopeExecutor second([&order] { order += "second "; });
  }
  EXPECT_EQ(order, "second first ");
}

TEST(ScopeExecutor, AssignmentReplacesTheActionUnrun) {
  Record old;
  Record other;
  {
    ScopeExecutor a{Probe(old)};
    const ScopeExecutor b{Probe(other)};
    a = b;
    EXPECT_EQ(old.runs, 0);
    EXPECT_EQ(old.alive, 0) << "a's previous callable is destroyed at the assignment";
  }
  EXPECT_EQ(old.runs, 0);
  EXPECT_EQ(other.runs, 2);
  EXPECT_EQ(other.alive, 0);
}

// Self-assignment is safe: the executor still holds one live action, which runs once.
TEST(ScopeExecutor, SelfAssignmentKeepsOneRun) {
  Record record;
  {
    ScopeExecutor executor{Probe(record)};
    ScopeExecutor& same = executor;
    executor = same;
    EXPECT_EQ(record.alive, 1) << "one callable, held by the executor";
    EXPECT_EQ(record.runs, 0);
  }
  EXPECT_EQ(record.runs, 1);
  EXPECT_EQ(record.alive, 0);
  EXPECT_TRUE(record.destroyedAfterRun);
}

// The constructor moves the action in: passing a std::function by std::move neither copies the
// callable nor allocates.
TEST(ScopeExecutor, ConstructionMovesTheAction) {
  Record record;
  {
    std::function<void()> action{Probe(record)};
    const int copiesBefore = record.copies;
    const foundation_test::AllocationCount allocations;
    ScopeExecutor executor(std::move(action));
    EXPECT_EQ(record.copies, copiesBefore) << "the callable was copied";
    EXPECT_EQ(allocations.sinceStart(), 0);
    EXPECT_EQ(record.alive, 1);
  }
  EXPECT_EQ(record.runs, 1);
  EXPECT_EQ(record.alive, 0);
}

TEST(ScopeExecutor, EveryCopyRunsTheActionAgain) {
  Record record;
  {
    const ScopeExecutor original{Probe(record)};
    const ScopeExecutor copy(original);  // NOLINT(performance-unnecessary-copy-initialization)
    ScopeExecutor movedRequest(std::move(original));  // NOLINT: a move request copies
    EXPECT_EQ(record.runs, 0);
  }
  EXPECT_EQ(record.runs, 3);
  EXPECT_EQ(record.alive, 0);
}

TEST(ScopeExecutor, VectorRunsEveryElementAndEveryRelocatedCopy) {
  int runs = 0;
  int relocatedCopies = 0;
  {
    std::vector<ScopeExecutor> executors;
    for (int i = 0; i < 20; ++i) {
      if (executors.size() == executors.capacity()) {
        relocatedCopies += static_cast<int>(executors.size());
      }
      executors.emplace_back([&runs] { ++runs; });
      EXPECT_EQ(runs, relocatedCopies) << "after element " << i;
    }
    ASSERT_GT(relocatedCopies, 0);
  }
  EXPECT_EQ(runs, 20 + relocatedCopies);
}

TEST(ScopeExecutor, CapturedStateIsDestroyedAfterTheActionRan) {
  auto state = std::make_shared<int>(0);
  std::weak_ptr<int> watch = state;
  bool stateAliveDuringRun = false;
  {
    ScopeExecutor executor(
        [state, &stateAliveDuringRun, watch] { stateAliveDuringRun = !watch.expired(); });
    state.reset();
    EXPECT_FALSE(watch.expired()) << "the executor owns the captured state";
  }
  EXPECT_TRUE(stateAliveDuringRun);
  EXPECT_TRUE(watch.expired());
}

TEST(ScopeExecutor, ThrowingCopyLeavesTheTargetAsItWas) {
  Record kept;
  Record refused;
  {
    ScopeExecutor target{Probe(kept)};
    const ScopeExecutor source{Probe(refused)};
    refused.throwOnCopy = true;
    EXPECT_THROW(target = source, std::runtime_error);
    EXPECT_EQ(kept.alive, 1);
    EXPECT_EQ(kept.runs, 0);

    EXPECT_THROW(ScopeExecutor failedCopy(source), std::runtime_error);
    EXPECT_EQ(refused.runs, 0) << "a failed copy construction runs nothing";
    EXPECT_EQ(refused.alive, 1);
  }
  EXPECT_EQ(kept.runs, 1);
  EXPECT_EQ(refused.runs, 1);
  EXPECT_EQ(kept.alive + refused.alive, 0);
}

// A callable too large to be stored inline needs memory for every copy; when that allocation
// fails, copy construction and assignment throw std::bad_alloc and change nothing.
TEST(ScopeExecutor, FailedAllocationOnCopyChangesNothing) {
  Record kept;
  Record source;
  {
    ScopeExecutor target{Probe(kept)};
    const ScopeExecutor original{Probe(source)};
    {
      const foundation_test::FailingAllocations failing;
      EXPECT_THROW(target = original, std::bad_alloc);
      EXPECT_THROW(ScopeExecutor copy(original), std::bad_alloc);
    }
    EXPECT_EQ(kept.alive, 1);
    EXPECT_EQ(source.alive, 1);
    EXPECT_EQ(kept.runs + source.runs, 0);
  }
  EXPECT_EQ(kept.runs, 1);
  EXPECT_EQ(source.runs, 1);
  EXPECT_EQ(kept.alive + source.alive, 0);
}

// Making the std::function from the callable comes before any executor exists: when it fails
// (the memory for a large callable, or the callable's own copy), there is no executor, and the
// action never runs, not even at the end of the scope.
TEST(ScopeExecutor, FailedConversionLeavesNoExecutorAndNoRun) {
  Record noMemory;
  Record copyRefused;
  {
    const Probe large(noMemory);
    const Probe refusing(copyRefused);
    copyRefused.throwOnCopy = true;
    {
      const foundation_test::FailingAllocations failing;
      EXPECT_THROW(ScopeExecutor executor(large), std::bad_alloc);
    }
    EXPECT_THROW(ScopeExecutor executor(refusing), std::runtime_error);
  }
  EXPECT_EQ(noMemory.runs, 0);
  EXPECT_EQ(copyRefused.runs, 0);
  EXPECT_EQ(noMemory.alive + copyRefused.alive, 0);
}

TEST(ScopeExecutor, SmallCaptureAllocatesNothing) {
  int counter = 0;
  int* pointer = &counter;
  {
    const foundation_test::AllocationCount allocations;
    {
      ScopeExecutor byReference([&counter] { ++counter; });
    }
    {
      ScopeExecutor byPointer([pointer] { ++*pointer; });
    }
    EXPECT_EQ(allocations.sinceStart(), 0);
  }
  EXPECT_EQ(counter, 2);
}

TEST(ScopeExecutor, EmptyActionRunsNothing) {
  {
    ScopeExecutor empty{std::function<void()>()};
    const ScopeExecutor copy(empty);
    int runs = 0;
    ScopeExecutor replaced([&runs] { ++runs; });
    replaced = empty;
    EXPECT_EQ(runs, 0);
  }
  SUCCEED() << "destroying executors with empty actions did not crash";
}

// libstdc++ and libc++abi word it differently; both name what the action threw. GoogleTest's
// regular expressions on Windows are its own simple ones, without groups or alternation, and
// MinGW-w64 builds use libstdc++: there the pattern is libstdc++'s message alone.
#if defined(GTEST_USES_SIMPLE_RE) && GTEST_USES_SIMPLE_RE
constexpr const char* kTerminationMessage =
    "terminate called after throwing an instance of 'std::runtime_error'\\s+what\\(\\):\\s+"
    "action failed";
#else
constexpr const char* kTerminationMessage =
    "terminat(e called after throwing|ing (with|due to) uncaught exception)(.|\n)*action failed";
#endif

TEST(ScopeExecutorDeathTest, ThrowingActionTerminates) {
  EXPECT_DEATH({ ScopeExecutor executor([] { throw std::runtime_error("action failed"); }); },
               kTerminationMessage);
}

// An object whose destructor makes and destroys an executor with a throwing action.
struct CleansUpWithAThrowingAction {
  CleansUpWithAThrowingAction() = default;
  CleansUpWithAThrowingAction(const CleansUpWithAThrowingAction&) = delete;
  CleansUpWithAThrowingAction& operator=(const CleansUpWithAThrowingAction&) = delete;
  ~CleansUpWithAThrowingAction() {
    const ScopeExecutor executor([] { throw std::runtime_error("action failed"); });
  }
};

// While another exception is in flight, the action's exception still ends the process: it is
// not swallowed so that the first one can go on. The pattern is only the action's message, which
// every runtime's terminate handler prints; the exception in flight has another.
TEST(ScopeExecutorDeathTest, ThrowingActionTerminatesWhileAnotherExceptionIsInFlight) {
  const std::pair<const char*, void (*)()> situations[] = {
      {"the executor is destroyed by the unwinding",
       [] {
         const ScopeExecutor executor([] { throw std::runtime_error("action failed"); });
         throw std::logic_error("leaving");
       }},
      {"a destructor run by the unwinding destroys its own executor",
       [] {
         const CleansUpWithAThrowingAction object;
         throw std::logic_error("leaving");
       }},
  };
  for (const auto& [name, situation] : situations) {
    EXPECT_DEATH(situation(), "action failed") << name;
  }
}

}  // namespace
