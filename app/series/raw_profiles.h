#pragma once
// RAW development profiles: one value set per ".prf" file, camera profiles
// (one per camera model) and the user's own, under ~/LumoraData. A file is
// bound to its name by a salted hash, so a renamed or copied profile is
// refused; the catalogue lists the valid ones and answers lookups by key.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include "series/raw_value_block.h"

namespace RawProfilePaths {
// home + "/LumoraData", its "Camera Profiles" and "User Camera Profiles".
QString GetLumoraDataPath(const QString& home);
QString GetCameraProfilesPath(const QString& home);
QString GetUserCameraProfilesPath(const QString& home);
// The folder of a profile type: 1 the user folder, any other the camera folder.
QString GetProfilesPath(const QString& home, int type);
// "UserProfile" + number + ".prf".
QString GetUserProfileFileName(int number);
}  // namespace RawProfilePaths

// The file name without ".prf" (a leading dot is part of the name).
QString GetProfileBaseName(const QString& fileName);
// A profile's key: its base name with blanks as "_".
QString MakeProfileKey(const QString& baseName);

class CRawModuleProfile {
 public:
  struct SDesc {
    QString strKey;
    int32_t iType = 0;
    bool Matches(const SDesc& other) const { return strKey == other.strKey && iType == other.iType; }
    // A descriptor held in a variant; {empty, 0} for a variant of another type.
    static SDesc FromVariant(const QVariant& v);
    QVariant ToVariant() const;
  };

  QString strBaseName;
  SRawModuleData Data;

  QString GetFileName() const { return strBaseName + QStringLiteral(".prf"); }
  QString GetFilePath(const QString& home) const;
  QString GetName() const { return Data.strName; }
  QString GetKey() const { return MakeProfileKey(strBaseName); }
  SDesc GetDesc() const { return SDesc{GetKey(), Data.iType}; }
  // Writes the profile into the folder of its type in one commit (nothing,
  // and true, without a base name); false with *error when it cannot.
  bool Save(const QString& home, QString* error = nullptr) const;
};
Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

// The catalogue of profiles the development knows.
class CRawModuleProfiles {
 public:
  // Profiles live under this home folder (the user's home by default).
  explicit CRawModuleProfiles(QString home = QString());

  // The hash a profile file of this name (extension included) must carry.
  static QString GetProfileHash(const QString& fileName);

  // Rebuilds the list from the user folder and then the camera folder,
  // loading each file against the defaults and keeping the valid ones; then
  // creates the camera's profile from the defaults when it has none.
  void LoadProfiles(const SRawModuleData& defaults, const QString& cameraName);
  // The values of the first profile with this key (any type); reset values
  // when none matches.
  SRawModuleData GetProfileData(const QString& key) const;
  SRawModuleData GetProfileDataAt(int index) const;
  int FindProfileIndex(const CRawModuleProfile::SDesc& desc) const;
  // The current profile takes the given values with their header, is saved
  // and replaces its list entry; false with *error when the file cannot be
  // written (the entry takes the values all the same).
  bool SaveCurrentProfile(const SRawModuleData& current, QString* error = nullptr);

  const QList<CRawModuleProfile>& Profiles() const { return m_Profiles; }
  QList<CRawModuleProfile>& Profiles() { return m_Profiles; }
  CRawModuleProfile& CurrentProfile() { return m_CurrentProfile; }
  const CRawModuleProfile& CurrentProfile() const { return m_CurrentProfile; }
  const QString& Home() const { return m_strHome; }

 private:
  QString m_strHome;
  QList<CRawModuleProfile> m_Profiles;
  CRawModuleProfile m_CurrentProfile;
};
