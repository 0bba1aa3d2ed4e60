/*
 * Narrows the steady clock's milliseconds to a wrapping 32-bit counter and subtracts two readings
 * across the wrap: 5 minus 4294967290 gives 11.
 */
#include "platform/tick_count.h"

#include <chrono>

namespace platform {

uint32_t GetTickCount() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

int32_t TickDifference(uint32_t now, uint32_t then) {
  return static_cast<int32_t>(now - then);  // unsigned subtraction wraps; two's-complement read
}

}  // namespace platform
