#pragma once
// Shared inside the post-processing sources only: the two program-wide
// result images and the state of the active run.

#include <cstdint>

#include "postprocessing/post_processing.h"

struct PPImageSlot {
  uint16_t* pixels = nullptr;  // RGB48, null when absent
  int width = -1;
  int height = -1;
};

// The normal slot, or the alternate one.
PPImageSlot& PPSlot(bool alternate);

struct CPostProcessing::RunState {
  const SPPRenderValues* values = nullptr;
  SPPRunResult result;
  bool full = false;
  uint16_t* image = nullptr;
  int width = 0;
  int height = 0;
};
