// Pinned results of the enlargement's other search modes: deep mode and the
// 6- and 24-arrangement searches, best and deep, with curves per block and
// with mapped passes, with and without the patch cache, with one and two
// distance metrics. The checksums were taken with the search class by class;
// the search over runs of classes must give every bit of them, on every
// vector path and with the search by class switched back on.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_pinned_render.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"

namespace {

struct ModeCase {
  const char* name;
  int searchtype;
  int deep;          // SRpds: 0 best mode
  int gammaalias;    // curves
  int gammaaliasps;  // 1: mapped passes (the single-curve tasks), 99: curves per block
  int pclen;         // -1: no patch cache
  int multiexp;
  uint64_t checksum;
};

constexpr ModeCase kCases[] = {
    {"deep 2", 0, 2, 8, 99, -1, 0, 0xfc71845e10c8c2a6ull},
    {"deep 4, mapped passes", 0, 4, 8, 1, 0, 0, 0xe7b589ef34722a24ull},
    {"deep 99, cache", 0, 99, 4, 99, 0, 0, 0x9cdd32e68d80141bull},
    {"deep 8, two metrics", 0, 8, 4, 99, -1, 1, 0xc0cde993a505cf61ull},
    {"symmetries", 1, 0, 8, 99, -1, 0, 0x9eb335f8ee7427c0ull},
    {"symmetries, mapped passes", 1, 0, 4, 1, 0, 0, 0xf788813617270a41ull},
    {"symmetries, two metrics", 1, 0, 4, 99, -1, 1, 0xb2b869503d1be84bull},
    {"symmetries, deep 2", 1, 2, 4, 99, -1, 0, 0x5e145218d1755fd8ull},
    {"symmetries, deep 99, mapped passes", 1, 99, 4, 1, 0, 0, 0xe58ffcf0d00e8f13ull},
    {"orders", 2, 0, 4, 99, -1, 0, 0xc886d79592167cb7ull},
    {"orders, mapped passes", 2, 0, 4, 1, 0, 0, 0x7695b5e5a62c612full},
    {"orders, deep 2", 2, 2, 4, 99, -1, 0, 0xc6ed439ec4b84c9eull},
    {"orders, deep 8, two metrics", 2, 8, 2, 99, -1, 1, 0x09cbc63eeaf7a66full},
    {"orders, deep 99, mapped passes", 2, 99, 4, 1, 0, 0, 0x4dcd83e0d07ddafbull},
};

void PrintTo(const ModeCase& k, std::ostream* os) { *os << k.name; }

class SRSearchModesPinnedTest : public srtest::PinnedRenderTest<ModeCase> {};

}  // namespace

TEST_P(SRSearchModesPinnedTest, EnlargementKeepsItsChecksum) {
  const ModeCase& k = GetParam();
  static const srtest::Picture picture = srtest::Scene(80, 56, 3);
  srtest::Picture pic = picture;
  SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, 2.0f);
  srtest::SetSearch(a, k);
  // Each vector path over runs of classes, and the search class by class.
  struct Path {
    MP_CpuLevel level;
    bool byClass;
    const char* name;
  };
  constexpr Path kPaths[] = {{MP_CpuLevel::Avx512, false, "widest"},
                             {MP_CpuLevel::Avx2, false, "AVX2"},
                             {MP_CpuLevel::Sse2, false, "SSE2"},
                             {MP_CpuLevel::Portable, false, "portable"},
                             {MP_CpuLevel::Avx512, true, "class by class"}};
  for (const Path& path : kPaths) {
    MP_CPU_SetCap(path.level);
    MP_SR_SetMatchSearchByClass(path.byClass);
    ASSERT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
    MP_SR_SetMatchSearchByClass(false);
    uint32_t W = 0, H = 0;
    const uint16_t* r = MP_SR_GetResultImage(&W, &H);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(W, uint32_t(pic.w * 2));
    ASSERT_EQ(H, uint32_t(pic.h * 2));
    const uint64_t sum = srtest::Fnv1a(r, size_t(W) * H * 3);
    EXPECT_EQ(sum, k.checksum) << k.name << ", " << path.name << ": " << srtest::SumText(sum);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SRSearchModesPinnedTest, ::testing::ValuesIn(kCases), srtest::CaseName<ModeCase>);
