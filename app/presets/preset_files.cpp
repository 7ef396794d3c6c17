#include "presets/preset_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <climits>
#include "core/settings_file.h"

namespace Presets {

namespace {

const QString kUserPrefix = QStringLiteral("vexopp_vu_");
const QString kIniSuffix = QStringLiteral(".ini");

QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

struct SIdentity {
  QString stamp, name, category;
  bool operator==(const SIdentity&) const = default;
};

SIdentity IdentityOf(const QSettings& s) {
  return {s.value(QStringLiteral("TimeStamp")).toString(), s.value(QStringLiteral("DisplayName")).toString(),
          s.value(QStringLiteral("Category")).toString()};
}

bool SameAsAnyIn(const SIdentity& candidate, const QString& folder, const QString& filter) {
  bool found = false;
  for (const QString& name : ListPresetFiles(folder, filter)) {
    CReadOnlySettings other(folder + name);
    if (IdentityOf(other) == candidate) found = true;
  }
  return found;
}

}  // namespace

QString UserFolder() { return QDir::homePath() + QStringLiteral("/Vexo/"); }
QString SystemFolder() { return QDir::currentPath() + QStringLiteral("/settings/"); }
QString SystemFilter() { return QStringLiteral("vexopp_v%1_*.ini").arg(3); }
QString UserFilter() { return kUserPrefix + QStringLiteral("*.ini"); }

QStringList ListPresetFiles(const QString& folder, const QString& filter) {
  return QDir(folder).entryList(QStringList{filter}, QDir::Files, QDir::Name);
}

int NextUserPresetNumber(const QStringList& names) {
  // The highest number over all names: the last name in text order need not
  // carry it (a name with letters sorts after the digits).
  int highest = -1;
  for (QString rest : names) {
    rest.remove(kUserPrefix).remove(kIniSuffix);
    bool ok = false;
    const int n = rest.toInt(&ok);
    highest = std::max(highest, ok && n >= 0 ? n : 0);
  }
  return highest == INT_MAX ? INT_MAX : highest + 1;
}

QString NextUserPresetPath(const QString& userFolder) {
  int n = NextUserPresetNumber(ListPresetFiles(userFolder, UserFilter()));
  QString path;
  do {
    path = userFolder + kUserPrefix + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + kIniSuffix;
  } while (QFileInfo::exists(path) && n++ < INT_MAX);
  return path;
}

uint UniqueTimeStamp(const QSet<uint>& taken) {
  static uint s_lastIssued = 0;
  uint stamp = uint(std::clamp<qint64>(QDateTime::currentSecsSinceEpoch(), 1, qint64(UINT_MAX)));
  if (stamp <= s_lastIssued) stamp = s_lastIssued + 1;
  while (taken.contains(stamp)) ++stamp;
  s_lastIssued = stamp;
  return stamp;
}

QSet<uint> UserPresetTimeStamps(const QString& userFolder) {
  QSet<uint> stamps;
  for (const QString& name : ListPresetFiles(userFolder, UserFilter()))
    stamps.insert(CReadOnlySettings(userFolder + name).value(QStringLiteral("TimeStamp")).toUInt());
  return stamps;
}

int CheckPresetFile(const QString& path, const QString& systemFolder, const QString& userFolder) {
  if (!QFileInfo(path).isFile()) return ePRESET_NO_CATEGORY;
  CReadOnlySettings s(path);
  int code = ePRESET_IMPORTABLE;
  if (!s.contains(QStringLiteral("TimeStamp"))) code = ePRESET_NO_TIMESTAMP;
  if (!s.contains(QStringLiteral("DisplayName"))) code = ePRESET_NO_DISPLAYNAME;
  if (!s.contains(QStringLiteral("Category"))) code = ePRESET_NO_CATEGORY;
  const char* const keys[] = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};
  if (std::all_of(std::begin(keys), std::end(keys), [&](const char* k) { return s.contains(QLatin1String(k)); })) {
    const int family = s.value(QStringLiteral("VersionFamily")).toInt();
    const int major = s.value(QStringLiteral("VersionMajor")).toInt();
    const int minor = s.value(QStringLiteral("VersionMinor")).toInt();
    const int build = s.value(QStringLiteral("VersionBuild")).toInt();
    // Signed 32-bit as the format defines it; wrap-around is that of the
    // stored values, computed without undefined overflow.
    const int value = int(uint((uint(major) * 100u + uint(minor)) * 100000u + uint(build)));
    if (family != kVersionFamily) code = ePRESET_INCOMPATIBLE;
    if (value > kMaxVersionValue) return ePRESET_INCOMPATIBLE;
  }
  if (code != ePRESET_IMPORTABLE) return code;
  if (path.contains(QLatin1String("pp_va_"))) return ePRESET_ADDON;
  const SIdentity candidate = IdentityOf(s);
  if (SameAsAnyIn(candidate, systemFolder, SystemFilter())) code = ePRESET_PRESENT;
  if (SameAsAnyIn(candidate, userFolder, UserFilter())) code = ePRESET_PRESENT;
  return code;
}

bool CopyToNewFile(const QString& from, const QString& to) {
  if (QFileInfo::exists(to)) return false;
  return QFile::copy(from, to);
}

QString SanitiseFileName(const QString& name) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  QString out;
  out.reserve(name.size());
  for (const QChar c : name)
    out += (c.unicode() < 32 || c.unicode() == 127 || kRefused.contains(c)) ? QChar('_') : c;
  while (out.startsWith(QLatin1Char('.'))) out.remove(0, 1);
  while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('.'))) out.chop(1);
  return out.isEmpty() ? QStringLiteral("_") : out;
}

// --- Import report --------------------------------------------------------------------------

namespace {
const QString kGreen = QStringLiteral("<font color=\"#5fbf5f\">");
const QString kRed = QStringLiteral("<font color=\"#bf5f5f\">");
}  // namespace

CImportReport::CImportReport() {
  m_texts[eIMPORTED] = kGreen + Tr("Importierte Presets:");
  m_texts[ePRESENT] = kRed + Tr("Bereits vorhandene Presets:");
  m_texts[eINCOMPATIBLE] = kRed + Tr("Inkompatible Presets:");
  m_texts[eFAULTY] = kRed + Tr("Fehlerhafte Presets:");
  m_texts[eADDON] = kRed + Tr("Zu Addons gehörende Presets:");
}

CImportReport::EList CImportReport::ListOf(int code) {
  switch (code) {
    case ePRESET_IMPORTABLE: return eIMPORTED;
    case ePRESET_INCOMPATIBLE: return eINCOMPATIBLE;
    case ePRESET_PRESENT: return ePRESENT;
    case ePRESET_ADDON: return eADDON;
    default: return eFAULTY;
  }
}

void CImportReport::add(int code, const QString& fileName) {
  const EList list = ListOf(code);
  m_texts[list] += (list == eINCOMPATIBLE ? QStringLiteral("<br/> -  ") : QStringLiteral("<br/> - ")) +
                   fileName.toHtmlEscaped();
  ++m_counts[list];
}

bool CImportReport::isEmpty() const {
  return std::all_of(std::begin(m_counts), std::end(m_counts), [](int n) { return n == 0; });
}

QString CImportReport::html() const {
  QStringList parts;
  for (int i = 0; i < eLISTS; ++i)
    if (m_counts[i] > 0) parts << m_texts[i] + QStringLiteral("</font>");
  return parts.join(QStringLiteral("<br/><br/>"));
}

}  // namespace Presets
