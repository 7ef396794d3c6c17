// The RAW profile catalogue: the folders it reads, the files it refuses
// (renamed, moved, another type or version), lookups by key and the
// automatic profile of the camera.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

#include "series/raw_profiles.h"

using D = SRawModuleData;

namespace {

class RawProfilesTest : public testing::Test {
 protected:
  void SetUp() override {
    m_floats = g_ActiveFloatValues;
    g_ActiveFloatValues = {D::eWHITEBALANCE_TEMPERATURE, D::eEXPOSE_EV};
    defaults.Values = D::NeutralBlock();
  }
  void TearDown() override { g_ActiveFloatValues = m_floats; }

  QString Home() const { return home.path(); }
  // A valid profile file of its type, named as given.
  void Write(int type, const QString& baseName, const QString& name, float temperature) {
    CRawModuleProfile p;
    p.strBaseName = baseName;
    p.Data = defaults;
    p.Data.strName = name;
    p.Data.iType = type;
    p.Data.strHash = CRawModuleProfiles::GetProfileHash(p.GetFileName());
    p.Data.Values.SetValue(D::eWHITEBALANCE_TEMPERATURE, temperature);
    testing::internal::CaptureStdout();
    p.Save(Home());
    testing::internal::GetCapturedStdout();
  }
  std::string Load(CRawModuleProfiles& c, const QString& camera) {
    testing::internal::CaptureStdout();
    c.LoadProfiles(defaults, camera);
    return testing::internal::GetCapturedStdout();
  }
  QString Camera(const QString& file) const { return RawProfilePaths::GetCameraProfilesPath(Home()) + "/" + file; }
  QString User(const QString& file) const {
    return RawProfilePaths::GetUserCameraProfilesPath(Home()) + "/" + file;
  }

  QTemporaryDir home;
  D defaults;
  std::vector<uint32_t> m_floats;
};

}  // namespace

TEST(RawProfileNames, HashBaseNameKeyAndFolders) {
  const QString h = CRawModuleProfiles::GetProfileHash("Canon EOS 5D.prf");
  EXPECT_EQ(h.size(), 32);
  EXPECT_EQ(h, h.toLower());
  EXPECT_EQ(h, CRawModuleProfiles::GetProfileHash("Canon EOS 5D.prf"));
  EXPECT_NE(h, CRawModuleProfiles::GetProfileHash("canon EOS 5D.prf"));
  EXPECT_NE(h, CRawModuleProfiles::GetProfileHash("Canon EOS 5D"));
  const struct {
    const char* file;
    const char* base;
  } bases[] = {{"Cam.prf", "Cam"}, {".prf", ".prf"}, {"a.b.prf", "a.b"}, {"NoExt", "NoExt"}, {"x.ab", "x"}};
  for (const auto& b : bases) EXPECT_EQ(GetProfileBaseName(b.file).toStdString(), b.base) << b.file;
  EXPECT_EQ(MakeProfileKey("My Cam 2"), "My_Cam_2");
  EXPECT_EQ(RawProfilePaths::GetProfilesPath("/h", 1), "/h/LumoraData/User Camera Profiles");
  EXPECT_EQ(RawProfilePaths::GetProfilesPath("/h", 0), "/h/LumoraData/Camera Profiles");
  EXPECT_EQ(RawProfilePaths::GetProfilesPath("/h", 7), "/h/LumoraData/Camera Profiles");
  EXPECT_EQ(RawProfilePaths::GetUserProfileFileName(0), "UserProfile0.prf");
  EXPECT_EQ(RawProfilePaths::GetUserProfileFileName(249), "UserProfile249.prf");

  CRawModuleProfile::SDesc d{"My_Cam", 1};
  EXPECT_TRUE(CRawModuleProfile::SDesc::FromVariant(d.ToVariant()).Matches(d));
  EXPECT_FALSE(CRawModuleProfile::SDesc::FromVariant(d.ToVariant()).Matches({"My_Cam", 0}));
  const CRawModuleProfile::SDesc other = CRawModuleProfile::SDesc::FromVariant(QVariant(QStringLiteral("My_Cam")));
  EXPECT_TRUE(other.strKey.isEmpty());
  EXPECT_EQ(other.iType, 0);
}

TEST_F(RawProfilesTest, RefusesRenamedMovedAndForeignFilesAndKeepsThemOnDisk) {
  Write(0, "Nikon D1", "Nikon D1", 0.6f);
  Write(1, "UserProfile0", "Warm", 0.7f);
  // A valid camera profile copied under another name, and one moved into the user folder.
  ASSERT_TRUE(QFile::copy(Camera("Nikon D1.prf"), Camera("Nikon D2.prf")));
  ASSERT_TRUE(QFile::copy(Camera("Nikon D1.prf"), User("Nikon D1.prf")));
  // Another program's file of the same name.
  QFile foreign(Camera("Foreign.prf"));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("[Header]\niVersionMajor=0\nstrName=Foreign\niType=0\nstrHash=" +
                CRawModuleProfiles::GetProfileHash("Foreign.prf").toLatin1() + "\n");
  foreign.close();

  CRawModuleProfiles c(Home());
  const std::string log = Load(c, "Nikon D1");
  const std::string stored = CRawModuleProfiles::GetProfileHash("Nikon D1.prf").toStdString();
  EXPECT_NE(log.find("strHash isn't valid: " + stored + "\nProfile isn't valid: Nikon D2.prf\n"),
            std::string::npos);
  EXPECT_NE(log.find("iType isn't valid: 0 - Expected: 1\nProfile isn't valid: Nikon D1.prf\n"),
            std::string::npos);
  EXPECT_NE(log.find("iVersionMajor isn't valid: 0\nProfile isn't valid: Foreign.prf\n"), std::string::npos);
  ASSERT_EQ(c.Profiles().size(), 2);             // nothing created: the camera has its profile
  EXPECT_EQ(c.Profiles()[0].GetName(), "Warm");  // the user folder first
  EXPECT_EQ(c.FindProfileIndex({"Nikon_D1", 0}), 1);
  EXPECT_EQ(c.FindProfileIndex({"Nikon_D1", 1}), -1);
  EXPECT_TRUE(QFile::exists(Camera("Nikon D2.prf")));
  EXPECT_TRUE(QFile::exists(Camera("Foreign.prf")));
  EXPECT_TRUE(QFile::exists(User("Nikon D1.prf")));

  // Lookups by key: the active values come from the file.
  EXPECT_FLOAT_EQ(c.GetProfileData("Nikon_D1").Values.Value(D::eWHITEBALANCE_TEMPERATURE), 0.6f);
  EXPECT_FLOAT_EQ(c.GetProfileData("UserProfile0").Values.Value(D::eWHITEBALANCE_TEMPERATURE), 0.7f);
  EXPECT_FLOAT_EQ(c.GetProfileData("Nikon_D1").Values.Value(D::eEXPOSE_GAMMA), 0.5f);  // the defaults
  for (const QString& key : {QString(), QStringLiteral("Nikon D1"), QStringLiteral("None")}) {
    const D none = c.GetProfileData(key);
    EXPECT_TRUE(none.HasEqualValues(D())) << key.toStdString();
    EXPECT_TRUE(none.strName.isEmpty());
  }
  EXPECT_TRUE(c.GetProfileDataAt(2).HasEqualValues(D()));
  EXPECT_EQ(c.GetProfileDataAt(0).strName, "Warm");
}

TEST_F(RawProfilesTest, ANewCameraGetsItsProfileFromTheDefaultsAndUserProfilesHideCameraProfiles) {
  {
    CRawModuleProfiles c(Home());
    Load(c, "Unknown");
    ASSERT_EQ(c.Profiles().size(), 1);
    EXPECT_EQ(c.Profiles()[0].strBaseName, "Unknown");
    EXPECT_TRUE(QFile::exists(Camera("Unknown.prf")));
    EXPECT_TRUE(c.Profiles()[0].Data.HasEqualValues(defaults));
  }
  {
    // An empty reduced name has no file of its own: it is the unknown camera.
    CRawModuleProfiles c(Home());
    Load(c, "  ");
    ASSERT_EQ(c.Profiles().size(), 1);
  }
  // A user profile whose key equals a camera's: the user's is found first.
  Write(1, "Sony_A1", "Mine", 0.9f);
  CRawModuleProfiles c(Home());
  const std::string log = Load(c, "Sony A1");
  EXPECT_EQ(log.find("isn't valid"), std::string::npos);
  ASSERT_EQ(c.Profiles().size(), 3);
  EXPECT_EQ(c.Profiles()[2].GetFileName(), "Sony A1.prf");
  EXPECT_EQ(c.Profiles()[2].Data.strName, "Sony A1");
  EXPECT_EQ(c.Profiles()[2].Data.iType, 0);
  EXPECT_EQ(c.GetProfileData("Sony_A1").strName, "Mine");
  // The created file passes the test on the next load.
  CRawModuleProfiles again(Home());
  EXPECT_EQ(Load(again, "Sony A1").find("isn't valid"), std::string::npos);
  EXPECT_EQ(again.Profiles().size(), 3);

  // Saving the current profile writes the values into its file and entry.
  again.CurrentProfile() = again.Profiles()[0];
  D changed = again.Profiles()[0].Data;
  changed.Values.SetValue(D::eEXPOSE_EV, 0.8f);
  testing::internal::CaptureStdout();
  again.SaveCurrentProfile(changed);
  testing::internal::GetCapturedStdout();
  EXPECT_FLOAT_EQ(again.Profiles()[0].Data.Values.Value(D::eEXPOSE_EV), 0.8f);
  CRawModuleProfiles third(Home());
  Load(third, "Sony A1");
  EXPECT_FLOAT_EQ(third.GetProfileData("Sony_A1").Values.Value(D::eEXPOSE_EV), 0.8f);
}

TEST_F(RawProfilesTest, StoredValuesOutsideTheirRangeAreClamped) {
  Write(0, "Cam", "Cam", 0.5f);
  {
    QSettings s(Camera("Cam.prf"), QSettings::IniFormat);
    s.setValue("Param/eWHITEBALANCE_TEMPERATURE", "2.5");
    s.setValue("Param/eEXPOSE_EV", "-3");
  }
  CRawModuleProfiles c(Home());
  Load(c, "Cam");
  const D d = c.GetProfileData("Cam");
  EXPECT_FLOAT_EQ(d.Values.Value(D::eWHITEBALANCE_TEMPERATURE), 1.0f);
  EXPECT_FLOAT_EQ(d.Values.Value(D::eEXPOSE_EV), 0.0f);
}
