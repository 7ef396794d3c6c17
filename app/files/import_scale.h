#pragma once
// The size a freshly loaded picture takes under the RAW import options'
// scaling (area percentage, fixed width or height, the 32-pixel minimum and
// the 715-megapixel maximum) or a fixed size, and the scaling itself.

struct FIBITMAP;
struct SRawDevelopmentOptions;

// The target of a w0 x h0 image (before truncation to integers) under the
// options (filterMode: the image editor's filter, no scaling); scale > 0
// multiplies the options' factor, fixedWidth and fixedHeight > 0 override it.
void ImportScaleTarget(const SRawDevelopmentOptions& options, bool filterMode, int w0, int h0, float scale,
                       int fixedWidth, int fixedHeight, float* targetWidth, float* targetHeight);
// The bitmap scaled to that target with the options' filter; the input itself
// when nothing changes or scaling fails.
FIBITMAP* RescaleImportedBitmap(const SRawDevelopmentOptions& options, bool filterMode, FIBITMAP* bitmap,
                                float scale, int fixedWidth, int fixedHeight);
