// A caller that includes the four public headers and links the library reaches every exported
// entry that foundation/entries.txt lists, and each one it reaches lives in the library itself.
#include <foundation/float_compare.h>
#include <foundation/scope_executor.h>
#include <foundation/string_algorithm.h>
#include <foundation/switch.h>

#include <gtest/gtest.h>

#include "listed_entries.h"  // kListedEntries, generated from foundation/entries.txt

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

namespace {

namespace uf = ulx::foundation;
namespace sa = ulx::foundation::string_algorithm;

#if defined(_WIN32)
// The file of the module (program or DLL) that holds `address`, or "" if none does.
std::string objectHolding(const void* address) {
  HMODULE module = nullptr;
  if (GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCSTR>(address), &module) == 0) {
    return "";
  }
  char name[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(module, name, MAX_PATH);
  return std::string(name, length);
}
const char* const kLibraryName = FOUNDATION_LIBRARY_NAME;
#else
// The file that holds `address`, or "" if none does.
std::string objectHolding(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) != 0 && info.dli_fname != nullptr ? info.dli_fname : "";
}
const char* const kLibraryName = "libfoundation.so";
#endif

template <typename Pointer>
const void* addressOf(Pointer pointer) {
  const void* address = nullptr;
  static_assert(sizeof pointer >= sizeof address);
  std::memcpy(
      &address, &pointer,
      sizeof address);  // a member pointer to a non-virtual function starts with its address
  return address;
}

TEST(Surface, EveryEntryIsCalledAndLivesInTheLibrary) {
  // Calls: one line per entry.
  EXPECT_TRUE(uf::isEqual(1.0F, 1.0F));
  EXPECT_TRUE(uf::isEqual(1.0, 1.0));
  EXPECT_TRUE(uf::isEqual(1.0L, 1.0L));
  EXPECT_TRUE(uf::isZero(0.0F));
  EXPECT_TRUE(uf::isZero(0.0));
  EXPECT_TRUE(uf::isZero(0.0L));
  std::string s = " a ";
  sa::ltrim(s);
  sa::rtrim(s);
  sa::trim(s);
  EXPECT_EQ(sa::trim(std::as_const(s)), "a");
  uf::Switch sw;
  sw.flipOn();
  sw.flipOff();
  sw.toggle();
  EXPECT_TRUE(sw.isOn());
  EXPECT_TRUE(static_cast<bool>(sw));
  int runs = 0;
  {
    uf::ScopeExecutor executor([&runs] { ++runs; });
    uf::ScopeExecutor copy(executor);
    copy = executor;
  }
  EXPECT_EQ(runs, 2);

  // Where each entry lives. Every entry of foundation/entries.txt (kListedEntries) has a row here,
  // and every row is listed there: a row by its address, as a caller takes it through the
  // headers, or by its linkage name, for the constructors, the destructor and the defaulted
  // Switch assignments, which have no address a caller can take, or one the caller's own inline
  // copy would answer.
  const std::string library =
      objectHolding(addressOf(static_cast<bool (*)(double) noexcept>(uf::isZero)));
  ASSERT_NE(library.find(kLibraryName), std::string::npos) << library;
  using InPlace = void (*)(std::string&) noexcept;
  using Copying = std::string (*)(const std::string&);
  const std::pair<std::string, const void*> byAddress[] = {
      {"ulx::foundation::isEqual(float, float)",
       addressOf(static_cast<bool (*)(float, float) noexcept>(uf::isEqual))},
      {"ulx::foundation::isEqual(double, double)",
       addressOf(static_cast<bool (*)(double, double) noexcept>(uf::isEqual))},
      {"ulx::foundation::isEqual(long double, long double)",
       addressOf(static_cast<bool (*)(long double, long double) noexcept>(uf::isEqual))},
      {"ulx::foundation::isZero(float)",
       addressOf(static_cast<bool (*)(float) noexcept>(uf::isZero))},
      {"ulx::foundation::isZero(double)",
       addressOf(static_cast<bool (*)(double) noexcept>(uf::isZero))},
      {"ulx::foundation::isZero(long double)",
       addressOf(static_cast<bool (*)(long double) noexcept>(uf::isZero))},
      {"ulx::foundation::string_algorithm::ltrim(std::string&)",
       addressOf(static_cast<InPlace>(sa::ltrim))},
      {"ulx::foundation::string_algorithm::rtrim(std::string&)",
       addressOf(static_cast<InPlace>(sa::rtrim))},
      {"ulx::foundation::string_algorithm::trim(std::string&)",
       addressOf(static_cast<InPlace>(sa::trim))},
      {"ulx::foundation::string_algorithm::trim(std::string const&)",
       addressOf(static_cast<Copying>(sa::trim))},
      {"ulx::foundation::Switch::isOn() const", addressOf(&uf::Switch::isOn)},
      {"ulx::foundation::Switch::operator bool() const", addressOf(&uf::Switch::operator bool)},
      {"ulx::foundation::Switch::flipOn()", addressOf(&uf::Switch::flipOn)},
      {"ulx::foundation::Switch::flipOff()", addressOf(&uf::Switch::flipOff)},
      {"ulx::foundation::Switch::toggle()", addressOf(&uf::Switch::toggle)},
  };
  // The constructor's parameter is mangled as the standard library spells std::function
  // (St8functionIFvvEE in libstdc++, NSt3__18functionIFvvEEE in libc++): typeid says which.
  const std::string functionType = typeid(std::function<void()>).name();
  const std::pair<std::string, std::string> byLinkageName[] = {
      {"ulx::foundation::Switch::Switch(ulx::foundation::SwitchStates)",
       "_ZN3ulx10foundation6SwitchC1ENS0_12SwitchStatesE"},
      {"ulx::foundation::Switch::operator=(ulx::foundation::Switch const&)",
       "_ZN3ulx10foundation6SwitchaSERKS1_"},
      {"ulx::foundation::Switch::operator=(ulx::foundation::Switch&&)",
       "_ZN3ulx10foundation6SwitchaSEOS1_"},
      {"ulx::foundation::ScopeExecutor::ScopeExecutor(std::function<void ()>)",
       "_ZN3ulx10foundation13ScopeExecutorC1E" + functionType},
      {"ulx::foundation::ScopeExecutor::ScopeExecutor(ulx::foundation::ScopeExecutor const&)",
       "_ZN3ulx10foundation13ScopeExecutorC1ERKS1_"},
      {"ulx::foundation::ScopeExecutor::~ScopeExecutor()",
       "_ZN3ulx10foundation13ScopeExecutorD1Ev"},
      {"ulx::foundation::ScopeExecutor::operator=(ulx::foundation::ScopeExecutor const&)",
       "_ZN3ulx10foundation13ScopeExecutoraSERKS1_"},
  };

  std::set<std::string> rows;
  for (const auto& [entry, address] : byAddress) {
    EXPECT_TRUE(rows.insert(entry).second) << "two rows for " << entry;
  }
  for (const auto& [entry, name] : byLinkageName) {
    EXPECT_TRUE(rows.insert(entry).second) << "two rows for " << entry;
  }
  const std::set<std::string> listed(std::begin(kListedEntries), std::end(kListedEntries));
  for (const std::string& entry : listed) {
    EXPECT_EQ(rows.count(entry), 1U)
        << "foundation/entries.txt lists " << entry << ", which this test does not reach";
  }
  for (const std::string& entry : rows) {
    EXPECT_EQ(listed.count(entry), 1U)
        << "this test reaches " << entry << ", which foundation/entries.txt does not list";
  }

  for (const auto& [entry, address] : byAddress) {
    EXPECT_EQ(objectHolding(address), library) << entry;
  }
#if defined(_WIN32)
  HMODULE handle = GetModuleHandleA(library.c_str());  // loaded already: this program links it
  ASSERT_NE(handle, nullptr) << "GetModuleHandle failed: " << GetLastError();
  auto lookUp = [handle](const std::string& name) {
    return reinterpret_cast<const void*>(GetProcAddress(handle, name.c_str()));
  };
#else
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto lookUp = [handle](const std::string& name) -> const void* {
    return dlsym(handle, name.c_str());
  };
#endif
  for (const auto& [entry, name] : byLinkageName) {
    const void* symbol = lookUp(name);
    ASSERT_NE(symbol, nullptr) << entry << ": no " << name;
    EXPECT_EQ(objectHolding(symbol), library) << entry;
  }
#if !defined(_WIN32)
  dlclose(handle);
#endif
}

}  // namespace
