#include "series/raw_profiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "core/settings_file.h"

#include <cstdio>

namespace {

// Appended to every file name before hashing; fixed for all profiles.
constexpr char kHashSalt[] = "vXr4wPf8";

void LogLine(const QString& text) {
  std::fputs(text.toLatin1().constData(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace

QString RawProfilePaths::GetLumoraDataPath(const QString& home) { return home + QStringLiteral("/LumoraData"); }
QString RawProfilePaths::GetCameraProfilesPath(const QString& home) {
  return GetLumoraDataPath(home) + QStringLiteral("/Camera Profiles");
}
QString RawProfilePaths::GetUserCameraProfilesPath(const QString& home) {
  return GetLumoraDataPath(home) + QStringLiteral("/User Camera Profiles");
}
QString RawProfilePaths::GetProfilesPath(const QString& home, int type) {
  return type == 1 ? GetUserCameraProfilesPath(home) : GetCameraProfilesPath(home);
}
QString RawProfilePaths::GetUserProfileFileName(int number) {
  return QStringLiteral("UserProfile%1.prf").arg(number);
}

QString GetProfileBaseName(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) return QString(fileName).remove(dot, 4);
  return fileName;
}

QString MakeProfileKey(const QString& baseName) {
  return QString(baseName).replace(QLatin1Char(' '), QLatin1Char('_'));
}

CRawModuleProfile::SDesc CRawModuleProfile::SDesc::FromVariant(const QVariant& v) {
  if (v.metaType() != QMetaType::fromType<SDesc>()) return SDesc{};
  return v.value<SDesc>();
}

QVariant CRawModuleProfile::SDesc::ToVariant() const { return QVariant::fromValue(*this); }

QString CRawModuleProfile::GetFilePath(const QString& home) const {
  return RawProfilePaths::GetProfilesPath(home, Data.iType) + QLatin1Char('/') + GetFileName();
}

bool CRawModuleProfile::Save(const QString& home, QString* error) const {
  if (strBaseName.isEmpty()) return true;
  const QString path = GetFilePath(home);
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!WriteSettingsFile(
          path, [&](QSettings& settings) { Data.Store(settings); }, error)) {
    LogLine(QStringLiteral("CRawModuleProfile::Save() -> cannot write ") + path);
    return false;
  }
  return true;
}

CRawModuleProfiles::CRawModuleProfiles(QString home)
    : m_strHome(home.isEmpty() ? QDir::fromNativeSeparators(QDir::homePath()) : std::move(home)) {}

QString CRawModuleProfiles::GetProfileHash(const QString& fileName) {
  const QByteArray text = (fileName + QString::fromLatin1(kHashSalt)).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

void CRawModuleProfiles::LoadProfiles(const SRawModuleData& defaults, const QString& cameraName) {
  m_CurrentProfile = CRawModuleProfile();
  m_Profiles.clear();
  for (int type : {1, 0}) {
    const QString folder = RawProfilePaths::GetProfilesPath(m_strHome, type);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
      CReadOnlySettings settings(folder + QLatin1Char('/') + file);
      CRawModuleProfile entry;
      entry.Data.Load(settings, defaults);
      if (!entry.Data.IsValid(GetProfileHash(file), type)) {
        LogLine(QStringLiteral("Profile isn't valid: ") + file);
        continue;
      }
      entry.strBaseName = GetProfileBaseName(file);
      m_Profiles.append(entry);
    }
  }

  // A name reduced to nothing would give no file to keep the profile in.
  const QString camera = cameraName.trimmed().isEmpty() ? QStringLiteral("Unknown") : cameraName;
  if (FindProfileIndex({MakeProfileKey(camera), 0}) < 0) {
    CRawModuleProfile automatic;
    automatic.strBaseName = GetProfileBaseName(camera + QStringLiteral(".prf"));
    automatic.Data = defaults;
    automatic.Data.strName = camera;
    automatic.Data.strHash = GetProfileHash(automatic.GetFileName());
    automatic.Data.iType = 0;
    automatic.Save(m_strHome);
    m_Profiles.append(automatic);
  }
}

SRawModuleData CRawModuleProfiles::GetProfileData(const QString& key) const {
  if (!key.isEmpty())
    for (const CRawModuleProfile& p : m_Profiles)
      if (p.GetKey() == key) return p.Data;
  return SRawModuleData();
}

SRawModuleData CRawModuleProfiles::GetProfileDataAt(int index) const {
  return index >= 0 && index < m_Profiles.size() ? m_Profiles[index].Data : SRawModuleData();
}

int CRawModuleProfiles::FindProfileIndex(const CRawModuleProfile::SDesc& desc) const {
  for (int i = 0; i < m_Profiles.size(); ++i)
    if (m_Profiles[i].GetDesc().Matches(desc)) return i;
  return -1;
}

bool CRawModuleProfiles::SaveCurrentProfile(const SRawModuleData& current, QString* error) {
  m_CurrentProfile.Data = current;
  const bool saved = m_CurrentProfile.Save(m_strHome, error);
  const int index = FindProfileIndex(m_CurrentProfile.GetDesc());
  if (index >= 0) m_Profiles[index] = m_CurrentProfile;
  return saved;
}
