// Writes the three example projects the program offers under "Beispiel
// laden": "1.vexoProject" to "3.vexoProject", each with its data folder,
// holding one picture drawn from the texture generator's patterns (a
// mountain lake at dusk, the moon over a town at night, a flower meadow).
// They are written by the program's own project writer, so they open as
// any saved project does. Deterministic: the same pictures on every run.
//
// Usage: vexo_examplegen <output folder>

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/parameters.h"
#include "exposure/exposure.h"
#include "image/image_stats.h"
#include "project/project_file.h"
#include "series/exposure_series.h"
#include "texgen_patterns.h"

namespace {

using namespace texgen;

constexpr int kWidth = 1500;
constexpr int kHeight = 1000;

RGB Mix(RGB a, RGB b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB Scale(RGB c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// A mountain lake at dusk: a warm sky, two ridges, the lake mirroring them.
RGB Lake(float u, float v) {
  const float horizon = 0.62f;
  auto sky = [&](float y) {
    const RGB top = {0.16f, 0.24f, 0.48f}, low = {0.98f, 0.62f, 0.34f};
    const RGB c = Mix(low, top, Smooth(0.0f, 1.0f, 1.0f - y / horizon));
    const float cloud = Smooth(0.55f, 0.8f, Fractal(u * 0.5f, y, 4, 5, 21000u)) * (1.0f - y / horizon);
    return Mix(c, {1.0f, 0.86f, 0.78f}, cloud * 0.6f);
  };
  auto land = [&](float y, float* shade) {
    const float far = 0.40f + 0.10f * Fractal(u, 0.1f, 3, 5, 22000u);
    const float near = 0.50f + 0.09f * Fractal(u, 0.7f, 5, 5, 23000u);
    if (y >= near) {
      *shade = 0.5f + 0.5f * Fractal(u, y, 24, 3, 24000u);
      return 2;
    }
    if (y >= far) {
      *shade = 0.6f + 0.4f * Fractal(u, y, 12, 3, 25000u);
      return 1;
    }
    return 0;
  };
  auto scene = [&](float y) {
    float shade = 0.0f;
    switch (land(y, &shade)) {
      case 2: return Scale(RGB{0.10f, 0.20f, 0.10f}, shade);
      case 1: return Mix(Scale(RGB{0.30f, 0.30f, 0.42f}, shade), sky(y), 0.35f);
      default: return sky(y);
    }
  };
  if (v < horizon) return scene(v);
  // The lake: the scene mirrored at the horizon, darker and rippled.
  const float depth = (v - horizon) / (1.0f - horizon);
  const float ripple = 0.004f * std::sin(v * 900.0f) * depth;
  const float mirrored = std::max(0.0f, 2.0f * horizon - v + ripple);
  const RGB water = {0.05f, 0.09f, 0.14f};
  return Mix(Scale(scene(mirrored), 0.8f), water, 0.25f + 0.5f * depth);
}

// The moon over a town at night: the texture generator's moon disc in a dark
// sky with stars, roofs with lit windows below.
RGB NightMoon(float u, float v) {
  const float aspect = float(kWidth) / float(kHeight);
  const float mu = (u - 0.68f) * aspect / 0.30f + 0.5f, mv = (v - 0.30f) / 0.30f + 0.5f;
  RGB c = Mix(RGB{0.01f, 0.02f, 0.06f}, RGB{0.06f, 0.09f, 0.20f}, v);
  const uint32_t sx = uint32_t(u * float(kWidth)), sy = uint32_t(v * float(kHeight));
  if (Rand01(sx, sy, 31000u) > 0.9985f) c = Mix(c, Grey(1.0f), 0.4f + 0.6f * Rand01(sx, sy, 31001u));
  if (mu > 0.0f && mu < 1.0f && mv > 0.0f && mv < 1.0f) {
    const RGB m = Moon(mu, mv, 0, 0, 0);
    c = {std::max(c.r, m.r * 1.0f), std::max(c.g, m.g * 0.97f), std::max(c.b, m.b * 0.88f)};
  }
  // Roofs: a row of houses of varying height.
  const int house = int(u * 14.0f);
  const float roof = 0.70f + 0.12f * Rand01(uint32_t(house), 0, 32000u);
  if (v > roof) {
    const float fx = u * 14.0f - float(house), fy = (v - roof) * 40.0f;
    const bool window = std::fmod(fx * 4.0f, 1.0f) > 0.35f && std::fmod(fy, 1.0f) > 0.4f &&
                        Rand01(uint32_t(fx * 4.0f) + uint32_t(house) * 8u, uint32_t(fy), 33000u) > 0.6f;
    c = window ? RGB{0.95f, 0.75f, 0.35f}
               : Scale(RGB{0.05f, 0.05f, 0.07f}, 0.8f + 0.4f * Fractal(u, v, 40, 2, 34000u));
  }
  return c;
}

// A flower meadow under a summer sky: the generator's colourful picture
// pattern as blossoms in the grass.
RGB Meadow(float u, float v) {
  const float horizon = 0.35f + 0.05f * Fractal(u, 0.2f, 3, 4, 41000u);
  if (v < horizon) {
    const RGB sky = Mix(RGB{0.55f, 0.75f, 0.98f}, RGB{0.25f, 0.45f, 0.85f}, 1.0f - v / horizon);
    const float cloud = Smooth(0.5f, 0.75f, Fractal(u, v * 2.0f, 4, 5, 42000u));
    return Mix(sky, Grey(0.97f), cloud * 0.8f);
  }
  const float depth = (v - horizon) / (1.0f - horizon);
  const RGB grass = Scale(RGB{0.22f, 0.48f, 0.12f}, 0.6f + 0.5f * Fractal(u, v, 30, 3, 43000u));
  const int cells = int(20.0f + 60.0f * (1.0f - depth));
  const float bloom = Fractal(u * float(cells) / 20.0f, v * float(cells) / 20.0f, 20, 2, 44000u);
  if (bloom > 0.62f) {
    const RGB flower = Picture(u, v, 3, 0, 0);
    return Mix(grass, Scale(flower, 1.3f), Smooth(0.62f, 0.68f, bloom));
  }
  return grass;
}

using Scene = RGB (*)(float u, float v);
struct SExample {
  const char* file;  // the picture's name in the series
  Scene scene;
};
constexpr SExample kExamples[] = {
    {"Bergsee.tif", Lake}, {"Mondnacht.tif", NightMoon}, {"Blumenwiese.tif", Meadow}};

bool WriteExample(const QString& folder, int number, const SExample& example) {
  CExposureSeries series;
  auto* e = new CExposure;
  series.m_vExposures.push_back(e);
  e->FileName = QLatin1String(example.file);
  e->FilePath = e->FileName;
  e->m_iWidth = kWidth;
  e->m_iHeight = kHeight;
  // The preview size a load of the picture would give.
  float pw = 0.0f, ph = 0.0f;
  MP_FitSizeToMegapixels(float(kWidth), float(kHeight), MP_UI_GetPreviewMegapixels(), &pw, &ph, nullptr);
  e->m_iPreviewWidth = int(pw);
  e->m_iPreviewHeight = int(ph);
  if (!e->AllocateBuffers()) return false;
  e->InitBuffers();
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const RGB c = example.scene((float(x) + 0.5f) / float(kWidth), (float(y) + 0.5f) / float(kHeight));
      uint16_t* px = e->m_pRGB48 + (size_t(y) * kWidth + size_t(x)) * 3;
      px[0] = uint16_t(std::lround(Clamp01(c.r) * 65535.0f));
      px[1] = uint16_t(std::lround(Clamp01(c.g) * 65535.0f));
      px[2] = uint16_t(std::lround(Clamp01(c.b) * 65535.0f));
    }
  e->Active = true;
  e->Master = true;
  e->GlobalWeight = 1.0f;
  e->AvgLuminance = MP_UI_GetAverageLuminance(float(kWidth), float(kHeight), e->m_pRGB48);
  series.m_pMaster = e;
  series.m_iWidth = kWidth;
  series.m_iHeight = kHeight;
  series.m_iPreviewWidth = e->m_iPreviewWidth;
  series.m_iPreviewHeight = e->m_iPreviewHeight;

  SProjectKeys keys;
  keys.bPostProcessing = true;
  keys.iSaveMode = 8;
  const QString path = folder + QLatin1Char('/') + QString::number(number) + QLatin1String(kProjectExtension);
  const SProjectSaveResult result = SaveProjectFiles(path, keys, [&](QSettings& settings, const QString& data) {
    series.SaveProject(settings, data);
    return true;
  });
  return result.ok() && ProjectFilesExist(SplitProjectPath(path));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: vexo_examplegen <output folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "vexo_examplegen: cannot create %s\n", argv[1]);
    return 1;
  }
  int failed = 0;
  for (int i = 0; i < 3; ++i)
    if (!WriteExample(folder, i + 1, kExamples[i])) {
      std::fprintf(stderr, "vexo_examplegen: cannot write example %d\n", i + 1);
      ++failed;
    }
  return failed ? 1 : 0;
}
