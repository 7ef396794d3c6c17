#pragma once
// One operator of a post-processing preset as the presets, the
// post-processing dock and the pipeline hold it.

#include <QString>
#include <QVector>

#include <array>

// Rows an operator record can hold, and values per row.
inline constexpr int PP_MAX_PARAMETER_ROWS = 256;
inline constexpr int PP_MAX_PARAMETER_VALUES = 256;

// Control kinds of a parameter row.
enum EPPParameterType : int {
  ePP_SLIDER = 0,    // p[0]: 0..1
  ePP_POSITION = 1,  // p[0], p[1]: x, y
  ePP_SPLINE = 2,    // up to 6 control points x, y
  ePP_COLOR = 3,     // up to 5 values
  ePP_LINE = 4,      // x1, y1, x2, y2
  ePP_LAYER = 5,     // blend-mode number, opacity in percent
  ePP_GEO = 6,       // 32 local-adjustment areas of 8 values
};

struct SPPParameter {
  int eType = ePP_SLIDER;
  std::array<float, PP_MAX_PARAMETER_VALUES> pfValues{};
};

struct SPPOperator {
  QString strKernel;      // operator name, "MP_calcPixel..."
  QString strName;        // text shown in progress messages
  uint uiKernelHash = 0;  // hash of strKernel
  int eType = 0;          // operator category
  bool bActive = false;
  int iprecalcSmooth = 0;  // above 0: pre-smoothing pass first
  bool bReadBWPoint = false;
  bool bCalcBW = false;
  bool bCalcGradation = false;
  QVector<SPPParameter> vParameters;  // at most PP_MAX_PARAMETER_ROWS
};

// The hash kept in uiKernelHash.
uint PPKernelHash(const QString& kernel);
