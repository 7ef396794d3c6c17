#pragma once
// The helper's large allocations in shared memory (see shared_heap.cpp).

#include <cstddef>
#include <cstdint>

// From now on large allocations are shared blocks.
void StartSharedHeap();
// The next large block allocated, when it holds no more than `bytes`, has
// its pages made as it is allocated (a picture's bitmap, written whole:
// made on a few threads, faster than the one decoder thread does).
void MakePagesAheadFor(uint64_t bytes);
// The shared block `bytes` from `p` lie in: its descriptor (the helper's;
// it goes when the block is freed), where `p` lies in it and its size.
// False when they lie in no such block.
bool SharedBlockOf(const void* p, size_t bytes, int* fd, uint64_t* offset, uint64_t* blockBytes);
// Unmaps a mapping of shared memory; a large one's page tables are
// cleared on a few threads at once (what an unmap of a picture's pages
// costs is mostly that, one page at a time).
void UnmapShared(void* at, size_t bytes);
