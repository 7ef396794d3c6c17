#pragma once
// A user texture made from a picture: scaled to 1024 x 1024, optionally
// evened out in brightness by five soft-contrast passes, its borders worked
// so that it repeats without a seam (mirror blend, radial blend with a copy
// shifted by half, or stencil copies along the seams), then written as the
// slot's user texture file and loaded into the slot.

#include <QString>

#include <cstdint>
#include <functional>

class CUserTextures;

inline constexpr int kTextureFromImageSide = 1024;

enum ETextureEdgeMethod : int32_t {
  eEdgeNone = 0,     // "Kein Kantenangleich"
  eEdgeMirror = 1,   // "Symmetrie"
  eEdgeRadial = 2,   // "Radial"
  eEdgeStencil = 3,  // "StencilCopy"
};

struct STextureFromImageChoice {
  int32_t method = eEdgeNone;
  float structureSize = 0.05f;  // stencil method only: 0.03, 0.06, 0.1
  bool matchBrightness = false;
};

// Result codes.
inline constexpr int kTextureFromImageDone = 0;
inline constexpr int kTextureFromImageNotLoaded = -1;  // unreadable, unscalable or unsupported picture
inline constexpr int kTextureFromImageNoMemory = -2;
inline constexpr int kTextureFromImageNotWritten =
    -3;  // the texture file could not be written; the old one stands
inline constexpr int kTextureFromImageNoName = -8;
inline constexpr int kTextureFromImageBadSlot = -10;
inline constexpr int kTextureFromImageCancelled = -11;

// The border work on image A (1024 x 1024 RGB48) with the scratch image B.
// B(x, y) = A((x + dx) mod 1024, (y + dy) mod 1024).
void TextureShiftByHalf(const uint16_t* a, uint16_t* b, int dx, int dy);
// 14-bit blend weight of the mirror method at x (0..1023).
int TextureMirrorWeight(int x);
void TextureMirrorBlend(uint16_t* a, uint16_t* b);
void TextureRadialBlend(uint16_t* a, uint16_t* b);
// Stencils per seam of the first stencil pass: min(100, trunc(1.5 / s * 0.5)).
int TextureStencilCount(float structureSize);
void TextureStencilSeams(uint16_t* a, uint16_t* b, float structureSize);
// Five soft-contrast passes over A with the borders wrapped.
void TextureMatchBrightness(uint16_t* a);

// `choose` asks the three questions (false: cancelled); `selectImage` asks
// for a picture when `name` is empty. A picture that does not load, cannot
// be rescaled or has a type the converter does not take gives -1 with the
// slot's old texture file and block kept; a texture file that cannot be
// written gives -3 with the old file and block kept.
int CreateUserTextureFromImage(QString name, int slot, CUserTextures& textures,
                               const std::function<bool(STextureFromImageChoice*)>& choose,
                               const std::function<QString()>& selectImage = {});
