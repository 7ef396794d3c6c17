#include "export/sibling_programs.h"

#include <QDir>
#include <QSettings>

#include <algorithm>
#include "core/settings_file.h"

std::vector<SSiblingProgram> ReadSiblingRegistry(const QString& folder) {
  std::vector<SSiblingProgram> entries;
  QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
    entries.push_back(ParseSiblingEntry(dir.filePath(name)));
  return entries;
}

SSiblingProgram ParseSiblingEntry(const QString& iniPath) {
  CReadOnlySettings ini(iniPath);
  SSiblingProgram p;
  p.application = ini.value(QStringLiteral("Application")).toString();
  p.path = ini.value(QStringLiteral("Path")).toString();
  p.displayName = ini.value(QStringLiteral("Display_Name")).toString();
  p.family = ini.value(QStringLiteral("Version_Family")).toInt();
  p.version = ini.value(QStringLiteral("Version_Version")).toInt();
  return p;
}

QString SiblingExecutable(const SSiblingProgram& program) {
  return program.path + QLatin1Char('/') + program.displayName;
}

SSiblingList SelectSiblingPrograms(const std::vector<SSiblingProgram>& entries,
                                   const std::function<bool(const QString&)>& exists) {
  SSiblingList list;
  // The families present, ascending (the same order as counting up from 0).
  std::vector<int> families;
  for (const SSiblingProgram& e : entries)
    if (e.family >= 0) families.push_back(e.family);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  for (const int f : families) {
    for (int v = 4; v >= 0; --v) {
      for (const SSiblingProgram& e : entries) {
        if (e.family != f || e.version != v || (f == kOwnFamily && v == kOwnVersion)) continue;
        if (e.displayName.contains(QLatin1String("video"), Qt::CaseInsensitive)) continue;
        if (!exists(SiblingExecutable(e))) continue;
        list.names << e.displayName;
        list.programs << e.application;
      }
    }
  }
  return list;
}

QString SiblingProgramAt(const SSiblingList& list, int index) {
  return index >= 0 && index < list.programs.size() ? list.programs[index] : QString();
}

QString LoadSelectedSibling(const QString& userFolder) {
  return CReadOnlySettings(userFolder + QStringLiteral("selectedexternal.ini"))
      .value(QStringLiteral("Selected"))
      .toString();
}

bool SaveSelectedSibling(const QString& userFolder, const QString& name, QString* error) {
  return UpdateSettingsFile(
      userFolder + QStringLiteral("selectedexternal.ini"),
      [&](QSettings& s) { s.setValue(QStringLiteral("Selected"), name); }, error);
}
