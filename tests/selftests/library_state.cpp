// A library with state of its own: a writable global that every call changes.
int selftestCalls = 0;

int selftestCount() { return ++selftestCalls; }
