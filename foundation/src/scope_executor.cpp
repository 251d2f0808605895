#include <foundation/scope_executor.h>

#include <utility>

namespace ulx::foundation {

ScopeExecutor::ScopeExecutor(std::function<void()> action) : action_(std::move(action)) {}

ScopeExecutor::ScopeExecutor(const ScopeExecutor& other) = default;

ScopeExecutor& ScopeExecutor::operator=(const ScopeExecutor& other) {
  // Copy first: if it throws, this executor still holds its own action. The temporary leaves
  // with the old action, which is destroyed without being run.
  std::function<void()> copy(other.action_);
  action_.swap(copy);
  return *this;
}

ScopeExecutor::~ScopeExecutor() {
  if (action_) {
    action_();
  }
}

}  // namespace ulx::foundation
