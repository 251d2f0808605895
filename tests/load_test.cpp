// Loading and unloading the library, with no entry called, must leave the process as it was.
// This binary does not link the library, so every dlclose really unloads it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizerRuntime = true;  // its allocator maps memory of its own as it goes
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitizerRuntime = true;
#else
constexpr bool kSanitizerRuntime = false;
#endif
#else
constexpr bool kSanitizerRuntime = false;
#endif

struct Mappings {
  int total = 0;
  int ofFiles = 0;  // mappings backed by a file: libraries and the like
  int ofLibrary = 0;
};

Mappings readMappings() {
  std::ifstream maps("/proc/self/maps");
  Mappings counted;
  for (std::string line; std::getline(maps, line);) {
    ++counted.total;
    if (line.find(" /") != std::string::npos) {
      ++counted.ofFiles;
    }
    if (line.find(FOUNDATION_LIBRARY_NAME) != std::string::npos) {
      ++counted.ofLibrary;
    }
  }
  return counted;
}

TEST(Load, RepeatedLoadAndUnloadLeavesNoTrace) {
  // Warm up once: the first dlopen may allocate loader bookkeeping that stays.
  void* warmup = dlopen(FOUNDATION_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(warmup, nullptr) << dlerror();
  ASSERT_EQ(dlclose(warmup), 0) << dlerror();

  const Mappings before = readMappings();
  EXPECT_EQ(before.ofLibrary, 0) << "the library stayed mapped after dlclose";
  for (int cycle = 0; cycle < 10000; ++cycle) {
    void* handle = dlopen(FOUNDATION_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << "cycle " << cycle << ": " << dlerror();
    ASSERT_EQ(dlclose(handle), 0) << "cycle " << cycle << ": " << dlerror();
  }
  const Mappings after = readMappings();
  EXPECT_EQ(after.ofFiles, before.ofFiles);
  if (!kSanitizerRuntime) {
    EXPECT_EQ(after.total, before.total);
  }
  EXPECT_EQ(after.ofLibrary, 0);

  // And it still works when loaded once more and called through dlsym.
  void* handle = dlopen(FOUNDATION_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  using IsZero = bool (*)(double) noexcept;
  auto isZero = reinterpret_cast<IsZero>(dlsym(handle, "_ZN3ulx10foundation6isZeroEd"));
  ASSERT_NE(isZero, nullptr) << dlerror();
  EXPECT_TRUE(isZero(1e-14));
  EXPECT_FALSE(isZero(1e-12));
  EXPECT_EQ(dlclose(handle), 0);
}

}  // namespace
