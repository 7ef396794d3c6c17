#include "formats/raw_module_project.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "core/settings_file.h"

const std::array<const char*, SRawModuleProject::eAREAS> SRawModuleProject::kAreaGroups = {
    "OptionesAera", "HistogrammAera", "InformationAera", "ProtectAera"};

QString RawModuleProjectFile(const QString& folder) { return folder + QStringLiteral("/RawModule.ini"); }

SRawModuleProject ReadRawModuleProject(const QString& dataFolder) {
  SRawModuleProject p;
  const QString folder = dataFolder + QStringLiteral("/RawModule");
  if (!QDir(folder).exists() || !QFileInfo::exists(RawModuleProjectFile(folder))) return p;
  CReadOnlySettings ini(RawModuleProjectFile(folder));
  p.bFound = true;
  p.iVersionMajor = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
  p.iVersionMinor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
  if (p.iVersionMajor != 1) return p;
  p.bLoaded = true;
  for (int a = 0; a < SRawModuleProject::eAREAS; ++a) {
    ini.beginGroup(QString::fromLatin1(SRawModuleProject::kAreaGroups[size_t(a)]));
    p.abOpened[size_t(a)] =
        ini.value(QStringLiteral("HDRCollapsible::IsOpened()"), p.abOpened[size_t(a)]).toBool();
    if (a == SRawModuleProject::ePROTECT) {
      ini.beginGroup(QStringLiteral("SData"));
      p.iProtectType = ini.value(QStringLiteral("iType"), 0).toInt();
      p.bProtectShow = ini.value(QStringLiteral("bShow"), false).toBool();
      // A relative value: a number outside 0..1 is held to it, text that is
      // no number reads as the missing key does.
      const float soften = ini.value(QStringLiteral("fSoften"), true).toFloat();
      p.fProtectSoften = std::isfinite(soften) ? std::clamp(soften, 0.0f, 1.0f) : 1.0f;
      ini.endGroup();
    }
    ini.endGroup();
  }
  return p;
}
