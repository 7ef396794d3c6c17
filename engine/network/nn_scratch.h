#pragma once
// The network engine's grow-only scratch buffer.

#include <cstdint>

// A buffer of at least `bytes` bytes: the held one when it is large enough
// (also for 0 bytes; null when none is held), else a new one whose contents
// are undefined. Null when the allocation fails (the size is then 0).
void* MP_NN_GetScratchBuffer(uint64_t bytes);
uint64_t MP_NN_GetScratchBufferSize();
// Frees the buffer unless the engine's keep-buffers mode is on.
void MP_NN_FreeScratchBuffer();
