// The profile row of the RAW development window: the list's order and
// count, the camera's own profile, selecting, adding, renaming, deleting and
// saving profiles.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/rawmodule/raw_controls.h"
#include "windows/rawmodule/raw_profile_controls.h"

namespace {

using D = SRawModuleData;

class RawProfileRow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    m_gui.services.pPrompt = &prompt;
    // Every value active, as after the panel's activation.
    for (uint32_t i = 0; i < D::eVALUE_FLOAT_COUNT; ++i) CRawModuleContentManagement::AddActiveFloatValue(i);
    for (uint32_t i = 0; i < D::eVALUE_BOOL_COUNT; ++i) CRawModuleContentManagement::AddActiveBoolValue(i);
    row = std::make_unique<CRawModuleProfileControls>(nullptr, model, home.path());
    spy = std::make_unique<QSignalSpy>(row.get(), &CRawModuleProfileControls::SigProfileDataSet);
    // The dialog's answer: the row's profile becomes the working values.
    QObject::connect(row.get(), &CRawModuleProfileControls::SigProfileDataSet, row.get(),
                     [this](bool, bool) { model.Current = row->CurrentProfile().Data; });
  }
  // A user profile file written as the row would write it.
  void WriteUser(int number, const QString& name, float ev) {
    CRawModuleProfile p;
    p.strBaseName = GetProfileBaseName(RawProfilePaths::GetUserProfileFileName(number));
    p.Data = model.Defaults;
    p.Data.strName = name;
    p.Data.strHash = CRawModuleProfiles::GetProfileHash(p.GetFileName());
    p.Data.iType = 1;
    *p.Data.GetFloatValue(D::eEXPOSE_EV) = ev;
    p.Save(home.path());
  }
  QStringList Texts() const {
    QStringList t;
    for (int i = 0; i < row->ProfileList()->count(); ++i) t << row->ProfileList()->itemText(i);
    return t;
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  QTemporaryDir home;
  CRawModuleModel model;
  std::unique_ptr<CRawModuleProfileControls> row;
  std::unique_ptr<QSignalSpy> spy;
};

}  // namespace

TEST_F(RawProfileRow, ListsUserProfilesThenTheCamerasAndSelectsNothingByItself) {
  WriteUser(0, QStringLiteral("zebra"), 0.6f);
  WriteUser(1, QStringLiteral("Alpha"), 0.7f);
  row->LoadProfiles(QStringLiteral("Test Cam"));
  EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("zebra"), QString(),
                                  QStringLiteral("Test Cam")}));
  EXPECT_EQ(row->ProfileList()->currentIndex(), -1);
  EXPECT_EQ(spy->count(), 0);
  EXPECT_EQ(row->AutomaticProfileIndex(), 3);
  EXPECT_EQ(row->m_strNextUserFile, QStringLiteral("UserProfile2.prf"));
  EXPECT_TRUE(
      QFile::exists(RawProfilePaths::GetCameraProfilesPath(home.path()) + QStringLiteral("/Test Cam.prf")));

  // Choosing "Alpha" hands its values over; the buttons follow the values.
  row->ProfileList()->setCurrentIndex(0);
  ASSERT_EQ(spy->count(), 1);
  EXPECT_TRUE(spy->at(0).at(0).toBool() && spy->at(0).at(1).toBool());
  EXPECT_FLOAT_EQ(*model.Current.GetFloatValue(D::eEXPOSE_EV), 0.7f);
  row->UpdateButtons();
  EXPECT_FALSE(row->findChild<QPushButton*>(QStringLiteral("raw_profile_save"))->isEnabled());
  EXPECT_TRUE(row->findChild<QPushButton*>(QStringLiteral("raw_profile_auto"))->isEnabled());
  EXPECT_TRUE(row->ResetToDefaultsButton()->isEnabled());
  *model.Current.GetFloatValue(D::eEXPOSE_EV) = 0.8f;
  row->UpdateButtons();
  EXPECT_TRUE(row->findChild<QPushButton*>(QStringLiteral("raw_profile_save"))->isEnabled());

  // Saving writes the working values under the profile's own header.
  prompt.queueYes();
  row->OnSaveProfile();
  CRawModuleProfiles reread(home.path());
  reread.LoadProfiles(model.Defaults, QStringLiteral("Test Cam"));
  const int at = reread.FindProfileIndex({QStringLiteral("UserProfile1"), 1});
  ASSERT_GE(at, 0);
  EXPECT_EQ(reread.Profiles()[at].GetName(), QStringLiteral("Alpha"));
  EXPECT_FLOAT_EQ(*reread.Profiles()[at].Data.GetFloatValue(D::eEXPOSE_EV), 0.8f);
  // Closing the window with unchanged values asks nothing.
  const size_t asked = prompt.asked().size();
  row->AskSaveProfile();
  EXPECT_EQ(prompt.asked().size(), asked);
}

TEST_F(RawProfileRow, AddingRenamingAndDeletingKeepTheFileAndTheKey) {
  row->LoadProfiles(QString());  // no camera name: "Unknown"
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("Unknown")});
  *model.Current.GetFloatValue(D::eEXPOSE_EV) = 0.9f;
  prompt.queueText(QStringLiteral("Mein Profil"));
  row->OnAddUserProfileExt();
  EXPECT_EQ(Texts(), (QStringList{QStringLiteral("Mein Profil"), QString(), QStringLiteral("Unknown")}));
  EXPECT_EQ(row->ProfileList()->currentIndex(), 0);
  EXPECT_EQ(row->CurrentProfile().strBaseName, QStringLiteral("UserProfile0"));
  EXPECT_FLOAT_EQ(*model.Current.GetFloatValue(D::eEXPOSE_EV), 0.9f);

  prompt.queueText(QStringLiteral("Zuerst"));
  row->RenameProfile(0);
  EXPECT_EQ(row->ProfileList()->itemText(0), QStringLiteral("Zuerst"));
  const QString file =
      RawProfilePaths::GetUserCameraProfilesPath(home.path()) + QStringLiteral("/UserProfile0.prf");
  EXPECT_TRUE(QFile::exists(file));
  CRawModuleProfiles reread(home.path());
  reread.LoadProfiles(model.Defaults, QString());
  EXPECT_GE(reread.FindProfileIndex({QStringLiteral("UserProfile0"), 1}), 0);

  // "Nein" deletes nothing; "Ja" removes the file and the entry.
  prompt.queueNo();
  row->DeleteProfile(2);
  EXPECT_EQ(row->ProfileList()->count(), 3);
  prompt.queueYes();
  row->DeleteProfile(2);
  EXPECT_EQ(Texts(), QStringList{QStringLiteral("Zuerst")});
  EXPECT_FALSE(
      QFile::exists(RawProfilePaths::GetCameraProfilesPath(home.path()) + QStringLiteral("/Unknown.prf")));
}
