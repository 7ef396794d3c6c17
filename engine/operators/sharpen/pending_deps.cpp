// TEMPORARY stand-ins; see pending_deps.h.
#include "operators/sharpen/pending_deps.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "core/progress.h"
#include "framework/operator_registry.h"

namespace {
void* g_scratch = nullptr;
uint64_t g_scratchSize = 0;
std::map<std::string, MP_OperatorDriver>& Registry() {
  static std::map<std::string, MP_OperatorDriver> r;
  return r;
}
}  // namespace

void* MP_GetScratchBuffer(uint64_t bytes) {
  if (bytes <= g_scratchSize) return g_scratch;
  std::free(g_scratch);
  g_scratch = std::malloc(bytes);
  g_scratchSize = g_scratch ? bytes : 0;
  return g_scratch;
}

float MP_SqrtTable[65536];
int32_t MP_SqrtIntTable[65536];
float MP_CbrtTable[65536];
float MP_Pow02Table[262144];
float MP_CurveTable[65536];
float MP_SharedFloatTable[65536];

void MP_PendingEnsureTables() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < 65536; ++i) {
      const float u = float(i) / 65535.0f;
      MP_SqrtTable[i] = sqrtf(u);
      MP_SqrtIntTable[i] = int32_t(sqrtf(u) * 65535.0f);
      MP_CbrtTable[i] = powf(u, 0.33333f);
    }
    for (int i = 0; i < 262144; ++i) {
      float v = powf(float(i) / 262143.0f, 0.2f) * 2.0f;
      MP_Pow02Table[i] = (v < 1.0f ? v : 1.0f) * 65535.0f;
    }
  });
}

int MP_UI_GetPrecalcSmooth() { return 0; }
int MP_UI_GetPanoramaMode() { return 0; }

void MP_CalcSplineLUT(int first, int end, float* table, float, float x1, float x2, float x3,
                      float x4, float, float y0, float y1, float y2, float y3, float y4,
                      float y5) {
  const double xs[6] = {-0.01, x1, x2, x3, x4, 1.01};
  const double ys[6] = {y0, y1, y2, y3, y4, y5};
  double hh[5], m[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    hh[i] = xs[i + 1] - xs[i];
    if (hh[i] <= 0) hh[i] = 0.001;
  }
  // Natural spline: tridiagonal system for the inner second derivatives.
  double a[6], b[6], c[6], d[6];
  for (int i = 1; i < 5; ++i) {
    a[i] = hh[i - 1];
    b[i] = 2 * (hh[i - 1] + hh[i]);
    c[i] = hh[i];
    d[i] = 6 * ((ys[i + 1] - ys[i]) / hh[i] - (ys[i] - ys[i - 1]) / hh[i - 1]);
  }
  for (int i = 2; i < 5; ++i) {
    const double w = a[i] / b[i - 1];
    b[i] -= w * c[i - 1];
    d[i] -= w * d[i - 1];
  }
  m[4] = d[4] / b[4];
  for (int i = 3; i >= 1; --i) m[i] = (d[i] - c[i] * m[i + 1]) / b[i];
  for (int i = first; i < end; ++i) {
    const double t = double(float(i) * MP_U16_TO_FLOAT);
    int s = 0;
    while (s < 4 && t >= xs[s + 1]) ++s;
    const double A = (xs[s + 1] - t) / hh[s], B = (t - xs[s]) / hh[s];
    double v = A * ys[s] + B * ys[s + 1] +
               ((A * A * A - A) * m[s] + (B * B * B - B) * m[s + 1]) * hh[s] * hh[s] / 6.0;
    table[i] = float(v < 0 ? 0 : (v > 1 ? 1 : v));
  }
}

void MP_PrepareGeometry(int, int, int, MP_Params* params) { params->geometry_needed = 0; }
float MP_calcGeometryMethodOpacity(int, int, int, int, int, MP_Params*) { return 1.0f; }

void MP_calcLayerMethodOpacity(const float* c, float* e, int, float opacity) {
  for (int k = 0; k < 3; ++k) {
    float v = e[k];
    if (opacity < 1.0f) v = (1.0f - opacity) * c[k] + opacity * v;
    e[k] = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  }
}

void MP_calcGeometryMethodBlend(const float* c, float* e, float opacity) {
  for (int k = 0; k < 3; ++k) e[k] = (1.0f - opacity) * c[k] + opacity * e[k];
}

void MP_MT_CopyImage(const uint16_t* src, uint16_t* dst, int width, int height) {
  if (src == dst) return;
  std::memmove(dst, src, size_t(width) * size_t(height) * 6);
}

void MP_RegisterOperator(const char* name, MP_OperatorDriver driver) {
  Registry()[name] = driver;
}

MP_OperatorDriver MP_PendingFindOperator(const char* name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

void MP_FrameSinglePass(MP_TaskFunc worker, TaskFuncParams tmpl, int height, int bands) {
  MP_DispatchBands(worker, tmpl, uint32_t(height), bands);
}

void MP_FrameMultiPass(MP_TaskFunc worker, TaskFuncParams tmpl, int height, int bands,
                       int divisor, int progressPeriod) {
  int passes = int(float(height) / float(divisor));
  if (passes < 1) passes = 1;
  tmpl.iFirstRow = 0;
  const float fh = float(height);
  const float tp = float(bands * passes);
  for (int k = 0; k < passes; ++k) {
    uint32_t end = 0;
    for (int j = 1; j <= bands; ++j) {
      const float e = float(j) * fh / tp + (float(k) / float(passes)) * fh;
      end = e >= fh ? uint32_t(height) : uint32_t(e);
      if (end > tmpl.iFirstRow) {
        tmpl.iEndRow = end;
        tmpl.iBand = uint32_t(j - 1);
        MP_StartTask(worker, &tmpl);
        tmpl.iFirstRow = end;
      }
    }
    MP_WaitForTasks();
    if (progressPeriod > 0 && k % progressPeriod == 0)
      ProgressUpdate(g_iProgressStepId, (float(end) / fh) * g_fProgressScale + g_fProgressBase);
  }
}

void MP_FrameTableStage(MP_TaskFunc worker, TaskFuncParams tmpl, int entries, int tasks) {
  MP_DispatchBands(worker, tmpl, uint32_t(entries), tasks);
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v) {
  float K = 0.0f;
  if (g < b) {
    const float t = g;
    g = b;
    b = t;
    K = -1.0f;
  }
  if (r < g) {
    const float t = r;
    r = g;
    g = t;
    K = -1.0f / 3.0f - K;
  }
  const float chroma = r - (g < b ? g : b);
  *h = std::fabs(K + (g - b) / (6.0f * chroma + 1e-20f));
  *s = chroma / (r + 1e-20f);
  *v = r;
}

void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b) {
  if (s == 0.0f) {
    *r = *g = *b = v;
    return;
  }
  const float fl = std::floor(6.0f * h);
  int i = int(fl) % 6;
  if (i < 0) i += 6;
  const float f = 6.0f * h - fl;
  const float p = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
  const float tab[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  *r = tab[i][0];
  *g = tab[i][1];
  *b = tab[i][2];
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l) {
  const float mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b));
  *l = (mx + mn) / 2.0f;
  if (mx == mn) {
    *h = *s = 0.0f;
    return;
  }
  const float d = mx - mn;
  *s = *l <= 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
  float hh;
  if (r == mx)
    hh = ((g - b) / d + (b > g ? 6.0f : 0.0f)) / 6.0f;
  else if (g == mx)
    hh = ((b - r) / d + 2.0f) / 6.0f;
  else
    hh = ((r - g) / d + 4.0f) / 6.0f;
  *h = hh;
}

static float HueChannel(float p, float q, float t) {
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
  if (t < 0.5f) return q;
  if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b) {
  if (s == 0.0f) {
    *r = *g = *b = l;
    return;
  }
  const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float p = 2.0f * l - q;
  *r = HueChannel(p, q, h + 1.0f / 3.0f);
  *g = HueChannel(p, q, h);
  *b = HueChannel(p, q, h - 1.0f / 3.0f);
}
