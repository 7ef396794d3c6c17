// Pinned results of the enlargement's finishing passes: the checksum of a
// small photo-like picture enlarged with the sharpening, overdrive, local
// kernel, grain and masked-grain settings a user sets in the panel. Every
// case runs on the widest vector paths, on SSE2 and on the portable paths
// alone, on one, three and seven engine threads (the patch lists are built
// per thread, so each count has its own result): the passes' speed work
// (vector rows, bands) must not move a single bit, whatever the processor
// or the band layout; a deliberate change of a pass updates the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/buffers.h"
#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_pinned_render.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_grain.h"
#include "engine/superresolution/sr_grain_textures.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"

namespace {

struct FinishCase {
  const char* name;
  int w, h;
  float zoom;
  float sharpen;
  int sharpenlocal, sharpenodrv;
  float maskedgrain;
  int maskedgraintx;
  float grain;
  int grainspace;
  int subpixel;
  uint64_t checksum[3];  // on 1, 3 and 7 engine threads
};

constexpr FinishCase kCases[] = {
    {"panel first settings",
     96,
     64,
     2.0f,
     0.35f,
     0,
     1,
     0.25f,
     0,
     0.0f,
     0,
     0,
     {0x21f73047961ad877ull, 0xf3703f489bf70e1full, 0x780230ee3514278bull}},
    {"overdrive 2 with two local kernels",
     96,
     64,
     2.0f,
     0.6f,
     2,
     2,
     0.0f,
     0,
     0.0f,
     0,
     0,
     {0x2a66188b4bedf599ull, 0x7c11ff0a1b130448ull, 0x9d6883dce131e379ull}},
    {"odd width, strong overdrive",
     77,
     41,
     2.0f,
     1.0f,
     0,
     1,
     0.0f,
     0,
     0.0f,
     0,
     0,
     {0xbdce733a232669e9ull, 0x1fef0a66299f55e6ull, 0xea97ce8a05e63e54ull}},
    {"masked grain from textures",
     96,
     64,
     2.0f,
     0.35f,
     0,
     1,
     0.4f,
     1,
     0.0f,
     0,
     0,
     {0x1163342cef05c4b0ull, 0xeba23272564d7ad9ull, 0x9da394055c79b692ull}},
    {"grain in RGB",
     96,
     64,
     2.0f,
     0.0f,
     0,
     0,
     0.0f,
     0,
     0.3f,
     0,
     0,
     {0x362a46d582f1be5bull, 0x9acc42bc473cb8e3ull, 0xad9a711d82b77446ull}},
    {"grain in HSV",
     96,
     64,
     2.0f,
     0.0f,
     0,
     0,
     0.0f,
     0,
     0.3f,
     1,
     0,
     {0xcd0ce82ed7ff55f8ull, 0xd854a0a838d217fdull, 0x24dc439bec761244ull}},
    {"grain in HSL",
     96,
     64,
     2.0f,
     0.0f,
     0,
     0,
     0.0f,
     0,
     0.3f,
     2,
     0,
     {0x3598062871ca0d45ull, 0x2908dfc8134de012ull, 0x52b45e843ee2bff6ull}},
    {"x4 panel settings",
     64,
     48,
     4.0f,
     0.35f,
     1,
     1,
     0.25f,
     0,
     0.1f,
     0,
     0,
     {0x7e6c30798baa3497ull, 0x7be819216c456716ull, 0xd014e343ce02bb19ull}},
    {"super-sampled",
     64,
     48,
     2.0f,
     0.35f,
     0,
     1,
     0.25f,
     0,
     0.0f,
     0,
     1,
     {0x65bf112974ac0195ull, 0x5d2cc6216f8b0b6eull, 0x98efa44dd6b36c55ull}},
    // The ends of the panel's ranges, where clamping lives: every pass at
    // its top, and a picture a few pixels wide.
    {"every pass at its top",
     64,
     48,
     2.0f,
     1.0f,
     2,
     2,
     1.0f,
     1,
     1.0f,
     2,
     0,
     {0xb86f36110895a1b9ull, 0x08e115b4bcacd297ull, 0xdab3af0490eb33f7ull}},
    {"smallest picture",
     3,
     2,
     2.0f,
     0.35f,
     0,
     1,
     0.25f,
     0,
     0.1f,
     0,
     0,
     {0xa341bddd182e2830ull, 0xa341bddd182e2830ull, 0xa341bddd182e2830ull}},
    {"reduction",
     96,
     64,
     0.5f,
     0.5f,
     0,
     0,
     0.0f,
     0,
     0.0f,
     0,
     0,
     {0x5275b974861d88e2ull, 0x5275b974861d88e2ull, 0x5275b974861d88e2ull}},
};

constexpr int kThreads[3] = {1, 3, 7};

void PrintTo(const FinishCase& k, std::ostream* os) { *os << k.name; }

class SRFinishPinnedTest : public srtest::PinnedRenderTest<FinishCase> {
 protected:
  void SetUp() override { MP_UI_SetVideoFrameNr(3); }
  void TearDown() override {
    for (int k = 0; k < SR_GRAIN_TEXTURE_COUNT; ++k) MP_UI_ReleaseTexture(SR_GRAIN_TEXTURE_FIRST_SLOT + k);
    MP_UI_SetVideoFrameNr(0);
    srtest::PinnedRenderTest<FinishCase>::TearDown();
  }
};

}  // namespace

TEST_P(SRFinishPinnedTest, EnlargementKeepsItsChecksum) {
  const FinishCase& k = GetParam();
  if (k.maskedgraintx == 1) srtest::LoadGrainTextures(40);
  const srtest::Picture picture = srtest::Scene(k.w, k.h, 4);
  struct Path {
    MP_CpuLevel level;
    const char* name;
  };
  constexpr Path kPaths[] = {
      {MP_CpuLevel::Avx512, "widest"}, {MP_CpuLevel::Sse2, "SSE2"}, {MP_CpuLevel::Portable, "portable"}};
  for (const Path& path : kPaths)
    for (int t = 0; t < 3; ++t) {
      const int threads = kThreads[t];
      MP_CPU_SetCap(path.level);
      MP_SetEngineThreadCount(threads);
      srtest::Picture pic = picture;
      SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, k.zoom);
      a.sharpen = k.sharpen;
      a.sharpenlocal = k.sharpenlocal;
      a.sharpenodrv = k.sharpenodrv;
      a.maskedgrain = k.maskedgrain;
      a.maskedgraintx = k.maskedgraintx;
      a.grain = k.grain;
      a.grainspace = k.grainspace;
      a.subpixel = k.subpixel;
      uint64_t sum = 0;
      ASSERT_TRUE(srtest::Rendered(a, &sum));
      EXPECT_EQ(sum, k.checksum[t]) << k.name << ", " << path.name << ", " << threads
                                    << " threads: " << srtest::SumText(sum);
    }
}

INSTANTIATE_TEST_SUITE_P(Finish, SRFinishPinnedTest, ::testing::ValuesIn(kCases), srtest::CaseName<FinishCase>);
