// The value set of the RAW development: names and groups, single values to
// and from a settings file (active ones only, clamped), the comparison, and
// the profile file with its header test.

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <set>
#include <string>

#include "series/raw_group_data.h"
#include "series/raw_value_block.h"

using D = SRawModuleData;

namespace {

// Sets the active lists for the length of a test and restores them.
class ActiveValues {
 public:
  ActiveValues(std::vector<uint32_t> floats, std::vector<uint32_t> bools)
      : m_floats(g_ActiveFloatValues), m_bools(g_ActiveBoolValues) {
    g_ActiveFloatValues = std::move(floats);
    g_ActiveBoolValues = std::move(bools);
  }
  ~ActiveValues() {
    g_ActiveFloatValues = m_floats;
    g_ActiveBoolValues = m_bools;
  }

 private:
  std::vector<uint32_t> m_floats, m_bools;
};

std::vector<uint32_t> AllFloats() {
  std::vector<uint32_t> v;
  for (uint32_t i = 0; i < D::eVALUE_FLOAT_COUNT; ++i) v.push_back(i);
  return v;
}

// Standard output of a call.
template <class F>
std::string Output(F&& f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

class RawValueSettings : public testing::Test {
 protected:
  QString Path(const QString& name = QStringLiteral("p.prf")) const { return dir.path() + "/" + name; }
  QTemporaryDir dir;
};

}  // namespace

TEST(RawValueNames, NamesGroupsAndUnknownIdentifiers) {
  const struct {
    int id;
    const char* name;
    int group;
  } floats[] = {{0, "eWHITEBALANCE_TEMPERATURE", eGRP_WHITEBALANCE},
                {11, "eDENOISE_GAPFILL", eGRP_DENOISE},
                {28, "eCOLOREXCHANGE_RB", -1},
                {45, "eEXPOSE_HISTOGRAM_EQ", eGRP_EXPOSE},
                {54, "eDETAIL_SOFTDETAIL", eGRP_DETAIL},
                {67, "eCOLOR_GAMMA_BLUE", eGRP_COLOR},
                {68, "___UNKNOWN___", eGRP_COLOR},
                {69, "eCOLOR_RYBHUE", eGRP_COLOR},
                {100, "ePALETTE_HUE_MAGENTA", eGRP_PALETTE},
                {113, "eDISTORTION_SCROLLV", eGRP_DISTORTION},
                {137, "eFX_STYLE_ORTON", eGRP_FX},
                {141, "eCOLORFILTER_YELLOGREEN", eGRP_COLORFILTER},
                {163, "eAI_LANDSCAPE_WINTER", eGRP_AI},
                {164, "___UNKNOWN___", -1},
                {-1, "___UNKNOWN___", -1}};
  for (const auto& c : floats) {
    EXPECT_EQ(D::GetFloatValueName(c.id).toStdString(), c.name) << c.id;
    EXPECT_EQ(D::GetFloatValueGroup(c.id), c.group) << c.id;
  }
  // Only the hue angle and identifiers without storage bear the unknown name.
  std::set<QString> names;
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id)
    EXPECT_TRUE(names.insert(D::GetFloatValueName(id)).second) << id;
  EXPECT_EQ(D::GetBoolValueName(0), "eDISTORTION_AUTOFIT");
  EXPECT_EQ(D::GetBoolValueName(1), "ePANORAMA_MODE");
  EXPECT_EQ(D::GetBoolValueName(2), "___UNKNOWN___");
  EXPECT_EQ(CRawModuleGroupData::GetGroupName(0), QString::fromUtf8("Weißabgleich"));
  EXPECT_EQ(CRawModuleGroupData::GetGroupName(11), "Allgemein");
  EXPECT_EQ(CRawModuleGroupData::GetGroupName(12), "___UNKNOWN___");
  EXPECT_EQ(CRawModuleGroupData::GetGroupName(-1), "___UNKNOWN___");
}

TEST(RawValueCompare, FloatsAndSwitchesCountTheHeaderDoesNot) {
  D a;
  a.Values.SetValue(D::eEXPOSE_EV, 0.3f);
  D b = a;
  b.strName = "other";
  b.iType = 1;
  b.Values.iProtectEffect = 5;
  b.Values.fProtectSoften = 0.9f;
  EXPECT_TRUE(a.HasEqualValues(b));
  b.Values.SetValue(D::eEXPOSE_EV, 0.3000005f);
  EXPECT_TRUE(a.HasEqualValues(b));
  b.Values.SetValue(D::eEXPOSE_EV, 0.301f);
  EXPECT_FALSE(a.HasEqualValues(b));
  b = a;
  b.Values.SetValue(D::eAI_LANDSCAPE_WINTER, 1.5f);  // compared clamped
  a.Values.SetValue(D::eAI_LANDSCAPE_WINTER, 1.0f);
  EXPECT_TRUE(a.HasEqualValues(b));
  b.Values.SetFlag(D::ePANORAMA_MODE, true);
  EXPECT_FALSE(a.HasEqualValues(b));

  a.Reset();
  EXPECT_EQ(a.iVersionMajor, 1);
  EXPECT_EQ(a.iVersionMinor, 0);
  EXPECT_FLOAT_EQ(a.Values.fProtectSoften, 0.05f);
  EXPECT_EQ(a.Values.Value(D::eAI_LANDSCAPE_WINTER), 0.0f);
  EXPECT_TRUE(a.strName.isEmpty());
}

TEST_F(RawValueSettings, OnlyActiveValuesAreWrittenAndReadClampedTo01) {
  ActiveValues active({D::eEXPOSE_EV, D::eCOLOR_HUE, D::eFX_SEPIA, D::eAI_DENOISE}, {D::ePANORAMA_MODE});
  D v;
  v.Values.SetValue(D::eEXPOSE_EV, 1.7f);
  v.Values.SetValue(D::eCOLOR_HUE, 0.25f);
  v.Values.SetValue(D::eFX_SEPIA, -0.2f);
  v.Values.SetValue(D::eDETAIL_CLARITY, 0.9f);  // inactive
  v.Values.SetFlag(D::ePANORAMA_MODE, true);
  v.Values.SetFlag(D::eDISTORTION_AUTOFIT, true);  // inactive
  std::string log;
  {
    QSettings s(Path(), QSettings::IniFormat);
    log = Output([&] {
      for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id) v.WriteToSettings(D::EValueFloat(id), s);
      for (int id = 0; id < D::eVALUE_BOOL_COUNT; ++id) v.WriteToSettings(D::EValueBool(id), s);
    });
    s.setValue("Param/eAI_DENOISE", "no number");
  }
  EXPECT_NE(log.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eDETAIL_CLARITY'.\n"),
            std::string::npos);
  EXPECT_NE(log.find("Skipping unused value 'eDISTORTION_AUTOFIT'."), std::string::npos);
  EXPECT_EQ(log.find("'eEXPOSE_EV'"), std::string::npos);

  QSettings s(Path(), QSettings::IniFormat);
  s.beginGroup("Param");
  EXPECT_EQ(s.childKeys().size(), 5);  // four floats (the hue under the unknown name) and one switch
  EXPECT_FLOAT_EQ(s.value("eEXPOSE_EV").toFloat(), 1.0f);
  EXPECT_FLOAT_EQ(s.value("___UNKNOWN___").toFloat(), 0.25f);
  EXPECT_FLOAT_EQ(s.value("eFX_SEPIA").toFloat(), 0.0f);
  s.endGroup();

  D defaults;
  defaults.Values = D::NeutralBlock();
  defaults.Values.SetValue(D::eDETAIL_CLARITY, 3.0f);  // a default is clamped as well
  defaults.Values.SetFlag(D::eDISTORTION_AUTOFIT, true);
  s.setValue("Param/eFX_SEPIA", 5);
  s.setValue("Param/eDETAIL_CLARITY", 0.1f);  // present, but inactive
  D r;
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id) r.ReadFromSettings(D::EValueFloat(id), s, defaults);
  for (int id = 0; id < D::eVALUE_BOOL_COUNT; ++id) r.ReadFromSettings(D::EValueBool(id), s, defaults);
  EXPECT_FLOAT_EQ(r.Values.Value(D::eEXPOSE_EV), 1.0f);
  EXPECT_FLOAT_EQ(r.Values.Value(D::eCOLOR_HUE), 0.25f);
  EXPECT_FLOAT_EQ(r.Values.Value(D::eFX_SEPIA), 1.0f);
  EXPECT_FLOAT_EQ(r.Values.Value(D::eAI_DENOISE), 0.0f);
  EXPECT_FLOAT_EQ(r.Values.Value(D::eDETAIL_CLARITY), 1.0f);
  EXPECT_FLOAT_EQ(r.Values.Value(D::eEXPOSE_GAMMA), 0.5f);
  EXPECT_TRUE(r.Values.Flag(D::ePANORAMA_MODE));
  EXPECT_TRUE(r.Values.Flag(D::eDISTORTION_AUTOFIT));

  // Stored texts that are not a position between 0 and 1.
  for (const auto& [text, expected] :
       {std::pair{"nan", 0.0f}, {"-nan", 0.0f}, {"inf", 1.0f}, {"-inf", 0.0f}, {"1e3", 1.0f}, {" 0.5", 0.5f}}) {
    s.setValue("Param/eAI_DENOISE", QString::fromLatin1(text));
    r.ReadFromSettings(D::eAI_DENOISE, s, defaults);
    EXPECT_FLOAT_EQ(r.Values.Value(D::eAI_DENOISE), expected) << text;
  }
}

TEST_F(RawValueSettings, WithNothingActiveNothingIsWrittenAndDefaultsAreRead) {
  ActiveValues none({}, {});
  D v = D();
  v.Values = D::NeutralBlock();
  const std::string log = Output([&] {
    QSettings s(Path(), QSettings::IniFormat);
    v.Store(s);
  });
  size_t skips = 0;
  for (size_t at = log.find("Skipping unused value"); at != std::string::npos;
       at = log.find("Skipping unused value", at + 1))
    ++skips;
  EXPECT_EQ(skips, 166u);
  {
    QSettings s(Path(), QSettings::IniFormat);
    s.beginGroup("Param");
    EXPECT_TRUE(s.childKeys().isEmpty());
  }
  // A loading image reads every value without touching the lists.
  {
    CRawAllValuesActive all;
    QSettings s(Path(QStringLiteral("all.prf")), QSettings::IniFormat);
    EXPECT_EQ(Output([&] { v.Store(s); }).find("Skipping"), std::string::npos);
    s.beginGroup("Param");
    EXPECT_EQ(s.childKeys().size(), 166);
  }
  EXPECT_TRUE(g_ActiveFloatValues.empty());
  EXPECT_TRUE(g_ActiveBoolValues.empty());
  EXPECT_NE(Output([&] {
              QSettings s(Path(QStringLiteral("after.prf")), QSettings::IniFormat);
              v.Store(s);
            }).find("Skipping unused value 'eWHITEBALANCE_TEMPERATURE'"),
            std::string::npos);
}

TEST_F(RawValueSettings, AProfileRoundTripsThroughItsFile) {
  ActiveValues active(AllFloats(), {D::eDISTORTION_AUTOFIT, D::ePANORAMA_MODE});
  D v;
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id) v.Values.SetValue(id, float(id % 17) / 16.0f);
  v.Values.SetFlag(D::eDISTORTION_AUTOFIT, true);
  v.Values.iProtectEffect = 7;  // not stored
  v.strName = QString::fromUtf8("Wärmer");
  v.strHash = "0123456789abcdef0123456789abcdef";
  v.iType = 1;
  v.iVersionMinor = 3;
  const std::string log = Output([&] {
    QSettings s(Path(), QSettings::IniFormat);
    v.Store(s);
  });
  EXPECT_NE(log.find("SRawModuleData::Store() -> File: " + Path().toStdString() + "\n"), std::string::npos);
  QSettings s(Path(), QSettings::IniFormat);
  D r;
  r.Load(s, D());
  EXPECT_TRUE(r.HasEqualValues(v));
  EXPECT_EQ(r.strName, v.strName);
  EXPECT_EQ(r.strHash, v.strHash);
  EXPECT_EQ(r.iType, 1);
  EXPECT_EQ(r.iVersionMinor, 3);
  EXPECT_EQ(r.Values.iProtectEffect, 0);
  EXPECT_FLOAT_EQ(r.Values.fProtectSoften, 0.05f);
  EXPECT_TRUE(r.IsValid(v.strHash, 1));
}

TEST_F(RawValueSettings, TheHeaderTestNamesTheFirstReasonOfRefusal) {
  const QString hash = "0123456789abcdef0123456789abcdef";
  const struct {
    const char* name;
    const char* hash;
    int type, major, expectedType;
    const char* line;  // empty: valid
  } cases[] = {
      {"Cam", "0123456789abcdef0123456789abcdef", 0, 1, 0, ""},
      {"Cam", "0123456789abcdef0123456789abcdef", 0, 0, 0, "iVersionMajor isn't valid: 0\n"},
      {"Cam", "", 0, 1, 0, "strName isn't valid: Cam\n"},
      {"", "x", 1, 1, 1, "strName isn't valid: \n"},
      {"Cam", "0123456789abcdef0123456789abcdef", 0, 1, 1, "iType isn't valid: 0 - Expected: 1\n"},
      {"Cam", "0123456789ABCDEF0123456789abcdef", 0, 1, 0,
       "strHash isn't valid: 0123456789ABCDEF0123456789abcdef\n"},
      {"Cam", "other", 1, 0, 0, "iType isn't valid: 1 - Expected: 0\n"},
  };
  for (const auto& c : cases) {
    D v;
    v.strName = c.name;
    v.strHash = c.hash;
    v.iType = c.type;
    v.iVersionMajor = c.major;
    v.iVersionMinor = -5;  // never tested
    bool valid = false;
    EXPECT_EQ(Output([&] { valid = v.IsValid(hash, c.expectedType); }), c.line) << c.name << " " << c.hash;
    EXPECT_EQ(valid, std::string(c.line).empty());
  }
  // A file without a header loads as version 0.
  QFile f(Path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Header]\nstrName=Cam\nstrHash=0123456789abcdef0123456789abcdef\n");
  f.close();
  QSettings s(Path(), QSettings::IniFormat);
  D r;
  r.Load(s, D());
  EXPECT_EQ(r.iVersionMajor, 0);
  EXPECT_EQ(Output([&] { r.IsValid(hash, 0); }), "iVersionMajor isn't valid: 0\n");
}
