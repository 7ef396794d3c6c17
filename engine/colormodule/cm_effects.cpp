#include "colormodule/cm_effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "colormodule/cm_tables.h"
#include "core/colormath.h"
#include "core/taskpool.h"
#include "mp_types.h"

float MP_CM_ValueTable[65536];
uint16_t MP_CM_SelectionTable[128 * 128 * 128];

namespace {

// End time of the last MP_UI_CalcCMEffects call (0 before the first).
double g_lastEffectsEnd = 0.0;

// The selection window after its rotation into 0..1.
struct SelectionJob {
  float hueMin, hueMax, satMin, satMax, sm, hs, offset;
  int inverted;
};

// A weight stored as 0..65535; a weight outside 0..1 (a negative softness
// gives one) or not a number is clamped first, so the store stays defined.
inline uint16_t WeightToUnit16(float w) {
  if (!(w > 0.0f)) return 0;
  if (w >= 1.0f) return 65535;
  return uint16_t(w * 65535.0f);
}

void SelectionRows(const SelectionJob& j, uint32_t firstRed, uint32_t endRed) {
  for (uint32_t r = firstRed; r < endRed; ++r) {
    for (uint32_t cell = r * 16384u; cell < (r + 1) * 16384u; ++cell) {
      const uint16_t* hsv = MP_CM_RGBToHSVTable + uint64_t(cell) * 3;
      float h = float(hsv[0]) / 65535.0f + j.offset;
      if (h >= 1.0f) h -= 1.0f;
      const float s = float(hsv[1]) / 65535.0f;
      const float vw = MP_CM_ValueTable[hsv[2]];
      float w;
      if (h < j.hueMin - j.hs || h > j.hueMax + j.hs || s < j.satMin - j.sm || s > j.satMax + j.sm) {
        w = 0.0f;
      } else if (j.hueMin <= h && h <= j.hueMax && j.satMin <= s && s <= j.satMax) {
        w = vw;
      } else {
        float ws = 0.0f;
        if (s < j.satMin) ws = 1.0f - (j.satMin - s) / j.sm;
        else if (s > j.satMax) ws = 1.0f - (s - j.satMax) / j.sm;
        float wh = 0.0f;
        if (h < j.hueMin) wh = 1.0f - (j.hueMin - h) / j.hs;
        else if (h > j.hueMax) wh = 1.0f - (h - j.hueMax) / j.hs;
        const float b = (wh > 0.0f && (ws <= 0.0f || ws > wh)) ? wh : ws;
        w = b * b * vw;
      }
      if (j.inverted) w = 1.0f - w;
      MP_CM_SelectionTable[cell] = WeightToUnit16(w);
    }
  }
}

struct LayerJob {
  const SCMCalcParams* params;
  bool first;
  float hueShift, satShift, valShift, satFactor, valFactor;
  uint32_t tasks;
};

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Task i of a per-pixel job takes the rows i, i + T, i + 2T, ...
struct MaskJob {
  int width, height;
  const uint16_t* source;
  uint16_t* mask;
  float satLow, satHigh, valLow, valHigh;
  uint32_t tasks;
};

void MaskBySelectionRows(TaskFuncParams t) {
  const MaskJob& j = *static_cast<const MaskJob*>(t.pJob);
  const uint64_t w = uint64_t(j.width);
  for (uint32_t y = t.iBand; y < uint32_t(j.height); y += j.tasks) {
    const uint16_t* in = j.source + uint64_t(y) * w * 3;
    uint16_t* out = j.mask + uint64_t(y) * w;
    for (uint64_t x = 0; x < w; ++x)
      out[x] = MP_CM_SelectionTable[(uint32_t(in[3 * x] >> 9) << 14) + (uint32_t(in[3 * x + 1] >> 9) << 7) +
                                    (in[3 * x + 2] >> 9)];
  }
}

void MaskByPickabilityRows(TaskFuncParams t) {
  const MaskJob& j = *static_cast<const MaskJob*>(t.pJob);
  const uint64_t w = uint64_t(j.width);
  for (uint32_t y = t.iBand; y < uint32_t(j.height); y += j.tasks) {
    const uint16_t* in = j.source + uint64_t(y) * w * 3;
    uint16_t* out = j.mask + uint64_t(y) * w;
    for (uint64_t x = 0; x < w; ++x) {
      const float r = float(in[3 * x]) / 65535.0f, g = float(in[3 * x + 1]) / 65535.0f,
                  b = float(in[3 * x + 2]) / 65535.0f;
      const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
      float s = 0.0f, v = 0.0f;
      if (mx != 0.0f) {
        float chroma = mx - mn;
        if (chroma <= 0.0f) chroma = 0.001f;
        s = chroma / mx;
        v = mx;
      }
      out[x] = (j.satLow <= s && s <= j.satHigh && j.valLow <= v && v <= j.valHigh) ? 0 : 65535;
    }
  }
}

void LayerRows(TaskFuncParams t) {
  const LayerJob& j = *static_cast<const LayerJob*>(t.pJob);
  const SCMCalcParams& p = *j.params;
  const uint64_t w = uint64_t(p.width);
  for (uint32_t y = t.iBand; y < uint32_t(p.height); y += j.tasks) {
    const uint16_t* in = (j.first ? p.source : p.destination) + uint64_t(y) * w * 3;
    uint16_t* out = p.destination + uint64_t(y) * w * 3;
    for (uint64_t x = 0; x < w; ++x) {
      const uint16_t R = in[3 * x], G = in[3 * x + 1], B = in[3 * x + 2];
      const float wt =
          float(MP_CM_SelectionTable[(uint32_t(R >> 9) << 14) + (uint32_t(G >> 9) << 7) + (B >> 9)]) / 65535.0f;
      if (wt > 0.0f) {
        const float c[3] = {float(R) / 65535.0f, float(G) / 65535.0f, float(B) / 65535.0f};
        float h, s, v;
        MP_RGBtoHSV(c[0], c[1], c[2], &h, &s, &v);
        h += j.hueShift;
        if (h < 0.0f) h += 1.0f;
        if (h >= 1.0f) h -= 1.0f;
        if (!(h >= 0.0f && h < 1.0f)) h = 0.0f;
        s = Clamp01((s + j.satShift - 0.5f) * j.satFactor + 0.5f);
        v = Clamp01(v + j.valShift);
        float o[3] = {v, v, v};
        MP_HSVtoRGB(h, s, v, &o[0], &o[1], &o[2]);
        for (int k = 0; k < 3; ++k) {
          const float r = Clamp01(((o[k] - 0.5f) * j.valFactor + 0.5f) * wt + (1.0f - wt) * c[k]);
          out[3 * x + k] = uint16_t(r * 65535.0f);
        }
      } else if (j.first) {
        out[3 * x] = R;
        out[3 * x + 1] = G;
        out[3 * x + 2] = B;
      }
    }
  }
}

}  // namespace

void MP_CM_CreateValueTable(float threshold) {
  const float div = threshold > 0.001f ? threshold : 0.001f;
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t v = first; v < end; ++v) {
      const float x = float(v) / 65535.0f;
      if (threshold > x) {
        const float t = (threshold - x) / div;
        MP_CM_ValueTable[v] = 1.0f - t * t * t * t;
      } else {
        MP_CM_ValueTable[v] = 1.0f;
      }
    }
  });
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float threshold, float softness,
                          int inverted) {
  (void)threshold;  // already in the value table
  SelectionJob j{};
  j.sm = softness * 0.5f;
  j.hs = j.sm / 6.2831855f;
  j.offset = 0.0f;
  if (hueMin > hueMax || hueMax + j.hs >= 1.0f) {
    j.offset = j.hs + 1.0f - hueMin;
    hueMax += j.offset;
    if (hueMax >= 1.0f) hueMax -= 1.0f;
    hueMin = j.hs;
  }
  if (hueMin - j.hs < 0.0f) {
    j.offset = j.hs - hueMin;
    hueMax += j.offset;
    if (hueMax >= 1.0f) hueMax -= 1.0f;
    hueMin = j.hs;
  }
  j.hueMin = hueMin;
  j.hueMax = hueMax;
  j.satMin = satMin;
  j.satMax = satMax;
  j.inverted = inverted;
  MP_ParallelBands(128u, MP_UI_GetIdealThreadCount(),
                   [&](uint32_t first, uint32_t end, uint32_t) { SelectionRows(j, first, end); });
}

int MP_UI_CalcCMEffects(const SCMCalcParams* params) {
  const double t0 = MP_GetTicks();
  if (MP_UI_GetLogging()) {
    MP_Log("---------------------------------------------------\r\n");
    MP_Log("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n",
           g_lastEffectsEnd > 0.0 ? MP_GetElapsedMs(g_lastEffectsEnd) : 0.0);
  }
  if (!params || !params->source || !params->destination) return MP_ZEROPOINTER;
  const SCMCalcParams& p = *params;
  bool first = true;
  const uint32_t T = uint32_t(MP_UI_GetIdealThreadCount());
  for (int k = 0; k < MP_CM_LAYER_SLOTS; ++k) {
    if (!p.active[k]) continue;
    double ts = MP_GetTicks();
    MP_CM_CreateValueTable(p.srcVal[k]);
    MP_CM_CreateRGBTable(p.hueMin[k], p.hueMax[k], p.satMin[k], p.satMax[k], p.srcVal[k], p.softness[k],
                         p.inverted[k]);
    MP_Log(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", k, MP_GetElapsedMs(ts));

    float c = (p.hueMin[k] + p.hueMax[k]) * 0.5f;
    if (p.hueMin[k] > p.hueMax[k]) c = std::fmod((p.hueMax[k] + 1.0f + p.hueMin[k]) * 0.5f, 1.0f);
    LayerJob job{};
    job.params = &p;
    job.first = first;
    job.hueShift = p.dstHue[k] - c;
    job.satShift =
        (p.dstSat[k] - (p.satMin[k] + p.satMax[k]) * 0.5f) * ((p.satMax[k] - p.satMin[k]) * 0.5f + 1.0f);
    job.valShift = p.dstVal[k] - p.srcVal[k];
    job.satFactor = 2.0f * p.dstSatContrast[k];
    if (job.satFactor < 1.0f) job.satFactor = std::sqrt(job.satFactor);
    job.valFactor = 1.9f * p.dstValContrast[k] + 0.05f;
    if (job.valFactor < 1.0f) job.valFactor = std::sqrt(job.valFactor);
    job.tasks = T;

    ts = MP_GetTicks();
    // One task per row residue: task i takes rows i, i + T, i + 2T, ...
    TaskFuncParams tmpl{};
    tmpl.pJob = &job;
    MP_DispatchBands(&LayerRows, tmpl, T, int(T));
    MP_Log(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", k, MP_GetElapsedMs(ts));
    first = false;
  }
  if (first && p.source != p.destination && p.width > 0 && p.height > 0)
    std::memcpy(p.destination, p.source, uint64_t(p.width) * uint64_t(p.height) * 6);
  MP_Log("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_GetElapsedMs(t0));
  g_lastEffectsEnd = MP_GetTicks();
  return MP_SUCCESS;
}

float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float threshold, float softness, int inverted, int debug) {
  float h, s, v;
  MP_RGBtoHSV(r, g, b, &h, &s, &v);
  if (debug) {
    MP_Log("-------------------------------------------------------------------- \r\n");
    MP_Log("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", double(hueMin), double(hueMax), double(satMin),
           double(satMax), double(v), double(softness));
    MP_Log("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", double(r), double(g), double(b), double(h), double(s),
           double(v));
  }
  if (hueMin > hueMax) {
    const float d = 1.0f - hueMin;
    h += d;
    if (h >= 1.0f) h -= 1.0f;
    hueMax += d;
    hueMin = 0.0f;
  }
  float w = 0.0f;
  if (hueMin <= h && h <= hueMax && satMin <= s && s <= satMax) {
    w = 1.0f;
  } else if (softness > 0.0f) {
    const float sm = softness * 0.5f, hs = sm / 6.2831855f;
    if (h > hueMax + hs) h -= 1.0f;
    if (h < hueMin - hs) h += 1.0f;
    if (h > hueMin - hs && h < hueMax + hs && s > satMin - sm && s < satMax + sm) {
      float ws = 0.0f;
      if (s < satMin) ws = 1.0f - (satMin - s) / sm;
      else if (s > satMax) ws = 1.0f - (s - satMax) / sm;
      float wh = 0.0f;
      if (h < hueMin) wh = 1.0f - (hueMin - h) / hs;
      else if (h > hueMax) wh = 1.0f - (h - hueMax) / hs;
      const float bw = (wh > 0.0f && (ws <= 0.0f || ws > wh)) ? wh : ws;
      w = bw * bw;
    }
  }
  if (w > 0.0f && threshold > v) {
    const float t = (threshold - v) / std::max(0.001f, threshold);
    w *= 1.0f - t * t * t * t;
  }
  if (inverted) w = 1.0f - w;
  return w;
}

int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float threshold,
                                      float softness, int inverted, const uint16_t* source, uint16_t* destination,
                                      int width, int height) {
  if (!source || !destination) return MP_ZEROPOINTER;
  const double t0 = MP_GetTicks();
  MP_CM_CreateValueTable(threshold);
  MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, threshold, softness, inverted);
  if (width > 0 && height > 0) {
    const uint32_t T = uint32_t(MP_UI_GetIdealThreadCount());
    MaskJob job{width, height, source, destination, 0, 0, 0, 0, T};
    TaskFuncParams tmpl{};
    tmpl.pJob = &job;
    MP_DispatchBands(&MaskBySelectionRows, tmpl, T, int(T));
  }
  MP_Log("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_GetElapsedMs(t0));
  return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskByPickablilty(float satLow, float satHigh, float valLow, float valHigh,
                                        const uint16_t* source, uint16_t* destination, int width, int height) {
  if (!source || !destination) return MP_ZEROPOINTER;
  const double t0 = MP_GetTicks();
  if (width > 0 && height > 0) {
    const uint32_t T = uint32_t(MP_UI_GetIdealThreadCount());
    MaskJob job{width, height, source, destination, satLow, satHigh, valLow, valHigh, T};
    TaskFuncParams tmpl{};
    tmpl.pJob = &job;
    MP_DispatchBands(&MaskByPickabilityRows, tmpl, T, int(T));
  }
  MP_Log(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_GetElapsedMs(t0));
  return MP_SUCCESS;
}
