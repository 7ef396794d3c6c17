#include "network/nn_model.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/parameters.h"

SNeuralNetwork g_NN;
MP_NNLayerSizes& g_NNCurrentSizes = g_NN.sizes;

namespace {

constexpr float kK = 1.0f / 65535.0f;
constexpr int64_t kMaxWeights = MP_NN_MAX_WEIGHTS;

int64_t Count(int32_t nin, int32_t nout) { return (int64_t(nin) + 1) * int64_t(nout); }

int64_t LayerCount(const MP_NNLayerSizes& s, int k) {
  switch (k) {
    case 0: return Count(s.s1, s.s2);
    case 1: return Count(s.s2, s.s3);
    case 2: return Count(s.s3, s.s4);
    default: return Count(s.s4, s.se);
  }
}

void LayerShape(const MP_NNLayerSizes& s, int k, int32_t* nin, int32_t* nout) {
  const int32_t v[5] = {s.s1, s.s2, s.s3, s.s4, s.se};
  *nin = v[k];
  *nout = v[k + 1];
}

int Bits(uint64_t mask, int first, int last) {
  int n = 0;
  for (int b = first; b <= last; ++b) n += int((mask >> b) & 1u);
  return n;
}

void FreeWeights() {
  for (float*& w : g_NN.W) {
    std::free(w);
    w = nullptr;
  }
}

}  // namespace

int32_t MP_NN_ExtraInputs(int32_t position, int32_t fourier, int32_t gridsize, int32_t averages,
                          uint64_t convolutionblur, int32_t convolutionblurchannel) {
  int64_t sp = 0;
  if (position > 0) sp += 3;
  if (fourier > 0) sp += int64_t(fourier) * (int64_t(fourier) + 1) * 4;
  if (gridsize > 0) sp += int64_t(gridsize) * gridsize;
  sp += Bits(uint64_t(uint32_t(averages)), 0, 6);
  sp += int64_t(convolutionblurchannel) * Bits(convolutionblur, 0, 8);
  sp += 2 * (Bits(convolutionblur, 12, 15) + Bits(convolutionblur, 20, 23));
  sp += 3 * Bits(convolutionblur, 32, 35);
  sp += 12 * Bits(convolutionblur, 40, 43);
  return sp > 0x7FFFFFFF ? 0x7FFFFFFF : (sp < -0x7FFFFFFF ? -0x7FFFFFFF : int32_t(sp));
}

int64_t MP_NN_InputCount(const MP_NNConfig& c) {
  // The source patch contributes nothing for a channel count other than 1 or 3.
  const int64_t perPixel = (c.sourcechannel == 1 || c.sourcechannel == 3) ? c.sourcechannel : 0;
  return int64_t(c.sx) * c.sy * perPixel + MP_NN_ExtraInputs(c.position, c.fourier, c.gridsize, c.averages,
                                                             c.convolutionblur, c.convolutionblurchannel);
}

bool MP_NN_ConfigIsValid(const MP_NNConfig& c, bool hdr) {
  auto inRange = [](int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; };
  if (c.sourcechannel != 1 && c.sourcechannel != 3) return false;
  if (c.destchannel != 1 && c.destchannel != 3) return false;
  if (c.convolutionblurchannel != 1 && c.convolutionblurchannel != 3) return false;
  if (!inRange(c.sx, 1, 64) || !inRange(c.sy, 1, 64) || !inRange(c.dx, 1, 64) || !inRange(c.dy, 1, 64))
    return false;
  if (!inRange(c.fourier, -0x7FFFFFFF, 64) || !inRange(c.gridsize, -0x7FFFFFFF, 256)) return false;
  const MP_NNLayerSizes s{c.s1, c.s2, c.s3, c.s4, c.se};
  for (int32_t v : {s.s1, s.s2, s.s3, s.s4, s.se})
    if (!inRange(v, 1, 1 << 20)) return false;
  if (int64_t(c.s1) != MP_NN_InputCount(c)) return false;
  if (int64_t(c.se) < (hdr ? int64_t(c.destchannel) : int64_t(c.dx) * c.dy * c.destchannel)) return false;
  int64_t total = 0;
  for (int k = 0; k < 4; ++k) total += LayerCount(s, k);
  return total <= kMaxWeights;
}

MP_NNConfig MP_NN_GetConfig() {
  const SNeuralNetwork& n = g_NN;
  return MP_NNConfig{n.sx,
                     n.sy,
                     n.sourcechannel,
                     n.dx,
                     n.dy,
                     n.destchannel,
                     n.sizes.s1,
                     n.sizes.s2,
                     n.sizes.s3,
                     n.sizes.s4,
                     n.sizes.se,
                     n.position,
                     n.fourier,
                     n.gridsize,
                     n.averages,
                     n.extended,
                     n.convolutionblur,
                     n.convolutionblurchannel};
}

void MP_NN_SetConfig(const MP_NNConfig& c) {
  SNeuralNetwork& n = g_NN;
  n.sx = c.sx;
  n.sy = c.sy;
  n.sourcechannel = c.sourcechannel;
  n.dx = c.dx;
  n.dy = c.dy;
  n.destchannel = c.destchannel;
  n.sizes = {c.s1, c.s2, c.s3, c.s4, c.se};
  n.position = c.position;
  n.fourier = c.fourier;
  n.gridsize = c.gridsize;
  n.averages = c.averages;
  n.extended = c.extended;
  n.convolutionblur = c.convolutionblur;
  n.convolutionblurchannel = c.convolutionblurchannel;
}

void MP_NN_Configure(int sx, int sy, int dx, int dy, int step, int subdivide, int sourcechannel, int destchannel,
                     int traingridsizew, int traingridsizeh, int position, int fourier, int extended,
                     int permutation, int contrast, int gridsize, int averages, uint64_t convolutionblur,
                     int convolutionblurchannel, int s1, int s2, int s3, int s4, int se, uint16_t seed) {
  SNeuralNetwork& n = g_NN;
  n.seed = uint32_t(seed) * 65536u + seed;
  n.sx = sx;
  n.sy = sy;
  n.dx = dx;
  n.dy = dy;
  n.sourcechannel = sourcechannel;
  n.destchannel = destchannel;
  n.traingridsizew = traingridsizew;
  n.traingridsizeh = traingridsizeh;
  n.position = position;
  n.fourier = fourier;
  n.extended = extended;
  n.permutation = permutation;
  n.contrast = contrast;
  n.gridsize = gridsize;
  n.averages = averages;
  n.convolutionblur = convolutionblur;
  n.convolutionblurchannel = convolutionblurchannel;
  n.sp = MP_NN_ExtraInputs(position, fourier, gridsize, averages, convolutionblur, convolutionblurchannel);
  const int32_t nin = int32_t(int64_t(sx) * sy * sourcechannel + n.sp);
  const int32_t nout = int32_t(int64_t(dx) * dy * destchannel);
  MP_NNLayerSizes& L = n.sizes;
  if (s1 > 0 && s2 > 0 && s3 > 0 && s4 > 0 && se > 0) {
    L = {s1, s2, s3, s4, se};
  } else {
    L.s1 = nin;
    L.se = nout;
    auto mix = [&](int a, int b) { return (a * nout + b * nin) / 100; };
    switch (extended) {
      case 0: L.s2 = L.s3 = L.s4 = nin; break;
      case -5: L.s2 = L.s3 = L.s4 = (19 * nout + nin) * 5 / 100; break;
      case -4: L.s2 = L.s3 = L.s4 = (9 * nout + nin) * 10 / 100; break;
      case -3:
        L.s2 = mix(25, 75);
        L.s3 = mix(50, 50);
        L.s4 = mix(75, 25);
        break;
      case -2:
        L.s2 = mix(58, 42);
        L.s3 = mix(88, 12);
        L.s4 = mix(99, 1);
        break;
      case -1:
        L.s2 = mix(44, 56);
        L.s3 = mix(75, 25);
        L.s4 = mix(94, 6);
        break;
      case 1:
        L.s2 = mix(25, 108);
        L.s3 = mix(50, 116);
        L.s4 = mix(75, 125);
        break;
      case 2:
        L.s2 = mix(50, 120);
        L.s3 = mix(70, 145);
        L.s4 = mix(90, 170);
        break;
      default:
        L.s2 = mix(100, 150);
        L.s3 = mix(100, 180);
        L.s4 = nout + 2 * nin;
        break;
    }
  }
  for (int32_t* v : {&L.s2, &L.s3, &L.s4, &L.se})
    if (*v < nout) *v = nout;
  FreeWeights();
  int64_t total = 0;
  for (int k = 0; k < 4; ++k) total += LayerCount(L, k);
  for (int k = 0; k < 4; ++k) {
    const int64_t c = LayerCount(L, k);
    // A count that is not positive, or a network above the weight limit,
    // leaves the array absent, as a failed allocation does.
    if (c > 0 && total <= kMaxWeights) n.W[k] = static_cast<float*>(std::malloc(size_t(c) * 4));
  }
  n.iter = 0;
  n.time = 0.0;
  n.error = n.error_overfit = n.error_overfit_last = n.error_overfit_last2 = 1e9f;
  n.eta = 0.75f;
  // At least 1: the training divides the image sides by it.
  n.step = step < 1 ? 1 : step;
  n.subdivide = subdivide < 1 ? 1 : subdivide;
}

void MP_NN_Reset() {
  SNeuralNetwork& n = g_NN;
  n.convolutionblurchannel = 1;
  n.position = n.fourier = n.extended = n.permutation = n.gridsize = n.averages = 0;
  n.convolutionblur = 0;
  n.sx = n.sy = n.dx = n.dy = 0;
  n.sizes = {0, 0, 0, 0, 0};
  FreeWeights();
  n.iter = 0;
  n.time = 0.0;
  n.error = n.error_overfit = n.error_overfit_last = n.error_overfit_last2 = 1e9f;
  n.eta = 0.5f;
}

void MP_NN_SetTrainState(float error, float error_overfit, float error_overfit_last, float error_overfit_last2,
                         float eta, float time, int iter) {
  SNeuralNetwork& n = g_NN;
  n.error = error;
  n.error_overfit = error_overfit;
  n.error_overfit_last = error_overfit_last;
  n.error_overfit_last2 = error_overfit_last2;
  n.eta = eta;
  n.time = double(time);
  n.iter = iter;
}

void MP_NN_SetSubdivide(int v) { g_NN.subdivide = v < 1 ? 1 : v; }

int MP_NN_GetNeuronCount() {
  const MP_NNLayerSizes& s = g_NN.sizes;
  return s.s2 + s.s3 + s.s4 + s.se;
}

int MP_NN_GetWeightCount1() { return int(LayerCount(g_NN.sizes, 0)); }
int MP_NN_GetWeightCount2() { return int(LayerCount(g_NN.sizes, 1)); }
int MP_NN_GetWeightCount3() { return int(LayerCount(g_NN.sizes, 2)); }
int MP_NN_GetWeightCount4() { return int(LayerCount(g_NN.sizes, 3)); }
int MP_NN_GetWeightCount() {
  return MP_NN_GetWeightCount1() + MP_NN_GetWeightCount2() + MP_NN_GetWeightCount3() + MP_NN_GetWeightCount4();
}
float* MP_NN_GetWeights1() { return g_NN.W[0]; }
float* MP_NN_GetWeights2() { return g_NN.W[1]; }
float* MP_NN_GetWeights3() { return g_NN.W[2]; }
float* MP_NN_GetWeights4() { return g_NN.W[3]; }

void MP_NN_FreeTrainImages() {
  std::free(g_NN.trainsource);
  std::free(g_NN.traindest);
  g_NN.trainsource = g_NN.traindest = nullptr;
  g_NN.imagewidth = g_NN.imageheight = 0;
}

void MP_NN_AllocTrainImages(int width, int height) {
  MP_NN_FreeTrainImages();
  if (width <= 0 || height <= 0) return;
  const size_t count = size_t(uint32_t(width)) * size_t(uint32_t(height)) * 3;
  g_NN.trainsource = static_cast<uint16_t*>(std::calloc(count, 2));
  g_NN.traindest = static_cast<uint16_t*>(std::calloc(count, 2));
  if (!g_NN.trainsource || !g_NN.traindest) {
    MP_NN_FreeTrainImages();
    return;
  }
  g_NN.imagewidth = width;
  g_NN.imageheight = height;
}

uint16_t* MP_NN_GetTrainSourceImage() { return g_NN.trainsource; }
uint16_t* MP_NN_GetTrainDestImage() { return g_NN.traindest; }
int MP_NN_GetImageWidth() { return g_NN.imagewidth; }
int MP_NN_GetImageHeight() { return g_NN.imageheight; }

int MP_NN_GetSx() { return g_NN.sx; }
int MP_NN_GetSy() { return g_NN.sy; }
int MP_NN_GetDx() { return g_NN.dx; }
int MP_NN_GetDy() { return g_NN.dy; }
int MP_NN_GetSp() { return g_NN.sp; }
int MP_NN_GetS1() { return g_NN.sizes.s1; }
int MP_NN_GetS2() { return g_NN.sizes.s2; }
int MP_NN_GetS3() { return g_NN.sizes.s3; }
int MP_NN_GetS4() { return g_NN.sizes.s4; }
int MP_NN_GetSe() { return g_NN.sizes.se; }
int MP_NN_GetSourceChannel() { return g_NN.sourcechannel; }
int MP_NN_GetDestChannel() { return g_NN.destchannel; }
float MP_NN_GetError() { return g_NN.error; }
float MP_NN_GetErrorOverfit() { return g_NN.error_overfit; }
float MP_NN_GetErrorOverfitLast() { return g_NN.error_overfit_last; }
float MP_NN_GetErrorOverfitLast2() { return g_NN.error_overfit_last2; }
double MP_NN_GetTime() { return g_NN.time; }
int MP_NN_GetIter() { return g_NN.iter; }
int MP_NN_GetStep() { return g_NN.step; }
int MP_NN_GetSubdivide() { return g_NN.subdivide; }
float MP_NN_GetEta() { return g_NN.eta; }
int MP_NN_GetPosition() { return g_NN.position; }
int MP_NN_GetFourier() { return g_NN.fourier; }
int MP_NN_GetGridSize() { return g_NN.gridsize; }
int MP_NN_GetAverages() { return g_NN.averages; }
int MP_NN_GetExtended() { return g_NN.extended; }
int MP_NN_GetPermutation() { return g_NN.permutation; }
int MP_NN_GetContrast() { return g_NN.contrast; }
uint64_t MP_NN_GetConvolutionBlur() { return g_NN.convolutionblur; }
int MP_NN_GetConvolutionBlurChannel() { return g_NN.convolutionblurchannel; }
int MP_NN_GetTrainGridSizeW() { return g_NN.traingridsizew; }
int MP_NN_GetTrainGridSizeH() { return g_NN.traingridsizeh; }
uint32_t MP_NN_GetSeed() { return g_NN.seed; }

// --- Weight initialisation and averages -------------------------------------

void MP_NN_NormalizeStrided(int n, int stride, float* v) {
  if (n <= 0) return;
  float sum = 0.0f;
  for (int k = 0; k < n; ++k) sum += v[size_t(k) * stride];
  const float mean = sum / float(n);
  float sq = 0.0f;
  for (int k = 0; k < n; ++k) {
    const float d = v[size_t(k) * stride] - mean;
    sq += d * d;
  }
  float dev = std::sqrt(sq / float(n));
  if (dev < 0.001f) dev = 0.001f;
  for (int k = 0; k < n; ++k) v[size_t(k) * stride] = (v[size_t(k) * stride] - mean) / dev;
}

void MP_NN_NormalizeNeuronWeights() {
  for (int k = 0; k < 4; ++k) {
    int32_t nin, nout;
    LayerShape(g_NN.sizes, k, &nin, &nout);
    if (!g_NN.W[k] || nout <= 0) continue;
    for (int32_t j = 0; j < nout; ++j) MP_NN_NormalizeStrided(nin, 1, g_NN.W[k] + size_t(j) * size_t(nin));
  }
}

void MP_NN_RandomizeWeights() {
  MP_SetRandomSeed(int(g_NN.seed));
  constexpr float kInv = 1.0f / 32767.0f;
  for (int k = 0; k < 4; ++k) {
    int32_t nin, nout;
    LayerShape(g_NN.sizes, k, &nin, &nout);
    float* w = g_NN.W[k];
    if (!w || nout <= 0) continue;
    auto draw = [&] { return float(MP_GetRandom()) * kInv * 2.0f - 1.0f; };
    for (int32_t j = 0; j < nout; ++j) {
      for (int32_t i = 0; i < nin; ++i) w[size_t(j) * nin + i] = draw();
      w[size_t(nout) * nin + j] = draw();
    }
  }
  MP_NN_NormalizeNeuronWeights();
}

float MP_NN_ImageGreyAverage(const uint16_t* image, int width, int height) {
  const size_t n = size_t(uint32_t(width)) * size_t(uint32_t(height));
  float s = 0.0f;
  for (size_t i = 0; i < n; ++i) s += float(int(image[3 * i]) + int(image[3 * i + 1]) + int(image[3 * i + 2]));
  const float P = float(width * height);
  return s / 3.0f * kK / P;
}

void MP_NN_ImageChannelAverages(const uint16_t* image, int width, int height, float* r, float* g, float* b) {
  const size_t n = size_t(uint32_t(width)) * size_t(uint32_t(height));
  float s[3] = {0.0f, 0.0f, 0.0f};
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) s[c] += float(image[3 * i + c]) * kK;
  const float P = float(width * height);
  if (r) *r = s[0] / P;
  if (g) *g = s[1] / P;
  if (b) *b = s[2] / P;
}

void MP_NN_ImagePairAverages(const uint16_t* image, int width, int height, float* rg, float* rb, float* gb) {
  const size_t n = size_t(uint32_t(width)) * size_t(uint32_t(height));
  float s[3] = {0.0f, 0.0f, 0.0f};
  for (size_t i = 0; i < n; ++i) {
    const float r = float(image[3 * i]) * kK, g = float(image[3 * i + 1]) * kK, b = float(image[3 * i + 2]) * kK;
    s[0] += (r + g) * 0.5f;
    s[1] += (r + b) * 0.5f;
    s[2] += (g + b) * 0.5f;
  }
  const float P = float(width * height);
  if (rg) *rg = s[0] / P;
  if (rb) *rb = s[1] / P;
  if (gb) *gb = s[2] / P;
}

void MP_NN_ComputeAverages(const uint16_t* image, int width, int height) {
  const int a = g_NN.averages;
  if (a & 1) g_NN.greyaverage = MP_NN_ImageGreyAverage(image, width, height);
  if (a & 0x0E)
    MP_NN_ImageChannelAverages(image, width, height, &g_NN.channelaverage[0], &g_NN.channelaverage[1],
                               &g_NN.channelaverage[2]);
  if (a & 0x70)
    MP_NN_ImagePairAverages(image, width, height, &g_NN.pairaverage[0], &g_NN.pairaverage[1],
                            &g_NN.pairaverage[2]);
}
