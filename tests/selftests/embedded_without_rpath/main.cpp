int selftestAnswer();

int main() { return selftestAnswer(); }
