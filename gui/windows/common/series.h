#pragma once
// What the main window and its docks need of the image series: open one
// image file as the series' single exposure, the series' result image in
// full and preview size, the exposures with their display pictures, the
// result calculation and the calculation-state snapshot. The series also
// serves the post-processing pipeline (depth map, adjustment masks).

#include <QRect>
#include <QString>

#include <cstdint>

#include "exposure/exposure.h"
#include "exposure/image_loader.h"
#include "services/pp_services.h"

class CExposureSeries;
struct SOpenRequest;

class ISeriesLink : public IPostProcessingSeries {
 public:
  ~ISeriesLink() override;

  // Loads the listed files into a new series (which keeps the fusion
  // operator of the current one) and computes the result; the series takes
  // the first file it can use and reports the others. False with a
  // user-readable reason when nothing was loaded; the series is then left
  // as it was.
  virtual bool openExposures(SOpenRequest& request, QString* error) = 0;
  // The same for one file under a freshly started program's options.
  bool openImage(const QString& path, QString* error);

  virtual int exposureCount() const = 0;
  virtual CExposure* exposure(int index) const = 0;
  virtual CExposure* master() const = 0;
  // The series itself, for the window's list operations (activate, delete,
  // weights, exposure values).
  virtual CExposureSeries& exposureSeries() = 0;

  // The result image (RGB48, rows packed) in full and in preview size.
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual int previewWidth() const = 0;
  virtual int previewHeight() const = 0;
  virtual uint16_t* rgb48() const = 0;
  virtual uint16_t* previewRgb48() const = 0;

  // Recomputes the result from the reference exposure; true when it ran.
  virtual bool CalculateHDR(bool force, bool skipPreviewPass) = 0;
  // The calculation-state snapshot: store it, and ask whether the state
  // changed since (reset renews the snapshot).
  virtual void StoreCalculationState() = 0;
  virtual bool HasCalculationStateChanged(bool reset) = 0;
  // The fusion operator chosen in the HDR operator dock (kernel name and 11
  // rows of 256 floats).
  virtual void SetFusionOperator(const QString& kernel, const float* rows) = 0;
  // Crops every exposure to the rectangle (pixels of the full image, clipped
  // to it); false when nothing of it lies inside.
  virtual bool Crop(const QRect& rect) = 0;
};
