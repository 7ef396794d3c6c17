#pragma once
// The optimizer panel ("Optimierungs-Assistent"): five automatic corrections
// with a trend per item and the user's offset from it, the optimizer type
// with its variant browser, the reset of the trends, and the dock's copy
// action that makes the displayed image the new source of the series.

#include <QString>
#include <QVector>

#include <cstdint>

#include "postprocessing/panel_common.h"

class HDRSlider;
class QGroupBox;
class QPushButton;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The groove stop list for trend position a and slider position b.
QString BuildOptimizerGrooveStops(float a, float b);

// Copies an image of exactly the exposures' full width and height into every
// exposure with both buffers that is neither synthetic, dark nor flat, and
// resamples its preview from it. An image of other dimensions (a rotated
// result of equal area among them) copies nothing. Returns the exposures
// written.
int CopyImageToExposures(const uint16_t* image, int width, int height, int fullWidth, int fullHeight,
                         const QVector<CExposure*>& exposures);

inline constexpr int PP_OPTIMIZER_ITEMS = 5;

class COptimizerPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit COptimizerPanel(HDRPostProcessingDockWidget& dock);
  void InitializeOptimizerArea();

  // One item: button, slider and its trend record.
  struct SItem {
    GUI::CPushButton* pButton = nullptr;
    HDRSlider* pSlider = nullptr;
    float fTrend = 0.5f;
    float fOffset = 0.0f;
    float fStoredOffset = 0.0f;
  };
  SItem m_aItems[PP_OPTIMIZER_ITEMS];

  void SetOptimizeDenoiseTrend(float trend) { SetTrend(0, trend); }
  void SetOptimizeGammaTrend(float trend) { SetTrend(1, trend); }
  void SetOptimizeContrastTrend(float trend) { SetTrend(2, trend); }
  void SetOptimizeColorTrend(float trend) { SetTrend(3, trend); }
  void SetOptimizeSharpenTrend(float trend) { SetTrend(4, trend); }
  void ResetOptimizerTrends();
  void ResetCorrections(bool withLUT);

  QGroupBox* m_pOptimizerGroupBox = nullptr;
  GUI::CPushButton* m_pOptimizeTypBrowserButton = nullptr;
  GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
  GUI::CPushButton* m_pOptimizeResetButton = nullptr;
  QPushButton* m_pOptimizeAllActiveButton = nullptr;
  QPushButton* m_pOptimizeAllInActiveButton = nullptr;
  HDRSlider* m_pOptimizeOpacitySlider = nullptr;

 public Q_SLOTS:
  void optimizeTypComboBoxChanged(int index);
  void optimizeTypBrowserButtonClicked();
  void optimizeResetButtonClicked();
  void copyToOriginalClicked();
  void optimizeAllActiveButtonClicked();
  void optimizeAllInActiveButtonClicked();
  void optimizeOpacitySliderChanged();
  void optimizeItemButtonClicked();
  void optimizeItemSliderChanged();

 private:
  void SetTrend(int item, float trend);
  int ItemOf(QObject* sender) const;
  bool Ask(const char* title, const char* text) const;
};
