#pragma once
// The helper's large allocations in shared memory (see shared_heap.cpp).

#include <cstddef>
#include <cstdint>

// From now on large allocations are shared blocks.
void StartSharedHeap();
// The shared block `bytes` from `p` lie in: its descriptor (the helper's;
// it goes when the block is freed), where `p` lies in it and its size.
// False when they lie in no such block.
bool SharedBlockOf(const void* p, size_t bytes, int* fd, uint64_t* offset, uint64_t* blockBytes);
