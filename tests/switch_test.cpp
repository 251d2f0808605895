#include <foundation/switch.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "support/allocation_counter.h"

namespace {

using ulx::foundation::Off;
using ulx::foundation::On;
using ulx::foundation::Switch;
using ulx::foundation::SwitchStates;

static_assert(sizeof(Switch) == 4);
static_assert(std::is_trivially_copyable_v<Switch>);
static_assert(std::is_standard_layout_v<Switch>);
static_assert(!std::is_polymorphic_v<Switch>);
static_assert(std::is_same_v<std::underlying_type_t<SwitchStates>, std::int32_t>);
static_assert(Off == 0 && On == 1);
static_assert(std::is_nothrow_default_constructible_v<Switch>);
static_assert(std::is_nothrow_copy_assignable_v<Switch> &&
              std::is_nothrow_move_assignable_v<Switch>);
static_assert(
    noexcept(std::declval<Switch&>().toggle()) && noexcept(std::declval<Switch&>().flipOn()) && noexcept(
        std::declval<Switch&>()
            .flipOff()) && noexcept(std::declval<Switch&>()
                                        .isOn()) && noexcept(static_cast<bool>(std::
                                                                                   declval<
                                                                                       Switch&>())));
// Conversion to bool is explicit: a Switch does not slip into arithmetic or comparisons.
static_assert(!std::is_convertible_v<Switch, bool> && std::is_constructible_v<bool, Switch>);

const SwitchStates kStrayState = static_cast<SwitchStates>(2);

// A second stray value with several bits set, so that clearing or setting one bit is not enough.
const SwitchStates kStrayBits = static_cast<SwitchStates>(-7);

// The stored state itself: Switch is a trivially copyable 4-byte value, so its bytes are its state.
std::int32_t storedState(const Switch& s) {
  std::int32_t state = 0;
  std::memcpy(&state, &s, sizeof state);
  return state;
}

void expectReads(const Switch& s, bool on, const std::string& label) {
  EXPECT_EQ(s.isOn(), on) << label;
  EXPECT_EQ(static_cast<bool>(s), on) << label;
}

TEST(Switch, ConstructionStoresTheStateUnchanged) {
  const Switch byDefault;
  expectReads(byDefault, false, "default");
  EXPECT_EQ(storedState(byDefault), Off);
  for (const SwitchStates state : {Off, On, kStrayState, kStrayBits}) {
    const Switch s(state);
    expectReads(s, state == On, "constructed from " + std::to_string(state));
    EXPECT_EQ(storedState(s), state) << "constructed from " << state;
  }
  const Switch fromEnumerator = On;
  expectReads(fromEnumerator, true, "copy-initialised from On");
}

struct Transition {
  SwitchStates from;
  void (Switch::*operation)() noexcept;
  const char* name;
  SwitchStates to;
};

TEST(Switch, TransitionTable) {
  const Transition table[] = {
      {Off, &Switch::flipOn, "flipOn", On},
      {Off, &Switch::flipOff, "flipOff", Off},
      {Off, &Switch::toggle, "toggle", On},
      {On, &Switch::flipOn, "flipOn", On},
      {On, &Switch::flipOff, "flipOff", Off},
      {On, &Switch::toggle, "toggle", Off},
      {kStrayState, &Switch::flipOn, "flipOn", On},
      {kStrayState, &Switch::flipOff, "flipOff", Off},
      {kStrayState, &Switch::toggle, "toggle", On},
      {kStrayBits, &Switch::flipOn, "flipOn", On},
      {kStrayBits, &Switch::flipOff, "flipOff", Off},
      {kStrayBits, &Switch::toggle, "toggle", On},
  };
  for (const Transition& t : table) {
    Switch s(t.from);
    (s.*t.operation)();
    const std::string label = std::to_string(t.from) + " " + t.name;
    expectReads(s, t.to == On, label);
    EXPECT_EQ(storedState(s), t.to) << label;
    (s.*t.operation)();  // flipOn and flipOff are idempotent; toggle undoes itself on On/Off
    const bool isToggle = std::string(t.name) == "toggle";
    const SwitchStates second = isToggle ? (t.to == On ? Off : On) : t.to;
    expectReads(s, second == On, label + " twice");
    EXPECT_EQ(storedState(s), second) << label << " twice";
  }
}

TEST(Switch, AssignmentCopiesStateAndLeavesSource) {
  for (const SwitchStates state : {Off, On, kStrayState}) {
    const Switch source(state);
    Switch copied(On);
    copied = source;
    EXPECT_EQ(copied.isOn(), source.isOn());

    Switch movedFrom(state);
    Switch moved(Off);
    moved = std::move(movedFrom);
    EXPECT_EQ(moved.isOn(), state == On);
    EXPECT_EQ(movedFrom.isOn(),
              state == On);  // NOLINT(bugprone-use-after-move): it keeps its state

    EXPECT_EQ(storedState(copied), state);
    EXPECT_EQ(storedState(moved), state);
    EXPECT_EQ(storedState(movedFrom), state);
  }
}

TEST(Switch, NoOperationAllocates) {
  const foundation_test::AllocationCount allocations;
  Switch s;
  s.flipOn();
  s.toggle();
  s.flipOff();
  Switch other(On);
  s = other;
  s = std::move(other);
  EXPECT_TRUE(s.isOn() && static_cast<bool>(s));
  EXPECT_EQ(allocations.sinceStart(), 0);
}

}  // namespace
