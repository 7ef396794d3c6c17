#pragma once
// The exposure dock: one group box presenting the series' first exposure
// (thumbnails of the exposure and its weight map, global-weight and
// exposure-value sliders, activate and delete), the hidden global HDR weight
// preset, and the clickable selectable thumbnail label shared with other
// windows.

#include "windows/common/signal_types.h"
#include <QGroupBox>
#include <QLabel>

#include <functional>

#include "kit/dockwidget.h"
#include "project/project_registry.h"
#include "windows/exposure/exposure.h"

class QCheckBox;
class HDRSlider;
class CExposure;
class ISeriesLink;
class QSettings;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class HDRExposureLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  // (T/2 + 104) x ((T/2) x 3 / 4 + 60), T = 80, 150 or 250 by screen class.
  static QSize LabelSize();
  void updateStyle(bool selected);
  void setSelected(bool selected);
  bool m_bSelected = false;
  bool m_bSelectable = true;
  bool m_bKeepSelected = false;
  bool m_bLocked = false;
  int m_iBorderWidth = 2;
 Q_SIGNALS:
  void clicked();
  void doubleClicked();
  void entered();
  void left();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

class HDRExposureGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  // The current series (null: none) gives the count of active exposures
  // for the refusals.
  using SeriesSource = std::function<ISeriesLink*()>;
  HDRExposureGroupBox(QWidget* parent, SeriesSource series);
  void setExposure(CExposure* exposure, bool updateOnly);
  void setLabelsSelected(bool image, bool weightMap);

  CExposure* m_pExposure = nullptr;
  QLabel* m_pMasterLabel = nullptr;
  QCheckBox* m_pSyntheticCheckBox = nullptr;
  GUI::CPushButton* m_pDeleteButton = nullptr;
  HDRExposureLabel* m_pImageLabel = nullptr;
  HDRExposureLabel* m_pWeightMapLabel = nullptr;
  HDRSlider* m_pWeightSlider = nullptr;
  HDRSlider* m_pExposureValueSlider = nullptr;
  QWidget* m_pBottomSpacer = nullptr;
  bool m_bStyled = false;

 Q_SIGNALS:
  void activateExposure(CExposure* exposure, bool active);
  void syntheticExposure(CExposure* exposure);
  void deleteExposure(CExposure* exposure);
  void displayExposureColour(CExposure* exposure);
  void displayExposureWeightmap(CExposure* exposure);
  void selectWeightColor();
  void globalWeightChanged(CExposure* exposure, float value);
  void synExposureValueChanged(CExposure* exposure, float value);

 public Q_SLOTS:
  void activateClicked(bool checked);
  void labelClicked();
  void syntheticClicked();
  void deleteClicked();
  void sliderWeightValueChanged();
  void sliderSynExposureValueChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int activeExposures() const;
  void renderThumbnails(CExposure* exposure);
  SeriesSource m_series;
};

class HDRExposureDockWidget : public IExposureDock, public IProject {
  Q_OBJECT
 public:
  HDRExposureDockWidget(const QString& title, QWidget* parent, HDRExposureGroupBox::SeriesSource series,
                        Qt::WindowFlags flags = Qt::WindowFlags());
  ~HDRExposureDockWidget() override;
  void dockTitle(QString& text) override;
  void setExposureSeries(ISeriesLink* series, bool updateOnly) override;
  void scrollToTop() override;
  int getMasterMode() const override { return 2; }
  int indexOfGroupBox(const HDRExposureGroupBox* box) const { return box == m_pExposureGroupBox ? 0 : -1; }
  int presetIndex() const override;
  // Project section "ExposureDock/Preset" (a missing key reads as 0).
  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;
  // The current list index is kept by the series' own dock; the one group
  // box has nothing to reset.
  void resetCurrentIndex(ISeriesLink*) override {}

  HDRExposureGroupBox* m_pExposureGroupBox = nullptr;
  int m_iExposureCount = 0;
  QGroupBox* m_pWeightPresetGroupBox = nullptr;
  GUI::CComboBox* m_pWeightPresetComboBox = nullptr;

 private:
  HDRExposureGroupBox::SeriesSource m_series;

 public Q_SLOTS:
  void resetLabelHighlights() override;
  // A preset chosen: the series' global weights by it, then the first
  // exposure's weight reported as a preset-driven change.
  void comboBoxIndexChanged(int index);
  void ResetPresetToIndex(int index) override;
  void GetAnalyseExposureValues(float* a, float* b, float* c) override;
  // The series buttons, forwarded to the window through the signals below.
  void analyseExposureSeries() { Q_EMIT analyseExposureSeriesRequested(); }
  void invertOrder() { Q_EMIT reverseExposureOrderRequested(); }
  void skipImagesNone() { Q_EMIT skipImagesRequested(1); }
  void skipImagesSecond() { Q_EMIT skipImagesRequested(2); }
  void skipImagesThird() { Q_EMIT skipImagesRequested(3); }
  void resetAnalyseExposureSeries() { Q_EMIT activateAllExposuresRequested(); }
  void removeUnusedClear() {}
  void selectWeightColor() {}
  void weightPresetButtonClicked() {}
  void masterModeButtonClicked() {}
  void SetWeightPresetButtonByComboBoxIndex() {}

 Q_SIGNALS:
  // The window counts the use ("m_iAnalyseExposureSeries") and analyses.
  void analyseExposureSeriesRequested();
  void reverseExposureOrderRequested();
  void skipImagesRequested(int n);
  void activateAllExposuresRequested();
};
