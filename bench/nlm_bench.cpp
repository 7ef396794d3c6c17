// Non-local-means denoising: MP_calcPixelDeNoiseHD against OpenCV's
// fastNlMeansDenoisingColored (template 7, search 21) on 1 MP and 6 MP RGB
// images with added Gaussian noise (sigma 5 and 10 of 255): time, and PSNR of
// each result against the clean image. The filter strengths of both are
// chosen on the 1 MP image for the best PSNR (printed before the runs).
#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <random>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/denoise/nlm_denoise.h"
#include "operators/frame/nlm_core.h"
#include "operators/denoise/nlm_lum.h"

#include <FreeImage.h>

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#endif

namespace {

using bench::Psnr;
using Image8 = std::vector<uint8_t>;

struct Size {
  int w, h;
};
constexpr Size kSizes[2] = {{1000, 1000}, {3000, 2000}};
constexpr int kSigmas[2] = {5, 10};
constexpr float kQualities[2] = {0.223f, 1.0f};  // HD quality 2 (K 2, L 3) and 9 (K 2, L 10)

// A synthetic photograph: soft gradients, flat objects with sharp borders,
// periodic texture and fine lines.
Image8 Clean(int w, int h) {
  Image8 im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = float(x) / w, v = float(y) / h;
      float c[3] = {40 + 150 * u, 60 + 120 * v, 200 - 140 * u * v};
      const float dx = u - 0.3f, dy = v - 0.35f;
      if (dx * dx + dy * dy < 0.04f) c[0] = 220, c[1] = 90, c[2] = 60;
      if (u > 0.55f && u < 0.9f && v > 0.15f && v < 0.45f) c[0] = 30, c[1] = 160, c[2] = 90;
      if (v > 0.6f && u < 0.5f) {
        const float t = 0.5f + 0.5f * std::sin(u * 120.0f) * std::sin(v * 90.0f);
        for (float& k : c) k = k * 0.6f + 80 * t;
      }
      if (v > 0.6f && u > 0.6f && (x / 6) % 2 == 0) c[0] = c[1] = c[2] = 235;
      for (int k = 0; k < 3; ++k)
        im[(size_t(y) * w + x) * 3 + k] = uint8_t(c[k] < 0 ? 0 : (c[k] > 255 ? 255 : c[k]));
    }
  return im;
}

Image8 Noisy(const Image8& clean, int sigma, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> n(0.0f, float(sigma));
  Image8 o(clean.size());
  for (size_t i = 0; i < clean.size(); ++i) {
    const float v = float(clean[i]) + n(rng);
    o[i] = uint8_t(std::lround(v < 0 ? 0 : (v > 255 ? 255 : v)));
  }
  return o;
}

struct Scene {
  Image8 clean;
  Image8 noisy[2];
};

const Scene& SceneFor(int sizeIdx) {
  static std::map<int, Scene> cache;
  auto it = cache.find(sizeIdx);
  if (it != cache.end()) return it->second;
  Scene s;
  s.clean = Clean(kSizes[sizeIdx].w, kSizes[sizeIdx].h);
  for (int k = 0; k < 2; ++k) s.noisy[k] = Noisy(s.clean, kSigmas[k], 1234u + unsigned(k));
  return cache.emplace(sizeIdx, std::move(s)).first->second;
}

Image8 RunVexo(const Image8& noisy, int w, int h, float strength, float quality) {
  std::vector<uint16_t> img(noisy.size());
  for (size_t i = 0; i < noisy.size(); ++i) img[i] = uint16_t(noisy[i] * 257);
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = strength;
  p.p[1][0] = quality;
  bench::NLMNeutralRows(p);
  MP_calcPixelDeNoiseHD(w, h, img.data(), img.data(), 6, 6, &p);
  Image8 o(img.size());
  for (size_t i = 0; i < img.size(); ++i) o[i] = uint8_t((img[i] + 128) / 257);
  return o;
}

#ifdef VEXO_HAVE_OPENCV
Image8 RunOpenCV(const Image8& noisy, int w, int h, float hv) {
  cv::Mat in(h, w, CV_8UC3, const_cast<uint8_t*>(noisy.data())), out;
  cv::fastNlMeansDenoisingColored(in, out, hv, hv, 7, 21);
  return Image8(out.data, out.data + noisy.size());
}
#endif

// Best strength per (sigma, quality) and best OpenCV h per sigma, on 1 MP.
struct Choice {
  float vexo[2][2];
  float opencv[2];
};

const Choice& Choose() {
  static Choice c;
  static bool done = false;
  if (done) return c;
  done = true;
  const Scene& s = SceneFor(0);
  const int w = kSizes[0].w, h = kSizes[0].h;
  for (int si = 0; si < 2; ++si) {
    std::printf("sigma %d: noisy PSNR %.2f dB\n", kSigmas[si], Psnr(s.noisy[si], s.clean));
    for (int qi = 0; qi < 2; ++qi) {
      double best = -1;
      for (float st = 0.05f; st <= 0.401f; st += 0.05f) {
        const double ps = Psnr(RunVexo(s.noisy[si], w, h, st, kQualities[qi]), s.clean);
        if (ps > best) best = ps, c.vexo[si][qi] = st;
      }
      std::printf("  vexo quality %.3f: best strength %.3f, PSNR %.2f dB\n", kQualities[qi], c.vexo[si][qi], best);
    }
#ifdef VEXO_HAVE_OPENCV
    double best = -1;
    for (float f = 0.5f; f <= 1.51f; f += 0.25f) {
      const float hv = f * kSigmas[si];
      const double ps = Psnr(RunOpenCV(s.noisy[si], w, h, hv), s.clean);
      if (ps > best) best = ps, c.opencv[si] = hv;
    }
    std::printf("  opencv: best h %.2f, PSNR %.2f dB\n", c.opencv[si], best);
#endif
  }
  std::fflush(stdout);
  return c;
}

// PSNR of the result and of the noisy input against the clean image, time per MP.
void ReportQuality(benchmark::State& state, int zi, int si, const Image8& out, double ms) {
  const Scene& s = SceneFor(zi);
  state.counters["PSNR_dB"] = Psnr(out, s.clean);
  state.counters["noisy_dB"] = Psnr(s.noisy[si], s.clean);
  bench::ReportMsPerMP(state, ms, double(kSizes[zi].w) * kSizes[zi].h / 1e6);
}

// Args: size index, sigma index, quality index.
void BM_VexoDeNoiseHD(benchmark::State& state) {
  const int zi = int(state.range(0)), si = int(state.range(1)), qi = int(state.range(2));
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  const float st = Choose().vexo[si][qi];
  const Scene& s = SceneFor(zi);
  Image8 out;
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] { out = RunVexo(s.noisy[si], kSizes[zi].w, kSizes[zi].h, st, kQualities[qi]); });
  ReportQuality(state, zi, si, out, ms);
  char label[96];
  std::snprintf(label, sizeof(label), "%dx%d sigma %d quality %.3f strength %.3f", kSizes[zi].w, kSizes[zi].h,
                kSigmas[si], kQualities[qi], st);
  state.SetLabel(label);
}

#ifdef VEXO_HAVE_OPENCV
void BM_OpenCVFastNlMeans(benchmark::State& state) {
  const int zi = int(state.range(0)), si = int(state.range(1));
  cv::setNumThreads(QThread::idealThreadCount());
  const float hv = Choose().opencv[si];
  const Scene& s = SceneFor(zi);
  Image8 out;
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { out = RunOpenCV(s.noisy[si], kSizes[zi].w, kSizes[zi].h, hv); });
  ReportQuality(state, zi, si, out, ms);
  char label[96];
  std::snprintf(label, sizeof(label), "%dx%d sigma %d h %.2f", kSizes[zi].w, kSizes[zi].h, kSigmas[si], hv);
  state.SetLabel(label);
}
BENCHMARK(BM_OpenCVFastNlMeans)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
#endif

BENCHMARK(BM_VexoDeNoiseHD)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// --- Luminance non-local means on a photograph -------------------------------
// MP_calcPixelDeNoiseLumHD against OpenCV's fastNlMeansDenoising (template 7,
// search 21) on the luminance (Y of YCrCb, chroma kept): a real photograph
// with Gaussian noise of sigma 10/255 on every channel; PSNR of the RGB
// results against the clean photograph. The photograph comes from
// VEXO_BENCH_PHOTO or the image-processing package that scripts/setup-bench
// installs; without it the synthetic scene stands in (the label says which).
struct Photo {
  Image8 clean, noisy;
  int w = 0, h = 0;
  std::string name;
};

const Photo& PhotoScene() {
  static Photo ph;
  if (!ph.clean.empty()) return ph;
  const char* env = std::getenv("VEXO_BENCH_PHOTO");
  const std::string path = env && *env ? env : "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";
  FreeImage_Initialise(FALSE);
  if (FIBITMAP* raw = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0)) {
    FIBITMAP* bmp = FreeImage_ConvertTo24Bits(raw);
    FreeImage_Unload(raw);
    ph.w = int(FreeImage_GetWidth(bmp));
    ph.h = int(FreeImage_GetHeight(bmp));
    ph.clean.resize(size_t(ph.w) * ph.h * 3);
    for (int y = 0; y < ph.h; ++y) {
      const BYTE* row = FreeImage_GetScanLine(bmp, ph.h - 1 - y);
      for (int x = 0; x < ph.w; ++x) {
        uint8_t* o = &ph.clean[(size_t(y) * ph.w + x) * 3];
        o[0] = row[3 * x + FI_RGBA_RED];
        o[1] = row[3 * x + FI_RGBA_GREEN];
        o[2] = row[3 * x + FI_RGBA_BLUE];
      }
    }
    FreeImage_Unload(bmp);
    const size_t slash = path.find_last_of('/');
    ph.name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  } else {
    ph.w = 1000;
    ph.h = 1000;
    ph.clean = Clean(ph.w, ph.h);
    ph.name = "synthetic";
  }
  ph.noisy = Noisy(ph.clean, 10, 99u);
  return ph;
}

Image8 RunVexoLum(const Photo& ph, float strength, float quality) {
  std::vector<uint16_t> img(ph.noisy.size());
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t(ph.noisy[i] * 257);
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = strength;
  p.p[1][0] = quality;
  bench::NLMNeutralRows(p);
  MP_calcPixelDeNoiseLumHD(ph.w, ph.h, img.data(), img.data(), 6, 6, &p);
  Image8 o(img.size());
  for (size_t i = 0; i < img.size(); ++i) o[i] = uint8_t((img[i] + 128) / 257);
  return o;
}

#ifdef VEXO_HAVE_OPENCV
Image8 RunOpenCVLum(const Photo& ph, float hv) {
  cv::Mat in(ph.h, ph.w, CV_8UC3, const_cast<uint8_t*>(ph.noisy.data())), ycc, out;
  cv::cvtColor(in, ycc, cv::COLOR_RGB2YCrCb);
  std::vector<cv::Mat> planes;
  cv::split(ycc, planes);
  cv::Mat y;
  cv::fastNlMeansDenoising(planes[0], y, hv, 7, 21);
  planes[0] = y;
  cv::merge(planes, ycc);
  cv::cvtColor(ycc, out, cv::COLOR_YCrCb2RGB);
  return Image8(out.data, out.data + ph.noisy.size());
}
#endif

// Best settings on the photograph itself (printed once).
struct LumChoice {
  float strength = 0.3f, quality = 0.223f, h = 10.0f;
};
const LumChoice& ChooseLum() {
  static LumChoice c;
  static bool done = false;
  if (done) return c;
  done = true;
  const Photo& ph = PhotoScene();
  std::printf("photo %s %dx%d, sigma 10: noisy PSNR %.2f dB\n", ph.name.c_str(), ph.w, ph.h,
              Psnr(ph.noisy, ph.clean));
  double best = -1;
  for (float q : {0.223f, 0.5f, 1.0f})
    for (float st = 0.05f; st <= 1.001f; st += 0.05f) {
      const double ps = Psnr(RunVexoLum(ph, st, q), ph.clean);
      if (ps > best) best = ps, c.strength = st, c.quality = q;
    }
  std::printf("  vexo lum: strength %.2f quality %.3f, PSNR %.2f dB\n", c.strength, c.quality, best);
#ifdef VEXO_HAVE_OPENCV
  best = -1;
  for (float hv = 4.0f; hv <= 16.01f; hv += 1.0f) {
    const double ps = Psnr(RunOpenCVLum(ph, hv), ph.clean);
    if (ps > best) best = ps, c.h = hv;
  }
  std::printf("  opencv lum: h %.1f, PSNR %.2f dB\n", c.h, best);
#endif
  std::fflush(stdout);
  return c;
}

// PSNR of the luminance (0.299, 0.587, 0.114) alone.
double LumPsnr(const Image8& a, const Image8& b) {
  double se = 0;
  for (size_t i = 0; i + 2 < a.size(); i += 3) {
    const double ya = 0.299 * a[i] + 0.587 * a[i + 1] + 0.114 * a[i + 2];
    const double yb = 0.299 * b[i] + 0.587 * b[i + 1] + 0.114 * b[i + 2];
    se += (ya - yb) * (ya - yb);
  }
  const double mse = se / double(a.size() / 3);
  return mse <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

void ReportPhoto(benchmark::State& state, const Image8& out, double ms) {
  const Photo& ph = PhotoScene();
  state.counters["PSNR_dB"] = Psnr(out, ph.clean);
  state.counters["Y_PSNR_dB"] = LumPsnr(out, ph.clean);
  state.counters["noisy_dB"] = Psnr(ph.noisy, ph.clean);
  bench::ReportMsPerMP(state, ms, double(ph.w) * ph.h / 1e6);
  state.SetLabel(ph.name);
}

void BM_VexoDeNoiseLumHDPhoto(benchmark::State& state) {
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  const LumChoice& c = ChooseLum();
  const Photo& ph = PhotoScene();
  Image8 out;
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { out = RunVexoLum(ph, c.strength, c.quality); });
  ReportPhoto(state, out, ms);
}
BENCHMARK(BM_VexoDeNoiseLumHDPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#ifdef VEXO_HAVE_OPENCV
void BM_OpenCVFastNlMeansLumPhoto(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const LumChoice& c = ChooseLum();
  const Photo& ph = PhotoScene();
  Image8 out;
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { out = RunOpenCVLum(ph, c.h); });
  ReportPhoto(state, out, ms);
}
BENCHMARK(BM_OpenCVFastNlMeansLumPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }

// The U2HD denoiser on a 1224x816 preview (the preview's size at 24 MP) at
// search radius 50 (quality 1) and 25: the border ring is a large share here.
void BM_VexoDeNoiseU2HDPreview(benchmark::State& state) {
  const int w = 1224, h = 816;
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  const Image8 clean = Clean(w, h);
  const Image8 noisy = Noisy(clean, kSigmas[0], 99u);
  std::vector<uint16_t> img(noisy.size());
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.15f;
  p.p[1][0] = state.range(0) == 0 ? 1.0f : 0.5f;
  bench::NLMNeutralRows(p);
  double ms = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < noisy.size(); ++i) img[i] = uint16_t(noisy[i] * 257);
    ms += bench::TimeMs([&] { MP_calcPixelDeNoiseU2HD(w, h, img.data(), img.data(), 6, 6, &p); });
  }
  bench::ReportMsPerMP(state, ms, double(w) * h / 1e6);
  state.SetLabel(state.range(0) == 0 ? "1224x816 U2HD radius 50" : "1224x816 U2HD radius 25");
}
BENCHMARK(BM_VexoDeNoiseU2HDPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
