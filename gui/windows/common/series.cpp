#include "windows/common/series.h"

#include "series/open_request.h"

ISeriesLink::~ISeriesLink() = default;

bool ISeriesLink::openImage(const QString& path, QString* error) {
  SOpenRequest request;
  request.files.resize(1);
  request.files[0].strPath = path;
  return openExposures(request, error);
}
