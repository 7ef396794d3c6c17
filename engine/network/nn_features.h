#pragma once
// Feature planes of the network: images derived from the input image by fixed
// recipes, selected by the convolutionblur bits of g_NN, and the four filters
// that exist only to make them.

#include <cstdint>

// Builds the planes g_NN.convolutionblur selects from `source` (width x
// height RGB48). 1 when done, 0 when a plane buffer or the grey work buffer
// cannot be had (no plane is present after a plane allocation failure).
int MP_NN_ComputeFeatures(const uint16_t* source, int width, int height);
void MP_NN_FreeFeaturePlanes();

// Filters: sources are read only; each runs in row bands and waits.
void MP_NN_MT_LocalDeviation(const uint16_t* source, uint16_t* target, int width, int height, float scale);
// Texture slot with three bytes per texel; an empty slot reads as the
// neutral texel 128 (target 32760 everywhere).
void MP_NN_MT_TextureModulate(int slot, uint16_t* target, const uint16_t* deviation, int width, int height);
void MP_NN_MT_GradientPair(const uint16_t* source, uint16_t* target, int width, int height, int radius,
                           float scale);
void MP_NN_MT_LocalDifference(const uint16_t* source, uint16_t* target, int width, int height, int radius);
