// Every operator and engine routine with a wide (vector) form, run at each
// processor level this machine has and compared bit for bit with its result
// at the portable level. A routine file that gains a wide path gets a row
// here.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/colorwheel.h"
#include "core/cpu_features.h"
#include "engine/operators/op_blocks.h"
#include "engine/operators/op_fixture.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "framework/kernel_shape.h"
#include "image/box_blur.h"
#include "mp_types.h"
#include "operators/denoise/colour_denoise.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "operators/denoise/nlm_lum.h"
#include "operators/geometry/distortions.h"
#include "operators/geometry/lens_correction.h"
#include "operators/geometry/offset_trapez_mirror.h"
#include "operators/geometry/plane_warps.h"
#include "operators/geometry/rotate.h"
#include "operators/hdr/threshold_bitmap.h"
#include "operators/light/fire_smoke.h"
#include "operators/light/kirlian.h"
#include "operators/masks/stencil_search.h"
#include "operators/paint/pencil_paint.h"
#include "operators/structures/light_structure.h"
#include "operators/structures/light_texture.h"
#include "operators/smooth/local_contrast.h"
#include "operators/tonemap/local_tm.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"
#include "support/cpu_cap.h"

using namespace optest;

namespace {

using Bytes = std::vector<uint8_t>;

template <class T>
Bytes BytesOf(const std::vector<T>& v) {
  Bytes b(v.size() * sizeof(T));
  if (!b.empty()) std::memcpy(b.data(), v.data(), b.size());
  return b;
}

// A row of rows[r] = {p[r][0], p[r][1]}, then the layer row (normal, 100 %).
using Rows = std::vector<std::pair<float, float>>;

void SetRows(MP_Params* p, const Rows& rows) {
  for (size_t i = 0; i < rows.size(); ++i) p->p[i][0] = rows[i].first, p->p[i][1] = rows[i].second;
}

// An operator driver on a textured picture whose width is no whole number
// of vector steps, three engine threads.
std::function<Bytes()> Operator(MP_OperatorDriver driver, std::function<void(MP_Params*)> fill, int w = 83,
                                int h = 45) {
  return [=] {
    const Image src = Textured(w, h, 5, 6000);
    int rc = 0;
    const Image out = RunSep(
        driver, src, w, h,
        [&] {
          auto p = Block();
          fill(p.get());
          return p;
        },
        3, &rc);
    EXPECT_EQ(rc, MP_SUCCESS);
    return BytesOf(out);
  };
}

std::function<Bytes()> Warp(MP_OperatorDriver driver, Rows rows) {
  return Operator(driver, [rows](MP_Params* p) {
    SetRows(p, rows);
    Layer(p, int(rows.size()), 0, 100);
  });
}

void LumNLMBlock(MP_Params* p) {
  p->p[0][0] = 0.6f, p->p[1][0] = 0.223f;
  FlatCurve(p, 3, 1.0f);
  Layer(p, 4, 0, 100);
}
// Local contrast, radius 10 on a step of the loop grid, strength 0.8, the
// layer at `opacity` percent (below 100 the blending worker runs).
std::function<void(MP_Params*)> LocalContrastBlock(float opacity) {
  return [opacity](MP_Params* p) {
    p->p[0][0] = 0.04f, p->p[1][0] = 0.8f;
    FlatCurve(p, 2, 1.0f);
    Layer(p, 3, 0, opacity);
    p->unit_kernel_multiplier = 0.5f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 4.0f;
    p->kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(10, p);
  };
}
// Colour denoise, radius 8 on a step of 4, strength 0.7, the layer at
// `opacity` percent.
std::function<void(MP_Params*)> ColourDenoiseBlock(float opacity) {
  return [opacity](MP_Params* p) {
    p->p[0][0] = 0.5f, p->p[1][0] = 0.7f;
    FlatCurve(p, 2, 1.0f);
    Layer(p, 3, 0, opacity);
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(8, p);
  };
}
// Kirlian and Fire: their rows, the colour in row 7, radius 3.
std::function<void(MP_Params*)> StreakBlock(std::vector<float> rows) {
  return [rows](MP_Params* p) {
    for (size_t k = 0; k < rows.size(); ++k) p->p[k][0] = rows[k];
    p->p[7][2] = 1.0f, p->p[7][3] = 0.7f, p->p[7][4] = 0.3f;
    Layer(p, 8, 0, 100);
    p->unit_kernel_multiplier = 0.12f;
    p->kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(3, p);
  };
}

uint32_t g_seed = 1;
uint16_t Next16() { return uint16_t((g_seed = g_seed * 1664525u + 1013904223u) >> 16); }

// The light texture's row form over a row with black, grey and full-scale
// texels, both tint forms, with the curve and the darkening table.
Bytes LightTextureRows() {
  static std::vector<float> power(65536), power2(65536), curve(65536);
  for (int i = 0; i < 65536; ++i) {
    const float v = float(i) * (1.0f / 65535.0f);
    power[i] = std::pow(v, 1.7f), power2[i] = std::pow(v, 1.3f), curve[i] = 0.5f + 0.5f * std::sin(v * 7.0f);
  }
  const int w = 77;
  g_seed = 99;
  std::vector<uint16_t> texels(size_t(w) * 3), src(size_t(w) * 3);
  for (auto& t : texels) t = Next16();
  for (auto& s : src) s = Next16();
  for (int x = 0; x < w; x += 5) texels[size_t(x) * 3] = texels[size_t(x) * 3 + 1] = texels[size_t(x) * 3 + 2];
  for (int x = 2; x < w; x += 7) texels[size_t(x) * 3] = texels[size_t(x) * 3 + 1] = texels[size_t(x) * 3 + 2] = 0;
  texels[3] = 65535;
  std::vector<uint16_t> out;
  for (MP_TintForm form : {MP_TintForm::Classic, MP_TintForm::BranchFree})
    for (const float* p2 : {static_cast<const float*>(nullptr), static_cast<const float*>(power2.data())}) {
      MP_LightTextureOp op;
      op.placement = texels.data();
      op.width = uint32_t(w);
      op.intensity = 1.3f, op.hue = 95.0f, op.offset = -0.3f;
      op.curve = curve.data();
      op.power = power.data();
      op.powerFinite = true;
      op.power2 = p2;
      op.lumr = 0.3f, op.lumg = 0.59f, op.lumb = 0.11f;
      op.plainTint = form;
      std::vector<uint16_t> row(src.size());
      op.PlainRow(0, src.data(), row.data());
      out.insert(out.end(), row.begin(), row.end());
    }
  return BytesOf(out);
}

// The light structure's row form, samples inside and clamped at the edges.
Bytes LightStructureRows() {
  static std::vector<float> curve(65536);
  for (int i = 0; i < 65536; ++i) curve[i] = 0.5f + 0.5f * std::cos(float(i) * 1e-4f);
  const int tw = 37, th = 23, w = 61, h = 9;
  g_seed = 777;
  std::vector<uint16_t> texture(size_t(tw) * th * 3), src(size_t(w) * h * 3), out;
  for (auto& t : texture) t = Next16();
  for (auto& v : src) v = Next16();
  for (float q : {-0.7f, 0.3f, 1.9f}) {
    const MP_LightStructureOp op{texture.data(), tw,    th,   w,    h,     q,     0.5f,
                                 0.8f,           35.0f, 0.4f, 0.3f, 0.59f, 0.11f, curve.data()};
    std::vector<uint16_t> row(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
      op.PlainRow(y, &src[size_t(y) * w * 3], row.data());
      out.insert(out.end(), row.begin(), row.end());
    }
  }
  return BytesOf(out);
}

// The box blur's passes on RGB48: the horizontal prefix rows, the vertical
// tiles, and whole blurs of several passes.
Bytes BoxBlurs() {
  MP_SetEngineThreadCount(3);
  const int w = 67, h = 41;
  const Image src = Textured(w, h, 3, 9000);
  Image a(src.size()), b(src.size()), c(src.size()), d(src.size());
  EXPECT_EQ(MP_MT_BlurRGB48Horizontal(4, w, h, src.data(), a.data()), MP_SUCCESS);
  EXPECT_EQ(MP_MT_BlurRGB48Vertical(5, w, h, src.data(), b.data()), MP_SUCCESS);
  EXPECT_EQ(MP_MT_BlurRGB48KernelSize(9, 3, w, h, src.data(), c.data(), 0, 6), MP_SUCCESS);
  EXPECT_EQ(MP_MT_BlurRGB48KernelSize(2, 1, w, h, src.data(), d.data(), 0, 6), MP_SUCCESS);
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  a.insert(a.end(), d.begin(), d.end());
  return BytesOf(a);
}

// The threshold bitmap's radius-2 smoothing, in the calling thread and on
// the pool.
Bytes ThresholdBitmapSmoothing() {
  const int w = 71, h = 23;
  g_seed = 5;
  std::vector<uint8_t> bitmap(size_t(w) * h), scratch(bitmap.size());
  for (auto& v : bitmap) v = uint8_t(Next16() % 3);
  std::vector<uint8_t> pooled = bitmap;
  MP_SmoothMTB(-1, 2, w, h, bitmap.data(), scratch.data());
  MP_SmoothMTB(0, 2, w, h, pooled.data(), scratch.data());
  bitmap.insert(bitmap.end(), pooled.begin(), pooled.end());
  return bitmap;
}

// The stencil search's best match for two stencils, the second blocked by
// the first.
Bytes StencilSearch() {
  MP_CalcDirectionTable();
  MP_SetEngineThreadCount(3);
  const int w = 90, h = 60;
  const Image pic = Textured(w, h, 21, 3000);
  const float tx[] = {0.3f, 0.7f}, ty[] = {0.4f, 0.6f}, r[] = {0.08f, 0.1f};
  std::vector<float> found;
  for (int index : {0, 1}) {
    float sx = -9, sy = -9;
    found.push_back(float(MP_StencilFindBestMatch(1.0f, index, index, tx, ty, r, w, h, pic.data(), &sx, &sy)));
    found.push_back(sx), found.push_back(sy);
  }
  return BytesOf(found);
}

// A whole enlargement by 2 (its block search and the colour normalisation
// of the doubling).
Bytes Enlargement() {
  srtest::EngineStateGuard engine;
  srtest::Picture pic = srtest::Scene(48, 32, 2);
  const SRZoomArgs a = srtest::ZoomArgs(pic.px.data(), pic.w, pic.h, 2.0f);
  EXPECT_EQ(MP_SR_ZoomWith(a), MP_SUCCESS);
  uint32_t W = 0, H = 0;
  const uint16_t* r = MP_SR_GetResultImage(&W, &H);
  Bytes out;
  if (r && W == uint32_t(pic.w * 2) && H == uint32_t(pic.h * 2))
    out.assign(reinterpret_cast<const uint8_t*>(r), reinterpret_cast<const uint8_t*>(r + size_t(W) * H * 3));
  EXPECT_FALSE(out.empty());
  MP_SR_FreeMemory();
  MP_SR_FreePatchCache();
  return out;
}

struct Routine {
  const char* name;  // where the wide form lives, and what runs
  std::function<Bytes()> run;
};

[[maybe_unused]] void PrintTo(const Routine& r, std::ostream* os) { *os << r.name; }

const std::vector<Routine>& Routines() {
  static const std::vector<Routine> table = {
      {"geometry_frame: trapez (generic points)",
       Warp(&MP_calcPixelTrapez, {{0.8f, 0}, {0.2f, 0}, {0.1f, 0}, {0.7f, 0}})},
      {"plane_warps: perspective",
       Warp(&MP_calcPixelPerspective, {{0.3f, 0}, {0.6f, 0}, {0.1f, 0}, {0.5f, 0.5f}})},
      {"lens_correction: barrel", Warp(&MP_calcPixelLensCorrection, {{0.3f, 0}, {0.5f, 0.5f}})},
      {"lens_correction: none", Warp(&MP_calcPixelLensCorrection, {{0.5f, 0}, {0.4f, 0.6f}})},
      {"lens_correction: pincushion", Warp(&MP_calcPixelLensCorrection, {{0.9f, 0}, {0.2f, 0.8f}})},
      {"distortions: twirl", Warp(&MP_calcPixelTwirl, {{0.8f, 0}, {0.2f, 0}, {0.1f, 0}, {0.5f, 0.5f}})},
      {"rotate: turn with a twist", Warp(&MP_calcPixelRotate, {{0.4f, 0}, {0.8f, 0}, {0.2f, 0}, {0.6f, 0.4f}})},
      {"rotate: horizon", Warp(&MP_calcPixelHorizon, {{0.7f, 0}, {0.1f, 0}, {0.5f, 0.5f}})},
      {"nlm: per channel", Operator(&MP_calcPixelDeNoiseHD, &NLMBlock)},
      {"nlm: luminance", Operator(&MP_calcPixelDeNoiseLumIterHD, &LumNLMBlock)},
      {"colour_denoise: plain", Operator(&MP_calcPixelDeNoiseColor, ColourDenoiseBlock(100))},
      {"colour_denoise: blended", Operator(&MP_calcPixelDeNoiseColor, ColourDenoiseBlock(60))},
      {"local_contrast: plain", Operator(&MP_calcPixelLocalContrast, LocalContrastBlock(100))},
      {"local_contrast: blended", Operator(&MP_calcPixelLocalContrast, LocalContrastBlock(60))},
      {"local_tm: mean log", Operator(&MP_calcPixelTMmeanlog, &LocalTMBlock)},
      {"local_tm: mean difference", Operator(&MP_calcPixelTMmeandiff, &LocalTMBlock)},
      {"pencil_paint: grey", Operator(&MP_calcPixelPencilPaint, &PaintPencilBlock)},
      {"pencil_paint: colour", Operator(&MP_calcPixelColorPencilPaint, &PaintPencilBlock)},
      {"kirlian", Operator(&MP_calcPixelKirlian, StreakBlock({0.4f, 0.5f, 0.6f, 0.3f, 0.2f, 0.8f, 0.3f}), 97, 71)},
      {"fire_smoke: fire", Operator(&MP_calcPixelFire, StreakBlock({0.3f, 0.6f, 0.7f, 0.4f, 0.7f, 0.4f}), 97, 71)},
      {"light_texture_rows: texture", &LightTextureRows},
      {"light_texture_rows: structure", &LightStructureRows},
      {"box_blur", &BoxBlurs},
      {"threshold_bitmap: smoothing", &ThresholdBitmapSmoothing},
      {"stencil_search", &StencilSearch},
      {"sr_matching, sr_colornorm: enlargement", &Enlargement},
  };
  return table;
}

class WidePaths : public ::testing::TestWithParam<std::tuple<size_t, MP_CpuLevel>> {};

TEST_P(WidePaths, GiveThePortableResultBitForBit) {
  const Routine& routine = Routines()[std::get<0>(GetParam())];
  const MP_CpuLevel level = std::get<1>(GetParam());
  if (int(level) > int(MP_CPU_MachineLevel())) GTEST_SKIP() << "the processor lacks " << MP_CPU_LevelName(level);
  // The portable result once per routine.
  static std::map<std::string, Bytes> portable;
  auto it = portable.find(routine.name);
  if (it == portable.end()) {
    testsupport::CpuCap cap(MP_CpuLevel::Portable);
    it = portable.emplace(routine.name, routine.run()).first;
  }
  ASSERT_FALSE(it->second.empty());
  testsupport::CpuCap cap(level);
  ASSERT_EQ(MP_CPU_Level(), level);
  const Bytes wide = routine.run();
  ASSERT_EQ(wide.size(), it->second.size());
  size_t first = 0;
  while (first < wide.size() && wide[first] == it->second[first]) ++first;
  EXPECT_EQ(first, wide.size()) << routine.name << " at " << MP_CPU_LevelName(level) << ": first differing byte "
                                << first << " of " << wide.size();
}

std::string Name(const ::testing::TestParamInfo<WidePaths::ParamType>& info) {
  std::string n =
      std::string(Routines()[std::get<0>(info.param)].name) + "_" + MP_CPU_LevelName(std::get<1>(info.param));
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WidePaths,
                         ::testing::Combine(::testing::Range(size_t(0), Routines().size()),
                                            ::testing::Values(MP_CpuLevel::Sse2, MP_CpuLevel::Ssse3,
                                                              MP_CpuLevel::Avx2, MP_CpuLevel::Avx512)),
                         Name);

}  // namespace
