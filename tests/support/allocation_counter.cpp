#include "allocation_counter.h"

#include <cstdlib>
#include <new>

#if defined(_WIN32)
#include <windows.h>

#include <cstring>
#endif

namespace {

thread_local long allocationCount = 0;
thread_local long allocationsBeforeFailure = -1;  // -1: never fail

void* allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) {
    --allocationsBeforeFailure;
  }
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

#if defined(_WIN32)
// On Windows a program's replaced operator new serves only the program's own calls: a DLL's calls,
// and every allocation made inside libstdc++-6.dll (the std::string members it instantiates,
// which programs and the library call), go to libstdc++'s operator new. That one allocates with
// msvcrt's malloc, through libstdc++-6.dll's import table; pointing that entry here counts them,
// and can fail them (libstdc++'s operator new then throws std::bad_alloc).
void* (*runtimeMalloc)(std::size_t) = nullptr;

void* countedMalloc(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    return nullptr;
  }
  if (allocationsBeforeFailure > 0) {
    --allocationsBeforeFailure;
  }
  ++allocationCount;
  return runtimeMalloc(size);
}

bool routeStandardLibraryMalloc() noexcept {
  auto* base = reinterpret_cast<unsigned char*>(GetModuleHandleA("libstdc++-6.dll"));
  if (base == nullptr) {
    return false;  // linked statically: the replaced operator new sees every allocation
  }
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* module =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       module->Name != 0; ++module) {
    const auto* names =
        reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "malloc") != 0) {
        continue;
      }
      DWORD protection = 0;
      if (VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                         &protection) == 0) {
        std::abort();
      }
      runtimeMalloc = reinterpret_cast<void* (*)(std::size_t)>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(&countedMalloc);
      VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
      return true;
    }
  }
  std::abort();  // libstdc++-6.dll allocates some other way: nothing here would count it
}

void routeOnce() noexcept {
  static const bool routed = routeStandardLibraryMalloc();
  static_cast<void>(routed);
}
#else
void routeOnce() noexcept {}
#endif

}  // namespace

namespace foundation_test {

long allocationsOnThisThread() noexcept {
  routeOnce();
  return allocationCount;
}

FailingAllocations::FailingAllocations(long allowed) noexcept {
  routeOnce();
  allocationsBeforeFailure = allowed;
}
FailingAllocations::~FailingAllocations() { allocationsBeforeFailure = -1; }

}  // namespace foundation_test

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
