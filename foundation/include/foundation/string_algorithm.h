/// @file
/// Removal of leading and trailing whitespace bytes from a std::string, in place or by copy:
/// ltrim(), rtrim() and trim(). See ulx::foundation::string_algorithm.
#ifndef FOUNDATION_STRING_ALGORITHM_H
#define FOUNDATION_STRING_ALGORITHM_H

#include <foundation/export.h>

#include <string>

/// Removal of leading and trailing whitespace bytes from a std::string, in place or by copy.
///
/// @code
/// #include <foundation/string_algorithm.h>
/// #include <utility>  // std::as_const
/// namespace sa = ulx::foundation::string_algorithm;
///
/// std::string line = "  key = value \r\n";
/// std::string copy = sa::trim(std::as_const(line));  // copy == "key = value"; line unchanged
/// sa::trim(line);                                    // line == "key = value"
/// @endcode
///
/// Contract:
/// - Which form you get: trim(line) on a non-const string picks the in-place form, which changes
///   line and returns nothing. Only a const argument (std::as_const, a const reference, a literal
///   or a temporary) picks the copying form. So `auto t = sa::trim(line);` does not compile (it
///   returns void); write `std::string t = sa::trim(std::as_const(line));` for a copy.
///   `sa::trim(std::move(line))` picks the copying form too: it returns a trimmed copy and leaves
///   line as it was.
/// - The argument is a std::string. A std::string_view does not convert: write
///   `sa::trim(std::string(view))`. A literal works and gives a trimmed copy.
/// - Only trim() has a copying form. ltrim() and rtrim() change their argument, so on a const
///   string they do not compile; copy first: `std::string copy = line; sa::ltrim(copy);`.
/// - What is whitespace: a byte is whitespace when isspace() of its value as unsigned char (0 to
///   255) is non-zero under the character-classification locale in force at the time of the call
///   (setlocale(LC_CTYPE, ...), or the thread's uselocale()). The library reads it at every call,
///   never caches it and never changes it; the C++ std::locale::global setting plays no part.
///   On Windows it is the C runtime's locale as setlocale() sets it; MinGW-w64's msvcrt.dll
///   refuses a locale of the thread's own (_configthreadlocale).
/// - In the "C" locale the whitespace bytes are exactly the six `" \t\n\v\f\r"`. The zero byte and
///   bytes 0x80 to 0xFF (a UTF-8 no-break space, 0xC2 0xA0, among them) are content there.
/// - Only the two ends are touched: whitespace and zero bytes between the first and the last
///   content byte stay.
/// - The in-place forms work inside the string's own storage: no allocation, no change of
///   capacity, linear time, and they never throw.
/// - Strings are the caller's: a string trimmed in place must not be used by another thread
///   during the call.
/// - Under the old libstdc++ string ABI (-D_GLIBCXX_USE_CXX11_ABI=0) a std::string is
///   copy-on-write and may share its buffer with copies of it. An in-place trim that removes
///   nothing does not touch the string, so it stays shared. One that removes bytes writes to the
///   string, which first unshares it, and that allocates: if the allocation fails inside these
///   noexcept functions, std::terminate is called. A string that owns its buffer (any string
///   under the C++11 ABI, or one not copied since it was last written) never allocates here.
namespace ulx::foundation::string_algorithm {

/// Removes the leading run of whitespace bytes from s; the rest moves to the front of s's storage.
///
/// @code
/// std::string line = "\t  indented text  \n";
/// sa::ltrim(line);  // line == "indented text  \n"
/// @endcode
FOUNDATION_EXPORT void ltrim(std::string& s) noexcept;

/// Removes the trailing run of whitespace bytes from s.
///
/// @code
/// std::string line = "  value\r\n";
/// sa::rtrim(line);  // line == "  value"
/// @endcode
FOUNDATION_EXPORT void rtrim(std::string& s) noexcept;

/// ltrim(s), then rtrim(s).
///
/// @code
/// std::string line = "  key = value\r\n";
/// sa::trim(line);  // line == "key = value"
/// @endcode
FOUNDATION_EXPORT void trim(std::string& s) noexcept;

/// Returns a copy of the whole of s with both runs removed; s is not changed. It allocates at most
/// once: nothing when the result fits in the string's inline buffer, else storage sized for the
/// whole of s, as a copy of s would have, so that the result's capacity() may be well above its
/// size() (call shrink_to_fit() where that matters). If the allocation fails, std::bad_alloc
/// reaches the caller and nothing else has happened.
///
/// @code
/// const std::string line = "  key = value\r\n";
/// std::string key = sa::trim(line);  // key == "key = value"; line unchanged
/// @endcode
[[nodiscard]] FOUNDATION_EXPORT std::string trim(const std::string& s);

}  // namespace ulx::foundation::string_algorithm

#endif  // FOUNDATION_STRING_ALGORITHM_H
