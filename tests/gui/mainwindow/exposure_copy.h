#pragma once
// A scaled copy of an exposure, for the tests that grow a series from one
// loaded photo.

#include <QString>

#include <cstddef>
#include <cstdint>

#include <gtest/gtest.h>

#include "exposure/exposure.h"

namespace mwtest {

// A copy of the exposure, each value scaled by `factor`.
inline CExposure* ScaledCopy(const CExposure& src, double factor, const QString& name) {
  auto* e = new CExposure;
  e->m_iWidth = src.m_iWidth;
  e->m_iHeight = src.m_iHeight;
  e->m_iPreviewWidth = src.m_iPreviewWidth;
  e->m_iPreviewHeight = src.m_iPreviewHeight;
  EXPECT_TRUE(e->AllocateBuffers());
  const size_t n = size_t(src.m_iWidth) * size_t(src.m_iHeight) * 3;
  const size_t np = size_t(src.m_iPreviewWidth) * size_t(src.m_iPreviewHeight) * 3;
  for (size_t i = 0; i < n; ++i) e->m_pRGB48[i] = uint16_t(src.m_pRGB48[i] * factor);
  for (size_t i = 0; i < np; ++i) e->m_pPreviewRGB48[i] = uint16_t(src.m_pPreviewRGB48[i] * factor);
  e->AvgLuminance = float(src.AvgLuminance * factor);
  e->FileName = name;
  return e;
}

}  // namespace mwtest
