#pragma once
// An exposure: one image in the engine's RGB48 format at full and preview
// size (IExposure, also the result image of a series), and one loaded
// picture of a series with its file identity, camera metadata, series flags,
// weights and weight maps (CExposure); CExposureBatch keeps only the buffers
// of the current preview mode for the batch window.
//
// Buffers are malloc blocks owned by their exposure. The weight-adjust maps
// carry user corrections and survive a re-allocation of the same size.

#include <QImage>
#include <QMap>
#include <QString>

#include <cstdint>

#include "services/exposure_host.h"

struct FIBITMAP;

// Live IExposure objects; the shared display buffer lives while it is above 0.
extern int32_t g_iExposureCount;

class IExposure {
 public:
  IExposure();
  virtual ~IExposure();
  IExposure(const IExposure&) = delete;
  IExposure& operator=(const IExposure&) = delete;

  // Allocates both images (and the shared display buffer, grown to this
  // size); reports out of memory and returns false on failure, keeping what
  // was allocated. Buffers already there are not freed first.
  virtual bool AllocateBuffers();
  virtual void InitBuffers() {}

  // "Es steht nicht genügend Arbeitsspeicher zur Verfügung." (step 0, level 2).
  static void ReportOutOfMemory();
  // Counts an out-of-memory failure (every report above counts itself); a
  // caller that sees the count grow while it loaded knows why nothing came
  // of it.
  static void NoteOutOfMemory();
  static int OutOfMemoryCount();

  // The current buffer and size: preview ones in preview mode.
  const uint16_t* CurrentBuffer() const;
  int CurrentWidth() const;
  int CurrentHeight() const;

  // Pictures of the current buffer (display images, ARGB32).
  QImage GetPixmap(int maxWidth, int maxHeight);
  QImage GetDisplayPixmap(int maxWidth, int maxHeight, bool s1, bool s2, bool s3, bool s4, bool s5);

  int m_iWidth = -1;
  int m_iHeight = -1;
  uint16_t* m_pRGB48 = nullptr;
  int m_iPreviewWidth = -1;
  int m_iPreviewHeight = -1;
  uint16_t* m_pPreviewRGB48 = nullptr;
};

class CExposure : public IExposure {
 public:
  CExposure();
  ~CExposure() override;

  bool AllocateBuffers() override;
  void InitBuffers() override;
  // File identity and sizes from a decoded bitmap (no buffer touched); without
  // a bitmap reports "Datei konnte nicht geladen werden." and returns false.
  virtual bool Load(const QString& path, FIBITMAP* bitmap);
  // Allocates, converts (consuming the bitmap) and measures the luminance.
  virtual bool Prepare(FIBITMAP* bitmap, float previewLuminance);
  // Converts the bitmap into fresh buffers and runs the load chain under the
  // exposure's decode options; consumes the bitmap.
  virtual bool ProcessBitmap(FIBITMAP** bitmap, float previewLuminance);
  // What this exposure's decodes follow (the RAW import options' defaults
  // until its series or the batch hands it the options it was opened with).
  const SExposureDecode& DecodeOptions() const { return m_Decode; }
  void SetDecodeOptions(const SExposureDecode& decode) { m_Decode = decode; }

  void DevelopOnLoad(float previewLuminance);
  // Whether DevelopOnLoad may change the pixels under these import options
  // (otherwise it leaves the image as decoded).
  static bool DevelopOnLoadChangesPixels(const SRawDevelopmentOptions& options, float previewLuminance);
  // Develops the full-size buffer with the stored RAW profile of this key
  // (with the series' RAW chain, series/series_raw_develop.cpp).
  void DevelopWithProfile(const QString& key);
  void BalanceShadowLight(float strength);

  // Metadata (read lazily from the file).
  struct SExifTables {
    const QMap<int, QString>& titles;
    const QMap<int, QString>& html;
  };
  SExifTables GetExifHtml();
  void LoadExif();
  void BuildExifHtml(FIBITMAP* bitmap, int fif);
  void BuildExifTable(FIBITMAP* bitmap, const QString& title, int model);
  void NormalizeGPSRef(const QString& latRef, const QString& lonRef, const QString& lat, const QString& lon);
  QString GetGPSLatitudeText() const;
  QString GetGPSLongitudeText() const;
  // The reference letters as read, in upper case: "N" or "S", "E" or "W".
  QString GetGPSLatitudeRef() const { return m_strGPSLatitudeRef; }
  QString GetGPSLongitudeRef() const { return m_strGPSLongitudeRef; }
  void ReadExifDateTime(FIBITMAP* bitmap);

  // Buffer transforms. A crop whose buffers cannot be allocated keeps the
  // exposure as it was and reports out of memory.
  bool CropBuffers(int x0, int y0, int x1, int y1, bool rebuildPreview);
  void MirrorBuffers();
  void FlipBuffers();
  void RotateBuffersLeft();
  void RotateBuffersRight();
  // The preview image and preview weight-adjust map resampled anew from
  // the full-size data.
  void RebuildPreview();
  // The same, with the rows in bands on the task pool (the same result), for
  // a caller that is not one of several jobs running side by side.
  void RebuildPreviewInBands();

  // Synthetic exposures, re-exposing and reloading.
  bool MakeSynthetic(CExposure* master, float exposureValue);
  void ReExpose(float newValue);
  bool ReloadFromFile();

  QImage GetWeightMapPixmap(int maxWidth, int maxHeight);

  QString GetFileName() const { return FileName; }
  QString GetFilePath() const { return FilePath; }
  QString GetMake() const { return m_strMake; }
  QString GetModel() const { return m_strModel; }
  void SetSourceDPIValue(int dpi) { m_iSourceDPI = dpi; }
  void SetDestDPIValue(int dpi);

  QString FilePath;
  SExposureDecode m_Decode;
  QString FileName;
  QMap<int, QString> m_mapExifTitles;
  QMap<int, QString> m_mapExifHtml;
  bool m_bExifLoaded = false;
  float AvgLuminance = 0.0f;
  float GlobalWeight = 0.5f;
  // Seconds since 1980-01-01 00:00:00; 64 bits so that times from 2048 on fit.
  int64_t m_iCaptureTime = -1;
  int32_t m_iISO = -1;
  int32_t m_iSourceDPI = 0;
  int32_t m_iDestDPI = 0;
  QString m_strMake;
  QString m_strModel;
  QString m_strFNumber;
  float m_fExposureTime = 0.0f;
  QString m_strExposureTime;
  QString m_strGPSLatitudeRef;
  QString m_strGPSLongitudeRef;
  QString m_strGPSLatitude;
  QString m_strGPSLongitude;
  QString m_strDateTime;
  QString m_strDateTimeOriginal;
  QString m_strFocalLength;
  uint16_t* m_pWeightMap = nullptr;
  int16_t* m_pWeightAdjust = nullptr;
  uint16_t* m_pPreviewWeightMap = nullptr;
  int16_t* m_pPreviewWeightAdjust = nullptr;
  int32_t m_bAdjustMapsInitialised = 0;
  // The maps AllocateBuffers just made are zero already (see InitBuffers).
  bool m_bFreshWeightMaps = false;
  bool m_bFreshAdjustMaps = false;
  bool Master = false;
  bool Dark = false;
  bool Flat = false;
  bool Active = true;
  bool Synthetic = false;
  float ExposureValue = 0.5f;
  int32_t m_bSyntheticFromPreview = 0;

 protected:
  // Frees the two images and the two weight maps (the adjust maps stay).
  void FreeImageBuffers();
  // "FileName: text" at step 2, level 0.
  void ReportStep(const char* text) const;
  // A decode of the file failed: "FileName: Datei konnte nicht geladen
  // werden." at step 1, level 2; the reason goes to the log.
  void ReportUnreadable(const QString& reason) const;
};

class CExposureBatch : public CExposure {
 public:
  // The preview's size limit: about 1024 pixels.
  static constexpr float kPreviewMegapixels = 0.001024f;

  bool AllocateBuffers() override;
  void InitBuffers() override;
  bool Load(const QString& path, FIBITMAP* bitmap) override;
  bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
  // Leaves the bitmap to the caller.
  bool ProcessBitmap(FIBITMAP** bitmap, float previewLuminance) override;
  // In preview mode the full-size image is freed after loading.
  void FreeFullSizeBuffer();
  // Prepare for a picture the loader has already decoded at a reduced size
  // (width x height RGB48, e.g. by DCT scaling) from the file of `bitmap`:
  // the preview is resampled from it as ProcessBitmap resamples it from the
  // full-size image. CanPrepareFromReduced says whether that is the same
  // preparation: in preview mode, for a header-only JPEG bitmap that
  // ProcessBitmap would take, while the load development leaves the pixels
  // unchanged; otherwise Prepare is the way. False when it cannot allocate.
  bool CanPrepareFromReduced(FIBITMAP* bitmap) const;
  bool PrepareFromReduced(FIBITMAP* bitmap, const uint16_t* image, int width, int height);
};

// The file-name part of a path written with backslashes, slashes or both.
QString GetFileNameFromPath(const QString& path);

// Runs an operator by catalogue name on an RGB48 buffer in place with the
// block, through the kernel runner; an operator that is not available leaves
// the image as it is. Returns the runner's code.
struct MP_Params;
int RunExposureOperator(const char* name, int width, int height, uint16_t* image, MP_Params* params);
// A zeroed block with loop step, kernel exponent and luminance weights set.
void InitExposureParams(MP_Params* params, int loopstep, float previewScalingFactor);
