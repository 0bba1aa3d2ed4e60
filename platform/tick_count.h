#pragma once
// Millisecond tick counter with the semantics of the Windows call it stands in for.

#include <cstdint>

namespace platform {

/// Milliseconds since an arbitrary fixed start, from a monotonic clock, wrapping at 2^32.
uint32_t GetTickCount();

/// now - then in milliseconds, taken modulo 2^32 and read as signed, so an interval that
/// spans the counter's wrap stays right (valid for intervals under about 24.8 days).
int32_t TickDifference(uint32_t now, uint32_t then);

}  // namespace platform
