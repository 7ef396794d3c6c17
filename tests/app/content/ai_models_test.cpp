// AI model catalogue: eighty five models on fixed distinct slots; missing files are skipped and aix
// stands in.
#include "content/ai_models.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::map<QString, int> All() {
  std::map<QString, int> m;
  for (const SAIModelEntry& e : DenoiseModelCatalogue(QStringLiteral("Model Details")))
    m[e.strRelativePath] = e.iSlot;
  for (const SAIModelEntry& e : FurtherModelCatalogue()) m[e.strRelativePath] = e.iSlot;
  return m;
}

TEST(AIModelCatalogue, EightyFiveModelsOnFixedDistinctSlots) {
  const auto all = All();
  ASSERT_EQ(all.size(), 85u);
  std::set<int> used;
  for (const auto& [path, slot] : all) EXPECT_TRUE(used.insert(slot).second) << path.toStdString();
  const std::pair<const char*, int> known[] = {
      {"Denoise/Model Details/Denoise_050_q3.xai", 12},
      {"Denoise/Model Details/Denoise_012_q1.xai", 0},
      {"Denoise/Model Details/Denoise_100_q5.xai", 19},
      {"Emotion/07R_glamour.ai", 133},
      {"Emotion/01L_aufgebracht.ai", 120},
      {"Emotion/12R_contrastbrillant.ai", 143},
      {"FX/Compress.xai", 34},
      {"FX/JpgArtifacts.xai", 30},
      {"FX/Denoise.xai", 37},
      {"FX/Landscape Autumn.xai", 90},
      {"HDR/FusionBalanced.ai", 80},
      {"HDR/FusionSoft.ai", 81},
      {"Tonemapping/TM 01.xai", 60},
      {"Tonemapping/TM U04.xai", 73},
      {"Sharpen/MD Sharpen Q1.xai", 50},
      {"Mask/Depthmap.xai", 100},
      {"Mask/Sky.xai", 101},
      {"FX/Fairytale.xai", 154},
  };
  for (auto [path, slot] : known) EXPECT_EQ(all.at(QString::fromUtf8(path)), slot) << path;
}

TEST(AIModelCatalogue, MissingFilesAreSkippedAndAixStandsIn) {
  QTemporaryDir dir;
  const QString ai = dir.path() + QStringLiteral("/ai/");
  std::map<int, QString> imported;
  auto import = [&](const QString& path, int slot) {
    imported[slot] = path;
    return true;
  };
  EXPECT_EQ(LoadAIModels(ai, import), 0);  // empty folder: nothing is tried
  EXPECT_TRUE(imported.empty());

  QDir().mkpath(ai + QStringLiteral("HDR"));
  QDir().mkpath(ai + QStringLiteral("FX"));
  for (const char* f : {"HDR/FusionSoft.aix", "FX/Compress.xai"}) {
    QFile file(ai + QLatin1String(f));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(LoadAIModels(ai, import), 2);
  EXPECT_EQ(imported.size(), 2u);
  EXPECT_EQ(imported.at(81), ai + QStringLiteral("HDR/FusionSoft.aix"));
  EXPECT_EQ(imported.at(34), ai + QStringLiteral("FX/Compress.xai"));
}

}  // namespace
