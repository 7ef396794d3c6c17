// Luminance non-local means (denoising, sharpening, masked forms): the row
// sweep against a per-pixel recomputation, the radii, the rows of each form,
// bleeding across equal luminance, the masks and the strength blend.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "engine/operators/op_fixture.h"
#include "framework/mask_planes.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "operators/denoise/nlm_lum.h"
#include "operators/frame/nlm_masked.h"
#include "operators/sharpen/hd_lum_sharpen.h"

using namespace optest;

namespace {

BlockMaker Lum(float s, float q, float curve, int curveRow = 2, int layerRow = 3) {
  return [=] {
    auto p = Block();
    p->p[0][0] = s;
    p->p[1][0] = q;
    FlatCurve(p.get(), curveRow, curve);
    Layer(p.get(), layerRow, 0, 100);
    return p;
  };
}

// The masked forms' block: strength, quality, mask amount, smoothing,
// luminance addition (0.5: none), inversion, overlay; curve row 7, layer row 8.
BlockMaker Masked(float s, float d, float r, float invert, float overlay = 0.0f, float addLum = 0.5f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = s;
    p->p[1][0] = 0.223f;
    p->p[2][0] = d;
    p->p[3][0] = r;
    p->p[4][0] = addLum;
    p->p[5][0] = invert;
    p->p[6][0] = overlay;
    FlatCurve(p.get(), 7, 1.0f);
    Layer(p.get(), 8, 0, 100);
    return p;
  };
}

// Per-pixel luminance non-local means as the operator's description states
// it: the clipped diamond window, clipped diamond patches with weights
// normalised to 65535 over the cut patch, one weight per position from the
// luminance distance, raw sums.
struct Reference {
  int w, h, K, L;
  std::vector<float> R, G, B, Y;
  Reference(const Image& src, int w_, int h_, int K_, int L_, const MP_Params& p) : w(w_), h(h_), K(K_), L(L_) {
    for (size_t i = 0; i < size_t(w) * h; ++i) {
      const float r = float(src[3 * i]) * MP_U16_TO_FLOAT, g = float(src[3 * i + 1]) * MP_U16_TO_FLOAT,
                  b = float(src[3 * i + 2]) * MP_U16_TO_FLOAT;
      R.push_back(r);
      G.push_back(g);
      B.push_back(b);
      Y.push_back((p.lumg * g + p.lumr * r) + p.lumb * b);
    }
  }
  void Sums(int x, int y, float S[3], float* Sw) const {
    const int kxs = std::max(0, x - K) - x, kxe = std::min(w - 1, x + K) - x;
    const int kys = std::max(0, y - K) - y, kye = std::min(h - 1, y + K) - y;
    std::vector<int> ox, oy;
    std::vector<float> d;
    float sum = 0.0f;
    for (int ky = kys; ky <= kye; ++ky) {
      const int kl = K - std::abs(ky);
      for (int kx = std::max(kxs, -kl); kx <= std::min(kxe, kl); ++kx) {
        ox.push_back(kx);
        oy.push_back(ky);
        d.push_back(expf(-float(kx * kx + ky * ky) / 1.0f));
        sum += d.back();
      }
    }
    for (float& v : d) v = v * 65535.0f / sum;
    const int lys = std::max(0, y + kys - L) - (y + kys), lye = std::min(h - 1, y + kye + L) - (y + kye);
    S[0] = S[1] = S[2] = 0.0f;
    *Sw = 0.0f;
    for (int sy = lys; sy <= lye; ++sy) {
      const int ll = L - std::abs(sy);
      const int lxs = std::max(0, x + kxs - ll) - (x + kxs), lxe = std::min(w - 1, x + kxe + ll) - (x + kxe);
      for (int sx = lxs; sx <= lxe; ++sx) {
        float D = 0.0f;
        for (size_t k = 0; k < d.size(); ++k) {
          const float e = Y[size_t(y + sy + oy[k]) * w + x + sx + ox[k]] - Y[size_t(y + oy[k]) * w + x + ox[k]];
          D += d[k] * (e * e);
        }
        const float wt = MP_NLMWeightTable[std::min(uint32_t(D), 65535u)];
        const size_t at = size_t(y + sy) * w + x + sx;
        S[0] += wt * R[at];
        S[1] += wt * G[at];
        S[2] += wt * B[at];
        *Sw += wt;
      }
    }
  }
};

TEST(NLMLum, RadiiAndPassMultiplierByForm) {
  struct Row {
    MP_NLMLumKind kind;
    float q;
    int K, L, M;
  };
  const Row rows[] = {
      {MP_NLMLumKind::HD, 0.0f, 1, 1, 1},   {MP_NLMLumKind::HD, 0.223f, 2, 3, 1},
      {MP_NLMLumKind::HD, 1.0f, 2, 10, 1},  {MP_NLMLumKind::HD, 7.0f, 2, 10, 1},
      {MP_NLMLumKind::HD, -2.0f, 1, 1, 1},  {MP_NLMLumKind::IterHD, 1.0f, 1, 10, 1},
      {MP_NLMLumKind::UHD, 0.0f, 2, 11, 1}, {MP_NLMLumKind::UHD, 0.6f, 2, 16, 2},
      {MP_NLMLumKind::UHD, 9.0f, 2, 20, 2}, {MP_NLMLumKind::U2HD, 1.0f, 2, 50, 6},
      {MP_NLMLumKind::U2HD, 0.0f, 2, 1, 1}, {MP_NLMLumKind::U2HD, 40.0f, 2, 50, 6},
  };
  for (const Row& r : rows) {
    int K, L, M;
    MP_NLMLumRadii(r.kind, r.q, &K, &L, &M);
    EXPECT_EQ(K, r.K) << int(r.kind) << " " << r.q;
    EXPECT_EQ(L, r.L) << int(r.kind) << " " << r.q;
    EXPECT_EQ(M, r.M) << int(r.kind) << " " << r.q;
  }
}

TEST(NLMLum, QualityOutsideItsRangeIsHeldAndSizesTakeSixtyFourBits) {
  const Image src = Textured(23, 17, 2, 3000);
  for (MP_OperatorDriver d : {&MP_calcPixelDeNoiseLumHD, &MP_calcPixelHDLumSharpen, &MP_calcPixelDeNoiseLumUHD}) {
    EXPECT_EQ(RunSep(d, src, 23, 17, Lum(0.5f, 5.0f, 1.0f)), RunSep(d, src, 23, 17, Lum(0.5f, 1.0f, 1.0f)));
    EXPECT_EQ(RunSep(d, src, 23, 17, Lum(0.5f, -3.0f, 1.0f)), RunSep(d, src, 23, 17, Lum(0.5f, 0.0f, 1.0f)));
  }
  // 2^32 pixels: 16 bytes each plus the task buffers, no 32-bit wrap.
  EXPECT_GT(MP_NLMLumScratchBytes(65536, 65536, 0), uint64_t(1) << 36);
  EXPECT_EQ(MP_NLMLumFloatBytes(65536, 65536), uint64_t(1) << 36);
}

TEST(NLMLum, DriversEqualThePerPixelFormula) {
  // Denoising writes (v / Sw) S + c0 (1 - v), sharpening the clamped
  // e + 0.2 (e - c0) with e = 2 c0 - S / Sw; the curve is 1. Sizes from a
  // single column to images with an interior, patches K = 1 and 2.
  struct Case {
    MP_OperatorDriver driver;
    bool sharpen;
    int w, h;
    float q;
    int K, L;
  };
  const Case cases[] = {
      {&MP_calcPixelDeNoiseLumHD, false, 37, 29, 0.0f, 1, 1},
      {&MP_calcPixelDeNoiseLumHD, false, 37, 29, 0.223f, 2, 3},
      {&MP_calcPixelDeNoiseLumUHD, false, 41, 33, 0.0f, 2, 11},
      {&MP_calcPixelDeNoiseLumU2HD, false, 1, 19, 0.2f, 2, 10},
      {&MP_calcPixelDeNoiseLumU2HD, false, 3, 2, 0.2f, 2, 10},
      {&MP_calcPixelHDLumSharpen, true, 37, 29, 0.6f, 2, 6},
      {&MP_calcPixelUHDLumSharpen, true, 30, 26, 0.0f, 2, 11},
      {&MP_calcPixelU2HDLumSharpen, true, 45, 9, 0.1f, 2, 5},
      // Wider than a column tile of the row blocks, rows in blocks and alone.
      {&MP_calcPixelDeNoiseLumHD, false, 601, 23, 0.223f, 2, 3},
      {&MP_calcPixelHDLumSharpen, true, 530, 21, 0.0f, 1, 1},
  };
  for (const Case& k : cases) {
    const Image src = Textured(k.w, k.h, 11, 5000);
    auto p = Lum(0.7f, k.q, 1.0f)();
    Image s = src, dst(src.size());
    MP_SetEngineThreadCount(3);
    ASSERT_EQ(k.driver(k.w, k.h, s.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    const Reference ref(src, k.w, k.h, k.K, k.L, *p);
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x) {
        float S[3], Sw;
        ref.Sums(x, y, S, &Sw);
        for (int c = 0; c < 3; ++c) {
          const float c0 = float(src[(size_t(y) * k.w + x) * 3 + c]) * MP_U16_TO_FLOAT;
          float out;
          if (k.sharpen) {
            const float e = 2.0f * c0 - S[c] / Sw;
            out = (e + 0.2f * (e - c0)) * 1.0f + (1.0f - 1.0f) * c0;
          } else {
            out = (1.0f / Sw) * S[c] + c0 * (1.0f - 1.0f);
          }
          out = out < 0.0f ? 0.0f : (out > 1.0f ? 1.0f : out);
          ASSERT_EQ(dst[(size_t(y) * k.w + x) * 3 + c], uint16_t(int(out * 65535.0f)))
              << x << "," << y << " " << k.w << "x" << k.h << " L " << k.L;
        }
      }
  }
}

TEST(NLMLum, EqualLuminanceColoursBleedAcrossTheirBorder) {
  // Two colours of equal luminance (weights 0.5, 0, 0.5): every patch
  // matches, so near the border each side takes in the other's colour; the
  // per-channel form keeps them apart.
  const int w = 16, h = 6;
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &im[(size_t(y) * w + x) * 3];
      px[0] = x < 8 ? 20000 : 40000;
      px[1] = x < 8 ? 10000 : 50000;
      px[2] = x < 8 ? 40000 : 20000;
    }
  auto mk = [](float s) {
    return [s] {
      auto p = Lum(s, 0.223f, 1.0f)();
      p->lumr = 0.5f;
      p->lumg = 0.0f;
      p->lumb = 0.5f;
      return p;
    };
  };
  const Image lum = RunSep(&MP_calcPixelDeNoiseLumHD, im, w, h, mk(0.0f));
  const size_t left = (size_t(3) * w + 7) * 3, right = (size_t(3) * w + 8) * 3;
  EXPECT_GT(lum[left + 1], 10000 + 5000);                                   // green flows in from the right
  EXPECT_LT(lum[right + 1], 50000 - 5000);                                  // and out to the left
  EXPECT_EQ(lum[(size_t(3) * w + 0) * 3 + 1], RoundTrip(uint16_t(10000)));  // beyond the radius
  const Image rgb = RunSep(&MP_calcPixelDeNoiseHD, im, w, h, mk(0.0f));
  EXPECT_EQ(rgb[left + 1], RoundTrip(uint16_t(10000)));
}

TEST(NLMLum, OnePixelFlatAndCurveZeroComeBackAfterTheRoundTrip) {
  const MP_OperatorDriver drivers[] = {&MP_calcPixelDeNoiseLumHD,   &MP_calcPixelDeNoiseLumUHD,
                                       &MP_calcPixelDeNoiseLumU2HD, &MP_calcPixelHDLumSharpen,
                                       &MP_calcPixelUHDLumSharpen,  &MP_calcPixelU2HDLumSharpen};
  const Image px = Flat(1, 1, 257, 1000, 65535);
  const Image tex = Textured(21, 13);
  for (MP_OperatorDriver d : drivers) {
    EXPECT_EQ(RunSep(d, px, 1, 1, Lum(0.7f, 0.5f, 1.0f)), (Image{256, 1000, 65535}));
    EXPECT_EQ(RunSep(d, tex, 21, 13, Lum(0.8f, 0.4f, 0.0f)), RoundTrip(tex));
  }
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseLumIterHD, px, 1, 1, Lum(0.7f, 0.5f, 1.0f, 3, 4)),
            (Image{256, 1000, 65535}));
}

TEST(NLMLum, IteratedFormReadsItsShiftedRows) {
  // Curve row 3 at 0 keeps every pixel whatever row 2 holds; at 1 it denoises
  // with the five-pixel cross (K = 1) at every quality.
  const int w = 25, h = 19;
  const Image src = Textured(w, h, 5, 4000);
  auto shifted = [](float curve3) {
    return [curve3] {
      auto p = Lum(0.5f, 1.0f, curve3, 3, 4)();
      FlatCurve(p.get(), 2, 1.0f);
      return p;
    };
  };
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseLumIterHD, src, w, h, shifted(0.0f)), RoundTrip(src));
  auto p = shifted(1.0f)();
  Image s = src, dst(src.size());
  MP_SetEngineThreadCount(2);
  ASSERT_EQ(MP_calcPixelDeNoiseLumIterHD(w, h, s.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
  const Reference ref(src, w, h, 1, 10, *p);
  float S[3], Sw;
  ref.Sums(12, 9, S, &Sw);
  EXPECT_EQ(dst[(size_t(9) * w + 12) * 3 + 1], uint16_t(int((1.0f / Sw) * S[1] * 65535.0f)));
}

TEST(NLMLum, NoiseOnAFlatAreaIsReduced) {
  const int w = 48, h = 36;
  const Image clean = Flat(w, h, 20000, 30000, 40000);
  Image noisy = clean;
  std::mt19937 rng(5);
  std::normal_distribution<float> n(0.0f, 1500.0f);
  for (auto& v : noisy) v = uint16_t(std::clamp(float(v) + n(rng), 0.0f, 65535.0f));
  for (MP_OperatorDriver d :
       {&MP_calcPixelDeNoiseLumHD, &MP_calcPixelDeNoiseLumUHD, &MP_calcPixelDeNoiseLumU2HD}) {
    const Image out = RunSep(d, noisy, w, h, Lum(0.6f, 0.5f, 1.0f));
    EXPECT_LT(MeanAbsDiff(out, clean), 0.6 * MeanAbsDiff(noisy, clean));
  }
}

TEST(NLMLum, ArtifactMaskIsTheBlockGrid) {
  const int w = 16, h = 8;
  const Image flat = Flat(w, h, 30000, 30000, 30000);
  std::vector<uint16_t> lum(size_t(w) * h, 30000), mask(size_t(w) * h);
  auto p = Block();
  MP_SetEngineThreadCount(3);
  for (const auto& [d, centre] : {std::pair{0.0f, 0}, std::pair{1.0f, 9362}}) {
    MP_MT_CalcMaskArtifacts(d, 0.0f, 1.0f, 3, w, h, lum.data(), mask.data(), p.get());
    for (int cx : {0, 8})
      for (const auto& [x, y] : {std::pair{0, 0}, std::pair{7, 0}, std::pair{0, 7}, std::pair{7, 7}})
        EXPECT_EQ(mask[size_t(y) * w + cx + x], 65535) << d;
    for (const auto& [x, y] : {std::pair{3, 3}, std::pair{4, 3}, std::pair{3, 4}, std::pair{4, 4}})
      EXPECT_EQ(mask[size_t(y) * w + 8 + x], centre) << d;
  }
  // Inverted by a negative sign.
  MP_MT_CalcMaskArtifacts(1.0f, 0.0f, -1.0f, 3, w, h, lum.data(), mask.data(), p.get());
  EXPECT_EQ(mask[0], 0);
  EXPECT_EQ(mask[size_t(3) * w + 3], 65535 - 9362);
}

// A dark texture (luminance at most 16): the luminance addition at p[4] = 0
// (c = -1) adds 65534 - 2 l, which with the detail measure's floor of 41
// fills the mask to 65535 everywhere; inverted, it is 0 everywhere.
Image DarkTexture(int w, int h) {
  Image im = Textured(w, h, 3, 6000);
  for (auto& v : im) v = uint16_t(v % 17);
  return im;
}

TEST(NLMLum, MaskedFormsKeepTheSourceWhereTheMaskIsZero) {
  const int w = 20, h = 14;
  const Image dark = DarkTexture(w, h);
  for (MP_OperatorDriver d : {&MP_calcPixelMaskDeNoiseLumHD, &MP_calcPixelMaskHDLumSharpen}) {
    EXPECT_EQ(RunSep(d, dark, w, h, Masked(0.8f, 0.0f, 0.0f, 0.6f, 0.0f, 0.0f)), dark);
    EXPECT_EQ(RunInPlace(d, dark, w, h, Masked(0.8f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f)), dark);
    // Not inverted (0.59), the full mask lets the non-local means through.
    EXPECT_NE(RunSep(d, dark, w, h, Masked(0.8f, 0.0f, 0.0f, 0.59f, 0.0f, 0.0f)), dark);
  }
  // The block grid with d = 0 and no smoothing: the centres of every cell
  // keep the source exactly, the corners take the denoised value.
  const Image tex = Textured(w, 16, 3, 6000);
  const Image out = RunSep(&MP_calcPixelMaskDeNoiseArtifactsLumHD, tex, w, 16, Masked(0.9f, 0.0f, 0.0f, 0.0f));
  const Image full = RunSep(&MP_calcPixelDeNoiseLumHD, tex, w, 16, [] {
    auto p = Lum(0.9f, 0.223f, 1.0f)();
    return p;
  });
  int changedCorners = 0;
  for (int cy : {0, 8})
    for (int cx : {0, 8}) {
      for (const auto& [x, y] : {std::pair{3, 3}, std::pair{4, 4}})
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(cy + y) * w + cx + x) * 3 + c;
          EXPECT_EQ(out[i], tex[i]);
        }
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(cy) * w + cx) * 3 + c;
        // w = 16383: within one unit of the full difference.
        EXPECT_NEAR(int(out[i]), int(full[i]), 1);
        changedCorners += out[i] != tex[i];
      }
    }
  EXPECT_GT(changedCorners, 0);
}

TEST(NLMLum, MaskStrengthBlendAppliesTheDifferenceByMaskTimesStrength) {
  struct Case {
    uint16_t mask;
    float s;
    uint16_t src, inter, want;
  };
  const Case cases[] = {
      {0, 1.75f, 1000, 60000, 1000},  // w = 0: the source exactly
      {65535, 1.0f, 1000, 33000, 1000 + ((32000 * 16383) >> 14)},
      {65535, 1.75f, 10000, 20000, 10000 + ((10000 * 28671) >> 14)},  // 1.75 times
      {65535, 1.75f, 20000, 60000, 65535},                            // clamped above
      {65535, 1.75f, 30000, 2000, 0},                                 // and below
  };
  for (const Case& k : cases) {
    const uint16_t src[3] = {k.src, k.src, k.src}, inter[3] = {k.inter, k.inter, k.inter};
    uint16_t dst[3] = {0, 0, 0};
    MP_MaskStrengthBlendJob j;
    j.width = 1;
    j.source = src;
    j.intermediate = inter;
    j.mask = &k.mask;
    j.destination = dst;
    j.strength = k.s;
    TaskFuncParams t{};
    t.iEndRow = 1;
    t.pJob = &j;
    MP_MT_MaskStrengthBlendWorker(t);
    EXPECT_EQ(dst[0], k.want) << k.mask << " " << k.s << " " << k.src << " " << k.inter;
  }
}

TEST(NLMLum, OverlayAtFullStrengthShowsTheMaskAsGrey) {
  // Overlay 1: O = 16384, every channel becomes (trunc(V[l] * 16383) * m) >> 14
  // with the curve at 1 and the full mask of the dark texture.
  const int w = 12, h = 10;
  const Image out =
      RunSep(&MP_calcPixelMaskHDLumSharpen, DarkTexture(w, h), w, h, Masked(0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f));
  const uint16_t grey = uint16_t((16383 * 65535) >> 14);
  ASSERT_EQ(out.size(), size_t(w) * h * 3);
  for (uint16_t v : out) ASSERT_EQ(v, grey);
}

}  // namespace
