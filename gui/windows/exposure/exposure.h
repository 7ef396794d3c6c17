#pragma once
// The exposure dock's interface: the calls the processing stages make, every
// one pure; the dock of this folder implements it.

#include <QString>

#include "kit/dockwidget.h"

class ISeriesLink;

class IExposureDock : public HDRDockWidget {
 public:
  IExposureDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  ~IExposureDock() override;
  // The series' first exposure shown (null: none) with the dock's title;
  // `updateOnly`: only the exposure's box refreshed.
  virtual void setExposureSeries(ISeriesLink* series, bool updateOnly) = 0;
  virtual void scrollToTop() = 0;
  // The dock's current list index after the series changed.
  virtual void resetCurrentIndex(ISeriesLink* series) = 0;
  // No thumbnail marked as shown.
  virtual void resetLabelHighlights() = 0;
  // The global HDR weight preset chosen, and the master mode.
  virtual int presetIndex() const = 0;
  virtual int getMasterMode() const = 0;
  virtual void ResetPresetToIndex(int index) = 0;
  // The series analysis' three values.
  virtual void GetAnalyseExposureValues(float* a, float* b, float* c) = 0;
};
