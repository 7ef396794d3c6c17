#pragma once
// The bilateral colour sums that several neighbourhood operators gather
// around a pixel of centre luminance L0: every neighbour of the kernel walk
// weighs sim(Ln) * K(ky, kx); the sums of the weights, of the weighted
// channels and (on request) of the weighted |Ln - L0|, in the walk's order.

#include <cstdint>

#include "core/parameters.h"
#include "framework/kernel_weights.h"
#include "operators/frame/driver_frame.h"

struct MP_BilateralColourSums {
  float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f, d = 0.0f;
};

// The kernel walk with its interior columns [interiorFirst, interiorEnd):
// there every kernel row reaches from -hw to hw without clipping or
// wrapping, so the walk visits the same neighbours without the tests. A row
// is walked in three runs: the left margin, the interior, the right margin.
struct MP_BilateralWalk : MP_KernelWalk {
  int interiorFirst = 0;
  int interiorEnd = 0;
};

// The walk and its interior: the margins are as wide as the widest kernel
// row of -r..r, the interior is [m, max(w - m - 1, m)) (empty when the image
// is narrower than the margins).
inline MP_BilateralWalk MP_BilateralWalkOf(const MP_KernelWalk& walk) {
  MP_BilateralWalk k;
  static_cast<MP_KernelWalk&>(k) = walk;
  int m = 0;
  for (int ky = -walk.radius; ky <= walk.radius; ++ky)
    m = MP_MaxI(m, MP_ClampI(walk.lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF));
  k.interiorFirst = MP_MinI(m, walk.width);
  k.interiorEnd = MP_MaxI(walk.width - m - 1, m);
  return k;
}

// The walk of (x, y) by its column run.
template <class Visit>
[[gnu::always_inline]] inline void MP_WalkBilateral(const MP_BilateralWalk& k, int x, int y, Visit&& visit) {
  if (x >= k.interiorFirst && x < k.interiorEnd) MP_WalkKernel<true>(k, x, y, visit);
  else MP_WalkKernel(k, x, y, visit);
}

// sim(Ln) gives the luminance weight of a neighbour of plane value Ln.
template <bool Deviation, class Similarity>
[[gnu::always_inline]] inline MP_BilateralColourSums MP_GatherBilateralColour(const MP_BilateralWalk& walk,
                                                                              const uint16_t* plane,
                                                                              const uint16_t* source, int x, int y,
                                                                              int L0, Similarity&& sim) {
  MP_BilateralColourSums s;
  MP_WalkBilateral(walk, x, y, [&](int col, int ky, int kx) {
    const size_t i = size_t(y + ky) * size_t(walk.width) + size_t(col);
    const int ln = plane[i];
    const float wn = sim(ln) * MP_KernelWeightRow(ky)[kx];
    const uint16_t* n = source + i * 3;
    s.w += wn;
    s.r += float(n[0]) * wn;
    s.g += float(n[1]) * wn;
    s.b += float(n[2]) * wn;
    if constexpr (Deviation) {
      const int dd = ln - L0;
      s.d += float(dd < 0 ? -dd : dd) * wn;
    }
  });
  return s;
}

// The weight of a neighbour from a table by the absolute difference |Ln - L0|.
inline auto MP_AbsDifferenceWeight(const float* table, int L0) {
  return [table, L0](int ln) {
    const int d = ln - L0;
    return table[d < 0 ? -d : d];
  };
}

// The weight from a two-sided table by the signed difference Ln - L0.
inline auto MP_TwoSidedSimilarity(const float* table, int L0) {
  return [table, L0](int ln) { return table[MP_TWO_SIDED_ZERO + ln - L0]; };
}

// The start of such an operator: the frame begun with a luminance plane in
// the scratch buffer after the work image, the plane built from the source
// and the Gaussian kernel weights of radius r in `kernelBands` bands.
// MP_SUCCESS with *plane set (null for an empty image, when nothing is to
// be done), or the frame's failure code with the destination untouched.
inline int MP_BeginLuminanceFrame(MP_FrameRun& run, const MP_FramePolicy& policy, const MP_FrameArgs& args,
                                  int radius, int kernelBands, uint16_t** plane) {
  *plane = nullptr;
  if (!args.params) return MP_ZEROPOINTER;
  const int rc = MP_FrameBegin(run, policy, args, MP_PlaneBytes(args.width, args.height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  *plane = reinterpret_cast<uint16_t*>(run.extra);
  MP_LuminancePlaneStage(args.source, *plane, args.width, args.height, args.params);
  MP_FillKernelWeights(radius, MP_GaussKernelScale(radius), kernelBands, args.params);
  return MP_SUCCESS;
}

// The kernel walk of a driver's image for radius r and loop step `step`.
inline MP_KernelWalk MP_WalkOf(const MP_FrameArgs& args, int r, int step) {
  return MP_KernelWalk{args.width, args.height, r, step, args.params->lx, MP_UI_GetPanoramaMode() != 0};
}

// The same with its column runs, for the bilateral colour sums.
inline MP_BilateralWalk MP_BilateralWalkOf(const MP_FrameArgs& args, int r, int step) {
  return MP_BilateralWalkOf(MP_WalkOf(args, r, step));
}
