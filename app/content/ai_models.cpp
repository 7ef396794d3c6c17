#include "content/ai_models.h"

#include <QFileInfo>

#include <iostream>

#include "core/taskpool.h"
#include "network/nn_files.h"

namespace {

std::vector<SAIModelEntry> BuildFurther() {
  std::vector<SAIModelEntry> v;
  auto add = [&v](const char* path, int slot) { v.push_back({QString::fromUtf8(path), slot}); };
  const char* fx[] = {"JpgArtifacts", "DayToNight", "Optimize",   "Sunlight", "Compress",
                      "Microdetails", "Sharpen",    "Denoise",    "Glamour",  "Details",
                      "ColorBalance", "ColorAge",   "BlueShadow", "DeHaze",   "HDRContrast"};
  for (int i = 0; i < 15; ++i) v.push_back({QStringLiteral("FX/%1.xai").arg(QLatin1String(fx[i])), 30 + i});
  for (int i = 1; i <= 4; ++i) v.push_back({QStringLiteral("Sharpen/MD Sharpen Q%1.xai").arg(i), 49 + i});
  for (int i = 1; i <= 4; ++i)
    v.push_back({QStringLiteral("Tonemapping/TM %1.xai").arg(i, 2, 10, QLatin1Char('0')), 59 + i});
  for (int i = 1; i <= 4; ++i)
    v.push_back({QStringLiteral("Tonemapping/TM U%1.xai").arg(i, 2, 10, QLatin1Char('0')), 69 + i});
  add("HDR/FusionBalanced.ai", 80);
  add("HDR/FusionSoft.ai", 81);
  const char* landscape[] = {"Autumn", "BW2Color", "Infrared Purple", "Sunset", "Winter"};
  for (int i = 0; i < 5; ++i)
    v.push_back({QStringLiteral("FX/Landscape %1.xai").arg(QLatin1String(landscape[i])), 90 + i});
  add("Mask/Depthmap.xai", 100);
  add("Mask/Sky.xai", 101);
  const char* emotions[] = {"01L_aufgebracht",
                            "01R_entspannt",
                            "02L_dramatisch",
                            "02R_vertraeumt",
                            "03L_geheimnisvoll",
                            "03R_sanft",
                            "04L_abschweifend",
                            "04R_konzentriert",
                            "05L_betruebt",
                            "05R_froehlich",
                            "06L_kuehl",
                            "06R_warm",
                            "07L_trist",
                            "07R_glamour",
                            "08L_vintage",
                            "08R_modern",
                            "09L_skyweich",
                            "09R_skyintensiv",
                            "10L_organicsherbst",
                            "10R_organicsintensiv",
                            "11L_skinweich",
                            "11R_skinintensiv",
                            "12L_contrastkomprimiert",
                            "12R_contrastbrillant"};
  for (int i = 0; i < 24; ++i)
    v.push_back({QStringLiteral("Emotion/%1.ai").arg(QLatin1String(emotions[i])), 120 + i});
  const char* art[] = {"Artwork2", "Artwork5", "Artwork6", "Artwork9", "Fairytale"};
  for (int i = 0; i < 5; ++i) v.push_back({QStringLiteral("FX/%1.xai").arg(QLatin1String(art[i])), 150 + i});
  return v;
}

bool LoadOne(const QString& path, int slot, const AIModelImport& import) {
  QString p = path;
  if (!QFileInfo(p).isFile()) {
    p.replace(QStringLiteral(".ai"), QStringLiteral(".aix"));
    if (!QFileInfo(p).isFile()) return false;
  }
  return import(p, slot);
}

}  // namespace

std::vector<SAIModelEntry> DenoiseModelCatalogue(const QString& subFolder) {
  static const char* kStrengths[] = {"012", "025", "050", "100"};
  std::vector<SAIModelEntry> v;
  for (int q = 1; q <= 5; ++q)
    for (int s = 0; s < 4; ++s)
      v.push_back({QStringLiteral("Denoise/") + subFolder +
                       QStringLiteral("/Denoise_%1_q%2.xai").arg(QLatin1String(kStrengths[s])).arg(q),
                   5 * s + q - 1});
  return v;
}

const std::vector<SAIModelEntry>& FurtherModelCatalogue() {
  static const std::vector<SAIModelEntry> v = BuildFurther();
  return v;
}

int LoadDenoiseModels(const QString& aiFolder, const QString& subFolder, const AIModelImport& import) {
  int loaded = 0;
  for (const SAIModelEntry& e : DenoiseModelCatalogue(subFolder))
    loaded += LoadOne(aiFolder + e.strRelativePath, e.iSlot, import) ? 1 : 0;
  return loaded;
}

int LoadAIModels(const QString& aiFolder, const AIModelImport& import) {
  const double start = MP_GetTicks();
  int loaded = LoadDenoiseModels(aiFolder, QStringLiteral("Model Details"), import);
  for (const SAIModelEntry& e : FurtherModelCatalogue())
    loaded += LoadOne(aiFolder + e.strRelativePath, e.iSlot, import) ? 1 : 0;
  if (MP_UI_GetLogging()) std::cout << qint64(MP_GetElapsedMs(start)) << " ms - LoadAllAIFilter" << std::endl;
  return loaded;
}

bool ImportModelToEngine(const QString& path, int slot) {
  QString error;
  const bool ok = MP_NN_ImportToAIBuffer(path, slot, &error);
  if (!ok && !error.isEmpty()) std::cout << error.toStdString() << std::endl;
  return ok;
}
