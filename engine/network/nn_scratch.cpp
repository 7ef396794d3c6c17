#include "network/nn_scratch.h"

#include "core/buffers.h"

namespace {
void* g_scratch = nullptr;
uint64_t g_scratchSize = 0;
}  // namespace

void* MP_NN_GetScratchBuffer(uint64_t bytes) {
  if (bytes <= g_scratchSize) return g_scratch;
  MP_FreeLarge(g_scratch);
  g_scratch = MP_MallocLarge(bytes);
  g_scratchSize = g_scratch ? bytes : 0;
  return g_scratch;
}

uint64_t MP_NN_GetScratchBufferSize() { return g_scratchSize; }

void MP_NN_FreeScratchBuffer() {
  if (MP_UI_GetKeepBuffers() != 0) return;
  MP_FreeLarge(g_scratch);
  g_scratch = nullptr;
  g_scratchSize = 0;
}
