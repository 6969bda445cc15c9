# SPDX-License-Identifier: GPL-3.0-or-later
# The results are defined in the 80-bit extended format (a 64-bit significand). A compiler whose
# long double is narrower, MSVC's for one (it is the 64-bit double there), would print other
# digits, so it is refused here, before anything is built.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, "long double is not the 80-bit extended type");
int main() { return 0; }
]] LONG_DOUBLE_IS_80_BIT_EXTENDED)
if(NOT LONG_DOUBLE_IS_80_BIT_EXTENDED)
  message(FATAL_ERROR
    "The calculations need long double to be the 80-bit extended type (64-bit significand), "
    "and ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} for ${CMAKE_SYSTEM_PROCESSOR} "
    "gives a narrower one: its results would differ in the last printed digit. Build with GCC "
    "or Clang for x86 (on Windows: MinGW-w64).")
endif()
