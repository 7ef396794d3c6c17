#include "framework/local_adjust.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/operator_args.h"
#include "mp_types.h"

MP_GeometryTables g_GeometryTables;
float g_GeometryFalloff[MP_MAX_GEOMETRYSETS][MP_GEOMETRY_FALLOFF_SIZE];

namespace {

constexpr int kMaxTableBands = 16;

// The (edge exponent, shape exponent, intensity) each falloff profile was
// last built from. h is at least 0.001 in every prepared area, so -1 means
// "never built".
struct FalloffKey {
  float h = -1.0f;
  float n = -1.0f;
  float intensity = -1.0f;
};
FalloffKey g_falloffKey[MP_MAX_GEOMETRYSETS];

int TableBands() {
  const int t = MP_UI_GetIdealThreadCount();
  return t < kMaxTableBands ? t : kMaxTableBands;
}

// Runs body(first, end) over [0, total) in bands on the task pool. While a
// cancel request is set the pool starts nothing, so the bands that did not
// run are computed here on the calling thread: the tables are complete in
// every case and nothing reads unfilled memory.
template <class Body>
void TableBandsRun(uint32_t total, Body&& body) {
  const int bands = TableBands();
  uint8_t done[kMaxTableBands] = {};
  MP_ParallelBands(total, bands, [&](uint32_t first, uint32_t end, uint32_t band) {
    body(first, end);
    done[band] = 1;
  });
  uint32_t first = 0;
  for (uint32_t b = 1; b <= uint32_t(bands); ++b) {
    const uint32_t end = MP_BandEnd(b, total, uint32_t(bands));
    if (end > first) {
      if (!done[b - 1]) body(first, end);
      first = end;
    }
  }
}

bool Finite(float v) { return std::isfinite(v); }

// d^n in fixed point for d <= 1, "outside" beyond.
inline int32_t DistanceTerm(float d, float n) {
  if (d <= 1.0f) return int32_t(std::pow(d, n) * float(MP_GEOMETRY_TERM_ONE));
  return MP_GEOMETRY_TERM_OUTSIDE;
}

struct PreparedArea {
  int s;
  float rxInv, ryInv, h, n, intensity, cx, cy;
};

}  // namespace

int MP_AllocGeometryTables(int width, int height) {
  if (width < 1 || height < 1) return MP_SUCCESS;
  MP_GeometryTables& t = g_GeometryTables;
  const size_t extent = size_t(width > height ? width : height);
  int rc = MP_SUCCESS;
  for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
    if (t.distCapacity[s] >= extent) continue;
    std::free(t.dist[s]);
    t.dist[s] = static_cast<int32_t*>(std::malloc(2 * extent * sizeof(int32_t)));
    t.distCapacity[s] = t.dist[s] ? extent : 0;
    if (!t.dist[s]) rc = MP_OUTOFMEMORY;
  }
  const size_t rows = size_t(height);
  if (rows > t.rowCapacity) {
    std::free(t.addList);
    std::free(t.subList);
    std::free(t.addCount);
    std::free(t.subCount);
    t.addList = static_cast<uint8_t*>(std::malloc(rows * MP_MAX_GEOMETRYSETS));
    t.subList = static_cast<uint8_t*>(std::malloc(rows * MP_MAX_GEOMETRYSETS));
    t.addCount = static_cast<int32_t*>(std::malloc(rows * sizeof(int32_t)));
    t.subCount = static_cast<int32_t*>(std::malloc(rows * sizeof(int32_t)));
    if (t.addList && t.subList && t.addCount && t.subCount) {
      t.rowCapacity = rows;
    } else {
      std::free(t.addList);
      std::free(t.subList);
      std::free(t.addCount);
      std::free(t.subCount);
      t.addList = t.subList = nullptr;
      t.addCount = t.subCount = nullptr;
      t.rowCapacity = 0;
      rc = MP_OUTOFMEMORY;
    }
  }
  return rc;
}

void MP_FreeGeometryTables() {
  MP_GeometryTables& t = g_GeometryTables;
  for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
    std::free(t.dist[s]);
    t.dist[s] = nullptr;
    t.distCapacity[s] = 0;
  }
  std::free(t.addList);
  std::free(t.subList);
  std::free(t.addCount);
  std::free(t.subCount);
  t.addList = t.subList = nullptr;
  t.addCount = t.subCount = nullptr;
  t.rowCapacity = 0;
  t.cols = t.rows = 0;
  t.outside = 1.0f;
}

int MP_PrepareGeometry(int width, int height, int g, MP_Params* params) {
  MP_GeometryTables& t = g_GeometryTables;
  t.cols = t.rows = 0;
  t.outside = 1.0f;
  if (!params) return MP_ZEROPOINTER;
  params->geometry_addam = 0;
  params->geometry_subam = 0;
  params->geometry_needed = 0;
  if (g < 0 || g >= MP_MAX_PARAMETER || width < 1 || height < 1) return MP_SUCCESS;

  const int alloc = MP_AllocGeometryTables(width, height);
  const float fw = float(width);
  const float fh = float(height);
  float* row = params->p[g];

  PreparedArea areas[MP_MAX_GEOMETRYSETS];
  int used = 0;  // positive and negative areas, in area order
  int rebuild[MP_MAX_GEOMETRYSETS];
  int rebuilds = 0;
  int count = 0;
  for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
    float* a = row + 8 * s;
    if (a[0] == 0.0f) continue;
    bool finite = true;
    for (int i = 0; i < 8; ++i) finite = finite && Finite(a[i]);
    if (!finite) continue;  // rejected: counts as inactive, left as stored
    ++count;
    // Negative radii and shapes have no meaning; they would give negative
    // distances and exponents (undefined powers), so they count as 0.
    const float rx = a[1] < 0.0f ? 0.0f : a[1];
    const float ry = a[2] < 0.0f ? 0.0f : a[2];
    const float shape = a[4] < 0.0f ? 0.0f : a[4];
    a[1] = 1.0f / ((rx * 0.999f + 0.001f) * fw);
    a[2] = 1.0f / ((ry * 0.999f + 0.001f) * fh);
    a[3] = (1.0f - a[3]) * 1.999f + 0.001f;
    const float st = shape * 0.999f + 0.001f;
    float n;
    if (st < 0.5f) {
      n = 2.0f * st + 1.0f;
    } else {
      const float q = (st - 0.5f) * 8.0f;
      n = q * q + 2.0f;
    }
    a[4] = n;
    a[6] = a[6] * fw;
    a[7] = a[7] * fh;
    if (a[0] == 1.0f) {
      params->geometry_addidx[params->geometry_addam++] = s;
    } else if (a[0] == 2.0f) {
      params->geometry_subidx[params->geometry_subam++] = s;
    } else {
      continue;  // active, but neither positive nor negative: no effect
    }
    areas[used++] = {s, a[1], a[2], a[3], a[4], a[5], a[6], a[7]};
    const FalloffKey& key = g_falloffKey[s];
    if (key.h != a[3] || key.n != a[4] || key.intensity != a[5]) rebuild[rebuilds++] = used - 1;
  }
  params->geometry_needed = count;
  if (count == 0) return MP_SUCCESS;
  if (alloc != MP_SUCCESS) {
    t.outside = 0.0f;  // nothing can be read: the operator acts nowhere
    return MP_OUTOFMEMORY;
  }

  if (rebuilds > 0) {
    TableBandsRun(MP_GEOMETRY_FALLOFF_SIZE, [&](uint32_t first, uint32_t end) {
      for (int r = 0; r < rebuilds; ++r) {
        const PreparedArea& ar = areas[rebuild[r]];
        const float inner = 1.0f / (ar.n * MP_GEOMETRY_SHARPNESS_EXP + (1.0f - MP_GEOMETRY_SHARPNESS_EXP));
        float* f = g_GeometryFalloff[ar.s];
        for (uint32_t k = first; k < end; ++k)
          f[k] = std::pow(1.0f - std::pow(float(k) / 16383.0f, inner), ar.h) * ar.intensity;
      }
    });
    for (int r = 0; r < rebuilds; ++r) {
      const PreparedArea& ar = areas[rebuild[r]];
      g_falloffKey[ar.s] = {ar.h, ar.n, ar.intensity};
    }
  }

  const bool wrap = MP_UI_GetPanoramaMode() != 0;
  TableBandsRun(uint32_t(width), [&](uint32_t first, uint32_t end) {
    for (int i = 0; i < used; ++i) {
      const PreparedArea& ar = areas[i];
      int32_t* d = t.dist[ar.s];
      for (uint32_t x = first; x < end; ++x) {
        const float fx = float(x);
        float dx = MP_Fabs(fx - ar.cx);
        if (wrap) {
          dx = MP_MinF(MP_MinF(MP_Fabs(fx - fw - ar.cx), dx), MP_Fabs(fx + fw - ar.cx));
        }
        d[2 * size_t(x)] = DistanceTerm(dx * ar.rxInv, ar.n);
      }
    }
  });
  TableBandsRun(uint32_t(height), [&](uint32_t first, uint32_t end) {
    for (int i = 0; i < used; ++i) {
      const PreparedArea& ar = areas[i];
      int32_t* d = t.dist[ar.s];
      for (uint32_t y = first; y < end; ++y)
        d[2 * size_t(y) + 1] = DistanceTerm(MP_Fabs(float(y) - ar.cy) * ar.ryInv, ar.n);
    }
  });
  const int addam = params->geometry_addam;
  const int subam = params->geometry_subam;
  int addIdx[MP_MAX_GEOMETRYSETS];
  int subIdx[MP_MAX_GEOMETRYSETS];
  std::memcpy(addIdx, params->geometry_addidx, sizeof(addIdx));
  std::memcpy(subIdx, params->geometry_subidx, sizeof(subIdx));
  TableBandsRun(uint32_t(height), [&](uint32_t first, uint32_t end) {
    for (uint32_t y = first; y < end; ++y) {
      uint8_t* al = t.addList + size_t(y) * MP_MAX_GEOMETRYSETS;
      uint8_t* sl = t.subList + size_t(y) * MP_MAX_GEOMETRYSETS;
      int na = 0;
      int ns = 0;
      for (int i = 0; i < addam; ++i)
        if (t.dist[addIdx[i]][2 * size_t(y) + 1] < MP_GEOMETRY_TERM_ONE) al[na++] = uint8_t(addIdx[i]);
      for (int i = 0; i < subam; ++i)
        if (t.dist[subIdx[i]][2 * size_t(y) + 1] < MP_GEOMETRY_TERM_ONE) sl[ns++] = uint8_t(subIdx[i]);
      t.addCount[y] = na;
      t.subCount[y] = ns;
    }
  });
  t.cols = uint32_t(width);
  t.rows = uint32_t(height);
  t.outside = 0.0f;
  return MP_SUCCESS;
}

int MP_GetGeometryParameterIndex(const char* name) {
  for (const MP_Arg& a : MP_GetOperatorArgs(name))
    if (a.kind == MP_ArgKind::Areas) return a.row;
  return -1;
}
