#include "operators/artistic/popart.h"

#include <cmath>

#include "core/colormath.h"
#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/frame/driver_frame.h"
#include "framework/hue_model.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/popart_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr MP_FramePolicy kPopPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                       MP_ProgressCadence::Every8th, MP_FrameOutput::WorkBuffer};

// The family's colour play: to hue, saturation, value; saturation pushed by
// ss; hue turned by offset + hs (on the RYB wheel when asked); back to RGB.
template <bool Ryb>
void HueTurn(const float* in, float offset, float hs, float ss, float* out) {
  const float R = in[0], G = in[1], B = in[2];
  const float mx = MP_MaxF(MP_MaxF(R, G), B);
  const float mn = MP_MinF(MP_MinF(R, G), B);
  float dl = mx - mn;
  if (!(dl > 0.0f)) dl = 0.001f;
  float H = 0.0f, S = 0.0f, V = 0.0f;
  if (mx != 0.0f) {
    S = dl / mx;
    if (R == mx) H = 60.0f * ((G - B) / dl);
    else if (G == mx) H = 60.0f * (2.0f + (B - R) / dl);
    else H = 60.0f * (4.0f + (R - G) / dl);
    if (H < 0.0f) H += 360.0f;
    V = MP_ClampF(mx, 0.0f, 1.0f);
  }
  S = S + ss;
  if (S > 1.0f) S = 1.0f;
  else if (!(S >= 0.001f)) S = 0.001f;
  if constexpr (Ryb) H = MP_RGBHueToRYBHue(H);
  H = H + offset + hs;
  if (!std::isfinite(H)) H = 0.0f;
  if (MP_Fabs(H) > 36000.0f) H = std::fmod(H, 360.0f);  // rows far outside 0..1
  while (H < 0.0f) H += 360.0f;
  while (H >= 360.0f) H -= 360.0f;
  if constexpr (Ryb) H = MP_RYBHueToRGBHue(H);
  // H lies in 0..360, so the sector is 0..5.
  if (!MP_HueModelToRGB(H * 0.016666666f, S, V, out)) out[0] = out[1] = out[2] = V;
}

inline uint32_t LumIndex(float L) { return uint32_t(MP_detail::SaturatingTrunc(L * 65535.0f)) & 0xFFFFu; }

template <bool Ryb>
struct PopartOp {
  const uint16_t* src;
  int width, height;
  int n;
  float hs, ss, k;
  float lumr, lumg, lumb;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float*, float* E) const {
    float sx = float(x) * float(n), sy = float(y) * float(n);
    const float fw = float(width), fh = float(height);
    int c = 0, r = 0;
    for (int j = 1; j <= 9; ++j) {
      if (sx >= float(j) * fw) ++c;
      if (sy >= float(j) * fh) ++r;
    }
    const int P = c + n * r;
    const float o = (float(P) * k * 0.8f / float(n * n) - 0.4f) * 360.0f;
    while (sx > fw) sx -= fw;
    while (sy > fh) sy -= fh;
    float C[3];
    MP_SampleRGB48BilinearWrapF(C, sx, sy, width, height, src);
    const float L = lumr * C[0] + lumg * C[1] + lumb * C[2];
    HueTurn<Ryb>(C, o, hs, ss, E);
    const float F = MP_SharedFloatTable[LumIndex(L)];
    for (int i = 0; i < 3; ++i) E[i] = MP_MinF(1.0f, F * E[i]);
  }
};

template <bool Ryb>
struct PsychoOp {
  float hs, ss, k;
  float lumr, lumg, lumb;

  int Row(int y) const { return y; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float L = lumr * S[0] + lumg * S[1] + lumb * S[2];
    float N[3];
    HueTurn<Ryb>(S, (L - 0.5f) * k * 360.0f, hs, ss, N);
    const float m = MP_CurveTable[LumIndex(L)];
    for (int i = 0; i < 3; ++i) E[i] = (1.0f - m) * S[i] + m * N[i];
  }
};

// The frame of both looks over the layer and areas rows of `Table`:
// `passes(run)` fills the tables and runs the passes once the frame began.
template <const auto& Table, class Passes>
int PopFrame(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params,
             Passes&& passes) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{
      width, height, src, dst, sb, db, params, MP_ArgView<Table>::LayerRow(), MP_ArgView<Table>::AreasRow()};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kPopPolicy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  passes(run);
  return MP_FrameEnd(run);
}

template <bool Ryb>
int Popart(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  return PopFrame<MP_PopartArgs>(width, height, src, dst, sb, db, params, [&](MP_FrameRun& run) {
    static_assert(MP_SameArgLayout(MP_PopartArgs, MP_RybPopartArgs));
    const MP_ArgView<MP_PopartArgs> p(params);
    MP_FillPosterizeTable((0.5f - p.get<"posterization">() * 0.5f) * 0.99f + 0.005f);
    PopartOp<Ryb> op{src,
                     width,
                     height,
                     MP_TruncToRange(p.get<"fields">() * 9.01f + 1.0f, 1, 10),
                     (p.get<"hue">() - 0.5f) * 360.0f,
                     p.get<"saturation">() * 2.0f - 1.0f,
                     p.get<"colourSpread">() * 10.0f + 1.0f,
                     params->lumr,
                     params->lumg,
                     params->lumb};
    MP_FrameRunPasses(run, op);
  });
}

template <bool Ryb>
int Psycho(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  return PopFrame<MP_PsychoArgs>(width, height, src, dst, sb, db, params, [&](MP_FrameRun& run) {
    static_assert(MP_SameArgLayout(MP_PsychoArgs, MP_RybPsychoArgs));
    using Args = MP_ArgView<MP_PsychoArgs>;
    const Args p(params);
    MP_FillCurveTable(params, Args::Row<"masking">(), MP_UI_GetIdealThreadCount());
    PsychoOp<Ryb> op{(p.get<"hue">() - 0.5f) * 360.0f,
                     p.get<"saturation">() * 2.0f - 1.0f,
                     p.get<"colourChange">() * 10.0f,
                     params->lumr,
                     params->lumg,
                     params->lumb};
    MP_FrameRunPasses(run, op);
  });
}

}  // namespace

int MP_calcPixelPopart(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Popart<false>(w, h, s, d, sb, db, p);
}
int MP_calcPixelRybPopart(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Popart<true>(w, h, s, d, sb, db, p);
}
int MP_calcPixelPsycho(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Psycho<false>(w, h, s, d, sb, db, p);
}
int MP_calcPixelRybPsycho(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Psycho<true>(w, h, s, d, sb, db, p);
}

void MP_RegisterPopart() {
  MP_RegisterOperator("MP_calcPixelPopart", &MP_calcPixelPopart);
  MP_RegisterOperatorArgs("MP_calcPixelPopart", MP_PopartArgs);
  MP_RegisterOperator("MP_calcPixelRybPopart", &MP_calcPixelRybPopart);
  MP_RegisterOperatorArgs("MP_calcPixelRybPopart", MP_RybPopartArgs);
  MP_RegisterOperator("MP_calcPixelPsycho", &MP_calcPixelPsycho);
  MP_RegisterOperatorArgs("MP_calcPixelPsycho", MP_PsychoArgs);
  MP_RegisterOperator("MP_calcPixelRybPsycho", &MP_calcPixelRybPsycho);
  MP_RegisterOperatorArgs("MP_calcPixelRybPsycho", MP_RybPsychoArgs);
}
