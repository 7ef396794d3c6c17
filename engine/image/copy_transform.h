#pragma once
// Multi-threaded image copy, the polar transformed resampling (rotation,
// magnification and swirl about a centre), and the engine's shared float
// table with the task that fills it with sines.

#include <cstdint>

#include "core/taskpool.h"

// 65536 floats that several engine steps use as a lookup table, each filling
// it with its own function first; valid only within the step that filled it.
// Sine form: entry i = sin(i * (1/65535) * 2 * pi) in single precision, so a
// full turn spans 65535 steps and entry 65535 is about 0.
extern float MP_SharedFloatTable[65536];

// Fills entries [iFirstRow, iEndRow) of MP_SharedFloatTable with sines.
void MP_MT_CalcSineTableWorker(TaskFuncParams params);
// Fills the whole table with sines in as many tasks as the engine has
// threads and waits for them.
void MP_MT_CalcSineTable();

// Copies width x height RGB48 pixels (rows packed) in row bands; fewer bands
// for small images (MP_CopyImageBandCount). Nothing happens for a null
// pointer or a size below 1.
void MP_MT_CopyImage(const uint16_t* source, uint16_t* destination, int width, int height);
// Band count of the copy for `threads` engine threads and a pixel count.
int MP_CopyImageBandCount(int threads, int64_t pixels);

// Resamples an RGB48 image through a polar transform about
// (p3 * width, p4 * height): angle offset ((p0 - 0.75) * 2) * pi, swirl
// ((1 - p1) - 0.5) * 0.01 radians per pixel of radius, magnification
// (p2 + 1) / 0.9995. p0 = p1 = 0.5, p2 = 0 keeps the image. Source and
// destination may be the same buffer. Pixels that map outside the source
// become 0 (MP_MT_ResampleTransformed) or 65535 (..Alt) unless `wrap` is
// non-zero, which tiles the source. Refills MP_SharedFloatTable with sines.
// Returns MP_SUCCESS, MP_OUTOFMEMORY when the work image cannot be allocated
// (nothing changed then), MP_ZEROPOINTER / MP_NORESOLUTION for a null image
// or a size below 1 (nothing changed).
int MP_MT_ResampleTransformed(int width, int height, const uint16_t* source, uint16_t* destination, float p0,
                              float p1, float p2, float p3, float p4, int wrap);
int MP_MT_ResampleTransformedAlt(int width, int height, const uint16_t* source, uint16_t* destination, float p0,
                                 float p1, float p2, float p3, float p4, int wrap);
