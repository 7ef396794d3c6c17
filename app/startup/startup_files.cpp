#include "startup/startup_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <array>

#include "instance/hdr_application.h"
#include "util/desktop_utils.h"
#include "core/settings_file.h"

namespace {

struct SLanguageSwitch {
  const char* languageSwitch;
  const char* code;
};
constexpr std::array<SLanguageSwitch, 16> kLanguageSwitches{{{"-Lang_DE", "de_DE"},
                                                             {"-Lang_EN", "en_GB"},
                                                             {"-Lang_FR", "fr_FR"},
                                                             {"-Lang_ES", "es_ES"},
                                                             {"-Lang_IT", "it_IT"},
                                                             {"-Lang_JP", "jp_JP"},
                                                             {"-Lang_RU", "ru_RU"},
                                                             {"-Lang_PL", "pl_PL"},
                                                             {"-Lang_PT", "pt_PT"},
                                                             {"-Lang_NL", "nl_NL"},
                                                             {"-Lang_DK", "dk_DK"},
                                                             {"-Lang_CN", "cn_CN"},
                                                             {"-Lang_IN", "in_IN"},
                                                             {"-Lang_NO", "no_NO"},
                                                             {"-Lang_SE", "se_SE"},
                                                             {"-Lang_FI", "fi_FI"}}};

constexpr int kVersionFamily = 13;
constexpr int kVersionVersion = 3;

// A program of the folder: a ".exe" file, or on this system an executable
// file without an ending (libraries and scripts have one).
bool IsProgramFile(const QFileInfo& file) {
  const QString name = file.fileName();
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) return true;
  return file.isExecutable() && !name.contains(QLatin1Char('.'));
}

CReadOnlySettings UserSettings(const QString& fileName) {
  QDir().mkpath(UserFolderPath());
  return CReadOnlySettings(UserFolderPath() + fileName);
}

}  // namespace

bool WriteProductRegistryFile(const QString& programFolder, QString* error) {
  return UpdateSettingsFile(
      FamilyFolderPath() + QStringLiteral("Vexo.ini"),
      [&](QSettings& settings) {
        settings.setValue(QStringLiteral("Path"), programFolder);
        const QFileInfoList files = QDir(programFolder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
          const QString name = file.fileName();
          if (!IsProgramFile(file) || name.contains(QLatin1String("unins"), Qt::CaseInsensitive) ||
              name.contains(QLatin1String("devprobe"), Qt::CaseInsensitive) ||
              name.contains(QLatin1String("vexo_decode"), Qt::CaseInsensitive))
            continue;
          QString display = name;
          display.remove(QLatin1String(".exe"), Qt::CaseInsensitive);
          settings.setValue(QStringLiteral("Display_Name"), display);
          settings.setValue(QStringLiteral("Application"), programFolder + QLatin1Char('/') + name);
        }
        settings.setValue(QStringLiteral("Version_Family"), kVersionFamily);
        settings.setValue(QStringLiteral("Version_Version"), kVersionVersion);
        settings.setValue(QStringLiteral("Version_Major"), kVersionMajor);
        settings.setValue(QStringLiteral("Version_Minor"), kVersionMinor);
        settings.setValue(QStringLiteral("Version_Build"), kVersionBuild);
      },
      error);
}

bool WritePluginSettingsFile(const QString& programFolder, QString* error) {
  return UpdateSettingsFile(
      UserFolderPath() + QStringLiteral("plugin.ini"),
      [&](QSettings& settings) {
        settings.setValue(QStringLiteral("ApplicationPath"), programFolder);
        settings.setValue(QStringLiteral("MaxImages"), 1);
      },
      error);
}

bool CopyEditorPluginFolder(const QString& programFolder, const QString& appDataPath,
                            const std::function<bool(const QString&, const QString&)>& copy) {
  const QString source = programFolder + QStringLiteral("/LightroomPlugin");
  const QString editor = appDataPath + QStringLiteral("/Adobe/Lightroom");
  if (appDataPath.isEmpty() || !QFileInfo(source).isDir() || !QFileInfo(editor).isDir()) return false;
  return copy(source, editor + QStringLiteral("/Modules"));
}

QString LanguageCodeOfSwitch(const QString& languageSwitch) {
  for (const SLanguageSwitch& s : kLanguageSwitches)
    if (languageSwitch == QLatin1String(s.languageSwitch)) return QLatin1String(s.code);
  return QString();
}

bool ApplyLanguageSwitch(const QString& languageSwitch) {
  const QString code = LanguageCodeOfSwitch(languageSwitch);
  if (code.isEmpty()) return false;
  return UpdateSettingsFile(UserFolderPath() + QStringLiteral("language.ini"),
                            [&](QSettings& s) { s.setValue(QStringLiteral("locale"), code); });
}

QUrl CountStartAndGetFirstStartPage(const QString& programFolder) {
  const QString links = programFolder + QStringLiteral("/settings/link_vexo.ini");
  if (!QFileInfo::exists(links)) return QUrl();
  const QString page = CReadOnlySettings(links).value(QStringLiteral("openbrowserpage")).toString();
  if (page.isEmpty()) return QUrl();
  const bool existed = QFileInfo::exists(UserFolderPath() + QStringLiteral("oem.ini"));
  const uint n =
      existed ? UserSettings(QStringLiteral("oem.ini")).value(QStringLiteral("loaded"), 0u).toUInt() : 0u;
  UpdateSettingsFile(UserFolderPath() + QStringLiteral("oem.ini"),
                     [&](QSettings& oem) { oem.setValue(QStringLiteral("loaded"), n + 1); });
  if (n + 1 > 2) return QUrl();
  QUrl url(page, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return QUrl();
  return url;
}
