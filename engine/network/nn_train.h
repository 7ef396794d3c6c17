#pragma once
// Training of the engine's network: the error of a set of weights over the
// training or check samples of the training pair, and the coordinate search
// that steps one weight at a time.

#include <cstdint>

// The error of weights w1..w4 with g_NN's configuration over the grid
// samples of the training pair: selector 0 the even-numbered points (the
// training set), 1 the odd ones (the check set), in `jobs` parallel jobs.
// The body follows g_NN.permutation and g_NN.contrast (extra colour-rotated
// and power-curve lanes). 1.0 when the scratch buffer cannot be had or the
// configuration does not match its layer sizes.
float MP_NN_EvalError(const uint16_t* source, const uint16_t* destination, int width, int height, const float* w1,
                      const float* w2, const float* w3, const float* w4, int steps, int jobs, int selector);

// One training call of `iterations` passes over the weights (see the
// training panel); returns the job index to pass back on the next call.
int MP_NN_Train(const uint16_t* source, const uint16_t* destination, int width, int height, int progressStepId,
                int iterations, int step, int jobIndex, int computeFeatures, float progressBase,
                float progressSpan);
int MP_NN_StartTraining(float etadecay, float wobbleamplitude, float wobbleperiod, const uint16_t* source,
                        const uint16_t* destination, int width, int height, int progressStepId, int iterations,
                        int jobIndex, int computeFeatures, float progressBase, float progressSpan);
