# ppc64el, cross-compiled with Debian's powerpc64le-linux-gnu toolchain; tests run under qemu-ppc64le.
#   cmake --workflow --preset cross-ppc64el
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(foundation_target powerpc64le-linux-gnu)
set(foundation_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
