# What the Linux toolchain files share, for the Debian triplet each sets first (foundation_target,
# for instance aarch64-linux-gnu) and its qemu-user emulator (foundation_qemu): Debian's cross GCC
# for that triplet, the target's libraries under /usr/<triplet>, and the tests under qemu-user
# with that directory as the target's root. Not a toolchain file itself:
# cmake/toolchains/<processor>.cmake are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${foundation_target}-gcc)
set(CMAKE_CXX_COMPILER ${foundation_target}-g++)
# The target's libraries; and whatever a project is pointed at with CMAKE_PREFIX_PATH (an install
# of foundation for this target, say): those are roots of their own, so that the ONLY modes below
# find a package there instead of looking for it under /usr/<triplet>/<that path>.
set(CMAKE_FIND_ROOT_PATH /usr/${foundation_target} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${foundation_qemu} -L /usr/${foundation_target})
