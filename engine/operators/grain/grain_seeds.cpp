#include <cmath>

#include "core/parameters.h"
#include "operators/grain/grain_mix.h"

namespace {

// Two 15-bit draws of the global generator as one 30-bit seed.
uint32_t DrawSeed() {
  const uint32_t hi = uint32_t(MP_GetRandom()) & 0x7FFFu;
  const uint32_t lo = uint32_t(MP_GetRandom()) & 0x7FFFu;
  return hi * 65536u + lo;
}

}  // namespace

uint32_t MP_GrainFrameSeed(int discard) {
  uint32_t state = 0x12345678u;
  MP_SetRandomSeed(int(state));
  for (int i = 0; i < discard; ++i) MP_GetRandom();
  const float frames = MP_UI_GetVideoFPS() * MP_UI_GetVideoPosInSeconds();
  // A frame number beyond the int range is no video position.
  const int64_t n = frames > 0.0f && frames < 2.0e9f ? int64_t(frames) : 0;
  for (int64_t i = 0; i < n; ++i) {
    state = DrawSeed();
    MP_SetRandomSeed(int(state));
  }
  return state;
}

void MP_GrainBandSeeds(int count, int extra, uint32_t* states) {
  for (int k = 0; k < count; ++k) {
    uint32_t state = DrawSeed();
    MP_SetRandomSeedIndexed(k, int(state));
    for (int r = 0; r < extra; ++r) {
      const uint32_t a = uint32_t(MP_GetRandomIndexed(k)) & 0x7FFFu;
      const uint32_t b = uint32_t(MP_GetRandomIndexed(k)) & 0x7FFFu;
      state = a * 65536u + b;
      MP_SetRandomSeedIndexed(k, int(state));
    }
    states[k] = state;
  }
}
