int foundationEmptyReference() { return 0; }
