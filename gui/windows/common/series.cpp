#include "windows/common/series.h"

ISeriesLink::~ISeriesLink() = default;

bool ISeriesLink::openImage(const QString& path, QString* error) {
  VecSExp files(1);
  files[0].strPath = path;
  return openExposures(files, error);
}
