#pragma once
// Checked allocation of large pixel buffers. Big blocks are aligned to 2 MiB
// and ask for transparent huge pages, so the first touch of a fresh buffer
// costs a few faults instead of one per 4 KiB page. Free with MP_FreeLarge.

#include <cstddef>
#include <cstdint>
#include <limits>

// Returns null when `count * elementSize` overflows or cannot be allocated.
void* MP_AllocLarge(uint64_t count, uint64_t elementSize);
void MP_FreeLarge(void* block);

template <class T>
inline T* MP_AllocLargeArray(uint64_t count) {
  return static_cast<T*>(MP_AllocLarge(count, sizeof(T)));
}
