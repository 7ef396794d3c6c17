// The two-stage AI operators: the network runs twice, and only one aspect of
// its result gets through. Blue shadow confines the effect to bluish,
// saturated colours; HDR contrast takes the HSV value of the result into the
// source's hue and saturation; dehaze takes its lightness, after a colour-noise
// reduction of the network's input and with a black/white-point step on the
// network's output.
//
// Course: source copy; (dehaze: pre-step); network pass 1 on the working
// image, stage 1 into the destination; network pass 2 on the stage-1 image;
// (dehaze: post-step); stage 2 blends the result into the source copy with
// strength, layer method, opacity and the areas of geometry row 3.
//
// The working image is the destination: a call with separate buffers first
// copies the source there, so the caller's source is never written and the
// result equals the in-place call of the pipeline.
#include <cmath>
#include <iterator>
#include <memory>
#include <new>

#include "core/colormath.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "network/ai_operators.h"
#include "network/ai_private.h"
#include "network/nn_apply.h"

namespace {

// Weight of the blue-shadow effect for a colour c: 0 outside the hues 140 to
// 260 degrees, rising to sat^0.2 at 230 degrees.
inline float BlueWeight(const float* c) {
  float h, sat, v;
  MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &v);
  float w = 1.0f;
  if (h >= 0.3888889f && h < 0.7222222f)
    w = h < 0.6388889f ? 1.0f - (h - 0.3888889f) * 4.0f : (h - 0.6388889f) / 0.083333336f;
  return std::pow((1.0f - w) * sat, 0.2f);
}

// --- Stage 1: (c0, n) -> destination ---
void BlueShadowMix(const float* c0, const float* n, float* out) {
  const float a = BlueWeight(c0);
  for (int c = 0; c < 3; ++c) out[c] = (1.0f - a) * c0[c] + a * n[c];
}
void CopyResult(const float*, const float* n, float* out) {
  for (int c = 0; c < 3; ++c) out[c] = n[c];
}
void DeHazeLightness(const float* c0, const float* n, float* out) {
  float hc, sc, lc, hn, sn, ln;
  MP_RGBtoHSL(c0[0], c0[1], c0[2], &hc, &sc, &lc);
  MP_RGBtoHSL(n[0], n[1], n[2], &hn, &sn, &ln);
  MP_HSLtoRGB(hc, sc, ln, &out[0], &out[1], &out[2]);
}

// --- Stage 2: the colour step on the strength mix m ---
void BlueShadowColour(const float* c0, float* m) {
  const float a = BlueWeight(c0);
  for (int c = 0; c < 3; ++c) m[c] = (1.0f - a) * c0[c] + a * m[c];
}
void HDRContrastColour(const float* c0, float* m) {
  float hc, sc, vc, hm, sm, vm;
  MP_RGBtoHSV(c0[0], c0[1], c0[2], &hc, &sc, &vc);
  MP_RGBtoHSV(m[0], m[1], m[2], &hm, &sm, &vm);
  MP_HSVtoRGB(hc, sc, vm, &m[0], &m[1], &m[2]);
}
void DeHazeColour(const float* c0, float* m) {
  float hl, sl, ll, hm, sm, lm, hv, sv, vv, hx, sx, vx;
  MP_RGBtoHSL(c0[0], c0[1], c0[2], &hl, &sl, &ll);
  MP_RGBtoHSL(m[0], m[1], m[2], &hm, &sm, &lm);
  float X[3], Y[3];
  MP_HSLtoRGB(hl, sl, lm, &X[0], &X[1], &X[2]);
  MP_RGBtoHSV(c0[0], c0[1], c0[2], &hv, &sv, &vv);
  MP_RGBtoHSV(X[0], X[1], X[2], &hx, &sx, &vx);
  MP_HSVtoRGB(hv, sv, vx, &Y[0], &Y[1], &Y[2]);
  for (int c = 0; c < 3; ++c) m[c] = 0.8f * Y[c] + 0.19999999f * X[c];
}

struct Member {
  const char* name;
  int slot;
  float yMul[6];
  void (*stage1)(const float* c0, const float* n, float* out);
  void (*stage2)(const float* c0, float* m);
  bool dehaze;
};
constexpr Member kMembers[] = {
    {"MP_calcPixelAIBlueShadow", 42, {0.5f, 0.85f, 1, 1, 0.85f, 0.5f}, &BlueShadowMix, &BlueShadowColour, false},
    {"MP_calcPixelAIDeHaze", 43, {0.25f, 0.7f, 1, 1, 1, 1}, &DeHazeLightness, &DeHazeColour, true},
    {"MP_calcPixelAIHDRContrast", 44, {0.3f, 0.8f, 1, 1, 0.8f, 0.3f}, &CopyResult, &HDRContrastColour, false},
};

// Colour-noise reduction of the working image, in place, without progress.
void DeHazePreStep(int width, int height, uint16_t* image, const MP_Params* p, float s) {
  const float range = g_fProgressScale;
  g_fProgressScale = 0.0f;
  const std::unique_ptr<MP_Params> q =
      MP_AIPrivateBlock(p->previewscalingfactor, int(p->previewscalingfactor * 100.0f));
  if (q) {
    q->cpu_loopstep_mulitplier =
        MP_UI_GetCPULoopStepMultiplier() * MP_GetLoopstepFactor("MP_calcPixelColorClouds") * 500.0f * 0.035f;
    q->p[0][0] = 0.2f;
    q->p[1][0] = 0.6f * std::pow(s, 1.5f);
    const float curve[12] = {0.0f, 0.5f, 0.2f, 0.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.5f};
    MP_AISetCurve(q->p[2], curve);
    MP_AISetLayer(q->p[3], 0.0f, 100.0f);
    MP_AIRunClassic("MP_calcPixelColorClouds", width, height, image, image, 6, 6, q.get());
  }
  g_fProgressScale = range;
}

// Black/white point of the network result at opacity s, in place.
void DeHazePostStep(int width, int height, uint16_t* result, const MP_Params* p, float s, int srcPixelBytes,
                    int dstPixelBytes) {
  std::unique_ptr<MP_Params> q(new (std::nothrow) MP_Params(*p));
  if (!q) return;
  q->p[0][0] = 0.0f;
  MP_AISetLayer(q->p[1], 0.0f, s * 100.0f);
  MP_AIClearRow(q->p[2]);
  MP_AIRunClassic("MP_calcPixelWeighedBW", width, height, result, result, srcPixelBytes, dstPixelBytes, q.get());
}

int TwoStage(const Member& m, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
             int dstPixelBytes, MP_Params* p) {
  const float s = p->p[0][0];
  const int method = int(p->p[2][0]);
  const float opacity = p->p[2][1] * 0.01f;
  MP_AIImage block(width, height, 2);
  if (!block.data) return MP_OUTOFMEMORY;
  uint16_t* result = block.data;
  uint16_t* copy = block.second;
  MP_MT_CopyImage(src, copy, width, height);
  MP_MT_CopyImage(src, dst, width, height);  // the working image (nothing in place)
  if (m.dehaze) DeHazePreStep(width, height, dst, p, s);

  float cx[6], cy[6];
  MP_AICurve(p, 1, m.yMul, cx, cy);
  const int step = g_iProgressStepId;
  const float base = g_fProgressBase, range = g_fProgressScale;
  MP_MT_CopyImage(dst, result, width, height);
  MP_NN_ApplySlot(m.slot, dst, result, width, height, cx, cy, step, base, range * 0.5f);
  MP_AIBlendJob one{width, height, 0.0f, 0.0f, 0, 3, dst, dst, result, p};
  one.pixelMap = m.stage1;
  MP_AIMapRows(one);

  MP_MT_CopyImage(dst, result, width, height);
  MP_NN_ApplySlot(m.slot, dst, result, width, height, cx, cy, step, base + range * 0.5f, range * 0.5f);
  if (m.dehaze) DeHazePostStep(width, height, result, p, s, srcPixelBytes, dstPixelBytes);

  // The areas go into the engine-wide tables last: the networks' feature
  // planes and the classic steps prepare those tables for themselves.
  MP_PrepareGeometry(width, height, 3, p);
  MP_AIBlendJob two{width, height, s, opacity, method, 3, copy, dst, result, p};
  two.colourStep = m.stage2;
  MP_AIBlendRows(two);
  return MP_SUCCESS;
}

}  // namespace

void MP_RegisterAITwoStage() { MP_AIRegisterMembers<kMembers, &TwoStage>(); }
