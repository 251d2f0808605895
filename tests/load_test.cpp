// Loading and unloading the library, with no entry called, must leave the process as it was.
// This binary does not link the library, so every dlclose (FreeLibrary) really unloads it.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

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

#if defined(_WIN32)
// The process's address space, region by region (VirtualQuery): a mapping is a region that is
// reserved or committed, one backed by a file is an image (a program or a DLL), and the
// library's own are the regions of its image while it is loaded.
struct Mappings {
  int total = 0;
  int ofFiles = 0;
  int ofLibrary = 0;
};

Mappings readMappings() {
  Mappings counted;
  HMODULE library = GetModuleHandleA(FOUNDATION_LIBRARY_NAME);
  MEMORY_BASIC_INFORMATION region{};
  for (const char* address = nullptr;
       VirtualQuery(address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_FREE) {
      continue;
    }
    ++counted.total;
    if (region.Type == MEM_IMAGE) {
      ++counted.ofFiles;
      if (library != nullptr && region.AllocationBase == library) {
        ++counted.ofLibrary;
      }
    }
  }
  return counted;
}

HMODULE load() { return LoadLibraryA(FOUNDATION_LIBRARY_PATH); }
bool unload(HMODULE handle) { return FreeLibrary(handle) != 0; }
void* lookUp(HMODULE handle, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(handle, name));
}
std::string lastError() { return "error " + std::to_string(GetLastError()); }
#else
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

void* load() { return dlopen(FOUNDATION_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL); }
bool unload(void* handle) { return dlclose(handle) == 0; }
void* lookUp(void* handle, const char* name) { return dlsym(handle, name); }
std::string lastError() {
  const char* error = dlerror();
  return error != nullptr ? error : "";
}
#endif

TEST(Load, RepeatedLoadAndUnloadLeavesNoTrace) {
  // Warm up once: the first dlopen may allocate loader bookkeeping that stays.
  auto warmup = load();
  ASSERT_NE(warmup, nullptr) << lastError();
  ASSERT_TRUE(unload(warmup)) << lastError();

  const Mappings before = readMappings();
  EXPECT_EQ(before.ofLibrary, 0) << "the library stayed mapped after dlclose";
  for (int cycle = 0; cycle < 10000; ++cycle) {
    auto handle = load();
    ASSERT_NE(handle, nullptr) << "cycle " << cycle << ": " << lastError();
    ASSERT_TRUE(unload(handle)) << "cycle " << cycle << ": " << lastError();
  }
  const Mappings after = readMappings();
  EXPECT_EQ(after.ofFiles, before.ofFiles);
  if (!kSanitizerRuntime) {
    EXPECT_EQ(after.total, before.total);
  }
  EXPECT_EQ(after.ofLibrary, 0);

  // And it still works when loaded once more and called through dlsym.
  auto handle = load();
  ASSERT_NE(handle, nullptr) << lastError();
  using IsZero = bool (*)(double) noexcept;
  auto isZero = reinterpret_cast<IsZero>(lookUp(handle, "_ZN3ulx10foundation6isZeroEd"));
  ASSERT_NE(isZero, nullptr) << lastError();
  EXPECT_TRUE(isZero(1e-14));
  EXPECT_FALSE(isZero(1e-12));
  EXPECT_TRUE(unload(handle));
}

}  // namespace
