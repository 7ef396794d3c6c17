// The post-processing dock's project section as plain data: only the
// group's keys, each under every kind of control; the stencil keys bounded
// to the painter's slots; the LUT side file loaded only with an edge of
// 2..64.

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "operators/colour/lut.h"
#include "postprocessing/dock_project_section.h"

namespace {

class DockProjectSection : public ::testing::Test {
 protected:
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(DockProjectSection, TakesTheGroupsKeysUnderEachKind) {
  const QString path = Write(QStringLiteral("p.ini"),
                             "[PostProcessingDock]\nPPIntensity=0.7\nEnhanceButton=true\nFilmTypPrePost=abc\n"
                             "m_pNNComboBox=3\n[OperatorDock]\nPPIntensity=0.2\n");
  const QSettings s(path, QSettings::IniFormat);
  const CPostProcessingDockProject p = CPostProcessingDockProject::Read(s, dir.path());
  EXPECT_EQ(p.names().size(), 4);
  EXPECT_FLOAT_EQ(p.number(QStringLiteral("PPIntensity")).value_or(-1.0f), 0.7f);
  EXPECT_DOUBLE_EQ(p.real(QStringLiteral("PPIntensity")).value_or(-1.0), 0.7);
  EXPECT_EQ(p.flag(QStringLiteral("EnhanceButton")), std::optional<bool>(true));
  EXPECT_EQ(p.integer(QStringLiteral("m_pNNComboBox")), std::optional<int>(3));
  // Text that is no number reads 0, as the control given it takes it.
  EXPECT_EQ(p.integer(QStringLiteral("FilmTypPrePost")), std::optional<int>(0));
  // Missing keys give nothing, whatever their kind.
  for (const QString& missing : {QStringLiteral("ToneMapping"), QStringLiteral("OperatorDock/PPIntensity")}) {
    EXPECT_FALSE(p.contains(missing)) << missing.toStdString();
    EXPECT_FALSE(p.flag(missing) || p.integer(missing) || p.number(missing) || p.real(missing))
        << missing.toStdString();
  }
  EXPECT_FALSE(p.lut().bLoaded);
  EXPECT_TRUE(p.lut().table.empty());
}

TEST_F(DockProjectSection, StencilKeysStopAtThePaintersSlotsAndSkipNonFiniteValues) {
  QByteArray text =
      "[PostProcessingDock]\nStencilAmount=100000\nStencilActive=FALSE\n"
      "Stencil0\\radius=0.04\nStencil0\\srcx=nan\nStencil0\\dstx=inf\nStencil0\\findbestmatch=0\n";
  const QString path = Write(QStringLiteral("p.ini"), text);
  const QSettings s(path, QSettings::IniFormat);
  const SStencilProjectKeys keys = CPostProcessingDockProject::Read(s, dir.path()).stencils();
  ASSERT_EQ(keys.stencils.size(), size_t(eMAX_STENCILS));
  const SStencil defaults;
  EXPECT_FLOAT_EQ(keys.stencils[0].fRadiusRel, 0.04f);
  EXPECT_EQ(keys.stencils[0].fPntSrcPosRel, defaults.fPntSrcPosRel);
  EXPECT_EQ(keys.stencils[0].fPntDstPosRel, defaults.fPntDstPosRel);
  EXPECT_FALSE(keys.stencils[0].bFindBestMatch);
  EXPECT_EQ(keys.active, std::optional<bool>(false));
  // A stored count that is no number reads none; a switch that is no flag
  // reads as missing.
  const QString other =
      Write(QStringLiteral("q.ini"), "[PostProcessingDock]\nStencilAmount=x\nStencilActive=yes\n");
  const SStencilProjectKeys none = ReadStencilProjectKeys(QSettings(other, QSettings::IniFormat));
  EXPECT_TRUE(none.stencils.empty());
  EXPECT_FALSE(none.active);
}

TEST_F(DockProjectSection, TheLUTFileLoadsOnlyWithAnEdgeOfTwoToSixtyFour) {
  struct Case {
    const char* name;
    QByteArray text;
    bool loaded;
    int size;
  };
  const QByteArray cube2 =
      "TITLE \"warm\"\nLUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
  const Case cases[] = {{"edge 2", cube2, true, 2},
                        {"edge 1", "LUT_3D_SIZE 1\n0 0 0\n", false, 1},
                        {"edge 65", "LUT_3D_SIZE 65\n0 0 0\n", false, 65},
                        {"no size", "0 0 0\n", false, 0}};
  const QSettings s(Write(QStringLiteral("p.ini"), "[PostProcessingDock]\n"), QSettings::IniFormat);
  for (const Case& c : cases) {
    Write(QStringLiteral("lut.cube"), c.text);
    const SCubeLUTFile lut = CPostProcessingDockProject::Read(s, dir.path()).lut();
    EXPECT_EQ(lut.bLoaded, c.loaded) << c.name;
    EXPECT_EQ(lut.iSize, c.size) << c.name;
    EXPECT_EQ(lut.table.size(), c.loaded ? MP_CUBE_MAX_ENTRIES * 3 : 0u) << c.name;
  }
  Write(QStringLiteral("lut.cube"), cube2);
  const SCubeLUTFile lut = CPostProcessingDockProject::Read(s, dir.path()).lut();
  ASSERT_TRUE(lut.bLoaded);
  EXPECT_EQ(lut.strTitle, QStringLiteral("warm"));
  EXPECT_FLOAT_EQ(lut.table[3], 1.0f);   // the second entry: 1 0 0
  EXPECT_FLOAT_EQ(lut.table[22], 1.0f);  // the last entry's blue
  EXPECT_FLOAT_EQ(lut.table[24], 0.0f);  // past the file's entries
}

}  // namespace
