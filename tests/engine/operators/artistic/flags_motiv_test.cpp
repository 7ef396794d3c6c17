// Flags motiv: the choice row picks the slot and an empty slot is refused. Motiv: covers the
// picture centred and cuts the longer side.
#include "operators/artistic/flags_motiv.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

BlockMaker OverlayRows(float choice, float strength) {
  return [=] {
    auto p = Block();
    p->p[0][0] = choice;
    p->p[1][0] = strength;
    Layer(p.get(), 2, 0, 100);
    return p;
  };
}

struct Overlay {
  const char* name;
  Driver driver;
  int first, count;
};
const Overlay kOverlays[] = {
    {"Flags", &MP_calcPixelFlags, MP_FLAG_TEXTURE_FIRST_SLOT, MP_FLAG_TEXTURES},
    {"Motiv", &MP_calcPixelMotiv, MP_MOTIV_TEXTURE_FIRST_SLOT, MP_MOTIV_TEXTURES},
    {"HWMotiv", &MP_calcPixelHWMotiv, MP_HWMOTIV_TEXTURE_FIRST_SLOT, MP_HWMOTIV_TEXTURES}};

TEST(FlagsMotiv, TheChoiceRowPicksTheSlotAndAnEmptySlotIsRefused) {
  const Image src = Flat(W, H, 40000, 40000, 40000);
  for (const Overlay& o : kOverlays) {
    // Each slot a flat grey of its own: strength 1 shows which one was read.
    for (int i = 0; i < o.count; ++i) InstallFlatRGB24(o.first + i, 3, 2, uint8_t(10 + 7 * i));
    const float half = 0.5f * float(o.count - 1) + 0.05f;  // trunc: 15, 4, 8
    for (auto [choice, index] : {std::pair{0.0f, 0}, {1.0f, o.count - 1}, {0.5f, int(half)}}) {
      const Image out = RunSep(o.driver, src, W, H, OverlayRows(choice, 1.0f));
      const float t = float((10 + 7 * index) * 256) / 65535.0f;
      const int expect =
          o.first == MP_FLAG_TEXTURE_FIRST_SLOT ? int(t * 65535.0f) : int(t * (40000.0f / 65535.0f) * 65535.0f);
      EXPECT_NEAR(out[0], expect, 1) << o.name << " " << choice;
    }
    ReleaseSlots(o.first, o.count);
    Image s = src, d(src.size(), 4242);
    auto p = OverlayRows(0.0f, 1.0f)();
    EXPECT_EQ(o.driver(W, H, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << o.name;
    EXPECT_EQ(d, Image(src.size(), 4242)) << o.name;
  }
}

TEST(Motiv, CoversThePictureCentredAndCutsTheLongerSide) {
  // A wide motif (8 x 2) on a squarer picture: only its middle columns 2..6 are used.
  InstallRGB24(MP_MOTIV_TEXTURE_FIRST_SLOT, 8, 2, [](int x, int, int) { return x >= 2 && x <= 6 ? 255 : 0; });
  constexpr int w = 16, h = 16;
  const Image src = Textured(w, h);
  const Image out = RunSep(&MP_calcPixelMotiv, src, w, h, OverlayRows(0.0f, 1.0f));
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(out[i], uint16_t(int(float(src[i]) * MP_U16_TO_FLOAT * (65280.0f / 65535.0f) * 65535.0f))) << i;
  // Flags stretches instead: the black columns show.
  InstallRGB24(MP_FLAG_TEXTURE_FIRST_SLOT, 8, 2, [](int x, int, int) { return x >= 2 && x <= 6 ? 255 : 0; });
  EXPECT_EQ(RunSep(&MP_calcPixelFlags, src, w, h, OverlayRows(0.0f, 1.0f))[0], 0);
  // Strength 0 keeps the picture (through the float round trip).
  EXPECT_EQ(RunInPlace(&MP_calcPixelMotiv, src, w, h, OverlayRows(0.0f, 0.0f)), RoundTrip(src));
  MP_UI_ReleaseTexture(MP_MOTIV_TEXTURE_FIRST_SLOT);
  MP_UI_ReleaseTexture(MP_FLAG_TEXTURE_FIRST_SLOT);
}

}  // namespace
