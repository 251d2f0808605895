#include <foundation/switch.h>

#include <gtest/gtest.h>

#include <cstdint>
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

void expectReads(const Switch& s, bool on, const char* label) {
  EXPECT_EQ(s.isOn(), on) << label;
  EXPECT_EQ(static_cast<bool>(s), on) << label;
}

TEST(Switch, ConstructionStoresTheState) {
  expectReads(Switch(), false, "default");
  expectReads(Switch(Off), false, "Off");
  expectReads(Switch(On), true, "On");
  expectReads(Switch(kStrayState), false, "stray 2");
  const Switch fromEnumerator = On;
  expectReads(fromEnumerator, true, "copy-initialised from On");
}

struct Transition {
  SwitchStates from;
  void (Switch::*operation)() noexcept;
  const char* name;
  bool on;
};

TEST(Switch, TransitionTable) {
  const Transition table[] = {
      {Off, &Switch::flipOn, "flipOn", true},
      {Off, &Switch::flipOff, "flipOff", false},
      {Off, &Switch::toggle, "toggle", true},
      {On, &Switch::flipOn, "flipOn", true},
      {On, &Switch::flipOff, "flipOff", false},
      {On, &Switch::toggle, "toggle", false},
      {kStrayState, &Switch::flipOn, "flipOn", true},
      {kStrayState, &Switch::flipOff, "flipOff", false},
      {kStrayState, &Switch::toggle, "toggle", true},
  };
  for (const Transition& t : table) {
    Switch s(t.from);
    (s.*t.operation)();
    const std::string label = std::to_string(t.from) + " " + t.name;
    expectReads(s, t.on, label.c_str());
    (s.*t.operation)();  // flipOn and flipOff are idempotent; toggle undoes itself on On/Off
    const bool secondOn = std::string(t.name) == "toggle" ? !t.on : t.on;
    expectReads(s, secondOn, (label + " twice").c_str());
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

    // The raw state travels with the copy: a copied stray value still toggles to On.
    Switch stray(kStrayState);
    Switch target(On);
    target = stray;
    target.toggle();
    EXPECT_TRUE(target.isOn());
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
