// Pinned results of the enlargement: the checksum of a small photo-like
// picture enlarged under each form of the block matching (arrangement sets,
// deep mode, curves per block or mapped passes, patch cache on and off,
// several distance metrics, x4). The matching's speed work must not move a
// single bit; a deliberate change of the method updates the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/progress.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_pinned_render.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_colornorm.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"

namespace {

struct PinnedCase {
  const char* name;
  float zoom;
  int searchtype;
  int deep;
  int gammaalias;
  int gammaaliasps;
  int pclen;
  int multiexp;
  uint64_t checksum;
};

// Defaults: 32 curves per block, patch cache on, stored order, best mode.
constexpr PinnedCase kCases[] = {
    {"defaults", 2.0f, 0, 0, 32, 99, 0, 0, 0x63da3a0f0be68f7aull},
    {"defaults without the cache", 2.0f, 0, 0, 32, 99, -1, 0, 0x6b520af252cdd152ull},
    {"square symmetries", 2.0f, 1, 0, 32, 99, 0, 0, 0x9a722a579e470c1dull},
    {"all orders", 2.0f, 2, 0, 8, 99, 0, 0, 0x1bce9d5ea9a3cde9ull},
    {"deep mode", 2.0f, 0, 2, 32, 99, 0, 0, 0xb0831ccd7be55801ull},
    {"deep mode, square symmetries", 2.0f, 1, 2, 8, 99, -1, 0, 0x7c4bddd7c97d5d69ull},
    {"deep mode, all orders", 2.0f, 2, 2, 4, 99, 0, 0, 0xdfaf7522b73987c8ull},
    {"one plain pass", 2.0f, 0, 0, 1, 99, 0, 0, 0x32bc0e8b7dcd8ddaull},
    {"mapped passes", 2.0f, 0, 0, 8, 1, 0, 0, 0xb88224203ae09bafull},
    {"two metrics", 2.0f, 0, 0, 32, 99, 0, 1, 0x17a462d4ca610e46ull},
    {"four metrics without the cache", 2.0f, 0, 0, 8, 99, -1, 2, 0x077cd8acd53d6c43ull},
    {"x4", 4.0f, 0, 0, 32, 99, 0, 0, 0x1b4771fc09fe6319ull},
};

void PrintTo(const PinnedCase& k, std::ostream* os) { *os << k.name; }

class SRPinnedResultsTest : public srtest::PinnedRenderTest<PinnedCase> {};

}  // namespace

TEST_P(SRPinnedResultsTest, EnlargementKeepsItsChecksum) {
  const PinnedCase& k = GetParam();
  static const srtest::Picture picture = srtest::Scene(96, 64, 2);
  srtest::Picture pic = picture;
  SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, k.zoom);
  srtest::SetSearch(a, k);
  // The processor's widest vector paths; the search's AVX2 path sweeping
  // twice; SSE2 with the other paths portable; the portable paths alone.
  struct Path {
    MP_CpuLevel level;
    bool once;
    const char* name;
  };
  constexpr Path kPaths[] = {{MP_CpuLevel::Avx512, true, ""},
                             {MP_CpuLevel::Avx512, false, ", two sweeps"},
                             {MP_CpuLevel::Sse2, true, ", SSE2"},
                             {MP_CpuLevel::Portable, true, ", portable"}};
  for (const Path& path : kPaths) {
    MP_CPU_SetCap(path.level);
    MP_SR_SetMatchSweepOnce(path.once);
    ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
    uint32_t W = 0, H = 0;
    const uint16_t* r = MP_SR_GetResultImage(&W, &H);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(W, uint32_t(pic.w * k.zoom));
    ASSERT_EQ(H, uint32_t(pic.h * k.zoom));
    const uint64_t sum = srtest::Fnv1a(r, size_t(W) * H * 3);
    EXPECT_EQ(sum, k.checksum) << k.name << path.name << ": " << srtest::SumText(sum);
  }
}

INSTANTIATE_TEST_SUITE_P(Matching, SRPinnedResultsTest, ::testing::ValuesIn(kCases), srtest::CaseName<PinnedCase>);
