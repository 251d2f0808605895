int selftestAnswer() { return 0; }
