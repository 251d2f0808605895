#include <foundation/string_algorithm.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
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
  bool operator()(char byte) const noexcept { return (classOf(byte) & _ISspace) != 0; }
#else
  bool operator()(char byte) const noexcept {
    return std::isspace(static_cast<unsigned char>(byte)) != 0;
  }
#endif

  // True when all eight bytes from `bytes` are whitespace: eight lookups and one branch.
  bool allEight(const char* bytes) const noexcept {
#if defined(__GLIBC__)
    const unsigned all = classOf(bytes[0]) & classOf(bytes[1]) & classOf(bytes[2]) &
                         classOf(bytes[3]) & classOf(bytes[4]) & classOf(bytes[5]) &
                         classOf(bytes[6]) & classOf(bytes[7]);
    return (all & _ISspace) != 0;
#else
    for (int i = 0; i < 8; ++i) {
      if (!(*this)(bytes[i])) {
        return false;
      }
    }
    return true;
#endif
  }

 private:
#if defined(__GLIBC__)
  [[nodiscard]] unsigned classOf(char byte) const noexcept {
    return table_[static_cast<unsigned char>(byte)];
  }

  const unsigned short* table_;
#endif
};

std::uint64_t load8(const char* bytes) noexcept {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void store8(char* bytes, std::uint64_t word) noexcept { std::memcpy(bytes, &word, sizeof word); }

// Long runs of blanks are scanned a block at a time: sixteen bytes that all equal one byte
// already known to be whitespace cost two compares, other blocks eight lookups and one branch.
// A byte loop, with a branch per byte, is what the obvious form costs.

// Index of the first byte of data[begin, size) that is not whitespace, or size (begin < size).
std::size_t skipLongRun(const char* data, std::size_t begin, std::size_t size,
                        const Whitespace& isWhitespace) noexcept {
  if (!isWhitespace(data[begin])) {
    return begin;  // the run ended at the block's edge: data[begin] must not be the repeated byte
  }
  const std::uint64_t repeated =
      std::uint64_t{0x0101010101010101U} * static_cast<unsigned char>(data[begin]);
  while (size - begin >= 16 && load8(data + begin) == repeated &&
         load8(data + begin + 8) == repeated) {
    begin += 16;
  }
  while (size - begin >= 8 && isWhitespace.allEight(data + begin)) {
    begin += 8;
  }
  while (begin != size && isWhitespace(data[begin])) {
    ++begin;
  }
  return begin;
}

// The same backwards: one past the last byte of data[begin, end) that is not whitespace, or
// begin (begin < end).
std::size_t skipLongRunBackwards(const char* data, std::size_t begin, std::size_t end,
                                 const Whitespace& isWhitespace) noexcept {
  if (!isWhitespace(data[end - 1])) {
    return end;
  }
  const std::uint64_t repeated =
      std::uint64_t{0x0101010101010101U} * static_cast<unsigned char>(data[end - 1]);
  while (end - begin >= 16 && load8(data + end - 8) == repeated &&
         load8(data + end - 16) == repeated) {
    end -= 16;
  }
  while (end - begin >= 8 && isWhitespace.allEight(data + end - 8)) {
    end -= 8;
  }
  while (end != begin && isWhitespace(data[end - 1])) {
    --end;
  }
  return end;
}

// How many bytes a short run may have before the scan switches to blocks. Most strings have a
// few blanks at each end at most, which a byte loop finds fastest.
constexpr std::size_t kShortRun = 8;

// Index of the first byte of data[0, size) that is not whitespace, or size. Each byte is tested
// once.
[[gnu::always_inline]] inline std::size_t contentBegin(const char* data, std::size_t size,
                                                       const Whitespace& isWhitespace) noexcept {
  const std::size_t shortEnd = size < kShortRun ? size : kShortRun;
  std::size_t begin = 0;
  while (begin != shortEnd && isWhitespace(data[begin])) {
    ++begin;
  }
  if (begin == kShortRun && begin != size) {
    return skipLongRun(data, begin, size, isWhitespace);
  }
  return begin;
}

// One past the last byte of data[begin, end) that is not whitespace, or begin.
[[gnu::always_inline]] inline std::size_t contentEnd(const char* data, std::size_t begin,
                                                     std::size_t end,
                                                     const Whitespace& isWhitespace) noexcept {
  const std::size_t shortBegin = end - begin < kShortRun ? begin : end - kShortRun;
  while (end != shortBegin && isWhitespace(data[end - 1])) {
    --end;
  }
  if (end == shortBegin && end != begin) {
    return skipLongRunBackwards(data, begin, end, isWhitespace);
  }
  return end;
}

// Moves `count` bytes from `from` down to `to` (to < from; the ranges may overlap). Up to 32
// bytes, which is most trimmed lines, every byte is loaded before any is stored, inline: the
// call into the C library's memmove would cost more than the move.
[[gnu::always_inline]] inline void moveDown(char* to, const char* from,
                                            std::size_t count) noexcept {
  if (count > 32) {
    std::memmove(to, from, count);
    return;
  }
  if (count >= 16) {  // the first and the last 16 bytes, overlapping in the middle
    const std::uint64_t first0 = load8(from);
    const std::uint64_t first1 = load8(from + 8);
    const std::uint64_t last0 = load8(from + count - 16);
    const std::uint64_t last1 = load8(from + count - 8);
    store8(to, first0);
    store8(to + 8, first1);
    store8(to + count - 16, last0);
    store8(to + count - 8, last1);
  } else if (count >= 8) {
    const std::uint64_t first = load8(from);
    const std::uint64_t last = load8(from + count - 8);
    store8(to, first);
    store8(to + count - 8, last);
  } else {
    for (std::size_t i = 0; i != count; ++i) {  // to < from: a forward copy is safe
      to[i] = from[i];
    }
  }
}

// Keeps bytes [begin, end) of s, moved to the front of its own storage, and sets the new length
// (erase(pos) only shortens: it writes the terminating zero byte). When there is nothing to
// remove a copy-on-write string (the old libstdc++ ABI) is not touched at all, since any write
// access would unshare a buffer it shares with copies; other strings own their storage, and
// erase(size()) leaves them as they were.
[[gnu::always_inline]] inline void keepRange(std::string& s, std::size_t begin,
                                             std::size_t end) noexcept {
#if defined(_GLIBCXX_USE_CXX11_ABI) && !_GLIBCXX_USE_CXX11_ABI
  if (begin == 0 && end == s.size()) {
    return;
  }
#endif
  if (begin != 0) {
    char* data = s.data();
    moveDown(data, data + begin, end - begin);
  }
  s.erase(end - begin);
}

// Up to this length the copying trim copies its whole argument and trims the copy.
constexpr std::size_t kCopyWhole = 256;

}  // namespace

void ltrim(std::string& s) noexcept {
  keepRange(s, contentBegin(s.c_str(), s.size(), Whitespace()), s.size());
}

void rtrim(std::string& s) noexcept {
  keepRange(s, 0, contentEnd(s.c_str(), 0, s.size(), Whitespace()));
}

void trim(std::string& s) noexcept {
  // Same result as ltrim(s) then rtrim(s), with one locale read, and only the content bytes
  // moved to the front.
  if (s.empty()) {
    return;  // nothing to classify, so no locale to read
  }
  const Whitespace isWhitespace;
  const char* data = s.c_str();  // read-only access: a shared copy-on-write buffer stays shared
  const std::size_t begin = contentBegin(data, s.size(), isWhitespace);
  keepRange(s, begin, contentEnd(data, begin, s.size(), isWhitespace));
}

std::string trim(const std::string& s) {
  // At most one allocation, made here, where std::bad_alloc may leave (a copy-on-write string's
  // copy constructor would only share the buffer): none when the surviving bytes fit in the
  // string's inline buffer, else storage sized for the whole argument, as a copy of it would
  // have. A short argument is copied whole, in one call, and trimmed in place; a long one gets
  // only its surviving bytes copied, half the traffic when its runs of blanks are long.
  if (s.empty()) {
    return {};
  }
  const Whitespace isWhitespace;
  const char* data = s.data();
  const std::size_t begin = contentBegin(data, s.size(), isWhitespace);
  const std::size_t end = contentEnd(data, begin, s.size(), isWhitespace);
  if (end - begin <= std::string().capacity()) {
    std::string content(data + begin, end - begin);
    return content;
  }
  if (s.size() <= kCopyWhole) {
    std::string copy(data, s.size());
    keepRange(copy, begin, end);
    return copy;
  }
  std::string result;
  result.reserve(s.size());
  result.append(data + begin, end - begin);
  return result;
}

}  // namespace ulx::foundation::string_algorithm
