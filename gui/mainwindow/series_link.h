#pragma once
// CreateSeriesLink puts the program's image series (CExposureSeries) behind
// ISeriesLink: opening decodes the file through the series' loader,
// prepares the exposure and computes the result.

#include <memory>

#include "windows/common/series.h"

std::unique_ptr<ISeriesLink> CreateSeriesLink();
