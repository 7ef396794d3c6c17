#pragma once
// Applying a network to a whole image: the configuration of the passed
// network is installed in g_NN for the call and restored afterwards, the
// feature planes and image averages are computed from the source, and the
// per-pixel evaluation runs in passes of row bands with progress.
//
// A network whose sizes do not match its configuration (input count,
// output count, channel counts) or whose weights are missing is refused: the
// destination is left as it was.

#include <cstdint>

// 65536 blend-curve weights filled by MP_NN_Apply.
extern float MP_NN_BlendCurveLUT[65536];

// Returns 1 when the network ran, 0 when it was refused or its feature
// planes could not be computed.
int MP_NN_Apply(const uint16_t* source, uint16_t* destination, int width, int height, float strength, float x0,
                float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2, float y3, float y4,
                float y5, const float* w1, const float* w2, const float* w3, const float* w4, int sx, int sy,
                int sourcechannel, int dx, int dy, int destchannel, int s1, int s2, int s3, int s4, int se,
                int position, int fourier, int gridsize, int averages, int extended, uint64_t convolutionblur,
                int convolutionblurchannel, int progressStepId, float progressBase, float progressRange);

// HDR form: one uint16 per destination pixel through MP_IntCurveLUT.
int MP_NN_ApplyHDR(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                   const float* w1, const float* w2, const float* w3, const float* w4, int sx, int sy,
                   int sourcechannel, int dx, int dy, int destchannel, int s1, int s2, int s3, int s4, int se,
                   int position, int fourier, int gridsize, int averages, int extended, uint64_t convolutionblur,
                   int convolutionblurchannel, int progressStepId, float progressBase, float progressRange,
                   int bandsPerPass, int passes);

// Applies the network of a model-table slot (strength 1, curve x0..x5 and
// y0..y5). 0 when the slot is empty or its network was refused.
int MP_NN_ApplySlot(int slot, const uint16_t* source, uint16_t* destination, int width, int height,
                    const float* curveX, const float* curveY, int progressStepId, float progressBase,
                    float progressRange);
