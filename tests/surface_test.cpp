// A caller that includes the four public headers and links the library reaches every exported
// entry, and each one it reaches lives in the library itself.
#include <foundation/float_compare.h>
#include <foundation/scope_executor.h>
#include <foundation/string_algorithm.h>
#include <foundation/switch.h>

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstring>
#include <functional>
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

  // Where each entry lives.
  const std::string library =
      objectHolding(addressOf(static_cast<bool (*)(double) noexcept>(uf::isZero)));
  ASSERT_NE(library.find(kLibraryName), std::string::npos) << library;
  using InPlace = void (*)(std::string&) noexcept;
  using Copying = std::string (*)(const std::string&);
  const void* entries[] = {
      addressOf(static_cast<bool (*)(float, float) noexcept>(uf::isEqual)),
      addressOf(static_cast<bool (*)(double, double) noexcept>(uf::isEqual)),
      addressOf(static_cast<bool (*)(long double, long double) noexcept>(uf::isEqual)),
      addressOf(static_cast<bool (*)(float) noexcept>(uf::isZero)),
      addressOf(static_cast<bool (*)(long double) noexcept>(uf::isZero)),
      addressOf(static_cast<InPlace>(sa::ltrim)),
      addressOf(static_cast<InPlace>(sa::rtrim)),
      addressOf(static_cast<InPlace>(sa::trim)),
      addressOf(static_cast<Copying>(sa::trim)),
      addressOf(&uf::Switch::isOn),
      addressOf(&uf::Switch::operator bool),
      addressOf(&uf::Switch::flipOn),
      addressOf(&uf::Switch::flipOff),
      addressOf(&uf::Switch::toggle),
  };
  for (const void* entry : entries) {
    EXPECT_EQ(objectHolding(entry), library);
  }

  // Constructors, the destructor and the defaulted Switch assignments have no address a caller
  // can take through the headers, or one the caller's own inline copy would answer: look them up
  // by their linkage names in the library (its export table, on Windows).
  // The constructor's parameter is mangled as the standard library spells std::function
  // (St8functionIFvvEE in libstdc++, NSt3__18functionIFvvEEE in libc++): typeid says which.
  const std::string functionType = typeid(std::function<void()>).name();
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
  for (const std::string& name : {
           std::string("_ZN3ulx10foundation6SwitchC1ENS0_12SwitchStatesE"),
           std::string("_ZN3ulx10foundation6SwitchaSERKS1_"),
           std::string("_ZN3ulx10foundation6SwitchaSEOS1_"),
           "_ZN3ulx10foundation13ScopeExecutorC1E" + functionType,
           std::string("_ZN3ulx10foundation13ScopeExecutorC1ERKS1_"),
           std::string("_ZN3ulx10foundation13ScopeExecutorD1Ev"),
           std::string("_ZN3ulx10foundation13ScopeExecutoraSERKS1_"),
       }) {
    const void* symbol = lookUp(name);
    ASSERT_NE(symbol, nullptr) << name;
    EXPECT_EQ(objectHolding(symbol), library) << name;
  }
#if !defined(_WIN32)
  dlclose(handle);
#endif
}

}  // namespace
