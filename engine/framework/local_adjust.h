#pragma once
// Local-adjustment areas: up to 32 elliptical or rectangular areas in one
// parameter row (the geometry row) limit an operator to parts of the image.
// Positive areas say where it acts, negative areas cut holes into them.
//
// Area s of geometry row g occupies p[g][8s .. 8s+7]:
//   0 kind (0 inactive, 1 positive, 2 negative, other values: active, no effect)
//   1, 2 radius x, y as fractions of width and height
//   3 sharpness (0 soft .. 1 hard), 4 shape (0 diamond, 0.5 ellipse, 1 rectangle)
//   5 intensity, 6, 7 centre x, y as fractions of width and height
// MP_PrepareGeometry rewrites the values of every active area in place into
// pixel units and exponents and builds the tables the per-pixel opacity reads,
// so a block is prepared once per operator call.
//
// The tables are engine globals: one preparation and the operator that reads
// it run at a time (the engine's one-job rule).

#include <cstddef>
#include <cstdint>

#include "core/mathutil.h"
#include "mp_params.h"

inline constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;
inline constexpr float MP_GEOMETRY_LOW_CLIPPING = 0.0025f;
inline constexpr int MP_GEOMETRY_FALLOFF_SIZE = 16384;

// Distance terms are fixed point with 1.0 = 2^28; outside an area the term is 2^29.
inline constexpr int32_t MP_GEOMETRY_TERM_ONE = 1 << 28;
inline constexpr int32_t MP_GEOMETRY_TERM_OUTSIDE = 1 << 29;

// The engine's geometry tables (read inline by the opacity below).
struct MP_GeometryTables {
  // Per area: 2 * capacity ints; entry 2x is the horizontal term of column x,
  // entry 2y + 1 the vertical term of row y.
  int32_t* dist[MP_MAX_GEOMETRYSETS] = {};
  size_t distCapacity[MP_MAX_GEOMETRYSETS] = {};
  // Per row: the positive (add) and negative (sub) areas whose vertical term
  // is below 1.0, 32 bytes per row, and their counts.
  uint8_t* addList = nullptr;
  int32_t* addCount = nullptr;
  uint8_t* subList = nullptr;
  int32_t* subCount = nullptr;
  size_t rowCapacity = 0;
  // Size of the last preparation whose tables may be read; 0 x 0 when there
  // is nothing to read (no area, failed preparation).
  uint32_t cols = 0;
  uint32_t rows = 0;
  // Opacity of a pixel outside the readable tables: 1 without areas (the
  // operator acts everywhere), 0 after a failed preparation (it acts nowhere).
  float outside = 1.0f;
};
extern MP_GeometryTables g_GeometryTables;

// Falloff profile per area number: F[s][k] for the quantised norm k.
extern float g_GeometryFalloff[MP_MAX_GEOMETRYSETS][MP_GEOMETRY_FALLOFF_SIZE];

// Grows the tables for an image of width x height (never shrinks, clears
// nothing). MP_OUTOFMEMORY when an allocation fails or the size overflows.
int MP_AllocGeometryTables(int width, int height);

// Frees every table and sets the capacities to 0. Engine start-up and
// shutdown call it; safe to repeat.
void MP_FreeGeometryTables();

// Prepares geometry row g of `params` for an image of width x height: lists
// the positive and negative areas, sets geometry_needed to the number of
// active areas, rewrites the active areas in place and builds the tables.
// Runs its table jobs on the task pool (at most 16 bands) and waits for them.
// An area with a NaN or infinite value is rejected (treated as inactive);
// negative radii and shapes are taken as 0. A row index outside the block
// or an empty image gives no areas. Returns MP_SUCCESS, or MP_OUTOFMEMORY
// when the tables cannot be had: geometry_needed then keeps the count and
// every pixel's opacity is 0, so the operator changes nothing.
int MP_PrepareGeometry(int width, int height, int g, MP_Params* params);

// Opacity 0..1 of pixel (x, y) after the last preparation. Only x, y and
// params->geometry_addam are read; the image size and the row were fixed by
// the preparation. Callers test geometry_needed first and use 1 without areas.
inline float MP_calcGeometryMethodOpacity(int x, int y, int sizex, int sizey, int idx, const MP_Params* params) {
  (void)sizex;
  (void)sizey;
  (void)idx;
  const MP_GeometryTables& t = g_GeometryTables;
  if (uint32_t(x) >= t.cols || uint32_t(y) >= t.rows) return t.outside;
  const size_t col = 2 * size_t(uint32_t(x));
  const size_t row = 2 * size_t(uint32_t(y)) + 1;
  constexpr int32_t kInside = MP_GEOMETRY_TERM_ONE - 1;
  float o = -1.0f;
  float u = -1.0f;
  {
    const uint8_t* list = t.addList + size_t(uint32_t(y)) * MP_MAX_GEOMETRYSETS;
    for (int i = 0, n = t.addCount[y]; i < n; ++i) {
      const int32_t* d = t.dist[list[i]];
      const int32_t h = d[col];
      if (h <= kInside) {
        const int32_t s = h + d[row];
        if (s <= kInside) o = MP_MaxF(o, g_GeometryFalloff[list[i]][s >> 14]);
      }
    }
  }
  {
    const uint8_t* list = t.subList + size_t(uint32_t(y)) * MP_MAX_GEOMETRYSETS;
    for (int i = 0, n = t.subCount[y]; i < n; ++i) {
      const int32_t* d = t.dist[list[i]];
      const int32_t h = d[col];
      if (h <= kInside) {
        const int32_t s = h + d[row];
        if (s <= kInside) u = MP_MaxF(u, g_GeometryFalloff[list[i]][s >> 14]);
      }
    }
  }
  if (o < 0.0f) o = params->geometry_addam < 1 ? 1.0f : 0.0f;
  if (u >= 0.0f) o = o - u;
  if (o < MP_GEOMETRY_LOW_CLIPPING) return 0.0f;
  return MP_MinF(o, 1.0f);
}

// (1 - g) * c + g * e per channel; overwrites e and returns it.
inline float* MP_calcGeometryMethodBlend(const float* c, float* e, float g) {
  for (int i = 0; i < 3; ++i) e[i] = (1.0f - g) * c[i] + g * e[i];
  return e;
}

// The operator's geometry row: the row of the areas argument in its
// registered argument table (operator_args.h), 1..10; -1 when it has none,
// its table is not registered or the name is no catalogue name.
int MP_GetGeometryParameterIndex(const char* name);
