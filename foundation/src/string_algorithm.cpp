#include <foundation/string_algorithm.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(_WIN32) && !defined(FOUNDATION_TRIM_WITH_ISSPACE) && defined(__pctype_func)
// MinGW-w64's <ctype.h> for msvcrt.dll makes __pctype_func() a macro that reads the data export
// _pctype, which is the process's table: a thread with a locale of its own would be trimmed by
// the process's. The runtime's exported function, declared here as <ctype.h> declares it for the
// UCRT, returns the calling thread's.
#undef __pctype_func
extern "C" __declspec(dllimport) unsigned short* __cdecl __pctype_func();
#endif

namespace ulx::foundation::string_algorithm {
namespace {

// The whitespace predicate of the locale in force when it is constructed. Everything it answers
// comes from classOf(byte), a class word for one byte (taken as unsigned char) in which the bit
// kSpace is set when the byte is whitespace, so that the class words of several bytes can be
// AND-ed and tested once. classOf() is the one place that knows where the locale keeps its
// classification: where the C library exposes the locale's table (glibc, the Windows C runtime),
// one load per byte; elsewhere one isspace() call per byte. Another C library's table is one more
// branch of the #if below, defining kSpace, classOf() and the state classOf() reads.
class Whitespace {
 public:
  bool operator()(char byte) const noexcept { return (classOf(byte) & kSpace) != 0; }

  // True when all eight bytes from `bytes` are whitespace: eight lookups AND-ed, then one branch.
  bool allEight(const char* bytes) const noexcept {
    const Class all = classOf(bytes[0]) & classOf(bytes[1]) & classOf(bytes[2]) &
                      classOf(bytes[3]) & classOf(bytes[4]) & classOf(bytes[5]) &
                      classOf(bytes[6]) & classOf(bytes[7]);
    return (all & kSpace) != 0;
  }

  // True when the six ASCII blanks " \t\n\v\f\r" are all whitespace, as in every locale built
  // from the usual sources. Then a block made only of them is whitespace without a lookup.
  [[nodiscard]] bool coversAsciiBlanks() const noexcept {
    const Class all = classOf(' ') & classOf('\t') & classOf('\n') & classOf('\v') & classOf('\f') &
                      classOf('\r');
    return (all & kSpace) != 0;
  }

 private:
  using Class = unsigned;

// FOUNDATION_TRIM_WITH_ISSPACE (the build option of that name) takes the isspace() branch
// everywhere, so that the portable form is built and tested too.
#if defined(__GLIBC__) && !defined(FOUNDATION_TRIM_WITH_ISSPACE)
  // glibc: the locale's classification table, found once, at construction; bit _ISspace marks
  // whitespace.
  static constexpr Class kSpace = _ISspace;
  [[nodiscard]] Class classOf(char byte) const noexcept {
    return table_[static_cast<unsigned char>(byte)];
  }
  const unsigned short* table_ = *__ctype_b_loc();
#elif defined(_WIN32) && !defined(FOUNDATION_TRIM_WITH_ISSPACE)
  // The Windows C runtime (msvcrt.dll, the UCRT): the classification table of the locale in force
  // for this thread, which the runtime's __pctype_func() returns (a thread with a locale of its
  // own gets that one's), found once, at construction, with one call; bit _SPACE marks
  // whitespace. The runtime's isspace() reads the same table for every byte, in multibyte
  // locales too.
  static constexpr Class kSpace = _SPACE;
  [[nodiscard]] Class classOf(char byte) const noexcept {
    return table_[static_cast<unsigned char>(byte)];
  }
  const unsigned short* table_ = __pctype_func();
#else
  // Elsewhere: isspace() itself, its answer made into the one bit kSpace.
  static constexpr Class kSpace = 1;
  [[nodiscard]] static Class classOf(char byte) noexcept {
    return std::isspace(static_cast<unsigned char>(byte)) != 0 ? kSpace : 0;
  }
#endif
};

std::uint64_t load8(const char* bytes) noexcept {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101U;

// True when each of the eight bytes of `word` is one of the six ASCII blanks, in about ten word
// operations. Each sum adds the same constant to every byte; for a byte below 0x80 it stays below
// 0x100, so nothing carries into the next byte, and the high bit of each byte of the sum answers
// one question about that byte alone:
//   notSpace:   (byte ^ ' ') + 0x7F, high bit set when byte != ' ' (byte ^ ' ' is then 1 or more);
//   atLeastTab: byte + (0x80 - '\t'), high bit set when byte >= '\t';
//   pastReturn: byte + (0x80 - '\r' - 1), high bit set when byte > '\r'.
// atLeastTab & ~pastReturn is then '\t' <= byte <= '\r', the five control blanks, and notBlank,
// notSpace & ~that, is set for a byte that is neither ' ' nor one of those five. A byte with its
// own high bit set is no ASCII blank either, and `word | notBlank` keeps that bit, so the answer
// is false: its sums may carry into the byte above and spoil that byte's bits, but nothing can
// make the answer true again.
bool allAsciiBlanks(std::uint64_t word) noexcept {
  const std::uint64_t notSpace = (word ^ (kEveryByte * ' ')) + kEveryByte * 0x7F;
  const std::uint64_t atLeastTab = word + kEveryByte * (0x80 - '\t');
  const std::uint64_t pastReturn = word + kEveryByte * (0x80 - '\r' - 1);
  const std::uint64_t notBlank = notSpace & ~(atLeastTab & ~pastReturn);
  return ((word | notBlank) & (kEveryByte * 0x80)) == 0;
}

// Long runs of blanks are scanned a block at a time, each block tested as a whole: sixteen bytes
// that all equal one byte already known to be whitespace cost two compares; sixteen ASCII blanks,
// when the locale counts all six as whitespace, about twenty word operations; any other eight
// bytes eight lookups and one branch. A byte loop, with a branch per byte, is what the obvious
// form costs.

// True when the sixteen bytes from `bytes` are all ASCII blanks.
bool asciiBlankBlock(const char* bytes) noexcept {
  return allAsciiBlanks(load8(bytes)) && allAsciiBlanks(load8(bytes + 8));
}

// Index of the first byte of data[begin, size) that is not whitespace, or size (begin < size).
// The loops run from the cheapest block test to the most general, and each starts where the one
// before stopped: at the first block that is not all the repeated byte, then at the first that
// is not all ASCII blanks, then at the first eight bytes that are not all whitespace; the byte
// loop finds the exact end. A slower loop never hands back to a faster one, and need not: each
// takes every block the loops before it take (the seed is whitespace, and the ASCII-blank loop
// runs only when the locale counts all six), only at a higher cost. A run that has stopped
// repeating one byte, or that holds whitespace other than the ASCII blanks, mostly stays that
// way, and retrying a cheaper test there would add a failed test per block. Each loop steps over
// whitespace only, so where one stops changes the speed, never the result.
std::size_t skipLongRun(const char* data, std::size_t begin, std::size_t size,
                        Whitespace isWhitespace) noexcept {
  // The first loop compares whole blocks with the seed byte data[begin] and classifies none of
  // them, so the seed itself must be whitespace. The caller has classified the bytes before it,
  // not this one: if it is content, the run ended just there.
  if (!isWhitespace(data[begin])) {
    return begin;
  }
  const std::uint64_t repeated = kEveryByte * static_cast<unsigned char>(data[begin]);
  while (size - begin >= 16 && load8(data + begin) == repeated &&
         load8(data + begin + 8) == repeated) {
    begin += 16;
  }
  if (isWhitespace.coversAsciiBlanks()) {
    while (size - begin >= 16 && asciiBlankBlock(data + begin)) {
      begin += 16;
    }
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
// begin (begin < end). The seed is data[end - 1], and it is checked for the same reason.
std::size_t skipLongRunBackwards(const char* data, std::size_t begin, std::size_t end,
                                 Whitespace isWhitespace) noexcept {
  if (!isWhitespace(data[end - 1])) {
    return end;
  }
  const std::uint64_t repeated = kEveryByte * static_cast<unsigned char>(data[end - 1]);
  while (end - begin >= 16 && load8(data + end - 8) == repeated &&
         load8(data + end - 16) == repeated) {
    end -= 16;
  }
  if (isWhitespace.coversAsciiBlanks()) {
    while (end - begin >= 16 && asciiBlankBlock(data + end - 16)) {
      end -= 16;
    }
  }
  while (end - begin >= 8 && isWhitespace.allEight(data + end - 8)) {
    end -= 8;
  }
  while (end != begin && isWhitespace(data[end - 1])) {
    --end;
  }
  return end;
}

// For the compiler's layout of the code: true for a condition that almost never holds.
[[gnu::always_inline]] inline bool rarely(bool condition) noexcept {
  return __builtin_expect(static_cast<long>(condition), 0L) != 0;
}

// How many bytes a run may have before the scan switches to blocks. Most strings have a few
// blanks at each end at most, which single lookups find fastest.
constexpr std::size_t kShortRun = 8;

// Index of the first byte of data[0, size) that is not whitespace, or size; data[size] is the
// string's terminating zero byte. Each byte is tested once.
[[gnu::always_inline]] inline std::size_t contentBegin(const char* data, std::size_t size,
                                                       Whitespace isWhitespace) noexcept {
  // A locale that makes the terminator whitespace (none does that ships) gets bounded scans only.
  if (rarely(isWhitespace('\0'))) {
    return size == 0 ? 0 : skipLongRun(data, 0, size, isWhitespace);
  }
  for (std::size_t begin = 0; begin != kShortRun; ++begin) {
    if (!isWhitespace(data[begin])) {
      return begin;  // the terminator stops a short string here at the latest
    }
  }
  return size == kShortRun ? size : skipLongRun(data, kShortRun, size, isWhitespace);
}

// One past the last byte of data[begin, end) that is not whitespace, where data[begin] is not
// whitespace (begin < end): that byte stops the scan, so the short run needs no bound check.
[[gnu::always_inline]] inline std::size_t contentEnd(const char* data, std::size_t begin,
                                                     std::size_t end,
                                                     Whitespace isWhitespace) noexcept {
  for (std::size_t step = 0; step != kShortRun; ++step) {
    if (!isWhitespace(data[end - 1])) {
      return end;
    }
    --end;
  }
  return skipLongRunBackwards(data, begin, end, isWhitespace);
}

// Sixteen bytes, held in registers while a move is under way.
struct Chunk {
  std::uint64_t low;
  std::uint64_t high;
};

Chunk loadChunk(const char* bytes) noexcept {
  Chunk chunk{};
  std::memcpy(&chunk, bytes, sizeof chunk);
  return chunk;
}

void storeChunk(char* bytes, const Chunk& chunk) noexcept {
  std::memcpy(bytes, &chunk, sizeof chunk);
}

// The moves below take count bytes from `from` down to `to`, within the bounds each names: the
// first and the last bytes of the range, overlapping in the middle, all loaded before any is
// stored, so that the ranges may overlap. Each chunk is a named local rather than an element of
// an array, so that all of them stay in registers between the loads and the stores: chunks held
// in an array have been compiled to go through the stack (docs/performance.md).

// 16 <= count <= 32.
[[gnu::always_inline]] inline void moveUpTo32(char* to, const char* from,
                                              std::size_t count) noexcept {
  const Chunk first = loadChunk(from);
  const Chunk last = loadChunk(from + count - 16);
  storeChunk(to, first);
  storeChunk(to + count - 16, last);
}

// 32 <= count <= 64.
[[gnu::always_inline]] inline void moveUpTo64(char* to, const char* from,
                                              std::size_t count) noexcept {
  const Chunk first0 = loadChunk(from);
  const Chunk first1 = loadChunk(from + 16);
  const Chunk last0 = loadChunk(from + count - 32);
  const Chunk last1 = loadChunk(from + count - 16);
  storeChunk(to, first0);
  storeChunk(to + 16, first1);
  storeChunk(to + count - 32, last0);
  storeChunk(to + count - 16, last1);
}

// 64 <= count <= 128.
[[gnu::always_inline]] inline void moveUpTo128(char* to, const char* from,
                                               std::size_t count) noexcept {
  const Chunk first0 = loadChunk(from);
  const Chunk first1 = loadChunk(from + 16);
  const Chunk first2 = loadChunk(from + 32);
  const Chunk first3 = loadChunk(from + 48);
  const Chunk last0 = loadChunk(from + count - 64);
  const Chunk last1 = loadChunk(from + count - 48);
  const Chunk last2 = loadChunk(from + count - 32);
  const Chunk last3 = loadChunk(from + count - 16);
  storeChunk(to, first0);
  storeChunk(to + 16, first1);
  storeChunk(to + 32, first2);
  storeChunk(to + 48, first3);
  storeChunk(to + count - 64, last0);
  storeChunk(to + count - 48, last1);
  storeChunk(to + count - 32, last2);
  storeChunk(to + count - 16, last3);
}

// Moves `count` bytes from `from` down to `to` (to < from; the ranges may overlap). Up to 128
// bytes, which is most trimmed lines, the move is done inline in at most sixteen loads and
// stores: the call into the C library's memmove would cost more than the move.
[[gnu::always_inline]] inline void moveDown(char* to, const char* from,
                                            std::size_t count) noexcept {
  if (count > 128) {
    std::memmove(to, from, count);
  } else if (count > 64) {
    moveUpTo128(to, from, count);
  } else if (count > 32) {
    moveUpTo64(to, from, count);
  } else if (count >= 16) {
    moveUpTo32(to, from, count);
  } else if (count >= 8) {  // the first and the last 8 bytes
    const std::uint64_t first = load8(from);
    const std::uint64_t last = load8(from + count - 8);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + count - 8, &last, sizeof last);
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

// Bytes [begin, end) of data[0, size), the content between the two runs of whitespace; {0, 0}
// when there is none.
struct Content {
  std::size_t begin;
  std::size_t end;
};

[[gnu::always_inline]] inline Content findContent(const char* data, std::size_t size,
                                                  Whitespace isWhitespace) noexcept {
  const std::size_t begin = contentBegin(data, size, isWhitespace);
  if (begin == size) {
    return {0, 0};
  }
  return {begin, contentEnd(data, begin, size, isWhitespace)};
}

// The most bytes a std::string holds in its inline buffer, without allocating: the capacity of an
// empty string (0 under the old copy-on-write libstdc++ ABI, which has no inline buffer). A
// function, not a constant: std::string's constructor and capacity() are constexpr only from
// C++20 on, and a namespace-scope string would be a static initialiser.
std::size_t inlineCapacity() noexcept { return std::string().capacity(); }

// Up to this length the copying trim copies its whole argument and trims the copy.
constexpr std::size_t kCopyWhole = 256;

}  // namespace

void ltrim(std::string& s) noexcept {
  if (s.empty()) {
    return;  // nothing to classify, so no locale to read
  }
  keepRange(s, contentBegin(s.c_str(), s.size(), Whitespace()), s.size());
}

void rtrim(std::string& s) noexcept {
  if (s.empty()) {
    return;
  }
  // The backward scan stops at the first content byte, which the forward scan finds.
  keepRange(s, 0, findContent(s.c_str(), s.size(), Whitespace()).end);
}

void trim(std::string& s) noexcept {
  // Same result as ltrim(s) then rtrim(s), with one locale read, and only the content bytes
  // moved to the front.
  if (s.empty()) {
    return;
  }
  const Whitespace isWhitespace;
  const char* data = s.c_str();  // read-only access: a shared copy-on-write buffer stays shared
  // findContent() spelled out: written through it, this hottest path has compiled to code that
  // holds more registers and runs more instructions a call (docs/performance.md).
  const std::size_t begin = contentBegin(data, s.size(), isWhitespace);
  if (begin == s.size()) {
    s.clear();
    return;
  }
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
  const char* data = s.c_str();
  const auto [begin, end] = findContent(data, s.size(), Whitespace());
  if (end - begin <= inlineCapacity()) {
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
