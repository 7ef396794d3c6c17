#pragma once
// The engine's one fully connected network: configuration, layer sizes,
// weights, training statistics, training image pair and image averages.
//
// Weight layout of an array from n_in values to n_out neurons: n_out rows of
// n_in weights (input i to neuron j at j * n_in + i), then the n_out biases.
// Every neuron computes 1 / (1 + exp(-0.5 * (weighted sum + bias))).

#include <cstdint>

#include "network/nn_current.h"

// Largest weight count of a network (all four arrays): 64 Mi floats, far
// above any network the program trains, so a model file cannot make the
// engine allocate without bound.
inline constexpr int64_t MP_NN_MAX_WEIGHTS = int64_t(1) << 26;

// The values that describe how a network reads and writes an image; the
// model table's slots hold the same set.
struct MP_NNConfig {
  int32_t sx, sy, sourcechannel;
  int32_t dx, dy, destchannel;
  int32_t s1, s2, s3, s4, se;
  int32_t position, fourier, gridsize, averages, extended;
  uint64_t convolutionblur;
  int32_t convolutionblurchannel;
};

// Feature planes selected by convolutionblur (built by MP_NN_ComputeFeatures).
struct MP_NNFeaturePlanes {
  uint16_t* blurplane[4];
  uint16_t* enhanceplane;
  uint16_t* localcontrastplane;
  uint16_t* sharpenplane;
  uint16_t* denoiseplane;
  uint16_t* noiseplane;
  uint16_t* textureplane[8];  // Grey16
  uint16_t* gradientplane[4];
  uint16_t* differenceplane[4];
  uint16_t* reducedplane[4];  // (w >> (k+1)) x (h >> (k+1)) at the start
};

struct SNeuralNetwork {
  int32_t sx = 4, sy = 4, dx = 2, dy = 2;
  int32_t sourcechannel = 3, destchannel = 3;
  int32_t step = 0, subdivide = 1;
  int32_t traingridsizew = 1, traingridsizeh = 1;
  int32_t position = 0, fourier = 0, gridsize = 0, averages = 0;
  uint64_t convolutionblur = 0;
  int32_t convolutionblurchannel = 1;
  int32_t extended = 0, permutation = 0, contrast = 0, sp = 0;
  uint32_t seed = 0xFFFFFFFFu;

  // Layer sizes; g_NNCurrentSizes refers to this member.
  MP_NNLayerSizes sizes = {0, 0, 0, 0, 0};
  float* W[4] = {nullptr, nullptr, nullptr, nullptr};

  float error = 1e9f, error_overfit = 1e9f, error_overfit_last = 1e9f, error_overfit_last2 = 1e9f;
  float eta = 0.6f;
  double time = 0.0;
  int32_t iter = 0;

  uint16_t* trainsource = nullptr;
  uint16_t* traindest = nullptr;
  int32_t imagewidth = 0, imageheight = 0;

  float greyaverage = 0.0f;
  float channelaverage[3] = {0.0f, 0.0f, 0.0f};
  float pairaverage[3] = {0.0f, 0.0f, 0.0f};

  MP_NNFeaturePlanes planes = {};
};

extern SNeuralNetwork g_NN;

// The configuration fields as one record, and installing one.
MP_NNConfig MP_NN_GetConfig();
void MP_NN_SetConfig(const MP_NNConfig& c);

// The input count the configuration implies: sx * sy * sourcechannel + the
// extra inputs (sp). The evaluation writes exactly this many inputs.
int64_t MP_NN_InputCount(const MP_NNConfig& c);
// Extra inputs besides the source patch.
int32_t MP_NN_ExtraInputs(int32_t position, int32_t fourier, int32_t gridsize, int32_t averages,
                          uint64_t convolutionblur, int32_t convolutionblurchannel);
// True when a network of this configuration can be evaluated safely: channel
// counts of 1 or 3, patch sizes 1..64, layer sizes 1..2^20, at most
// MP_NN_MAX_WEIGHTS weights, s1 equal to the
// implied input count and se at least dx * dy * destchannel (destchannel
// for the HDR evaluation, which writes one value per pixel).
bool MP_NN_ConfigIsValid(const MP_NNConfig& c, bool hdr = false);

void MP_NN_Configure(int sx, int sy, int dx, int dy, int step, int subdivide, int sourcechannel, int destchannel,
                     int traingridsizew, int traingridsizeh, int position, int fourier, int extended,
                     int permutation, int contrast, int gridsize, int averages, uint64_t convolutionblur,
                     int convolutionblurchannel, int s1, int s2, int s3, int s4, int se, uint16_t seed);
void MP_NN_Reset();
void MP_NN_SetTrainState(float error, float error_overfit, float error_overfit_last, float error_overfit_last2,
                         float eta, float time, int iter);
void MP_NN_SetSubdivide(int n);

int MP_NN_GetWeightCount();
int MP_NN_GetWeightCount1();
int MP_NN_GetWeightCount2();
int MP_NN_GetWeightCount3();
int MP_NN_GetWeightCount4();
float* MP_NN_GetWeights1();
float* MP_NN_GetWeights2();
float* MP_NN_GetWeights3();
float* MP_NN_GetWeights4();

void MP_NN_AllocTrainImages(int width, int height);
void MP_NN_FreeTrainImages();
uint16_t* MP_NN_GetTrainSourceImage();
uint16_t* MP_NN_GetTrainDestImage();
int MP_NN_GetImageWidth();
int MP_NN_GetImageHeight();

int MP_NN_GetSx();
int MP_NN_GetSy();
int MP_NN_GetDx();
int MP_NN_GetDy();
int MP_NN_GetSp();
int MP_NN_GetS1();
int MP_NN_GetS2();
int MP_NN_GetS3();
int MP_NN_GetS4();
int MP_NN_GetSe();
int MP_NN_GetSourceChannel();
int MP_NN_GetDestChannel();
float MP_NN_GetError();
float MP_NN_GetErrorOverfit();
float MP_NN_GetErrorOverfitLast();
float MP_NN_GetErrorOverfitLast2();
double MP_NN_GetTime();
int MP_NN_GetIter();
int MP_NN_GetStep();
int MP_NN_GetSubdivide();
float MP_NN_GetEta();
int MP_NN_GetPosition();
int MP_NN_GetFourier();
int MP_NN_GetGridSize();
int MP_NN_GetAverages();
int MP_NN_GetExtended();
int MP_NN_GetPermutation();
int MP_NN_GetContrast();
uint64_t MP_NN_GetConvolutionBlur();
int MP_NN_GetConvolutionBlurChannel();
int MP_NN_GetTrainGridSizeW();
int MP_NN_GetTrainGridSizeH();
uint32_t MP_NN_GetSeed();

// --- Weight initialisation and averages -------------------------------------
void MP_NN_NormalizeStrided(int n, int stride, float* vector);
void MP_NN_NormalizeNeuronWeights();
void MP_NN_RandomizeWeights();
float MP_NN_ImageGreyAverage(const uint16_t* image, int width, int height);
void MP_NN_ImageChannelAverages(const uint16_t* image, int width, int height, float* r, float* g, float* b);
void MP_NN_ImagePairAverages(const uint16_t* image, int width, int height, float* rg, float* rb, float* gb);
// The averages the `averages` bits select, from `image`, into g_NN.
void MP_NN_ComputeAverages(const uint16_t* image, int width, int height);
