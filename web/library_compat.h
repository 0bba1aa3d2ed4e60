#pragma once
// Included before every source of the browser build: what emscripten 3.1.6's C++ library lacks
// of C++20 and the sources use, supplied through the compiler's own built-in.

#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
