#pragma once
// What the main window needs of the image series: open one image file as the
// series' single exposure, the series' result image in full and preview size,
// the exposures with their display pictures, the result calculation and the
// calculation-state snapshot. The series also serves the post-processing
// pipeline (depth map, adjustment masks).
//
// CreateSeriesLink gives the window's own small series: it decodes an image
// file into 16-bit RGB and takes it as the result. The full image series
// replaces it behind the same interface.

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "postprocessing/pp_services.h"

// One exposure of the series as the window and its docks see it.
class ISeriesExposure {
 public:
  virtual ~ISeriesExposure();
  virtual QString filePath() const = 0;
  QString fileName() const;
  // Its 16-bit RGB pixels at full or preview size (null when it has none).
  virtual const uint16_t* rgb48(bool preview, int* width, int* height) const = 0;
  // Display pictures of the whole exposure, fitted into maxWidth x maxHeight
  // (no limit for values below 1).
  virtual QImage pixmap(int maxWidth, int maxHeight) const = 0;
  virtual QImage weightMapPixmap(int maxWidth, int maxHeight) const = 0;

  bool m_bActive = true;
  bool m_bMaster = false;
  bool m_bSynthetic = false;
  float m_fGlobalWeight = 0.5f;    // 0..1
  float m_fExposureValue = 0.5f;   // 0..1, 0.5 neutral
  int m_iIso = -1;                 // -1 without camera data
  QString m_strModel;
};

class ISeriesLink : public IPostProcessingSeries {
 public:
  ~ISeriesLink() override;

  // Decodes the file and makes it the series' single exposure (the master).
  // False with a user-readable reason when the file cannot be read as an
  // image; the series is then left as it was.
  virtual bool openImage(const QString& path, QString* error) = 0;

  virtual int exposureCount() const = 0;
  virtual ISeriesExposure* exposure(int index) const = 0;
  virtual ISeriesExposure* master() const = 0;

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

  // Display pictures of the result image (preview or full by mode).
  QImage resultPixmap(bool preview, int maxWidth, int maxHeight) const;
};

std::unique_ptr<ISeriesLink> CreateSeriesLink();

// Decodes an image file into packed 16-bit RGB (EXIF orientation applied).
// False with a reason when the file is missing, not an image or empty.
bool DecodeImageFileRGB48(const QString& path, std::vector<uint16_t>& pixels, int* width,
                          int* height, QString* error);

// The histogram picture of an RGB48 image: one column per bin, luminance as
// a grey-ramp area, the colour channels tinting above it, outlines in the
// channel colours and a dotted grid (0xAARRGGBB, width x height). A null
// source gives the empty framed picture.
QImage RenderHistogramImage(const uint16_t* source, int sourceWidth, int sourceHeight, int width,
                            int height, bool luminance, bool red, bool green, bool blue,
                            bool cumulative);
