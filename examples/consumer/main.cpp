// Uses one entry of each family; exits non-zero if any answer is wrong.
#include <foundation/float_compare.h>
#include <foundation/scope_executor.h>
#include <foundation/string_algorithm.h>
#include <foundation/switch.h>

#include <cstdio>
#include <string>
#include <utility>

int main() {
  namespace uf = ulx::foundation;
  int failures = 0;
  auto check = [&failures](bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
    failures += ok ? 0 : 1;
  };

  check(uf::isZero(0.1 + 0.2 - 0.3), "isZero(0.1 + 0.2 - 0.3)");

  const std::string line = "  key = value\r\n";
  check(uf::string_algorithm::trim(std::as_const(line)) == "key = value", "trim copy");

  uf::Switch verbose;
  verbose.toggle();
  check(verbose.isOn(), "Switch toggled on");

  int released = 0;
  {
    uf::ScopeExecutor release([&released] { ++released; });
  }
  check(released == 1, "ScopeExecutor ran once");

  return failures == 0 ? 0 : 1;
}
