// Local adjust: counts active areas and lists them by kind; rewrites active areas into pixel units;
// opacity of positive negative and combined areas; panorama mode wraps areas around the side
// borders; malformed areas are rejected or neutral; falloff cache follows the area values; tables
// are complete for any thread count and under a cancel request; tables grow and free safely;
// geometry blend mixes by opacity; the geometry row is the
// argument table's areas row.
#include "framework/local_adjust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/operator_args.h"
#include "framework/catalogue.h"
#include "operators/families.h"
#include "mp_types.h"

namespace {

constexpr int kRow = 3;

struct Area {
  float kind, rx, ry, sharpness, shape, intensity, cx, cy;
};

MP_Params Block(std::initializer_list<std::pair<int, Area>> areas) {
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  for (const auto& [s, a] : areas) {
    float* v = p.p[kRow] + 8 * s;
    v[0] = a.kind;
    v[1] = a.rx;
    v[2] = a.ry;
    v[3] = a.sharpness;
    v[4] = a.shape;
    v[5] = a.intensity;
    v[6] = a.cx;
    v[7] = a.cy;
  }
  return p;
}

// Opacities of a whole image after preparing `p` for it.
std::vector<float> Opacities(MP_Params& p, int w, int h) {
  EXPECT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
  std::vector<float> o(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) o[size_t(y) * w + x] = MP_calcGeometryMethodOpacity(x, y, w, h, kRow, &p);
  return o;
}

struct EngineGuard {
  int threads = MP_UI_GetIdealThreadCount();
  ~EngineGuard() {
    MP_SetEngineThreadCount(threads);
    MP_UI_SetCancelRequest(0);
    MP_UI_SetPanoramaMode(0);
  }
};

}  // namespace

TEST(LocalAdjust, CountsActiveAreasAndListsThemByKind) {
  MP_Params none = Block({});
  MP_PrepareGeometry(50, 40, kRow, &none);
  EXPECT_EQ(none.geometry_needed, 0);

  MP_Params last = Block({{31, {1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f}}});
  MP_PrepareGeometry(50, 40, kRow, &last);
  EXPECT_EQ(last.geometry_needed, 1);
  EXPECT_EQ(last.geometry_addam, 1);
  EXPECT_EQ(last.geometry_addidx[0], 31);

  // Kind 3 counts as active but belongs to neither list and has no effect.
  MP_Params odd = Block({{5, {3, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f}},
                         {7, {2, 0.1f, 0.1f, 1, 0.5f, 1, 0.2f, 0.2f}},
                         {2, {1, 0.1f, 0.1f, 1, 0.5f, 1, 0.8f, 0.8f}}});
  const auto o = Opacities(odd, 50, 40);
  EXPECT_EQ(odd.geometry_needed, 3);
  EXPECT_EQ(odd.geometry_addam, 1);
  EXPECT_EQ(odd.geometry_subam, 1);
  EXPECT_EQ(odd.geometry_addidx[0], 2);
  EXPECT_EQ(odd.geometry_subidx[0], 7);
  EXPECT_EQ(o[size_t(20) * 50 + 25], 0.0f);  // centre: only the kind-3 area, outside the positive one
}

TEST(LocalAdjust, RewritesActiveAreasIntoPixelUnits) {
  MP_Params p = Block(
      {{4, {1, 0.25f, 0.5f, 0.3f, 0.8f, 0.6f, 0.4f, 0.7f}}, {6, {1, 0.1f, 0.1f, 0.5f, 0.2f, 1, 0.5f, 0.5f}}});
  MP_PrepareGeometry(200, 100, kRow, &p);
  const float* a = p.p[kRow] + 8 * 4;
  EXPECT_EQ(a[0], 1.0f);
  EXPECT_EQ(a[1], 1.0f / ((0.25f * 0.999f + 0.001f) * 200.0f));
  EXPECT_EQ(a[2], 1.0f / ((0.5f * 0.999f + 0.001f) * 100.0f));
  EXPECT_EQ(a[3], (1.0f - 0.3f) * 1.999f + 0.001f);
  const float t = 0.8f * 0.999f + 0.001f;
  EXPECT_EQ(a[4], ((t - 0.5f) * 8.0f) * ((t - 0.5f) * 8.0f) + 2.0f);
  EXPECT_EQ(a[5], 0.6f);
  EXPECT_EQ(a[6], 0.4f * 200.0f);
  EXPECT_EQ(a[7], 0.7f * 100.0f);
  EXPECT_EQ(p.p[kRow][8 * 6 + 4], 2.0f * (0.2f * 0.999f + 0.001f) + 1.0f);  // below 0.5: 2t + 1
}

TEST(LocalAdjust, OpacityOfPositiveNegativeAndCombinedAreas) {
  const int w = 120, h = 80;
  const size_t centre = size_t(40) * w + 60;
  {  // hard ellipse of intensity 0.5: 0.5 at the centre, nearly flat inside, 0 outside
    MP_Params p = Block({{0, {1, 0.25f, 0.25f, 1, 0.5f, 0.5f, 0.5f, 0.5f}}});
    const auto o = Opacities(p, w, h);
    EXPECT_EQ(o[centre], 0.5f);
    EXPECT_NEAR(o[size_t(40) * w + 80], 0.5f, 0.01f);
    EXPECT_EQ(o[0], 0.0f);
    EXPECT_EQ(o[size_t(40) * w + 95], 0.0f);  // beyond the 30-pixel half width
  }
  {  // only a negative area: acts everywhere except in the hole
    MP_Params p = Block({{0, {2, 0.1f, 0.1f, 1, 0.5f, 1, 0.5f, 0.5f}}});
    const auto o = Opacities(p, w, h);
    EXPECT_EQ(o[0], 1.0f);
    EXPECT_EQ(o[centre], 0.0f);
  }
  {  // 0.8 positive minus 0.3 negative at the same centre
    MP_Params p = Block(
        {{0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f}}, {1, {2, 0.1f, 0.1f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f}}});
    const auto o = Opacities(p, w, h);
    EXPECT_NEAR(o[centre], 0.5f, 1e-6f);
    EXPECT_EQ(o[0], 0.0f);
  }
  {  // a difference of 0.002 is clipped to 0
    MP_Params p = Block({{0, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.302f, 0.5f, 0.5f}},
                         {1, {2, 0.1f, 0.1f, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f}}});
    const auto o = Opacities(p, w, h);
    EXPECT_EQ(o[centre], 0.0f);
  }
  {  // overlapping positive areas: the larger opacity wins; soft edges fall off
    MP_Params p =
        Block({{0, {1, 0.3f, 0.3f, 0, 0.5f, 0.4f, 0.5f, 0.5f}}, {9, {1, 0.3f, 0.3f, 0, 0.5f, 0.9f, 0.5f, 0.5f}}});
    const auto o = Opacities(p, w, h);
    EXPECT_EQ(o[centre], 0.9f);
    EXPECT_LT(o[size_t(40) * w + 85], 0.9f);
    EXPECT_GT(o[size_t(40) * w + 85], 0.0f);
  }
}

TEST(LocalAdjust, PanoramaModeWrapsAreasAroundTheSideBorders) {
  EngineGuard guard;
  const int w = 200, h = 50;
  auto rightBorder = [&](int panorama) {
    MP_UI_SetPanoramaMode(panorama);
    MP_Params p = Block({{0, {1, 0.05f, 0.5f, 1, 0.5f, 1, 0.02f, 0.5f}}});
    const auto o = Opacities(p, w, h);
    return std::make_pair(o[size_t(25) * w + 4], o[size_t(25) * w + 197]);
  };
  const auto off = rightBorder(0);
  EXPECT_GT(off.first, 0.9f);
  EXPECT_EQ(off.second, 0.0f);
  const auto on = rightBorder(1);
  EXPECT_GT(on.first, 0.9f);
  EXPECT_GT(on.second, 0.9f);  // 7 pixels round the border from the centre at x = 4
}

// Rows with NaN or infinite values are rejected (inactive); negative radii
// and shapes count as 0; none of them reaches an undefined conversion.
TEST(LocalAdjust, MalformedAreasAreRejectedOrNeutral) {
  const int w = 60, h = 40;
  MP_Params nan = Block({{0, {1, NAN, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f}},
                         {1, {NAN, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f}},
                         {2, {2, 0.2f, INFINITY, 0.5f, 0.5f, 1, 0.5f, 0.5f}}});
  MP_PrepareGeometry(w, h, kRow, &nan);
  EXPECT_EQ(nan.geometry_needed, 0);
  EXPECT_TRUE(std::isnan(nan.p[kRow][1]));  // left as stored

  MP_Params neg = Block({{0, {1, -0.3f, -1.0f, 0.5f, -2.0f, 1, 0.5f, 0.5f}}});
  MP_Params zero = Block({{0, {1, 0.0f, 0.0f, 0.5f, 0.0f, 1, 0.5f, 0.5f}}});
  const auto a = Opacities(neg, w, h);
  const auto b = Opacities(zero, w, h);
  EXPECT_EQ(a, b);
  EXPECT_EQ(neg.geometry_needed, 1);
  // A zero radius is 0.001 of the image: a single pixel at most.
  int covered = 0;
  for (float v : b) covered += v > 0.0f;
  EXPECT_LE(covered, 1);

  // A row index outside the block: no areas, nothing written.
  MP_Params p = Block({{0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.5f, 0.5f}}});
  EXPECT_EQ(MP_PrepareGeometry(w, h, MP_MAX_PARAMETER, &p), MP_SUCCESS);
  EXPECT_EQ(MP_PrepareGeometry(w, h, -1, &p), MP_SUCCESS);
  EXPECT_EQ(p.geometry_needed, 0);
  EXPECT_EQ(p.p[kRow][1], 0.2f);
}

TEST(LocalAdjust, FalloffCacheFollowsTheAreaValues) {
  const int w = 40, h = 40;
  const size_t centre = size_t(20) * w + 20;
  for (float intensity : {0.5f, 0.7f, 0.5f}) {
    MP_Params p = Block({{3, {1, 0.3f, 0.3f, 0.4f, 0.5f, intensity, 0.5f, 0.5f}}});
    EXPECT_EQ(Opacities(p, w, h)[centre], intensity);
  }
}

TEST(LocalAdjust, TablesAreCompleteForAnyThreadCountAndUnderACancelRequest) {
  EngineGuard guard;
  const int w = 97, h = 61;
  auto prepared = [&](int threads, int cancel) {
    MP_SetEngineThreadCount(threads);
    MP_UI_SetCancelRequest(cancel);
    MP_Params p = Block({{0, {1, 0.3f, 0.2f, 0.2f, 0.7f, 0.9f, 0.3f, 0.4f}},
                         {12, {2, 0.1f, 0.15f, 0.6f, 0.3f, 0.6f, 0.35f, 0.45f}},
                         {20, {1, 0.2f, 0.3f, 0.0f, 1.0f, 0.8f, 0.8f, 0.7f}}});
    auto o = Opacities(p, w, h);
    MP_UI_SetCancelRequest(0);
    return o;
  };
  MP_FreeGeometryTables();  // falloff tables are cached: force fresh ones below
  const auto reference = prepared(1, 0);
  for (int t : {3, 16, 64}) EXPECT_EQ(prepared(t, 0), reference) << t;
  // Under a cancel request the pool starts nothing; the tables are still built.
  MP_Params other = Block({{0, {1, 0.5f, 0.5f, 0.9f, 0.1f, 0.33f, 0.5f, 0.5f}},
                           {12, {1, 0.5f, 0.5f, 0.9f, 0.1f, 0.33f, 0.5f, 0.5f}},
                           {20, {1, 0.5f, 0.5f, 0.9f, 0.1f, 0.33f, 0.5f, 0.5f}}});
  Opacities(other, w, h);  // changes the cached falloff keys
  EXPECT_EQ(prepared(8, 1), reference);
}

TEST(LocalAdjust, TablesGrowAndFreeSafely) {
  MP_Params big = Block({{0, {1, 0.2f, 0.2f, 1, 0.5f, 1, 0.9f, 0.9f}}});
  auto o = Opacities(big, 300, 500);
  EXPECT_GT(o[size_t(450) * 300 + 270], 0.9f);
  MP_Params small = Block({{0, {1, 0.2f, 0.2f, 1, 0.5f, 1, 0.5f, 0.5f}}});
  o = Opacities(small, 20, 10);
  EXPECT_GT(o[size_t(5) * 20 + 10], 0.9f);
  MP_FreeGeometryTables();
  MP_FreeGeometryTables();
  MP_Params again = Block({{0, {1, 0.2f, 0.2f, 1, 0.5f, 1, 0.5f, 0.5f}}});
  o = Opacities(again, 20, 10);
  EXPECT_GT(o[size_t(5) * 20 + 10], 0.9f);
  EXPECT_EQ(MP_AllocGeometryTables(0, 0), MP_SUCCESS);
}

TEST(LocalAdjust, GeometryBlendMixesByOpacity) {
  const float c[3] = {0.2f, 0.4f, 0.6f};
  float e[3] = {1.0f, 0.0f, 0.5f};
  MP_calcGeometryMethodBlend(c, e, 0.25f);
  EXPECT_EQ(e[0], 0.75f * 0.2f + 0.25f * 1.0f);
  EXPECT_EQ(e[1], 0.75f * 0.4f + 0.25f * 0.0f);
  EXPECT_EQ(e[2], 0.75f * 0.6f + 0.25f * 0.5f);
}

TEST(LocalAdjust, GeometryRowIsTheAreasRowOfTheArgumentTable) {
  MP_RegisterAllOperators();
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixelHSL"), 5);
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixelHSLHuePalette"), 9);
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixelUnderWater"), 2);
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixelMandelbrot"), 9);
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixelAging"), 4);     // after its layer row 3
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixel3dshowz"), -1);  // no operator bears it
  EXPECT_EQ(MP_GetGeometryParameterIndex("MP_calcPixelHSLX"), -1);     // names compare in full
  EXPECT_EQ(MP_GetGeometryParameterIndex("HSL"), -1);
  // The row each driver prepares its areas from (the sub-operators too: the
  // pipeline copies the main operator's areas into their row 2).
  for (const auto& [name, row] : std::vector<std::pair<const char*, int>>{{"MP_calcPixelSubSharpen", 2},
                                                                          {"MP_calcPixelSubDeNoiseAverage", 2},
                                                                          {"MP_calcPixelSoftAstroDetail", 3},
                                                                          {"MP_calcPixelStructureStone", 7},
                                                                          {"MP_calcPixelBokehBlur", 7},
                                                                          {"MP_calcPixelBokehLight", 7}})
    EXPECT_EQ(MP_GetGeometryParameterIndex(name), row) << name;
  EXPECT_EQ(MP_GetGeometryParameterIndex(nullptr), -1);
  // Every catalogue operator whose argument table holds areas (the two
  // sub-operators among them) has them in that row, a row 1..10; the others
  // have none.
  int withAreas = 0;
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) {
    const auto& e = MP_OperatorCatalogue[i];
    int tableRow = -1;
    for (const MP_Arg& a : MP_GetOperatorArgsAt(i))
      if (a.kind == MP_ArgKind::Areas) tableRow = a.row;
    const int row = MP_GetGeometryParameterIndex(std::string(e.name).c_str());
    EXPECT_EQ(row, tableRow) << e.name;
    if (row < 0) continue;
    ++withAreas;
    EXPECT_GE(row, 1) << e.name;
    EXPECT_LE(row, 10) << e.name;
  }
  EXPECT_GT(withAreas, 0);
}
