// A library whose entries call each other through the dynamic linker: built with semantic
// interposition, so another module could replace the callee, and every call takes a PLT (or an
// import table) hop.
namespace ulx::foundation {
__attribute__((noinline)) int selftestCallee(int x) { return x + 1; }
int selftestCaller(int x) { return selftestCallee(x) * 2; }
}  // namespace ulx::foundation
