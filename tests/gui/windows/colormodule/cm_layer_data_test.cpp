// Colour layer records: picked colours and their windows, the layer files
// and the engine record built from the layers.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formats/cm_layer_data.h"

using namespace ColorModule;

namespace {

constexpr float kEps = 1e-5f;

}  // namespace

TEST(ColorLayerData, PickedSourceColoursGiveTheirStandardWindows) {
  struct SCase {
    QColor colour;
    float hue, hueMin, hueMax, satMin, satMax, sat, val;
  } cases[] = {
      {QColor(255, 0, 0), 0.0f, 0.95f, 0.05f, 0.8f, 1.0f, 0.9f, 1.0f},
      {QColor(128, 128, 128), 0.0f, 0.95f, 0.05f, 0.1f, 0.2f, 0.15f, 128.0f / 255.0f},
      {QColor(0, 255, 0), 1.0f / 3.0f, 1.0f / 3.0f - 0.05f, 1.0f / 3.0f + 0.05f, 0.8f, 1.0f, 0.9f, 1.0f},
  };
  for (const SCase& c : cases) {
    SColorLayerData d;
    d.SetSrcColor(c.colour, QPointF(0.25, 0.75));
    EXPECT_NEAR(d.m_fSrcHue, c.hue, kEps) << c.colour.name().toStdString();
    EXPECT_NEAR(d.m_fSrcHueMin, c.hueMin, kEps) << c.colour.name().toStdString();
    EXPECT_NEAR(d.m_fSrcHueMax, c.hueMax, kEps) << c.colour.name().toStdString();
    EXPECT_NEAR(d.m_fSrcSatMin, c.satMin, kEps) << c.colour.name().toStdString();
    EXPECT_NEAR(d.m_fSrcSatMax, c.satMax, kEps) << c.colour.name().toStdString();
    EXPECT_NEAR(d.m_fSrcSat, c.sat, kEps) << c.colour.name().toStdString();
    EXPECT_NEAR(d.m_fSrcVal, c.val, 1e-3f) << c.colour.name().toStdString();
    EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
  }
}

TEST(ColorLayerData, MovingTheHueKeepsTheWindowWidthAcrossRed) {
  SColorLayerData d;
  d.SetSrcColor(QColor(0, 255, 0), QPointF(-1, -1));
  d.SetSrcHSV(350.0f / 360.0f, d.m_fSrcSat, d.m_fSrcVal, -d.GetHueLowerWidth(), d.GetHueUpperWidth(),
              -(d.m_fSrcSat - d.m_fSrcSatMin), d.m_fSrcSatMax - d.m_fSrcSat);
  EXPECT_NEAR(d.m_fSrcHueMin, 0.9222f, 1e-3f);
  EXPECT_NEAR(d.m_fSrcHueMax, 0.0222f, 1e-3f);
  EXPECT_NEAR(d.m_fSrcHue, 0.9722f, 1e-3f);
  // A picked destination gives hue and saturation only.
  d.m_fDstVal = 0.4f;
  d.SetDstColor(QColor(0, 0, 255), QPointF(0.5, 0.5));
  EXPECT_NEAR(d.m_fDstHue, 2.0f / 3.0f, kEps);
  EXPECT_FLOAT_EQ(d.m_fDstVal, 0.4f);
}

TEST(ColorLayerData, WrapBringsHuesIntoOneTurn) {
  for (auto [in, out] : {std::pair{-0.05f, 0.95f}, {1.05f, 0.05f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {-2.25f, 0.75f}})
    EXPECT_NEAR(CMWrapHue(in), out, kEps) << in;
}

TEST(ColorLayerFiles, LayersRoundTripAndTheCountIsLimited) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("three.cml"));
  std::vector<SColorLayerData> layers(3);
  layers[0].m_bActive = true;
  layers[1].SetSrcColor(QColor(0, 0, 255), QPointF(0.1, 0.2));
  layers[2].m_fDstValContrast = 0.125f;
  layers[2].m_bInverted = true;
  {
    QSettings file(path, QSettings::IniFormat);
    WriteLayerFile(file, layers);
  }
  QSettings file(path, QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("Layer")).toInt(), 3);
  EXPECT_TRUE(file.childGroups().contains(QStringLiteral("Layer2")));
  std::vector<SColorLayerData> read;
  ASSERT_TRUE(ReadLayerFile(file, &read));
  ASSERT_EQ(read.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(read[i].IsColorPartEqual(layers[i])) << i;
    EXPECT_EQ(read[i].m_bActive, layers[i].m_bActive) << i;
    EXPECT_EQ(read[i].m_pntSrcImagePosRel, layers[i].m_pntSrcImagePosRel) << i;
  }

  file.setValue(QStringLiteral("Layer"), 12);
  EXPECT_EQ(ReadLayers(file).size(), 10u);
  file.remove(QStringLiteral("VersionMajor"));
  read.clear();
  EXPECT_FALSE(ReadLayerFile(file, &read));
  EXPECT_TRUE(read.empty());
}

TEST(ColorLayerFiles, StoredValuesAreBroughtIntoTheirRanges) {
  QTemporaryDir dir;
  QSettings file(dir.filePath(QStringLiteral("bad.cml")), QSettings::IniFormat);
  file.setValue(QStringLiteral("VersionMajor"), 1);
  file.setValue(QStringLiteral("Layer"), 1);
  file.beginGroup(QStringLiteral("Layer0"));
  file.setValue(QStringLiteral("m_fSrcSoftness"), -0.5f);
  file.setValue(QStringLiteral("m_fSrcHueMin"), 1.75f);
  file.setValue(QStringLiteral("m_fDstSat"), 7.0f);
  file.setValue(QStringLiteral("m_fSrcVal"), std::numeric_limits<float>::quiet_NaN());
  file.setValue(QStringLiteral("m_fDstValContrast"), QStringLiteral("not a number"));
  file.endGroup();
  std::vector<SColorLayerData> read;
  ASSERT_TRUE(ReadLayerFile(file, &read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].m_fSrcSoftness, 0.0f);
  EXPECT_NEAR(read[0].m_fSrcHueMin, 0.75f, kEps);
  EXPECT_EQ(read[0].m_fDstSat, 1.0f);
  EXPECT_EQ(read[0].m_fSrcVal, SColorLayerData().m_fSrcVal);
  EXPECT_EQ(read[0].m_fDstValContrast, 0.5f);
}

TEST(ColorModuleCalcParams, SlotsFollowTheActiveLayersBelowTheLimit) {
  std::vector<SColorLayerData> layers(4);
  for (auto& l : layers) l.m_bActive = true;
  layers[1].m_bActive = false;
  layers[3].m_fDstHue = 0.5f;
  SCMCalcParams p{};
  p.calcMode = eRESULT;
  FillCalcParams(p, layers, 2);
  EXPECT_EQ(p.active[0], 1);
  EXPECT_EQ(p.active[1], 0);
  EXPECT_EQ(p.active[2], 0);
  EXPECT_EQ(p.calcMode, uint32_t(eRESULT));
  FillCalcParams(p, layers, -1);
  EXPECT_EQ(p.active[2] + p.active[3], 2);
  EXPECT_EQ(p.dstHue[3], 0.5f);

  SCMCalcParams q = p;
  q.calcMode = eMASK;
  EXPECT_TRUE(CalcParamsEqual(p, q));
  q.softness[3] += 0.01f;
  EXPECT_FALSE(CalcParamsEqual(p, q));
  q = p;
  q.width = 7;
  EXPECT_FALSE(CalcParamsEqual(p, q));
}
