/// @file
/// ScopeExecutor, which runs an action when it is destroyed. See ulx::foundation::ScopeExecutor.
#ifndef FOUNDATION_SCOPE_EXECUTOR_H
#define FOUNDATION_SCOPE_EXECUTOR_H

#include <foundation/export.h>

#include <functional>

namespace ulx::foundation {

/// Runs a caller's action when it is destroyed. That is at the end of its scope, whether the scope
/// is left normally or by an exception, or with the object that holds it as a member.
///
/// @code
/// #include <foundation/scope_executor.h>
/// #include <cstdio>
/// using ulx::foundation::ScopeExecutor;
///
/// std::FILE* file = std::fopen(path, "r");
/// if (file == nullptr) return;
/// ScopeExecutor closeFile([file] { std::fclose(file); });
/// parse(file);  // may return early or throw; the file is closed either way
/// @endcode
///
/// Contract:
/// - Give it a name. `ScopeExecutor([&] { ... });` makes a temporary that runs the action at the
///   end of that statement; the constructor is [[nodiscard]], so GCC and Clang warn about it.
/// - The action runs exactly once per executor, on the thread that destroys it. There is no way
///   to cancel it, run it early, or move it out.
/// - Copying runs the action once more for every copy. A copy is a second executor with its own
///   copy of the action, and both run it. A request to move copies too, and so does a std::vector
///   when it grows, so in
///   @code
///   std::vector<ScopeExecutor> guards;
///   guards.emplace_back([&] { ++released; });
///   guards.emplace_back([&] { ++released; });  // relocates the first: its old copy runs now
///   @endcode
///   `released` is already 1. Keep one executor where you want one run.
/// - Assignment `a = b` replaces a's action with a copy of b's; a's previous action is destroyed
///   without being run. If copying the action throws, a keeps its action and the exception
///   reaches the caller; a failed copy construction leaves no executor, so nothing runs for it.
/// - The action must not throw: the destructor is noexcept and catches nothing, so an exception
///   escaping the action ends the process through std::terminate. An empty action runs nothing.
/// - The action lives in a std::function<void()>: a callable as small as a pointer or a reference
///   is stored without allocation; larger ones are allocated, and copied with every copy.
/// - How the callable gets in: it becomes the constructor's std::function parameter first, moved
///   from a temporary (a lambda written in the call) or copied from a named callable, and that
///   std::function is then moved into the executor, with no further copy of the callable.
/// - If making that std::function throws (std::bad_alloc for a large capture, or the callable's
///   own copy), the exception reaches the caller before any executor exists, and the action never
///   runs. Where the clean-up must run whatever happens, give the executor a callable as small as
///   one pointer or reference (a lambda that captures one variable by reference, or `this`):
///   std::function stores that without allocating, so the executor cannot fail to exist.
/// - The callable must be copyable, as std::function requires: a lambda that captures a
///   std::unique_ptr does not compile ("std::function target must be copy-constructible"). Keep
///   the unique_ptr outside and capture a reference to it, or hold the resource in a
///   std::shared_ptr:
///   @code
///   auto buffer = std::make_unique<Buffer>();
///   ScopeExecutor flush([&buffer] { buffer->flush(); });  // not [buffer = std::move(buffer)]
///   @endcode
class FOUNDATION_EXPORT ScopeExecutor {
 public:
  /// Takes the action by value and moves it in. Explicit, so that a std::function passed where an
  /// executor is expected does not quietly become one that runs at the end of the call.
  /// [[nodiscard]], so that an executor without a name, which runs its action at once, is
  /// warned about.
  [[nodiscard]] explicit ScopeExecutor(std::function<void()> action);

  /// Holds its own copy of other's action; both run it, each at its own destruction.
  ///
  /// @code
  /// ScopeExecutor first([&] { ++runs; });
  /// ScopeExecutor second(first);  // runs == 2 once both are gone
  /// @endcode
  ScopeExecutor(const ScopeExecutor& other);

  /// Replaces this executor's action with a copy of other's; the old action is destroyed unrun.
  /// Strong guarantee: if the copy throws, nothing changes. Self-assignment is safe.
  ///
  /// @code
  /// ScopeExecutor a([&] { log("a"); });
  /// const ScopeExecutor b([&] { log("b"); });
  /// a = b;  // "a" is never logged; "b" is logged twice, once by each executor
  /// @endcode
  ScopeExecutor& operator=(const ScopeExecutor& other);

  /// Runs the action once (nothing if it is empty), then destroys it and what it captured.
  ~ScopeExecutor();

 private:
  std::function<void()> action_;
};

}  // namespace ulx::foundation

#endif  // FOUNDATION_SCOPE_EXECUTOR_H
