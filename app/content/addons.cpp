#include "content/addons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

#include "util/indexed_keys.h"
#include "runtime/product_info.h"
#include "core/settings_file.h"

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
  QStringList candidates;
  for (const char* sub : {"textures/", "settings/"}) {
    const QString folder = addons + QLatin1String(sub);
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
    QFile::remove(c);
  }
  m_log(QStringLiteral("Removing unused Addon directories..."));
  for (const QString& folder : {addons + QStringLiteral("textures/"), addons + QStringLiteral("settings/"),
                                addons + QStringLiteral("xml/"), addons}) {
    if (FilesIn(folder, QStringLiteral("*.*")).isEmpty()) QDir().rmdir(folder);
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
  QDir().mkpath(addons);
  QDir().mkpath(addons + QStringLiteral("xml/"));

  // The description names its files relative to the package folder; a name
  // that leads out of it ("../", an absolute path) would copy files of the
  // user's into the add-on and is passed over.
  const QString packageRoot = QDir::cleanPath(QFileInfo(packageFolder).absoluteFilePath()) + QLatin1Char('/');
  auto insidePackage = [&](const QString& source) {
    return (QDir::cleanPath(QFileInfo(source).absoluteFilePath()) + QLatin1Char('/')).startsWith(packageRoot);
  };
  QStringList installed;
  auto install = [&](const QString& source, const QString& target) {
    // A package that already lies where it installs to is its own target:
    // deleting the target would delete the source.
    const QFileInfo s(source), t(target);
    const bool same = s.exists() && t.exists() && s.canonicalFilePath() == t.canonicalFilePath();
    if (!same) {
      if (t.exists()) QFile::remove(target);
      QFile::copy(source, target);
    }
    installed.append(target);
  };
  install(path, addons + packageFile);
  const QString definition = packageFolder + info.xml + QStringLiteral("/") + info.ppxml;
  install(insidePackage(definition) ? definition : QString(),
          addons + QStringLiteral("xml/") + QFileInfo(info.ppxml).fileName());
  const int presetsStart = int(installed.size());
  auto installGroup = [&](const QString& sub, const char* pattern, const QString& targetFolder) {
    const QString source = packageFolder + sub;
    if (!insidePackage(source)) return;
    const QDir dir(source);
    const QStringList files = dir.entryList({QLatin1String(pattern)}, QDir::Files, QDir::Name);
    QDir().mkpath(addons + targetFolder);
    for (const QString& f : files) install(dir.filePath(f), addons + targetFolder + f);
  };
  installGroup(info.settings, "*.ini", QStringLiteral("settings/"));
  const int texturesStart = int(installed.size());
  installGroup(info.textures, "*.dat", QStringLiteral("textures/"));

  WriteSettingsFile(AddonFileListPath(addons + packageFile), [&](QSettings& list) {
    list.setValue(QStringLiteral("Amount"), int(installed.size()));
    for (int i = 0; i < int(installed.size()); ++i) {
      list.setValue(QStringLiteral("name%1").arg(i), installed[i]);
      list.setValue(QStringLiteral("size%1").arg(i), SizeOf(installed[i]));
      list.setValue(QStringLiteral("remove%1").arg(i), i < 2);
      list.setValue(QStringLiteral("checksize%1").arg(i), !(i >= presetsStart && i < texturesStart));
    }
  });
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
