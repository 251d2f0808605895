// Each library entry beside what a caller would write by hand, on the same inputs, in one run.
// Benchmarks are named ENTRY/IMPLEMENTATION/INPUT; bench/compare.py divides the library's time by
// each peer's for the same ENTRY and INPUT.
#include <foundation/float_compare.h>
#include <foundation/scope_executor.h>
#include <foundation/string_algorithm.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if FOUNDATION_BENCH_BOOST
#include <boost/algorithm/string/trim.hpp>
#endif
#if FOUNDATION_BENCH_ABSEIL
#include <absl/strings/ascii.h>
#endif

// bench/call_floor.cpp, in a shared library of its own.
void readLocaleOnly(std::string& s) noexcept;

namespace {

namespace uf = ulx::foundation;
namespace sa = ulx::foundation::string_algorithm;

// ---- comparison -------------------------------------------------------------------------------

constexpr float kTolerance = 1e-13F;

template <typename Real>
[[gnu::noinline]] bool localIsEqual(Real a, Real b) {
  return std::fabs(a - b) < static_cast<Real>(kTolerance);
}

template <typename Real>
[[gnu::noinline]] bool localIsZero(Real x) {
  return localIsEqual(x + Real(1), Real(1));
}

template <typename Real>
std::vector<Real> comparisonInputs() {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> spread(-2e-13, 2e-13);
  std::vector<Real> values(1024);
  for (Real& value : values) {
    value = static_cast<Real>(spread(random));
  }
  return values;
}

// Runs `test` over 1024 prepared values per iteration; reports the time of one call.
template <typename Real, typename Test>
void compareLoop(benchmark::State& state, Test test) {
  const std::vector<Real> values = comparisonInputs<Real>();
  for (auto _ : state) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
      count += test(values[i], values[i + 1]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(values.size() - 1));
}

template <typename Real>
void registerComparisons(const char* type) {
  using std::string;
  auto add = [type](const string& entry, const string& implementation, auto test) {
    benchmark::RegisterBenchmark(
        (entry + "/" + implementation + "/" + type).c_str(),
        [test](benchmark::State& state) { compareLoop<Real>(state, test); });
  };
  add("isEqual", "library", [](Real a, Real b) { return uf::isEqual(a, b); });
  add("isEqual", "local_function", [](Real a, Real b) { return localIsEqual(a, b); });
  add("isEqual", "inline_expression",
      [](Real a, Real b) { return std::fabs(a - b) < static_cast<Real>(kTolerance); });
  add("isZero", "library", [](Real a, Real) { return uf::isZero(a); });
  add("isZero", "local_function", [](Real a, Real) { return localIsZero(a); });
  add("isZero", "inline_expression", [](Real a, Real) {
    return std::fabs((a + Real(1)) - Real(1)) < static_cast<Real>(kTolerance);
  });
}

// ---- trimming -----------------------------------------------------------------------------------

// What callers write by hand: std::find_if with std::isspace, then erase.
void idiomTrim(std::string& s) {
  auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
}

// The other common idiom: a fixed set of ASCII blanks, which ignores the locale.
void findFirstNotOfTrim(std::string& s) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t end = s.find_last_not_of(kBlanks.data(), std::string::npos, kBlanks.size());
  if (end == std::string::npos) {
    s.clear();
    return;
  }
  s.erase(end + 1);
  s.erase(0, s.find_first_not_of(kBlanks.data(), 0, kBlanks.size()));
}

// The locale-true limit: the C library's classification table read directly, inline.
void tableLoopTrim(std::string& s) {
#if defined(__GLIBC__)
  const unsigned short* table = *__ctype_b_loc();
  auto blank = [table](char c) { return (table[static_cast<unsigned char>(c)] & _ISspace) != 0; };
#else
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
#endif
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin != end && blank(s[begin])) {
    ++begin;
  }
  while (end != begin && blank(s[end - 1])) {
    --end;
  }
  s.erase(end);
  s.erase(0, begin);
}

struct TrimInput {
  std::string name;
  std::vector<std::string> strings;
  std::size_t bytes = 0;
};

// Config-file lines: 10 to 80 bytes of content with 0 to 6 blanks at each end.
TrimInput configLines() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> contentLength(10, 80);
  std::uniform_int_distribution<int> blankCount(0, 6);
  std::uniform_int_distribution<int> letter('a', 'z');
  const char blanks[] = {' ', ' ', ' ', '\t', '\r', '\n'};
  std::uniform_int_distribution<int> blankIndex(0, 5);
  TrimInput input{"config_lines", {}, 0};
  for (int i = 0; i < 512; ++i) {
    std::string line;
    for (int b = blankCount(random); b > 0; --b) line += blanks[blankIndex(random)];
    const int length = contentLength(random);
    for (int c = 0; c < length; ++c) line += (c % 7 == 3) ? ' ' : static_cast<char>(letter(random));
    for (int b = blankCount(random); b > 0; --b) line += blanks[blankIndex(random)];
    input.bytes += line.size();
    input.strings.push_back(std::move(line));
  }
  return input;
}

TrimInput single(std::string name, std::string s) {
  const std::size_t bytes = s.size();
  return TrimInput{std::move(name), {std::move(s)}, bytes};
}

// A quarter blanks, half content, a quarter blanks: long runs at both ends.
TrimInput longRuns(std::size_t size) {
  const std::size_t quarter = size / 4;
  std::string content(size - 2 * quarter, 'x');
  for (std::size_t i = 5; i < content.size(); i += 9) content[i] = ' ';
  return single("blank_runs_" + std::to_string(size / 1024) + "KiB",
                std::string(quarter, ' ') + content + std::string(quarter, '\t'));
}

// The same shape with runs that mix the blanks (" \t\r\n" repeated), so that no block of a
// run repeats a single byte.
TrimInput mixedRuns(std::size_t size) {
  const std::size_t quarter = size / 4;
  std::string run;
  while (run.size() < quarter) run += " \t\r\n";
  run.resize(quarter);
  std::string content(size - 2 * quarter, 'x');
  for (std::size_t i = 5; i < content.size(); i += 9) content[i] = ' ';
  return single("mixed_blank_runs_" + std::to_string(size / 1024) + "KiB", run + content + run);
}

std::vector<TrimInput> trimInputs() {
  std::vector<TrimInput> inputs;
  inputs.push_back(configLines());
  inputs.push_back(single("empty", ""));
  inputs.push_back(single("all_blank_64", std::string(64, ' ')));
  for (std::size_t size : {std::size_t{4} << 10, std::size_t{16} << 10, std::size_t{64} << 10,
                           std::size_t{256} << 10, std::size_t{1} << 20}) {
    inputs.push_back(longRuns(size));
  }
  inputs.push_back(mixedRuns(std::size_t{64} << 10));
  return inputs;
}

// In place: each input is copied into a buffer that keeps its capacity, then trimmed. The copy
// is the same for every implementation, as it is for a caller trimming lines it reads.
//
// A copy to an address a few bytes past the source's, modulo the 4 KiB page, can be many times
// slower than any other (4K aliasing: on this kind of processor a 64 KiB memcpy took 25 us so,
// against 1.4 us otherwise), and where the allocator puts the buffer changes from one benchmark
// to the next. So the buffer of a one-string input is taken at least 256 bytes from that.
std::string bufferFor(const TrimInput& input) {
  std::size_t longest = 0;
  for (const std::string& s : input.strings) longest = std::max(longest, s.size());
  std::vector<std::string> refused;  // kept until the choice is made, so that malloc moves on
  std::string buffer;
  buffer.reserve(longest);
  auto aliased = [&input](const std::string& candidate) {
    const auto distance = reinterpret_cast<std::uintptr_t>(candidate.data()) -
                          reinterpret_cast<std::uintptr_t>(input.strings.front().data());
    return input.strings.size() == 1 && (distance & 4095U) < 256;
  };
  while (aliased(buffer) && refused.size() < 64) {
    refused.push_back(std::move(buffer));
    buffer = std::string();
    buffer.reserve(longest + 64 * refused.size());
  }
  return buffer;
}

template <typename Trim>
void inPlaceLoop(benchmark::State& state, const TrimInput& input, Trim trim) {
  std::string buffer = bufferFor(input);
  for (auto _ : state) {
    for (const std::string& s : input.strings) {
      buffer.assign(s);
      trim(buffer);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.bytes));
}

template <typename Trim>
void copyLoop(benchmark::State& state, const TrimInput& input, Trim trim) {
  for (auto _ : state) {
    for (const std::string& s : input.strings) {
      std::string result = trim(s);
      benchmark::DoNotOptimize(result.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.bytes));
}

void registerConstructionFloor(const TrimInput& input) {
  std::vector<std::pair<std::size_t, std::size_t>> bounds;
  for (const std::string& s : input.strings) {
    std::string trimmed = s;
    tableLoopTrim(trimmed);
    const std::size_t begin = trimmed.empty() ? 0 : s.find(trimmed);
    bounds.emplace_back(begin, trimmed.size());
  }
  benchmark::RegisterBenchmark(
      ("trim_copy/floor_construction/" + input.name).c_str(),
      [&input, bounds](benchmark::State& state) {
        for (auto _ : state) {
          for (std::size_t i = 0; i != input.strings.size(); ++i) {
            std::string result(input.strings[i].data() + bounds[i].first, bounds[i].second);
            benchmark::DoNotOptimize(result.data());
          }
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                                static_cast<std::int64_t>(input.bytes));
      });
}

void registerTrims(const std::vector<TrimInput>& inputs) {
  for (const TrimInput& input : inputs) {
    auto inPlace = [&input](const std::string& implementation, auto trim) {
      benchmark::RegisterBenchmark(
          ("trim/" + implementation + "/" + input.name).c_str(),
          [&input, trim](benchmark::State& state) { inPlaceLoop(state, input, trim); });
    };
    inPlace("library", [](std::string& s) { sa::trim(s); });
    inPlace("find_if_isspace", idiomTrim);
    inPlace("find_first_not_of", findFirstNotOfTrim);
    inPlace("table_loop", tableLoopTrim);
#if FOUNDATION_BENCH_BOOST
    inPlace("boost_trim", [](std::string& s) { boost::algorithm::trim(s); });
#endif
#if FOUNDATION_BENCH_ABSEIL
    inPlace("absl_strip", [](std::string& s) { absl::StripAsciiWhitespace(&s); });
#endif
    // Not peers: the floors. The copy into the buffer, which every in-place row includes; and
    // that copy plus what the library pays before it looks at a byte.
    inPlace("floor_buffer_copy", [](std::string&) {});
    inPlace("floor_call_and_locale_read", readLocaleOnly);

    auto copying = [&input](const std::string& implementation, auto trim) {
      benchmark::RegisterBenchmark(
          ("trim_copy/" + implementation + "/" + input.name).c_str(),
          [&input, trim](benchmark::State& state) { copyLoop(state, input, trim); });
    };
    copying("library", [](const std::string& s) { return sa::trim(s); });
    copying("copy_then_find_if_isspace", [](const std::string& s) {
      std::string copy = s;
      idiomTrim(copy);
      return copy;
    });
    copying("copy_then_table_loop", [](const std::string& s) {
      std::string copy = s;
      tableLoopTrim(copy);
      return copy;
    });
#if FOUNDATION_BENCH_BOOST
    copying("boost_trim_copy", [](const std::string& s) { return boost::algorithm::trim_copy(s); });
#endif
#if FOUNDATION_BENCH_ABSEIL
    copying("absl_strip_to_string",
            [](const std::string& s) { return std::string(absl::StripAsciiWhitespace(s)); });
#endif
    // Not a peer: the floor of any copy, the construction of the result from bounds found before
    // the timing starts, inline, with no scan and no call.
    registerConstructionFloor(input);
  }
}

// ---- scope executor
// -------------------------------------------------------------------------------

template <typename Action>
struct TemplateGuard {
  Action action;
  ~TemplateGuard() { action(); }
};

template <typename Body>
void scopeLoop(benchmark::State& state, Body body) {
  int counter = 0;
  for (auto _ : state) {
    body(counter);
    benchmark::DoNotOptimize(counter);
  }
  benchmark::DoNotOptimize(counter);
}

void registerScopeExecutor() {
  benchmark::RegisterBenchmark("ScopeExecutor/library/small_capture", [](benchmark::State& state) {
    scopeLoop(state, [](int& counter) { uf::ScopeExecutor executor([&counter] { ++counter; }); });
  });
  benchmark::RegisterBenchmark("ScopeExecutor/bare_std_function/small_capture",
                               [](benchmark::State& state) {
                                 scopeLoop(state, [](int& counter) {
                                   std::function<void()> action([&counter] { ++counter; });
                                   benchmark::DoNotOptimize(&action);
                                   action();
                                 });
                               });
  benchmark::RegisterBenchmark("ScopeExecutor/template_guard/small_capture",
                               [](benchmark::State& state) {
                                 scopeLoop(state, [](int& counter) {
                                   auto increment = [&counter] { ++counter; };
                                   TemplateGuard<decltype(increment)> guard{increment};
                                   benchmark::DoNotOptimize(&guard);
                                 });
                               });
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "C");
  registerComparisons<float>("float");
  registerComparisons<double>("double");
  registerComparisons<long double>("long_double");
  static const std::vector<TrimInput> inputs = trimInputs();
  registerTrims(inputs);
  registerScopeExecutor();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
