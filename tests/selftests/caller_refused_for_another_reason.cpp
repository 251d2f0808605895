// A caller that never compiles, for a reason that has nothing to do with its ABI settings.
#error "a caller refused for another reason than the library's ABI settings"
