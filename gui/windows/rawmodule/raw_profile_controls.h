#pragma once
// The profile row of the RAW development window: the list of camera and user
// profiles with its count, and buttons to apply the camera's own profile,
// reset to the defaults or to the selected profile, save it and add user
// profiles; a context menu on the list selects, renames and deletes.

#include <QPoint>

#include <functional>

#include "kit/sectionframes.h"
#include "series/raw_profiles.h"

class QLabel;
class CRawModuleModel;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  // Profiles live under `home` (the user's home when empty).
  CRawModuleProfileControls(QWidget* parent, CRawModuleModel& model, const QString& home = QString());

  // Reloads the catalogue for the camera and refills the list (no selection).
  void LoadProfiles(const QString& cameraName);
  SRawModuleData GetProfileData(const QString& key) const { return m_Profiles.GetProfileData(key); }
  SRawModuleData GetProfileDataAt(int index) const { return m_Profiles.GetProfileDataAt(index); }
  int FindProfileIndex(const CRawModuleProfile::SDesc& desc) const { return m_Profiles.FindProfileIndex(desc); }
  void SaveCurrentProfile();
  void UpdateProfileCombo();
  int FindComboIndex(const CRawModuleProfile::SDesc& desc) const;
  void UpdateButtons();
  void AskSaveProfile();
  void RenameProfile(int index);
  void DeleteProfile(int index);

  const CRawModuleProfile& CurrentProfile() const { return m_Profiles.CurrentProfile(); }
  const CRawModuleProfiles& Catalogue() const { return m_Profiles; }
  int AutomaticProfileIndex() const { return m_iAutoProfileIndex; }
  GUI::CComboBox* ProfileList() const { return m_pProfileList; }
  GUI::CPushButton* ResetToDefaultsButton() const { return m_pResetToDefaultsButton; }

  int m_iAutoProfileIndex = -1;
  QString m_strNextUserFile;

 Q_SIGNALS:
  void SigUpdate(quint32 code);
  void SigProfileDataSet(bool openChangedGroups, bool recalculate);

 public Q_SLOTS:
  void OnSetAutoProfile();
  void OnProfileSelected(int index);
  void OnResetToProfile();
  void OnSaveProfile();
  void OnProfileContextMenu(int index, QPoint globalPos);
  void OnAddUserProfile();
  void OnAddUserProfileExt();

 private:
  void AddUserProfile(const SRawModuleData& source);
  QString m_strCamera;
  CRawModuleModel& m_Model;
  QLabel* m_pCountLabel = nullptr;
  GUI::CPushButton* m_pAutoButton = nullptr;
  GUI::CPushButton* m_pResetToDefaultsButton = nullptr;
  GUI::CPushButton* m_pResetToProfileButton = nullptr;
  GUI::CPushButton* m_pSaveButton = nullptr;
  GUI::CPushButton* m_pAddButton = nullptr;
  GUI::CPushButton* m_pAddExtButton = nullptr;
  GUI::CComboBox* m_pProfileList = nullptr;
  CRawModuleProfiles m_Profiles;
};
