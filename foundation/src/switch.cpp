#include <foundation/switch.h>

#include <type_traits>
#include <utility>

namespace ulx::foundation {

static_assert(sizeof(Switch) == 4, "Switch holds its 32-bit state and nothing else");
static_assert(std::is_trivially_copyable_v<Switch>, "Switch is a trivially copyable value");

Switch::Switch(SwitchStates state) noexcept : state_(state) {}

Switch::operator bool() const noexcept { return state_ == On; }

bool Switch::isOn() const noexcept { return state_ == On; }

void Switch::flipOn() noexcept { state_ = On; }

void Switch::flipOff() noexcept { state_ = Off; }

void Switch::toggle() noexcept { state_ = state_ == On ? Off : On; }

namespace {

// The defaulted assignments are inline and trivial, so no caller ever needs their code and the
// compiler would emit them nowhere. Taking their addresses here makes this library emit them,
// with the class's default visibility, as the exported entries they are; nothing calls this.
using CopyAssignment = Switch& (Switch::*)(const Switch&) noexcept;
using MoveAssignment = Switch& (Switch::*)(Switch&&) noexcept;
[[gnu::used]] std::pair<CopyAssignment, MoveAssignment> emitAssignments() noexcept {
  return {&Switch::operator=, &Switch::operator= };
}

}  // namespace

}  // namespace ulx::foundation
