#include "operators/selective/sp_params.h"

#include "core/mathutil.h"

void MP_FillSPMaskTables(const MP_SPEffectsParams* p, int32_t* columns, int32_t* rows) {
  const int mw = int(p->maskWidth), mh = int(p->maskHeight);
  for (uint32_t x = 0; x < p->width; ++x)
    columns[x] = MP_ClampI(int(float(p->maskWidth) * float(x) / float(p->width)), 0, mw - 1);
  for (uint32_t y = 0; y < p->height; ++y)
    rows[y] = MP_ClampI(int(float(p->maskHeight) * float(y) / float(p->height)), 0, mh - 1);
}

void MP_SPWorkRectangle(const MP_SPEffectsParams* p, int* x0, int* y0, int* x1, int* y1) {
  const int mw = int(p->maskWidth), mh = int(p->maskHeight);
  int mx0 = 0, my0 = 0, mx1 = mw, my1 = mh;
  if (p->brushX >= 0 && p->brushY >= 0) {
    const int d = int(p->brushRadius * 707.0f);
    mx0 = MP_ClampI(p->brushX - d, 0, mw), mx1 = MP_ClampI(p->brushX + d, 0, mw);
    my0 = MP_ClampI(p->brushY - d, 0, mh), my1 = MP_ClampI(p->brushY + d, 0, mh);
  }
  const int w = int(p->width), h = int(p->height);
  auto col = [&](int b) { return MP_ClampI(int(float(b) / float(mw) * float(w)), 0, w); };
  auto row = [&](int b) { return MP_ClampI(int(float(b) / float(mh) * float(h)), 0, h); };
  *x0 = col(mx0), *x1 = col(mx1), *y0 = row(my0), *y1 = row(my1);
}

bool MP_SPEffectRuns(const MP_SPEffectsParams* p, int slot) {
  return p->effectMask[slot] && p->effectActive[slot] == 1 && p->effectStrength[slot] > 0.0f;
}

bool MP_SPCompositeRuns(const MP_SPEffectsParams* p, int slot) {
  return p->compositeMask[slot] && p->compositePicture[slot] && p->compositeActive[slot] == 1 &&
         p->compositeStrength[slot] > 0.0f;
}

bool MP_SPTextureRuns(const MP_SPEffectsParams* p, int slot) {
  return p->textureMask[slot] && p->textureActive[slot] == 1 && p->textureStrength[slot] > 0.0f &&
         p->textureSlot[slot] >= 0 && p->textureSlot[slot] < MP_SP_TEXTURE_TABLE_SLOTS;
}
