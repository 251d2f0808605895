#include <foundation/string_algorithm.h>

#include <cctype>
#include <cstddef>
#include <cstring>

namespace ulx::foundation::string_algorithm {
namespace {

// The whitespace predicate of the locale in force when it is constructed. glibc exposes the
// locale's classification table, so one table lookup per byte replaces one isspace() call per
// byte; elsewhere it is the plain isspace() call. Either way the byte goes in as unsigned char.
class Whitespace {
 public:
#if defined(__GLIBC__)
  Whitespace() noexcept : table_(*__ctype_b_loc()) {}
  bool operator()(char byte) const noexcept {
    return (table_[static_cast<unsigned char>(byte)] & _ISspace) != 0;
  }

 private:
  const unsigned short* table_;
#else
  bool operator()(char byte) const noexcept {
    return std::isspace(static_cast<unsigned char>(byte)) != 0;
  }
#endif
};

// Index of the first byte that is not whitespace, or s.size().
std::size_t contentBegin(const std::string& s, const Whitespace& isWhitespace) noexcept {
  const std::size_t size = s.size();
  std::size_t begin = 0;
  while (begin != size && isWhitespace(s[begin])) {
    ++begin;
  }
  return begin;
}

// One past the last byte at or after `begin` that is not whitespace, or `begin`.
std::size_t contentEnd(const std::string& s, std::size_t begin,
                       const Whitespace& isWhitespace) noexcept {
  std::size_t end = s.size();
  while (end != begin && isWhitespace(s[end - 1])) {
    --end;
  }
  return end;
}

// Keeps bytes [begin, end) of s, moved to the front of its own storage. One memmove and a new
// length: erase(0, n) would do the same through an out-of-line call into the standard library.
// When there is nothing to remove the string is not touched at all: under the old libstdc++ ABI
// a string may share its buffer with copies, and any write access would unshare it.
void keepRange(std::string& s, std::size_t begin, std::size_t end) noexcept {
  if (begin == 0 && end == s.size()) {
    return;
  }
  if (begin != 0) {
    std::memmove(s.data(), s.data() + begin, end - begin);
  }
  s.erase(end - begin);  // only shortens: sets the length and the terminating zero byte
}

}  // namespace

void ltrim(std::string& s) noexcept { keepRange(s, contentBegin(s, Whitespace()), s.size()); }

void rtrim(std::string& s) noexcept { keepRange(s, 0, contentEnd(s, 0, Whitespace())); }

void trim(std::string& s) noexcept {
  // Same result as ltrim(s) then rtrim(s), with one locale read, and only the content bytes
  // moved to the front.
  const Whitespace isWhitespace;
  const std::size_t begin = contentBegin(s, isWhitespace);
  keepRange(s, begin, contentEnd(s, begin, isWhitespace));
}

std::string trim(const std::string& s) {
  // Copied from the bytes, not with the copy constructor: a copy-on-write string (the old
  // libstdc++ ABI) would only share the buffer, and the in-place trim would then allocate inside
  // a noexcept call. This way the one allocation happens here, where std::bad_alloc may leave.
  std::string result(s.data(), s.size());
  trim(result);
  return result;
}

}  // namespace ulx::foundation::string_algorithm
