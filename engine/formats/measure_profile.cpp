#include "formats/measure_profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "core/settings_file.h"

namespace MeasureModule {

void CLine::SetAroundCenter(QPointF c) {
  start = CPoint();
  end = CPoint();
  start.pos = c - QPointF(0.25, 0.25);
  end.pos = c + QPointF(0.25, 0.25);
}

double CLine::Length() const {
  const QPointF d = end.pos - start.pos;
  return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

QString GetProfilesFolder(const QString& userFolder) {
  return QDir(userFolder).filePath(QStringLiteral("Measure Profiles"));
}

QString GetProfileFolder(const QString& userFolder, int number) {
  if (number < 0) return QString();
  const QString folder = GetProfilesFolder(userFolder) + QStringLiteral("/Profile%1").arg(number);
  if (!QDir(folder).exists()) QDir().mkpath(folder);
  return folder;
}

namespace {
const QString kProfileFile = QStringLiteral("profile.ini");
constexpr int kProfileMajor = 1, kProfileMinor = 0;
double Unit(const QVariant& v, double fallback) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok && std::isfinite(d) ? std::clamp(d, 0.0, 1.0) : fallback;
}
}  // namespace

bool LoadMeasureProfileFile(const QString& path, SMeasureProfile& profile) {
  if (!QFileInfo(path).isFile()) return false;
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("MeasureModule"));
  bool ok = false;
  if (ini.value(QStringLiteral("VersionMajor")).toInt(&ok) != kProfileMajor || !ok) return false;
  const int number = ini.value(QStringLiteral("Number")).toInt(&ok);
  if (!ok || number < 0 || number > 99999) return false;
  SMeasureProfile p;
  p.iNumber = number;
  p.bInUse = 1;
  p.strName = ini.value(QStringLiteral("Name")).toString().left(200);
  p.strNote = ini.value(QStringLiteral("Note")).toString().left(2000);
  p.strKey = QStringLiteral("Profile%1").arg(number);
  const double length = ini.value(QStringLiteral("ReferenceLength"), 1.0).toDouble(&ok);
  p.fRefLength = ok && std::isfinite(length) ? float(std::clamp(length, 0.0, 1.0e6)) : 1.0f;
  p.refLine.start.pos =
      QPointF(Unit(ini.value(QStringLiteral("LineX1")), 0.25), Unit(ini.value(QStringLiteral("LineY1")), 0.25));
  p.refLine.end.pos =
      QPointF(Unit(ini.value(QStringLiteral("LineX2")), 0.75), Unit(ini.value(QStringLiteral("LineY2")), 0.75));
  if (p.strName.isEmpty()) p.strName = p.strKey;
  profile = p;
  return true;
}

bool SaveMeasureProfile(const QString& userFolder, const SMeasureProfile& profile) {
  if (!profile.bInUse || profile.strKey.isEmpty()) return false;
  const QString folder = GetProfileFolder(userFolder, profile.iNumber);
  if (folder.isEmpty()) return false;
  return UpdateSettingsFile(QDir(folder).filePath(kProfileFile), [&](QSettings& ini) {
    ini.beginGroup(QStringLiteral("MeasureModule"));
    ini.setValue(QStringLiteral("VersionMajor"), kProfileMajor);
    ini.setValue(QStringLiteral("VersionMinor"), kProfileMinor);
    ini.setValue(QStringLiteral("Number"), profile.iNumber);
    ini.setValue(QStringLiteral("Name"), profile.strName);
    ini.setValue(QStringLiteral("Note"), profile.strNote);
    ini.setValue(QStringLiteral("ReferenceLength"), double(profile.fRefLength));
    ini.setValue(QStringLiteral("LineX1"), profile.refLine.start.pos.x());
    ini.setValue(QStringLiteral("LineY1"), profile.refLine.start.pos.y());
    ini.setValue(QStringLiteral("LineX2"), profile.refLine.end.pos.x());
    ini.setValue(QStringLiteral("LineY2"), profile.refLine.end.pos.y());
    ini.endGroup();
  });
}

std::vector<SMeasureProfile> LoadMeasureProfiles(const QString& userFolder) {
  std::vector<SMeasureProfile> list;
  const QDir folder(GetProfilesFolder(userFolder));
  for (const QString& name : folder.entryList({QStringLiteral("Profile*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    SMeasureProfile p;
    // The folder's name and the number in its file must agree.
    if (LoadMeasureProfileFile(folder.filePath(name + QLatin1Char('/') + kProfileFile), p) && p.strKey == name)
      list.push_back(p);
  }
  std::sort(list.begin(), list.end(),
            [](const SMeasureProfile& a, const SMeasureProfile& b) { return a.iNumber < b.iNumber; });
  return list;
}

}  // namespace MeasureModule
