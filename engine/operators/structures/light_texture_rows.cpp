// The light pass's plain rows sixteen pixels at a time with AVX-512: every
// lane performs the operations of MP_LightTextureOp::LightOf and
// MP_FrameStore one by one in their order (no fused multiply-adds, the same
// comparisons for the branches), so a row comes out bit for bit as the
// pixel-by-pixel loop writes it.

// GCC 12 takes the intrinsics headers' deliberately undefined vectors for
// uninitialised ones.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "core/cpu_features.h"
#include "operators/structures/light_structure.h"
#include "operators/structures/light_texture.h"

namespace {

using V = __m512;
using I = __m512i;

#define MP_AVX512 __attribute__((target("avx512f,avx512bw"), always_inline)) inline

MP_AVX512 V Set(float v) { return _mm512_set1_ps(v); }
MP_AVX512 V Add(V a, V b) { return _mm512_add_ps(a, b); }
MP_AVX512 V Sub(V a, V b) { return _mm512_sub_ps(a, b); }
MP_AVX512 V Mul(V a, V b) { return _mm512_mul_ps(a, b); }
MP_AVX512 V Div(V a, V b) { return _mm512_div_ps(a, b); }
// m ? a : b
MP_AVX512 V Sel(__mmask16 m, V a, V b) { return _mm512_mask_blend_ps(m, b, a); }
MP_AVX512 __mmask16 Lt(V a, V b) { return _mm512_cmp_ps_mask(a, b, _CMP_LT_OQ); }
MP_AVX512 __mmask16 Gt(V a, V b) { return _mm512_cmp_ps_mask(a, b, _CMP_GT_OQ); }
MP_AVX512 __mmask16 Ge(V a, V b) { return _mm512_cmp_ps_mask(a, b, _CMP_GE_OQ); }
MP_AVX512 __mmask16 Le(V a, V b) { return _mm512_cmp_ps_mask(a, b, _CMP_LE_OQ); }
MP_AVX512 __mmask16 Eq(V a, V b) { return _mm512_cmp_ps_mask(a, b, _CMP_EQ_OQ); }
// MP_MinF(a, b) = b >= a ? a : b and MP_MaxF(a, b) = a >= b ? a : b.
MP_AVX512 V MinF(V a, V b) { return Sel(Ge(b, a), a, b); }
MP_AVX512 V MaxF(V a, V b) { return Sel(Ge(a, b), a, b); }
// MP_ClampF(x, lo, hi) = lo > x ? lo : (x > hi ? hi : x).
MP_AVX512 V ClampF(V x, V lo, V hi) { return Sel(Gt(lo, x), lo, Sel(Gt(x, hi), hi, x)); }
// MP_TruncToRangeU(x, hi) for hi < 2^24 or hi = 0xFFFFFFFF.
MP_AVX512 I TruncU(V x, V hiF, I hi) {
  const I v = _mm512_cvttps_epu32(x);
  const I upper = _mm512_mask_blend_epi32(Lt(x, hiF), hi, v);
  return _mm512_maskz_mov_epi32(Gt(x, _mm512_setzero_ps()), upper);
}

// Word indices of the channel deinterleave (channel k of pixel j is word
// 3j + k of 48) and of the interleave from r0..r15 g0..g15 | b0..b15.
struct ShuffleTables {
  alignas(64) uint16_t channel[3][32] = {};
  alignas(64) uint16_t pixels[2][32] = {};
  constexpr ShuffleTables() {
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 16; ++j) channel[k][j] = uint16_t(3 * j + k);
    for (int j = 0; j < 48; ++j) {
      const int pixel = j / 3, ch = j % 3;
      pixels[j / 32][j % 32] = uint16_t(ch == 2 ? 32 + pixel : ch * 16 + pixel);
    }
  }
};
constexpr ShuffleTables kShuffle;

// The three channels of sixteen RGB48 pixels as 32-bit lanes.
MP_AVX512 void Load3(const uint16_t* p, I* c) {
  const I lo = _mm512_loadu_si512(p);
  const I hi = _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)));
  for (int k = 0; k < 3; ++k) {
    const I picked = _mm512_permutex2var_epi16(lo, _mm512_load_si512(kShuffle.channel[k]), hi);
    c[k] = _mm512_cvtepu16_epi32(_mm512_castsi512_si256(picked));
  }
}

// MP_FloatToU16 of three channels, stored as sixteen RGB48 pixels.
MP_AVX512 void Store3(uint16_t* d, const V* e) {
  __m256i w[3];
  for (int k = 0; k < 3; ++k) {
    V v = Mul(e[k], Set(65535.0f));
    v = _mm512_min_ps(_mm512_max_ps(v, _mm512_setzero_ps()), Set(65535.0f));
    w[k] = _mm512_cvtepi32_epi16(_mm512_cvttps_epi32(v));
  }
  const I rg = _mm512_inserti64x4(_mm512_castsi256_si512(w[0]), w[1], 1);
  const I b = _mm512_castsi256_si512(w[2]);
  _mm512_storeu_si512(d, _mm512_permutex2var_epi16(rg, _mm512_load_si512(kShuffle.pixels[0]), b));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + 32), _mm512_castsi512_si256(_mm512_permutex2var_epi16(
                                                              rg, _mm512_load_si512(kShuffle.pixels[1]), b)));
}

// MP_detail::TintFromHSV.
MP_AVX512 void TintFromHSV(const V* in, V h, V s, V v, float hue, float offset, V* out) {
  const V one = Set(1.0f);
  s = ClampF(Add(s, Set(offset)), Set(0.001f), one);
  h = Add(h, Set(hue));
  h = Sel(Lt(h, _mm512_setzero_ps()), Add(h, Set(360.0f)), h);
  h = Sel(Ge(h, Set(360.0f)), Sub(h, Set(360.0f)), h);
  const V x = Mul(h, Set(0.016666666f));
  const V fl = _mm512_roundscale_ps(x, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
  // MP_TruncToRange(fl, 0, 5): an integer from the floor, so no clamp after.
  I i = _mm512_cvttps_epi32(fl);
  i = _mm512_mask_blend_epi32(Lt(fl, Set(5.0f)), _mm512_set1_epi32(5), i);
  i = _mm512_maskz_mov_epi32(Gt(fl, _mm512_setzero_ps()), i);
  const V f = Sub(x, _mm512_cvtepi32_ps(i));
  const V p = Mul(v, Sub(one, s));
  const V q = Mul(v, Sub(one, Mul(f, s)));
  const V k = Mul(v, Sub(one, Mul(Sub(one, f), s)));
  // The sector's pick of v (0), q (1), p (2), k (3) for each channel.
  alignas(64) static constexpr int kPick[3][16] = {{0, 1, 2, 2, 3, 0}, {3, 0, 0, 1, 2, 2}, {2, 2, 3, 0, 0, 1}};
  for (int ch = 0; ch < 3; ++ch) {
    const I pick = _mm512_permutexvar_epi32(i, _mm512_load_si512(kPick[ch]));
    const __mmask16 isQ = _mm512_cmpeq_epi32_mask(pick, _mm512_set1_epi32(1));
    const __mmask16 isP = _mm512_cmpeq_epi32_mask(pick, _mm512_set1_epi32(2));
    const __mmask16 isK = _mm512_cmpeq_epi32_mask(pick, _mm512_set1_epi32(3));
    out[ch] = Sel(isK, k, Sel(isP, p, Sel(isQ, q, v)));
  }
  if (offset > 0.0f) {
    const V m = Mul(Add(Add(in[0], in[1]), in[2]), Set(0.33333f));
    for (int ch = 0; ch < 3; ++ch) out[ch] = Add(Mul(Sub(one, m), out[ch]), Mul(m, in[ch]));
  }
}

// MP_TintTexel.
MP_AVX512 void TintClassic(const V* in, float hue, float offset, V* out) {
  const V r = in[0], g = in[1], b = in[2];
  const V zero = _mm512_setzero_ps();
  const V mx = MaxF(r, MaxF(g, b));
  const V mn = MinF(r, MinF(g, b));
  V c = Sub(mx, mn);
  c = Sel(Le(c, zero), Set(0.001f), c);
  const __mmask16 lit = _mm512_cmp_ps_mask(mx, zero, _CMP_NEQ_UQ);
  const V hr = Mul(Set(60.0f), Div(Sub(g, b), c));
  const V hg = Mul(Set(60.0f), Add(Set(2.0f), Div(Sub(b, r), c)));
  const V hb = Mul(Set(60.0f), Add(Set(4.0f), Div(Sub(r, g), c)));
  V h = Sel(Eq(r, mx), hr, Sel(Eq(g, mx), hg, hb));
  h = Sel(Lt(h, zero), Add(h, Set(360.0f)), h);
  h = _mm512_maskz_mov_ps(lit, h);
  const V s = _mm512_maskz_mov_ps(lit, Div(c, mx));
  const V v = _mm512_maskz_mov_ps(lit, ClampF(mx, zero, Set(1.0f)));
  TintFromHSV(in, h, s, v, hue, offset, out);
}

// MP_TintTexelBranchFree.
MP_AVX512 void TintBranchFree(const V* in, float hue, float offset, V* out) {
  V r = in[0], g = in[1], b = in[2];
  const __mmask16 m1 = Lt(g, b);
  const V g1 = Sel(m1, b, g), b1 = Sel(m1, g, b);
  V k = Sel(m1, Set(-1.0f), _mm512_setzero_ps());
  const __mmask16 m2 = Lt(r, g1);
  const V r2 = Sel(m2, g1, r), g2 = Sel(m2, r, g1);
  k = Sel(m2, Sub(Set(-1.0f / 3.0f), k), k);
  const V c = Sub(r2, MinF(g2, b1));
  const V ratio = Div(Sub(g2, b1), Add(Mul(Set(6.0f), c), Set(1e-20f)));
  const V h = Mul(Set(360.0f), _mm512_abs_ps(Add(k, ratio)));
  const V s = Div(c, Add(r2, Set(1e-20f)));
  TintFromHSV(in, h, s, r2, hue, offset, out);
}

template <MP_TintForm Form>
__attribute__((target("avx512f,avx512bw"))) int PlainWide(const MP_LightTextureOp& op, const uint16_t* t,
                                                          const uint16_t* s, uint16_t* d, int width) {
  const V one = Set(1.0f), u16 = Set(MP_U16_TO_FLOAT);
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    I si[3], ti[3];
    Load3(s + size_t(x) * 3, si);
    Load3(t + size_t(x) * 3, ti);
    V S[3], in[3];
    for (int k = 0; k < 3; ++k) {
      S[k] = Mul(_mm512_cvtepi32_ps(si[k]), u16);
      in[k] = Mul(_mm512_cvtepi32_ps(ti[k]), u16);
    }
    V w = one;
    if (op.curve) {
      const V l =
          Mul(Add(Add(Mul(Set(op.lumr), S[0]), Mul(Set(op.lumg), S[1])), Mul(Set(op.lumb), S[2])), Set(65535.0f));
      const I j =
          _mm512_and_si512(TruncU(l, Set(4294967296.0f), _mm512_set1_epi32(-1)), _mm512_set1_epi32(0xFFFF));
      w = _mm512_i32gather_ps(j, op.curve, 4);
    }
    const __mmask16 lit =
        _mm512_test_epi32_mask(_mm512_or_si512(_mm512_or_si512(ti[0], ti[1]), ti[2]), _mm512_set1_epi32(-1));
    V c[3] = {_mm512_setzero_ps(), _mm512_setzero_ps(), _mm512_setzero_ps()};
    if (lit) {
      if constexpr (Form == MP_TintForm::Classic) TintClassic(in, op.hue, op.offset, c);
      else TintBranchFree(in, op.hue, op.offset, c);
      for (V& v : c) v = _mm512_maskz_mov_ps(lit, Mul(v, Set(op.intensity)));
    }
    // A black texel: the pixel-by-pixel loop skips the tables when the
    // powers are finite and there is no darkening table; the formula with
    // c = 0 gives the same there (0 x power + 1 x base + 0 is the base), and
    // elsewhere the loop computes it too, so no lane needs a case of its own.
    V E[3];
    const V mw = Sub(one, w);
    for (int k = 0; k < 3; ++k) {
      const I j = TruncU(Mul(S[k], Set(65535.0f)), Set(65535.0f), _mm512_set1_epi32(65535));
      const V pw = _mm512_i32gather_ps(j, op.power, 4);
      const V base = op.power2 ? _mm512_i32gather_ps(j, op.power2, 4) : S[k];
      const V e = Add(Add(Mul(c[k], pw), Mul(Sub(one, c[k]), base)), c[k]);
      E[k] = _mm512_min_ps(Add(Mul(mw, S[k]), Mul(w, e)), one);
    }
    Store3(d + size_t(x) * 3, E);
  }
  return x;
}

// MP_detail::ClampAxis of sixteen coordinates: the two taps and the weight
// (MP_detail::Weight14 of the fraction).
MP_AVX512 void ClampAxis(V u, int size, I* i0, I* i1, I* weight) {
  const V limit = _mm512_cvtepi32_ps(_mm512_set1_epi32(size));
  u = _mm512_maskz_mov_ps(Gt(u, _mm512_setzero_ps()), u);
  u = Sel(Ge(u, limit), limit, u);
  const I t = _mm512_cvttps_epi32(u);
  const I last = _mm512_set1_epi32(size - 1);
  *i0 = _mm512_mask_blend_epi32(_mm512_cmpge_epi32_mask(t, _mm512_set1_epi32(size)), t, last);
  const I next = _mm512_add_epi32(*i0, _mm512_set1_epi32(1));
  *i1 = _mm512_mask_blend_epi32(_mm512_cmpge_epi32_mask(next, _mm512_set1_epi32(size)), next, last);
  *weight = _mm512_cvttps_epi32(Mul(Sub(u, _mm512_cvtepi32_ps(t)), Set(16384.0f)));
}

// The three channels of the RGB48 texels at value offsets idx (32-bit
// reads: channels 0 and 1 at idx, channels 1 and 2 at idx + 1, so nothing
// beyond the last texel is read).
MP_AVX512 void Texel3(const uint16_t* texture, I idx, I* c) {
  const I lo = _mm512_i32gather_epi32(idx, texture, 2);
  const I hi = _mm512_i32gather_epi32(_mm512_add_epi32(idx, _mm512_set1_epi32(1)), texture, 2);
  c[0] = _mm512_and_si512(lo, _mm512_set1_epi32(0xFFFF));
  c[1] = _mm512_srli_epi32(lo, 16);
  c[2] = _mm512_srli_epi32(hi, 16);
}

// MP_detail::Bilinear16.
MP_AVX512 I Bilinear16(I p00, I p01, I p10, I p11, I wx, I wy) {
  const I full = _mm512_set1_epi32(16384);
  const I ry = _mm512_sub_epi32(full, wy), rx = _mm512_sub_epi32(full, wx);
  const I v0 = _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(p00, ry), _mm512_mullo_epi32(p01, wy)), 14);
  const I v1 = _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(p10, ry), _mm512_mullo_epi32(p11, wy)), 14);
  return _mm512_srai_epi32(_mm512_add_epi32(_mm512_mullo_epi32(v0, rx), _mm512_mullo_epi32(v1, wx)), 14);
}

__attribute__((target("avx512f,avx512bw"))) int StructureWide(const MP_LightStructureOp& op, int y,
                                                              const uint16_t* s, uint16_t* d) {
  const V one = Set(1.0f), u16 = Set(MP_U16_TO_FLOAT);
  const MP_detail::Axis ay = MP_detail::ClampAxis(op.Row(y), op.th);
  const I wy = _mm512_set1_epi32(MP_detail::Weight14(ay.frac));
  const I row0 = _mm512_set1_epi32(3 * ay.i0 * op.tw), row1 = _mm512_set1_epi32(3 * ay.i1 * op.tw);
  const V width = _mm512_cvtepi32_ps(_mm512_set1_epi32(op.width));
  const V tw = _mm512_cvtepi32_ps(_mm512_set1_epi32(op.tw));
  const V shift = Set((1.0f - op.qx) * 0.5f);
  const I lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const I three = _mm512_set1_epi32(3);
  int x = 0;
  for (; x + 16 <= op.width; x += 16) {
    const V xf = _mm512_cvtepi32_ps(_mm512_add_epi32(_mm512_set1_epi32(x), lanes));
    const V u = Mul(Add(Div(Mul(xf, Set(0.5f)), width), shift), tw);
    I x0, x1, wx;
    ClampAxis(u, op.tw, &x0, &x1, &wx);
    x0 = _mm512_mullo_epi32(x0, three), x1 = _mm512_mullo_epi32(x1, three);
    I a[3], b[3], c[3], e[3];
    Texel3(op.texture, _mm512_add_epi32(row0, x0), a);
    Texel3(op.texture, _mm512_add_epi32(row1, x0), b);
    Texel3(op.texture, _mm512_add_epi32(row0, x1), c);
    Texel3(op.texture, _mm512_add_epi32(row1, x1), e);
    V t[3];
    for (int k = 0; k < 3; ++k) t[k] = Mul(_mm512_cvtepi32_ps(Bilinear16(a[k], b[k], c[k], e[k], wx, wy)), u16);
    V tinted[3];
    TintBranchFree(t, op.hue, op.offset, tinted);
    I si[3];
    Load3(s + size_t(x) * 3, si);
    V S[3];
    for (int k = 0; k < 3; ++k) S[k] = Mul(_mm512_cvtepi32_ps(si[k]), u16);
    const V l =
        Mul(Add(Add(Mul(Set(op.lumr), S[0]), Mul(Set(op.lumg), S[1])), Mul(Set(op.lumb), S[2])), Set(65535.0f));
    const I j = _mm512_and_si512(TruncU(l, Set(4294967296.0f), _mm512_set1_epi32(-1)), _mm512_set1_epi32(0xFFFF));
    const V w = _mm512_i32gather_ps(j, op.curve, 4);
    const V mw = Sub(one, w);
    V E[3];
    for (int k = 0; k < 3; ++k)
      E[k] = _mm512_min_ps(Add(Mul(Add(Mul(tinted[k], Set(op.amount)), S[k]), w), Mul(mw, S[k])), one);
    Store3(d + size_t(x) * 3, E);
  }
  return x;
}

bool Wide() { return MP_CPU_Has(MP_CpuLevel::Avx512); }

}  // namespace

void MP_LightTextureOp::PlainRow(int y, const uint16_t* s, uint16_t* d) const {
  const uint16_t* t = Row(y);
  const int w = int(width);
  int x = 0;
  if (Wide()) {
    x = plainTint == MP_TintForm::Classic ? PlainWide<MP_TintForm::Classic>(*this, t, s, d, w)
                                          : PlainWide<MP_TintForm::BranchFree>(*this, t, s, d, w);
  }
  for (; x < w; ++x) Plain(t, x, s + size_t(x) * 3, d + size_t(x) * 3);
}

void MP_LightStructureOp::PlainRow(int y, const uint16_t* s, uint16_t* d) const {
  const float v = Row(y);
  int x = 0;
  // The texel offsets are 32-bit lanes.
  if (Wide() && uint64_t(tw) * uint64_t(th) * 3 < (uint64_t(1) << 31)) x = StructureWide(*this, y, s, d);
  for (; x < width; ++x) Plain(v, x, s + size_t(x) * 3, d + size_t(x) * 3);
}
