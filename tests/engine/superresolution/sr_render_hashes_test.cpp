// The render's hashes: small photographs of the test data and the generated
// scene enlarged at a few factors and quality settings, at 1, 3 and 6 engine
// threads, and the checksum of every result pinned. The result depends on
// the thread count (the patch list keeps candidate lists per patch thread),
// so each count has its own checksum; at one count every processor level
// (and the wide search sweeping twice) gives the same one. Speed work on the
// enlargement must leave every checksum as it is; a deliberate change of
// the method updates the table.
//
// The cases reach every form of the block search on photographs: the plain
// pass and mapped passes (single curve), the gamma loop with its adaptive
// levels, with and without the patch cache (without it every detailed
// block is searched), two metrics (a non-square distance table), and x3
// and x4, whose second doubling searches the enlarged first level. The
// wide search's first sweep ends at a good-enough record and its second
// sweep finds the smallest distance where there is none; photographs give
// both on every case.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_pinned_render.h"
#include "engine/superresolution/sr_test_photos.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"

namespace {

enum class Photo { Hopper, Camera, Scene };

// 128 x 150 and 64 x 64: the two photographs shrunk by 4 and by 8 with an
// area filter; 96 x 64: the generated scene.
const srtest::Picture& PhotoOf(Photo p) {
  static const srtest::Picture hopper =
      srtest::AreaShrink(srtest::LoadPhotoFile(VEXO_SR_PHOTO_DIR "/grace_hopper.jpg"), 4);
  static const srtest::Picture camera =
      srtest::AreaShrink(srtest::LoadPhotoFile(VEXO_SR_PHOTO_DIR "/camera.png"), 8);
  static const srtest::Picture scene = srtest::Scene(96, 64, 2);
  return p == Photo::Hopper ? hopper : p == Photo::Camera ? camera : scene;
}

struct HashCase {
  const char* name;
  Photo photo;
  float zoom;
  srtest::Preset preset;
  int gammaalias;    // 0: the preset's
  int gammaaliasps;  // 99: curves per block, else mapped passes
  int pclen;         // patch cache: -1 off
  int pcbit;         // its key bits per sample (the default 6 clears 200 MB a render)
  int multiexp;
  uint64_t checksum[3];  // at 1, 3 and 6 threads
};

constexpr int kThreads[3] = {1, 3, 6};

// clang-format off
constexpr HashCase kCases[] = {
    {"hopper x2 defaults", Photo::Hopper, 2.0f, srtest::Preset::Default, 0, 99, 0, 6, 0,
     {0xbf9975fc9a996697ull, 0x65865a64a4488ceaull, 0x88d45cbc40595962ull}},
    {"hopper x2 fast", Photo::Hopper, 2.0f, srtest::Preset::Fast, 0, 99, 0, 5, 0,
     {0x9545b7df0c77ae1cull, 0x7ebbe700c63be190ull, 0xdb47285328d013eeull}},
    {"hopper x2 two metrics", Photo::Hopper, 2.0f, srtest::Preset::Default, 8, 99, 0, 5, 1,
     {0x35bee3e57a2c43b8ull, 0x8d9b23ae0500128cull, 0x24f096a911032c16ull}},
    {"hopper x2 without the cache", Photo::Hopper, 2.0f, srtest::Preset::Default, 0, 99, -1, 5, 0,
     {0xcb3bc4ce6a7c5424ull, 0x4b4d8d2b9b26c5deull, 0xb092356dd9ff4095ull}},
    {"camera x4 defaults", Photo::Camera, 4.0f, srtest::Preset::Default, 0, 99, 0, 5, 0,
     {0x2b8fe26ed93dbc33ull, 0xcc625e15727adbd3ull, 0x3e14e062606a9170ull}},
    {"scene x3 mapped passes", Photo::Scene, 3.0f, srtest::Preset::Default, 4, 1, 0, 5, 0,
     {0x65031e010e1fdf82ull, 0xdab913c43488997aull, 0x3fd6b5ba200767b2ull}},
};
// clang-format on

void PrintTo(const HashCase& k, std::ostream* os) { *os << k.name; }

class SRRenderHashesTest : public srtest::PinnedRenderTest<HashCase> {};

}  // namespace

TEST_P(SRRenderHashesTest, RenderKeepsItsChecksumAtEachThreadCount) {
  const HashCase& k = GetParam();
  const srtest::Picture& photo = PhotoOf(k.photo);
  ASSERT_GT(photo.w, 0) << k.name << ": photograph missing from the test data";
  // At every count the widest level and the portable paths; at 3 threads
  // also every level between and the wide search sweeping twice.
  struct Path {
    MP_CpuLevel level;
    bool once;
  };
  const MP_CpuLevel widest = MP_CPU_MachineLevel();
  for (int t = 0; t < 3; ++t) {
    MP_SetEngineThreadCount(kThreads[t]);
    std::vector<Path> paths = {{widest, true}, {MP_CpuLevel::Portable, true}};
    if (kThreads[t] == 3) {
      for (int l = int(widest) - 1; l > 0; --l) paths.push_back({MP_CpuLevel(l), true});
      paths.push_back({widest, false});
    }
    for (const Path& path : paths) {
      MP_CPU_SetCap(path.level);
      MP_SR_SetMatchSweepOnce(path.once);
      srtest::Picture in = photo;
      SRZoomArgs a = srtest::ZoomArgs(in.px.data(), in.w, in.h, k.zoom, k.preset);
      if (k.gammaalias != 0) a.gammaalias = k.gammaalias;
      a.gammaaliasps = k.gammaaliasps;
      a.SRpclen = k.pclen;
      a.SRpcbit = k.pcbit;
      a.multiexp = k.multiexp;
      uint64_t sum = 0;
      ASSERT_TRUE(srtest::Rendered(a, &sum));
      EXPECT_EQ(sum, k.checksum[t]) << k.name << ", " << kThreads[t] << " threads, level "
                                    << MP_CPU_LevelName(path.level) << (path.once ? "" : ", two sweeps") << ": "
                                    << srtest::SumText(sum);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Photographs, SRRenderHashesTest, ::testing::ValuesIn(kCases), srtest::CaseName<HashCase>);
