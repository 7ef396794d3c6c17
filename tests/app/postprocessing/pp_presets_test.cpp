// Preset files: the INI form, round trips, refusals and the mended faults
// (missing file and failed writes report false, values are clamped before
// they are stored as unsigned numbers, rows beyond the keys are not written).

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "postprocessing/post_processing.h"
#include "services/app_services.h"
#include "pp_test_support.h"

using namespace pptest;

namespace {

QString ReadText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

void WriteText(const QString& path, const char* text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

class PresetTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  SAppServices& services() { return context.services; }
  QTemporaryDir dir;
  CScopedAppServices context;
};

CPostProcessing SampleStack() {
  CPostProcessing pp;
  pp.SetDisplayName(QStringLiteral("Blue Hour"));
  pp.SetCategory(QStringLiteral("landscape"));
  pp.m_strSearchTag = QStringLiteral("blue water");
  pp.m_iTimeStamp = 1700000000;
  // 11 rows: the ten decimal keys and "Parameter_a".
  std::vector<Row> rows;
  for (int k = 0; k < 9; ++k) rows.push_back(Slider(0.1f * float(k + 1)));
  rows.push_back(LayerRow(38.0f, 75.0f));
  Row geo = GeometryRow();
  geo.values = {1.0f, 0.25f, 0.5f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
  rows.push_back(geo);
  SPPOperator a = MakeOperator("MP_calcPixelUnderWater", rows);
  a.eType = 7;
  a.iprecalcSmooth = 2;
  a.bReadBWPoint = true;
  a.bCalcBW = true;
  a.bCalcGradation = true;
  pp.m_vOperators.append(a);
  SPPOperator b = MakeOperator("MP_calcPixelMandelbrot",
                               {Slider(0.4567f), Row{ePP_SPLINE, {0, 0, 0.2f, 0.3f}}, GeometryRow()}, false);
  pp.m_vOperators.append(b);
  return pp;
}

void ExpectSameStack(const CPostProcessing& a, const CPostProcessing& b) {
  ASSERT_EQ(a.m_vOperators.size(), b.m_vOperators.size());
  for (int i = 0; i < a.m_vOperators.size(); ++i) {
    const SPPOperator& x = a.m_vOperators.at(i);
    const SPPOperator& y = b.m_vOperators.at(i);
    EXPECT_EQ(x.strKernel, y.strKernel);
    EXPECT_EQ(x.uiKernelHash, y.uiKernelHash);
    EXPECT_EQ(x.eType, y.eType);
    EXPECT_EQ(x.bActive, y.bActive);
    EXPECT_EQ(x.iprecalcSmooth, y.iprecalcSmooth);
    EXPECT_EQ(x.bReadBWPoint, y.bReadBWPoint);
    EXPECT_EQ(x.bCalcBW, y.bCalcBW);
    EXPECT_EQ(x.bCalcGradation, y.bCalcGradation);
    ASSERT_EQ(x.vParameters.size(), y.vParameters.size()) << x.strKernel.toStdString();
    for (int r = 0; r < x.vParameters.size(); ++r) {
      EXPECT_EQ(x.vParameters.at(r).eType, y.vParameters.at(r).eType);
      for (int j = 0; j < PP_MAX_PARAMETER_VALUES; ++j)
        EXPECT_NEAR(x.vParameters.at(r).pfValues[size_t(j)], y.vParameters.at(r).pfValues[size_t(j)], 0.0011f)
            << "operator " << i << " row " << r << " value " << j;
    }
  }
}

}  // namespace

TEST(PresetKeys, ParameterKeysAreOneHexDigitAndStopAtSixteen) {
  const std::pair<int, const char*> cases[] = {{0, "Parameter_0"},  {9, "Parameter_9"}, {10, "Parameter_a"},
                                               {15, "Parameter_f"}, {16, ""},           {-1, ""}};
  for (const auto& [k, key] : cases) EXPECT_EQ(CPostProcessing::GetParameterKey(k), QString::fromLatin1(key)) << k;
}

TEST_F(PresetTest, WritesTheIniFormatAndReadsTheSameStackBack) {
  CPostProcessing written = SampleStack();
  written.SetFilePath(Path("vexopp_v3_sample.ini"));
  ASSERT_TRUE(written.SavePreset(false));

  const QString text = ReadText(Path("vexopp_v3_sample.ini"));
  for (const char* line :
       {"TimeStamp=1700000000", "DisplayName=Blue Hour", "Category=landscape", "SearchTag=blue water",
        "VersionMajor=3", "VersionMinor=31", "VersionBuild=4132", "VersionFamily=13", "[Operator_000000]",
        "[Operator_000001]", "Kernel=MP_calcPixelUnderWater", "bActive=true", "iprecalcSmooth=2",
        "Parameter_9\\eType=5", "Parameter_a\\eType=6", "Parameter_9\\pfValues\\1\\uiValue=38000",
        "Parameter_9\\pfValues\\size=2", "Parameter_0\\pfValues\\1\\uiValue=456", "Parameter_1\\pfValues\\size=4"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
  // Values of exactly 0 get no key; there is no key beyond "Parameter_a" for 11 rows.
  QSettings check(Path("vexopp_v3_sample.ini"), QSettings::IniFormat);
  EXPECT_FALSE(check.contains(QStringLiteral("Operator_000001/Parameter_1/pfValues/1/uiValue")));
  EXPECT_TRUE(check.contains(QStringLiteral("Operator_000001/Parameter_1/pfValues/3/uiValue")));
  EXPECT_FALSE(text.contains(QStringLiteral("Parameter_b")));

  CPostProcessing read;
  read.SetFilePath(Path("vexopp_v3_sample.ini"));
  ASSERT_TRUE(read.LoadPreset()) << read.GetLoadProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(read.m_strDisplayName, written.m_strDisplayName);
  EXPECT_EQ(read.m_strCategory, written.m_strCategory);
  EXPECT_EQ(read.m_strSearchTag, written.m_strSearchTag);
  EXPECT_EQ(read.m_iTimeStamp, 1700000000u);
  ExpectSameStack(written, read);
  // 0.4567 is kept to three places.
  EXPECT_FLOAT_EQ(read.m_vOperators.at(1).vParameters.at(0).pfValues[0], 456.0f * 0.001f);

  // A second round trip changes nothing at all.
  read.SetFilePath(Path("again.ini"));
  ASSERT_TRUE(read.SavePreset(false));
  CPostProcessing again;
  again.SetFilePath(Path("again.ini"));
  ASSERT_TRUE(again.LoadPreset());
  ExpectSameStack(read, again);
  EXPECT_EQ(ReadText(Path("again.ini")), ReadText(Path("vexopp_v3_sample.ini")));
}

TEST_F(PresetTest, ReadsOperatorsOnlyWhileTheirNumbersRunWithoutGap) {
  WriteText(Path("gap.ini"),
            "[Operator_000000]\nKernel=MP_calcPixelUnderWater\nbActive=true\n"
            "[Operator_000001]\nKernel=MP_calcPixelMandelbrot\n"
            "[Operator_000003]\nKernel=MP_calcPixelUnderWater\n");
  CPostProcessing pp;
  pp.SetFilePath(Path("gap.ini"));
  EXPECT_TRUE(pp.LoadPreset());
  ASSERT_EQ(pp.m_vOperators.size(), 2);
  // Each operator without a geometry row gets an all-zero one.
  for (const SPPOperator& op : pp.m_vOperators) {
    ASSERT_EQ(op.vParameters.size(), 1);
    EXPECT_EQ(op.vParameters.at(0).eType, ePP_GEO);
  }
  EXPECT_TRUE(pp.m_vOperators.at(0).bActive);
  EXPECT_EQ(pp.m_strDisplayName, QString());
}

TEST_F(PresetTest, CapsEachRowByItsControlKind) {
  QString text = QStringLiteral(
      "[Operator_000000]\nKernel=MP_calcPixelUnderWater\n"
      "Parameter_0\\eType=5\nParameter_0\\pfValues\\size=3\n"
      "Parameter_0\\pfValues\\1\\uiValue=9000\nParameter_0\\pfValues\\2\\uiValue=50000\n"
      "Parameter_0\\pfValues\\3\\uiValue=777\n"
      "Parameter_1\\eType=9\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=5\n"
      "Parameter_2\\eType=6\nParameter_2\\pfValues\\size=300\n");
  for (int i = 1; i <= 300; ++i) text += QStringLiteral("Parameter_2\\pfValues\\%1\\uiValue=%2\n").arg(i).arg(i);
  WriteText(Path("caps.ini"), text.toLatin1().constData());
  CPostProcessing pp;
  pp.SetFilePath(Path("caps.ini"));
  EXPECT_TRUE(pp.LoadPreset());
  ASSERT_EQ(pp.m_vOperators.size(), 1);
  const QVector<SPPParameter>& rows = pp.m_vOperators.at(0).vParameters;
  // The row of kind 9 is dropped; the layer row keeps 2 values, the geometry row 256.
  ASSERT_EQ(rows.size(), 2);
  EXPECT_FLOAT_EQ(rows.at(0).pfValues[0], 9.0f);
  EXPECT_FLOAT_EQ(rows.at(0).pfValues[1], 50.0f);
  EXPECT_EQ(rows.at(0).pfValues[2], 0.0f);
  EXPECT_EQ(rows.at(1).eType, ePP_GEO);
  EXPECT_FLOAT_EQ(rows.at(1).pfValues[255], 256.0f * 0.001f);
}

TEST_F(PresetTest, RefusesUnknownOperatorsWithAndWithoutTheDock) {
  WriteText(Path("unknown.ini"),
            "[Operator_000000]\nKernel=MP_calcPixelNoSuchEffect\n"
            "[Operator_000001]\nKernel=MP_calcPixelMandelbrot\n"
            "[Operator_000002]\nKernel=MP_calcPixelUnderWater\n");
  CPostProcessing pp;
  pp.SetFilePath(Path("unknown.ini"));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pp.LoadPreset());
  EXPECT_NE(testing::internal::GetCapturedStdout().find(" - Missing Effect: MP_calcPixelNoSuchEffect"),
            std::string::npos);
  ASSERT_EQ(pp.m_vOperators.size(), 2);
  ASSERT_EQ(pp.GetLoadProblems().size(), 1);
  EXPECT_TRUE(pp.GetLoadProblems().at(0).contains(QStringLiteral("MP_calcPixelNoSuchEffect")));

  // With the dock, its definitions decide as well.
  FakeDock dock;
  dock.unknownKernels = {QStringLiteral("MP_calcPixelMandelbrot")};
  services().pPostProcessingDock = &dock;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pp.LoadPreset());
  testing::internal::GetCapturedStdout();
  services().pPostProcessingDock = nullptr;
  ASSERT_EQ(pp.m_vOperators.size(), 1);
  EXPECT_EQ(pp.m_vOperators.at(0).strKernel, QStringLiteral("MP_calcPixelUnderWater"));
  EXPECT_EQ(pp.GetLoadProblems().size(), 2);
}

TEST_F(PresetTest, RefusesMalformedValuesAndReportsThem) {
  const char* cases[] = {
      "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=abc\n",
      "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=-500\n",
      "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=99999999999\n",
      "Parameter_0\\eType=zero\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=500\n",
      "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=-3\n",
      "bActive=perhaps\n",
  };
  for (const char* body : cases) {
    const QByteArray text = QByteArray("[Operator_000000]\nKernel=MP_calcPixelUnderWater\n") + body;
    WriteText(Path("bad.ini"), text.constData());
    CPostProcessing pp;
    pp.SetFilePath(Path("bad.ini"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(pp.LoadPreset()) << body;
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(pp.GetLoadProblems().isEmpty()) << body;
    // The operator stays; the refused value is 0.
    ASSERT_EQ(pp.m_vOperators.size(), 1) << body;
    EXPECT_EQ(pp.m_vOperators.at(0).vParameters.at(0).pfValues[0], 0.0f) << body;
  }
}

// A hostile preset (one Hatching row at 1e9/1000 made a pipeline run take
// minutes) loads with every value held to its control's range: fractions
// 0..1, the layer row's blend mode up to 83 and opacity up to 100, an area's
// kind up to 2. The load succeeds and reports each held value; values within
// the ranges are kept exactly through load and save.
TEST_F(PresetTest, HoldsEveryValueToItsControlsRangeAndKeepsLegalOnesExactly) {
  struct Case {
    int kind, index;
    uint stored;
    float loaded;
    uint saved;
  } cases[] = {
      {ePP_SLIDER, 0, 1000000000u, 1.0f, 1000}, {ePP_SLIDER, 0, 608888880u, 1.0f, 1000},
      {ePP_SLIDER, 0, 1000, 1.0f, 1000},        {ePP_SLIDER, 0, 457, 0.457f, 457},
      {ePP_POSITION, 1, 5000, 1.0f, 1000},      {ePP_SPLINE, 11, 4294967295u, 1.0f, 1000},
      {ePP_COLOR, 4, 1001, 1.0f, 1000},         {ePP_LINE, 3, 999, 0.999f, 999},
      {ePP_LAYER, 0, 99000, 83.0f, 83000},      {ePP_LAYER, 0, 38000, 38.0f, 38000},
      {ePP_LAYER, 1, 250000, 100.0f, 100000},   {ePP_LAYER, 1, 100000, 100.0f, 100000},
      {ePP_GEO, 0, 7000, 2.0f, 2000},           {ePP_GEO, 8, 1000, 1.0f, 1000},
      {ePP_GEO, 1, 3000, 1.0f, 1000},           {ePP_GEO, 15, 123, 0.123f, 123},
  };
  QString text = QStringLiteral("[Operator_000000]\nKernel=MP_calcPixelHatching\n");
  int k = 0;
  for (const Case& c : cases) {
    const QString key = CPostProcessing::GetParameterKey(k++);
    text += QStringLiteral("%1\\eType=%2\n%1\\pfValues\\size=%3\n%1\\pfValues\\%3\\uiValue=%4\n")
                .arg(key)
                .arg(c.kind)
                .arg(c.index + 1)
                .arg(c.stored);
  }
  WriteText(Path("hostile.ini"), text.toLatin1().constData());
  CPostProcessing pp;
  pp.SetFilePath(Path("hostile.ini"));
  EXPECT_TRUE(pp.LoadPreset());
  int held = 0;
  for (const Case& c : cases) held += c.stored > c.saved ? 1 : 0;
  EXPECT_EQ(pp.GetLoadProblems().size(), held) << pp.GetLoadProblems().join(QStringLiteral("\n")).toStdString();
  for (const QString& line : pp.GetLoadProblems())
    EXPECT_TRUE(line.contains(QStringLiteral("range"))) << line.toStdString();
  ASSERT_EQ(pp.m_vOperators.size(), 1);
  const QVector<SPPParameter>& rows = pp.m_vOperators.at(0).vParameters;
  ASSERT_GE(rows.size(), int(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FLOAT_EQ(rows.at(int(i)).pfValues[size_t(cases[i].index)], cases[i].loaded) << i;

  ASSERT_TRUE(pp.SavePresetToPath(Path("saved.ini"), false));
  QSettings saved(Path("saved.ini"), QSettings::IniFormat);
  k = 0;
  for (const Case& c : cases) {
    const QString key = QStringLiteral("Operator_000000/%1/pfValues/%2/uiValue")
                            .arg(CPostProcessing::GetParameterKey(k++))
                            .arg(c.index + 1);
    EXPECT_EQ(saved.value(key).toString(), QString::number(c.saved)) << key.toStdString();
  }
}

TEST_F(PresetTest, AMissingFileIsNoSuccess) {
  CPostProcessing pp;
  pp.m_vOperators.append(MakeOperator("MP_calcPixelUnderWater", {}));
  pp.SetFilePath(Path("does_not_exist.ini"));
  EXPECT_FALSE(pp.LoadPreset());
  EXPECT_TRUE(pp.m_vOperators.isEmpty());
  EXPECT_FALSE(pp.AppendOperatorsFromFile(Path("nor_this.ini")));
}

TEST_F(PresetTest, AFailedWriteIsNoSuccessAndKeepsTheOldFile) {
  CPostProcessing pp = SampleStack();
  EXPECT_FALSE(pp.SavePresetToPath(Path("no_such_folder/preset.ini"), false));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a_folder")));
  EXPECT_FALSE(pp.SavePresetToPath(Path("a_folder"), false));
  EXPECT_FALSE(pp.SavePresetToPath(QString(), false));

  // A read-only target folder: the old file stays as it was.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ro")));
  WriteText(Path("ro/keep.ini"), "old contents\n");
  QFile::setPermissions(Path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool writable = QFileInfo(Path("ro")).isWritable();  // root ignores permissions
  if (!writable) {
    EXPECT_FALSE(pp.SavePresetToPath(Path("ro/keep.ini"), false));
  }
  QFile::setPermissions(Path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!writable) {
    EXPECT_EQ(ReadText(Path("ro/keep.ini")), QStringLiteral("old contents\n"));
  }
}

TEST_F(PresetTest, ClampsValuesBeforeTheyAreStoredUnsigned) {
  CPostProcessing pp;
  pp.m_vOperators.append(MakeOperator(
      "MP_calcPixelUnderWater", {Row{ePP_COLOR, {-0.5f, 5.0e9f, std::nanf(""), 0.0004f, 1.0f}}, GeometryRow()}));
  ASSERT_TRUE(pp.SavePresetToPath(Path("clamp.ini"), false));
  QSettings s(Path("clamp.ini"), QSettings::IniFormat);
  s.beginGroup(QStringLiteral("Operator_000000/Parameter_0/pfValues"));
  EXPECT_EQ(s.value(QStringLiteral("size")).toInt(), 5);
  EXPECT_EQ(s.value(QStringLiteral("1/uiValue")).toString(), QStringLiteral("0"));
  EXPECT_EQ(s.value(QStringLiteral("2/uiValue")).toString(), QStringLiteral("4294967295"));
  EXPECT_EQ(s.value(QStringLiteral("3/uiValue")).toString(), QStringLiteral("0"));
  EXPECT_EQ(s.value(QStringLiteral("4/uiValue")).toString(), QStringLiteral("0"));
  EXPECT_EQ(s.value(QStringLiteral("5/uiValue")).toString(), QStringLiteral("1000"));
}

TEST_F(PresetTest, RowsBeyondTheSixteenKeysAreNotWritten) {
  std::vector<Row> rows;
  for (int k = 0; k < 20; ++k) rows.push_back(Slider(0.01f * float(k + 1)));
  CPostProcessing pp;
  pp.m_vOperators.append(MakeOperator("MP_calcPixelUnderWater", rows));
  ASSERT_TRUE(pp.SavePresetToPath(Path("rows.ini"), false));
  CPostProcessing read;
  read.SetFilePath(Path("rows.ini"));
  EXPECT_TRUE(read.LoadPreset());
  const QVector<SPPParameter>& r = read.m_vOperators.at(0).vParameters;
  ASSERT_EQ(r.size(), 17);  // 16 written rows and the added geometry row
  for (int k = 0; k < 16; ++k)
    EXPECT_FLOAT_EQ(r.at(k).pfValues[0], float(int(0.01f * float(k + 1) * 1000.0f)) * 0.001f) << k;
  EXPECT_EQ(r.at(16).eType, ePP_GEO);
}

TEST_F(PresetTest, SavingAsUserWritesUserCategoryAndANewTimeStamp) {
  CPostProcessing pp = SampleStack();
  ASSERT_TRUE(pp.SavePresetToPath(Path("user.ini"), true));
  EXPECT_EQ(pp.m_strCategory, QStringLiteral("landscape"));
  EXPECT_EQ(pp.m_iTimeStamp, 1700000000u);
  QSettings s(Path("user.ini"), QSettings::IniFormat);
  EXPECT_EQ(s.value(QStringLiteral("Category")).toString(), QStringLiteral("user"));
  EXPECT_GT(s.value(QStringLiteral("TimeStamp")).toLongLong(), 1700000000LL);

  // A user preset saved as user keeps its stamp.
  pp.SetCategory(QStringLiteral("user"));
  ASSERT_TRUE(pp.SavePresetToPath(Path("user2.ini"), true));
  QSettings s2(Path("user2.ini"), QSettings::IniFormat);
  EXPECT_EQ(s2.value(QStringLiteral("TimeStamp")).toLongLong(), 1700000000LL);
  EXPECT_EQ(pp.GetTranslatedDisplayName(), QStringLiteral("Blue Hour"));
}

TEST_F(PresetTest, AppendingKeepsIdentityAndAddsTheOperators) {
  CPostProcessing other = SampleStack();
  ASSERT_TRUE(other.SavePresetToPath(Path("other.ini"), false));
  CPostProcessing pp;
  pp.SetDisplayName(QStringLiteral("Mine"));
  pp.SetFilePath(Path("mine.ini"));
  pp.m_iTimeStamp = 5;
  pp.m_vOperators.append(MakeOperator("MP_calcPixelMandelbrot", {GeometryRow()}));
  EXPECT_TRUE(pp.AppendOperatorsFromFile(Path("other.ini")));
  EXPECT_EQ(pp.m_vOperators.size(), 3);
  EXPECT_EQ(pp.m_strDisplayName, QStringLiteral("Mine"));
  EXPECT_EQ(pp.m_strFilePath, Path("mine.ini"));
  EXPECT_EQ(pp.m_iTimeStamp, 5u);
  EXPECT_FALSE(pp.m_bOperatorsOnly);
}

TEST(PresetLayerMode, MapsTheLastLayerRow) {
  CPostProcessing pp;
  const std::pair<float, int> cases[] = {{0.0f, 0}, {37.0f, 2}, {38.0f, 3}, {39.0f, 4}, {12.0f, 1}, {38.9f, 3}};
  for (const auto& [mode, code] : cases) {
    pp.m_vOperators.clear();
    pp.m_vOperators.append(
        MakeOperator("MP_calcPixelUnderWater", {LayerRow(5.0f), LayerRow(mode), GeometryRow()}));
    EXPECT_EQ(pp.GetOperatorLayerMode(0), code) << mode;
  }
  pp.m_vOperators.append(MakeOperator("MP_calcPixelUnderWater", {Slider(1.0f), GeometryRow()}));
  EXPECT_EQ(pp.GetOperatorLayerMode(1), 65535);
  EXPECT_EQ(pp.GetOperatorLayerMode(-1), 65535);
  EXPECT_EQ(pp.GetOperatorLayerMode(2), 65535);
}

// The settings class reports a syntax error only while it parses a file and
// keeps the parse: every read of the same bytes must still give one answer.
TEST_F(PresetTest, AMalformedFileIsRefusedOnEveryRead) {
  const char* cases[] = {
      // a section header without its closing bracket
      "[Operator_000000]\nKernel=MP_calcPixelUnderWater\n[Operator_000001\nKernel=MP_calcPixelMandelbrot\n",
      // a line without "=" inside an operator's section
      "[Operator_000000]\nKernel=MP_calcPixelUnderWater\nbActive\n",
  };
  for (const char* text : cases) {
    WriteText(Path("broken.ini"), text);
    for (int read = 0; read < 3; ++read) {
      CPostProcessing pp;
      pp.SetFilePath(Path("broken.ini"));
      testing::internal::CaptureStdout();
      EXPECT_FALSE(pp.LoadPreset()) << text << " read " << read;
      testing::internal::GetCapturedStdout();
      EXPECT_TRUE(pp.m_vOperators.isEmpty()) << text << " read " << read;
      EXPECT_EQ(pp.GetLoadProblems().size(), 1) << text << " read " << read;

      CPostProcessing other;
      other.m_vOperators.append(MakeOperator("MP_calcPixelMandelbrot", {GeometryRow()}));
      testing::internal::CaptureStdout();
      EXPECT_FALSE(other.AppendOperatorsFromFile(Path("broken.ini"))) << text << " read " << read;
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(other.m_vOperators.size(), 1) << text << " read " << read;
    }
  }
}

// Time stamps are unsigned 32-bit in the file; one past 2^31 - 1 comes back
// and is written back unchanged, one past 2^32 - 1 is refused.
TEST_F(PresetTest, TimeStampsKeepTheUnsignedRange) {
  struct Case {
    const char* stored;
    bool accepted;
    uint loaded;
  } cases[] = {{"2147483648", true, 2147483648u},
               {"4294967295", true, 4294967295u},
               {"4294967296", false, 0u},
               {"-1", false, 0u}};
  for (const Case& c : cases) {
    WriteText(Path("stamp.ini"),
              (QByteArray("TimeStamp=") + c.stored + "\n[Operator_000000]\nKernel=MP_calcPixelUnderWater\n")
                  .constData());
    CPostProcessing pp;
    pp.SetFilePath(Path("stamp.ini"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(pp.LoadPreset(), c.accepted) << c.stored;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(pp.m_iTimeStamp, c.loaded) << c.stored;
    ASSERT_TRUE(pp.SavePresetToPath(Path("stamp_saved.ini"), false));
    QSettings saved(Path("stamp_saved.ini"), QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("TimeStamp")).toString(), QString::number(c.loaded)) << c.stored;
  }
}
