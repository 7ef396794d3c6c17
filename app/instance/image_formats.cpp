#include "instance/image_formats.h"

namespace {

QStringList GroupEndings(const SOpenImageGroup& group) {
  return QString::fromLatin1(group.endings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

QStringList OpenImageEndings() {
  QStringList endings;
  for (const SOpenImageGroup& group : kOpenImageGroups)
    for (const QString& ending : GroupEndings(group))
      if (!endings.contains(ending)) endings << ending;
  return endings;
}

bool HasOpenImageEnding(const QString& path) {
  static const QStringList endings = OpenImageEndings();
  for (const QString& ending : endings)
    if (path.endsWith(ending, Qt::CaseInsensitive)) return true;
  return false;
}

QString OpenImageDialogFilters() {
  QStringList filters;
  for (const SOpenImageGroup& group : kOpenImageGroups)
    filters << QString::fromLatin1(group.label) + QStringLiteral(" (*") +
                   GroupEndings(group).join(QStringLiteral(" *")) + QLatin1Char(')');
  return filters.join(QStringLiteral(";;"));
}
