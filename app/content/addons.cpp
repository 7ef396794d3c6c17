#include "content/addons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "util/indexed_keys.h"
#include "runtime/product_info.h"
#include "core/settings_file.h"
#include "util/own_files.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

const QString kRestartHeading = QStringLiteral("NEUSTART erforderlich:");

// Files (not folders) of `folder` matching `pattern`, sorted by name.
QStringList FilesIn(const QString& folder, const QString& pattern) {
  return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// Low 32 bits of a file's size as a signed number; 0 when it cannot be opened.
int32_t SizeOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return int32_t(uint32_t(uint64_t(file.size())));
}

void AppendOnce(QStringList& list, const QString& name) {
  list.removeAll(name);
  list.append(name);
}

// The file list's key naming the folder an import staged its files in: set
// while the staged files still have to take their places.
const QString kStagingKey = QStringLiteral("Staging");

// An import's staging folder inside the Addons folder: "." + package file
// name + ".staging-" + six characters.
bool IsStagingFolderName(const QString& name) {
  const qsizetype at = name.lastIndexOf(QStringLiteral(".staging-"));
  return name.startsWith(QLatin1Char('.')) && at > 1 && name.size() - at == 15 && !name.contains(QLatin1Char('/'));
}

// Copies `source` into `target` through one commit; *error says why not.
bool CommitCopy(const QString& source, const QString& target, QString* error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    *error = source + QStringLiteral(": ") + in.errorString();
    return false;
  }
  CFileCommit out(target);
  bool ok = out.open();
  while (ok && !in.atEnd()) {
    const QByteArray chunk = in.read(qint64(1) << 20);
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
      *error = source + QStringLiteral(": ") + in.errorString();
      return false;
    }
    ok = out.write(chunk);
  }
  if (ok && out.commit()) return true;
  *error = out.errorString();
  return false;
}

// Moves the staged files of the file list `listPath` to the places the list
// names (an import killed after its list was written is completed so), then
// removes the staging folder. False when a file could not be moved.
bool RollForward(const QString& addons, const QString& userFolder, const QString& listPath) {
  QStringList targets;
  QString staging;
  {
    CReadOnlySettings list(listPath);
    staging = list.value(kStagingKey).toString();
    if (staging.isEmpty() || !IsStagingFolderName(staging)) return true;
    const int amount = list.value(QStringLiteral("Amount"), 0).toInt();
    for (const int i : IndexedKeys(list, QStringLiteral("name"), amount)) {
      while (targets.size() < i) targets << QString();
      targets << list.value(QStringLiteral("name%1").arg(i)).toString();
    }
  }
  const QString folder = addons + staging + QLatin1Char('/');
  if (!QFileInfo(folder).isDir() || !LiesInsideFolder(userFolder, folder + QLatin1Char('x'))) return true;
  const QString root = QDir::cleanPath(QFileInfo(addons).absoluteFilePath()) + QLatin1Char('/');
  bool ok = true;
  for (int i = 0; i < int(targets.size()); ++i) {
    const QString staged = folder + QString::number(i);
    if (!QFileInfo(staged).isFile()) continue;
    const QString target = targets[i];
    // Only places inside the Addons folder (as the import names them).
    if (target.isEmpty() || !QDir::cleanPath(QFileInfo(target).absoluteFilePath()).startsWith(root) ||
        !LiesInsideFolder(userFolder, target) ||
        std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
      ok = false;
  }
  if (!ok) return false;
  for (const QString& left : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    RemoveOwnFile(userFolder, folder + left);
  RemoveOwnEmptyFolder(userFolder, folder);
  return true;
}

}  // namespace

int32_t AddonVersionNumber(int32_t major, int32_t minor, int32_t build) {
  const uint32_t v = (uint32_t(major) * 100u + uint32_t(minor)) * 100000u + uint32_t(build);
  return int32_t(v);
}

void ReadAddonIni(const QString& path, SAddonInfo& info) {
  info = SAddonInfo{};
  if (!QFileInfo(path).isFile()) return;
  CReadOnlySettings ini(path);
  auto text = [&](const char* key, QString& out) {
    const QString k = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(k)) out = ini.value(k).toString();
  };
  auto flag = [&](const char* key, bool& out) {
    const QString k = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(k)) out = ini.value(k).toBool();
  };
  auto number = [&](const char* key, int32_t& out) {
    const QString k = QStringLiteral("Addon/") + QLatin1String(key);
    if (ini.contains(k)) out = int32_t(ini.value(k).toInt());
  };
  text("name", info.name);
  flag("textures_2d", info.textures_2d);
  flag("textures_3d", info.textures_3d);
  flag("textures_an", info.textures_an);
  flag("textures_li", info.textures_li);
  flag("textures_nat", info.textures_nat);
  flag("textures_cd0", info.textures_cd0);
  flag("textures_cd2", info.textures_cd2);
  text("ppxml", info.ppxml);
  text("settings", info.settings);
  text("textures", info.textures);
  text("xml", info.xml);
  text("presets", info.presets);
  number("hash", info.hash);
  number("addonversion", info.addonversion);
  number("family", info.family);
  number("majorversion", info.majorversion);
  number("minorversion", info.minorversion);
  number("buildversion", info.buildversion);
}

QString AddonFileListPath(const QString& path) {
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? path : path.left(dot)) + QStringLiteral(".ini");
}

QString ProgramDisplayName() { return QStringLiteral("%1 %2").arg(ProductName(), ProductEdition()); }

CAddonManager::CAddonManager(QString userFolder, std::function<void(const QString&)> log)
    : m_userFolder(std::move(userFolder)), m_log(std::move(log)) {
  if (!m_log) m_log = [](const QString& line) { std::cout << line.toStdString() << std::endl; };
}

bool CAddonManager::anyListed() const {
  for (const SAddonInfo& a : m_table)
    if (isListed(a)) return true;
  return false;
}

CAddonManager::SFamilies CAddonManager::enabledFamilies() const {
  SFamilies f;
  for (const SAddonInfo& a : m_table) {
    if (!a.loaded) continue;
    f.f2d |= a.textures_2d;
    f.cd0 |= a.textures_cd0;
    f.cd2 |= a.textures_cd2;
    f.nat |= a.textures_nat;
    f.li |= a.textures_li;
    f.an |= a.textures_an;
  }
  return f;
}

void CAddonManager::removeUnusedAddonFiles() {
  const QString addons = addonsFolder();
  // Imports killed before their file list was written leave their staging
  // folder; imports killed after it have their files moved into place.
  QStringList named;
  for (const QString& list : FilesIn(addons, QStringLiteral("*.ini"))) {
    RollForward(addons, m_userFolder, addons + list);
    named << CReadOnlySettings(addons + list).value(kStagingKey).toString();
  }
  if (LiesInsideFolder(m_userFolder, addons + QLatin1Char('x'))) {
    for (const QString& staging : QDir(addons).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
      if (!IsStagingFolderName(staging) || named.contains(staging)) continue;
      const QString folder = addons + staging + QLatin1Char('/');
      for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        RemoveOwnFile(m_userFolder, folder + f);
      RemoveOwnEmptyFolder(m_userFolder, folder);
    }
  }
  QStringList candidates;
  for (const char* sub : {"textures/", "settings/"}) {
    const QString folder = addons + QLatin1String(sub);
    // Only a folder of the user folder's own, not one a link leads to.
    if (!LiesInsideFolder(m_userFolder, folder + QLatin1Char('x'))) continue;
    for (const QString& f : FilesIn(folder, QStringLiteral("*.*"))) candidates.append(folder + f);
  }
  m_log(QStringLiteral("Removing unused Addon files..."));
  for (const QString& list : FilesIn(addons, QStringLiteral("*.ini"))) {
    CReadOnlySettings ini(addons + list);
    const int amount = ini.value(QStringLiteral("Amount"), 0).toInt();
    for (const int i : IndexedKeys(ini, QStringLiteral("name"), amount)) {
      const QString p = ini.value(QStringLiteral("name%1").arg(i)).toString();
      if (p.isEmpty()) continue;
      candidates.removeAll(p);
      QString jpg = p;
      jpg.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
      candidates.removeAll(jpg);
      QString tif = jpg;
      tif.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
      candidates.removeAll(tif);
    }
  }
  for (const QString& c : candidates) {
    m_log(QStringLiteral(" Removing: ") + c);
    RemoveOwnFile(m_userFolder, c);
  }
  m_log(QStringLiteral("Removing unused Addon directories..."));
  for (const QString& folder : {addons + QStringLiteral("textures/"), addons + QStringLiteral("settings/"),
                                addons + QStringLiteral("xml/"), addons}) {
    if (FilesIn(folder, QStringLiteral("*.*")).isEmpty()) RemoveOwnEmptyFolder(m_userFolder, folder);
    m_log(folder);
  }
}

void CAddonManager::loadAddons() {
  m_log(QStringLiteral("Loading Addons..."));
  for (SAddonInfo& a : m_table) a = SAddonInfo{};
  const QString addons = addonsFolder();
  const QStringList descriptions = FilesIn(addons, QStringLiteral("*.luaddon"));
  for (int i = 0; i < std::min<int>(kAddonTableSize, int(descriptions.size())); ++i) {
    SAddonInfo& a = m_table[size_t(i)];
    const QString path = addons + descriptions[i];
    ReadAddonIni(path, a);
    if (a.family != kAddonFamily ||
        AddonVersionNumber(a.majorversion, a.minorversion, a.buildversion) > kProgramVersionNumber) {
      a.state = 1;
    } else {
      CReadOnlySettings list(AddonFileListPath(path));
      const int amount = list.value(QStringLiteral("Amount"), 0).toInt();
      if (list.contains(QStringLiteral("Amount")) && amount >= 1) {
        a.state = 0;
        a.loaded = true;
        for (const int k : IndexedKeys(list, QStringLiteral("checksize"), amount)) {
          const QString check = QStringLiteral("checksize%1").arg(k);
          if (!list.contains(check) || !list.value(check).toBool()) continue;
          // A missing size entry expects an empty file.
          const int32_t expected = int32_t(list.value(QStringLiteral("size%1").arg(k), 0).toInt());
          const QString file = list.value(QStringLiteral("name%1").arg(k)).toString();
          const int32_t actual = file.isEmpty() ? 0 : SizeOf(file);
          if (expected != actual) {
            a.loaded = false;
            a.state = 2;
            m_log(QStringLiteral(" Addon File ") + file + QStringLiteral(" -> wrong size: ") +
                  QString::number(expected) + QStringLiteral("/") + QString::number(actual));
            break;
          }
        }
      }
    }
    m_log(QStringLiteral(" Addon '") + a.name +
          (a.loaded ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
  }
  m_log(QString(61, QLatin1Char('_')));
}

SAddonMessage CAddonManager::importAddon(const QString& chosen) {
  if (chosen.isEmpty()) return {};
  QString path = chosen;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  SAddonInfo info;
  ReadAddonIni(path, info);
  if (info.family != kAddonFamily || info.hash != kAddonIdentification)
    return {SAddonMessage::EIcon::eWarning, Tr("Warnung"),
            Tr("Dieses Addon ist nicht kompatibel zu") + QStringLiteral(" ") + ProgramDisplayName()};
  if (AddonVersionNumber(info.majorversion, info.minorversion, info.buildversion) > kProgramVersionNumber)
    return {SAddonMessage::EIcon::eWarning, Tr("Warnung"),
            Tr("Dieses Addon benötigt mindestens die Programmversion") +
                QStringLiteral(" V%1.%2.%3").arg(info.majorversion).arg(info.minorversion).arg(info.buildversion) +
                QStringLiteral("\r\n\r\n") + Tr("Ihre Programmversion ist") + QStringLiteral(" ") +
                QLatin1String(kProgramVersionText)};

  const int slash = path.lastIndexOf(QLatin1Char('/'));
  const QString packageFolder = path.left(slash + 1);
  const QString packageFile = path.mid(slash + 1);
  const QString addons = addonsFolder();

  // The description names its files relative to the package folder; a name
  // that leads out of it ("../", an absolute path) would copy files of the
  // user's into the add-on and is passed over.
  const QString packageRoot = QDir::cleanPath(QFileInfo(packageFolder).absoluteFilePath()) + QLatin1Char('/');
  auto insidePackage = [&](const QString& source) {
    return (QDir::cleanPath(QFileInfo(source).absoluteFilePath()) + QLatin1Char('/')).startsWith(packageRoot);
  };
  struct SEntry {
    QString source;  // empty or not a file: nothing to install
    QString target;
  };
  std::vector<SEntry> entries;
  entries.push_back({path, addons + packageFile});
  const QString definition = packageFolder + info.xml + QStringLiteral("/") + info.ppxml;
  entries.push_back({insidePackage(definition) ? definition : QString(),
                     addons + QStringLiteral("xml/") + QFileInfo(info.ppxml).fileName()});
  const int presetsStart = int(entries.size());
  auto addGroup = [&](const QString& sub, const char* pattern, const QString& targetFolder) {
    const QString source = packageFolder + sub;
    if (!insidePackage(source)) return;
    const QDir dir(source);
    for (const QString& f : dir.entryList({QLatin1String(pattern)}, QDir::Files, QDir::Name))
      entries.push_back({dir.filePath(f), addons + targetFolder + f});
  };
  addGroup(info.settings, "*.ini", QStringLiteral("settings/"));
  const int texturesStart = int(entries.size());
  addGroup(info.textures, "*.dat", QStringLiteral("textures/"));

  // One commit: the new files are staged beside the old ones, the file list
  // naming them is written last, and only then do they take the old files'
  // places. Up to the list the old add-on stands as it was; after it, a start
  // completes what a kill left.
  QString error;
  QString failedFile = addons;
  auto refuse = [&] {
    return SAddonMessage{SAddonMessage::EIcon::eWarning, Tr("Warnung"),
                         Tr("Dateifehler:") + QStringLiteral(" ") + failedFile + QStringLiteral(" ") +
                             Tr("konnte nicht erstellt werden") + QStringLiteral("\r\n\r\n") + error};
  };
  for (const char* sub : {"", "xml/", "settings/", "textures/"}) {
    if (!QDir().mkpath(addons + QLatin1String(sub))) {
      failedFile = addons + QLatin1String(sub);
      error = QStringLiteral("cannot create the folder");
      return refuse();
    }
  }
  QByteArray stagingName = QFile::encodeName(addons + QLatin1Char('.') + packageFile) + ".staging-XXXXXX";
  if (!::mkdtemp(stagingName.data())) {
    error = QString::fromLocal8Bit(std::strerror(errno));
    return refuse();
  }
  const QString staging = QFile::decodeName(stagingName) + QLatin1Char('/');
  auto removeStaging = [&] {
    for (const QString& f : QDir(staging).entryList(QDir::Files | QDir::Hidden | QDir::System))
      QFile::remove(staging + f);
    QDir().rmdir(staging);
  };
  std::vector<int32_t> sizes(entries.size(), 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SEntry& e = entries[i];
    if (e.source.isEmpty() || !QFileInfo(e.source).isFile()) {
      // Nothing to install (a missing file, an empty definition name): the
      // old file goes (size 0); a folder is listed as the start reads it.
      sizes[i] = QFileInfo(e.target).isFile() ? 0 : SizeOf(e.target);
      continue;
    }
    const QString staged = staging + QString::number(i);
    if (!CommitCopy(e.source, staged, &error)) {
      failedFile = e.target;
      removeStaging();
      return refuse();
    }
    sizes[i] = SizeOf(staged);
  }
  const QString listPath = AddonFileListPath(addons + packageFile);
  QStringList oldOwnFiles;  // the previous description and definition file
  {
    CReadOnlySettings old(listPath);
    const int amount = old.value(QStringLiteral("Amount"), 0).toInt();
    for (const int i : IndexedKeys(old, QStringLiteral("name"), amount))
      if (old.value(QStringLiteral("remove%1").arg(i), false).toBool())
        oldOwnFiles << old.value(QStringLiteral("name%1").arg(i)).toString();
  }
  const bool listed = WriteSettingsFile(
      listPath,
      [&](QSettings& list) {
        list.setValue(QStringLiteral("Amount"), int(entries.size()));
        for (int i = 0; i < int(entries.size()); ++i) {
          list.setValue(QStringLiteral("name%1").arg(i), entries[size_t(i)].target);
          list.setValue(QStringLiteral("size%1").arg(i), sizes[size_t(i)]);
          list.setValue(QStringLiteral("remove%1").arg(i), i < 2);
          list.setValue(QStringLiteral("checksize%1").arg(i), !(i >= presetsStart && i < texturesStart));
        }
        list.setValue(kStagingKey, QFileInfo(QDir::cleanPath(staging)).fileName());
      },
      &error);
  if (!listed) {
    failedFile = listPath;
    removeStaging();
    return refuse();
  }
  // Committed. A target without a new file loses the old one (the list says
  // what is installed now), and files of the previous version that this one
  // does not name go.
  for (size_t i = 0; i < entries.size(); ++i)
    if (!QFileInfo::exists(staging + QString::number(i)) && QFileInfo(entries[i].target).isFile())
      RemoveOwnFile(m_userFolder, entries[i].target);
  if (!RollForward(addons, m_userFolder, listPath)) {
    failedFile = addons;
    error = QStringLiteral("the add-on's files could not take their places; the next start completes it");
    return refuse();
  }
  for (const QString& old : oldOwnFiles) {
    const bool stillNamed =
        std::any_of(entries.begin(), entries.end(), [&](const SEntry& e) { return e.target == old; });
    if (!stillNamed && !old.isEmpty() && insideAddonsFolder(old)) RemoveOwnFile(m_userFolder, old);
  }
  AppendOnce(m_imported, packageFile);
  return {SAddonMessage::EIcon::eInformation, Tr("Addon importiert"),
          Tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") +
              Tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
              Tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.")};
}

bool CAddonManager::insideAddonsFolder(const QString& path) const {
  const QString root = QDir::cleanPath(QFileInfo(addonsFolder()).absoluteFilePath()) + QLatin1Char('/');
  const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  return target.startsWith(root);
}

SAddonMessage CAddonManager::removeAddon(const QString& chosen) {
  QString path = chosen;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString packageFile = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  const QString listPath = AddonFileListPath(addonsFolder() + packageFile);
  bool removeList = false;
  {
    CReadOnlySettings list(listPath);
    const int amount = list.value(QStringLiteral("Amount"), 0).toInt();
    for (const int i : IndexedKeys(list, QStringLiteral("name"), amount)) {
      const QString name = list.value(QStringLiteral("name%1").arg(i)).toString();
      // A file list names only files of the add-on; anything outside the
      // Addons folder is left alone.
      if (list.value(QStringLiteral("remove%1").arg(i), false).toBool() && !name.isEmpty() &&
          insideAddonsFolder(name))
        QFile::remove(name);
    }
    removeList = amount >= 1;
  }
  if (removeList) QFile::remove(listPath);
  AppendOnce(m_removed, packageFile);
  return {SAddonMessage::EIcon::eInformation, Tr("Addon entfernt"),
          Tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") +
              Tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
              Tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.")};
}

QString CAddonManager::infoText() const {
  if (!anyListed() && m_imported.isEmpty() && m_removed.isEmpty())
    return Tr("Es konnten keine importierten Addons gefunden werden.");
  QString text;
  for (const SAddonInfo& a : m_table) {
    if (!isListed(a)) continue;
    text += isActive(a) ? QStringLiteral("<font color=\"#5fbf5f\">") : QStringLiteral("<font color=\"#bf5f5f\">");
    text += Tr("Addon") + QStringLiteral(" -> ") + a.name + QStringLiteral(" - ");
    if (a.state == 0) text += QStringLiteral(" ") + Tr("aktiv");
    else if (a.state == 1)
      text += QStringLiteral(" ") + Tr("deaktiviert") + QStringLiteral(" - ") + Tr("erfordert") +
              QStringLiteral(" ") + ProgramDisplayName() + QStringLiteral(" ") +
              QLatin1String(kProgramVersionText);
    else
      text += QStringLiteral(" ") + Tr("deaktiviert") + QStringLiteral(" - ") +
              Tr("veränderte Dateien wurden festgestellt.");
    text += QStringLiteral("</font><br/><br/>");
  }
  if (!m_imported.isEmpty() || !m_removed.isEmpty()) {
    text += QStringLiteral("<br/><font color=\"#bfbf5f\">") + Tr("NEUSTART erforderlich") +
            QStringLiteral("</font><br/><br/>");
    for (const QString& f : m_imported)
      text += QStringLiteral("<font color=\"#5fbf5f\">") + f + QStringLiteral(" - ") + Tr("Aktivierung") +
              QStringLiteral("</font><br/><br/>");
    for (const QString& f : m_removed)
      text += QStringLiteral("<font color=\"#bf5f5f\">") + f + QStringLiteral(" - ") + Tr("Deaktivierung") +
              QStringLiteral("</font><br/><br/>");
  }
  return text;
}
