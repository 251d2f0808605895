# LIBRARY calls SYMBOL from another library: its dynamic symbol table names it as undefined. A build
# that asks for the portable form of some code checks this way that it got it.
#   cmake -DREADELF=readelf -DLIBRARY=libfoundation.so -DSYMBOL=isspace -P check_imports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/prologue.cmake)
foundation_require(READELF LIBRARY SYMBOL)
foundation_run(symbols "${READELF}" --dyn-syms -W "${LIBRARY}")
if(NOT symbols MATCHES " UND ${SYMBOL}(@[^\n]*)?\n")
  message(FATAL_ERROR "${LIBRARY} does not call ${SYMBOL}")
endif()
message(STATUS "${LIBRARY} calls ${SYMBOL}")
