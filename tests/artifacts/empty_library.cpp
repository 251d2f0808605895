// The reference for the load-time checks: no data and no initialisers of its own, just the
// toolchain's. Its one function is exported, so that no optimiser (link-time ones included)
// leaves the library empty.
__attribute__((visibility("default"))) int foundationEmptyReference() { return 0; }
