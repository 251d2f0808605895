// A caller that compiles whatever its flags: what a header without the ABI guard would let
// through.
int selftestCaller() { return 0; }
