/// @file
/// Switch, a two-state value: on or off. See ulx::foundation::Switch.
#ifndef FOUNDATION_SWITCH_H
#define FOUNDATION_SWITCH_H

#include <foundation/export.h>

#include <cstdint>

namespace ulx::foundation {

/// The states of a Switch, stored as a 32-bit signed integer.
enum SwitchStates : std::int32_t {
  Off = 0,  ///< the switch is off; the state of a default-constructed Switch
  On = 1,   ///< the switch is on
};

/// An on/off value.
///
/// @code
/// #include <foundation/switch.h>
/// using ulx::foundation::Switch;
///
/// Switch verbose;              // starts Off
/// verbose.flipOn();
/// if (verbose.isOn()) { ... }  // or: if (verbose) { ... }
/// verbose.toggle();            // Off again
/// Switch quiet = ulx::foundation::On;
/// @endcode
///
/// Contract:
/// - Every test compares the state with On. A Switch that holds any other value, for instance one
///   constructed from static_cast<SwitchStates>(2), reads as off, and toggle() turns it On. The
///   constructor stores what it is given without checking it.
/// - A bool does not convert to a Switch: `Switch s = flag;` does not compile. Write
///   `Switch s = flag ? On : Off;`. In the other direction, `if (s)` works, but a Switch does
///   not turn into a bool or an int unasked.
/// - Switch is a 4-byte, trivially copyable value with no base and nothing virtual. Copying or
///   moving copies the state (the source keeps its own), destroying does nothing, and each
///   operation is a call into the library whose work is a single load, store or compare; none is
///   inline, and none is constexpr, so a Switch defined at namespace scope is initialised at
///   start-up, by a call into the library.
/// - On and Off are plain enumerators of ulx::foundation: a using-directive brings them into
///   scope, and they convert to int.
/// - It carries no synchronisation: a Switch shared between threads must be guarded by its
///   owner.
/// - There is no comparison between switches: compare isOn().
class FOUNDATION_EXPORT Switch {
 public:
  /// Stores `state` unchanged; with no argument the switch starts Off.
  Switch(SwitchStates state = Off) noexcept;  // NOLINT(google-explicit-constructor): Switch s = On;

  // The assignments are entries of the library and still trivial, so that Switch stays trivially
  // copyable; the library's own source emits them. They carry an export annotation of their own
  // because they are inline: -fvisibility-inlines-hidden would hide them otherwise, and a DLL's
  // class-wide export leaves inline members out (see FOUNDATION_EXPORT_INLINE).

  /// Copies the state of `other`, which keeps its own.
  Switch(const Switch& other) noexcept = default;
  /// Copies the state of `other`, which keeps its own.
  Switch(Switch&& other) noexcept = default;
  /// Copies the state of `other`, which keeps its own, and returns this switch.
  FOUNDATION_EXPORT_INLINE Switch& operator=(const Switch& other) noexcept = default;
  /// Copies the state of `other`, which keeps its own, and returns this switch.
  FOUNDATION_EXPORT_INLINE Switch& operator=(Switch&& other) noexcept = default;
  /// Does nothing.
  ~Switch() = default;

  /// The same as isOn(). Explicit, so that a Switch does not turn into a bool, or an int, unasked.
  explicit operator bool() const noexcept;

  /// True if and only if the state equals On.
  [[nodiscard]] bool isOn() const noexcept;

  /// Sets the state to On, whatever it was.
  void flipOn() noexcept;

  /// Sets the state to Off, whatever it was.
  void flipOff() noexcept;

  /// Off if the state equals On, On otherwise.
  void toggle() noexcept;

 private:
  SwitchStates state_;
};

}  // namespace ulx::foundation

#endif  // FOUNDATION_SWITCH_H
