#pragma once
// The image series: the loaded exposures (one in the main window, up to
// three when built with AppendExposure), the master among them, the fusion
// operator's name and rows, the calculation-state snapshot, and the result
// image (the IExposure part) that the main window shows and the
// post-processing pipeline starts from.
//
// Opening a photo: put its path into an open request and call LoadExposures;
// the series decodes, rescales, adds and prepares it and computes the result
// (CalculateHDR) under the request's options, reporting through the progress
// interface.

#include <QString>

#include <cstdint>
#include <vector>

#include "exposure/exposure.h"
#include "exposure/image_loader.h"
#include "services/pp_services.h"
#include "project/project_registry.h"
#include "series/open_request.h"
#include "series/raw_value_block.h"

class CExposureSeries;

// Fusion parameter rows, laid out as the p rows of MP_Params.
inline constexpr int SERIES_PARAM_ROWS = 11;
inline constexpr int SERIES_PARAM_VALUES = 256;

// A snapshot of everything the result depends on; used once (every
// comparison through the series clears it).
struct SExposureSeriesState {
  struct SRecord {
    const CExposure* pExposure = nullptr;
    float AvgLuminance = 0.0f;
    float GlobalWeight = 0.0f;
    bool Active = false, Master = false, Synthetic = false;
    float ExposureValue = 0.0f;
  };
  std::vector<SRecord> vRecords;
  QString strName;
  float fParams[SERIES_PARAM_ROWS][SERIES_PARAM_VALUES] = {};

  void Clear();
  void Store(const CExposureSeries& series);
  bool IsEqual(const CExposureSeries* series) const;
};

class CExposureSeries : public IExposure, public IPostProcessingSeries, public IProject {
 public:
  CExposureSeries();
  ~CExposureSeries() override;

  // --- Holding exposures
  // Adds one decoded file (the bitmap is consumed); true when the series is
  // full afterwards. A second file is refused with its message.
  bool AddExposure(SExp& exposure);
  // The batch window's form: up to three, sorted darkest first; a fourth is
  // ignored (the caller keeps it).
  void AppendExposure(CExposure* exposure);
  void SwapExposures(int a, int b);
  void RemoveExposure(CExposure* exposure, bool deleteIt, bool force);
  void RemoveExposureNoRecalc(CExposure* exposure, bool deleteIt, bool force);
  void UpdateMaster();
  bool AddSyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool recalculate);
  void CalcGlobalHDRWeights(int presetIndex);
  QString BuildResultBaseName(int maximumLength, bool appendSuffix) const;
  QString GetName() const { return m_strName; }
  int CountActiveExposures() const;
  int Count() const { return int(m_vExposures.size()); }
  CExposure* GetExposure(int index) const;

  // --- Calculation state
  void StoreCalculationState();
  bool HasCalculationStateChanged(bool reset);

  // --- Loading and the result
  // Loads the request's files under its options; the records keep their
  // bitmaps' hand-over state as the loading left it. The series keeps the
  // request (without the files) for what follows.
  void LoadExposures(SOpenRequest& request);
  // The same under the request the series keeps (a program without windows).
  void LoadExposures(VecSExp& files);
  // What the series was opened with and the windows handed it since: the
  // preparation, the calculations and later decodes read these.
  const SOpenRequest& Request() const { return m_Request; }
  void SetRequest(const SOpenRequest& request);
  void SetRawOptions(const SRawDevelopmentOptions& raw) { m_Request.raw = raw; }
  void SetCalculation(const SSeriesCalculation& calculation) { m_Request.calculation = calculation; }
  // The bitmap scaled by the kept RAW import options (or to the fixed size);
  // the input itself when nothing changes or scaling fails.
  FIBITMAP* RescaleImage(FIBITMAP* bitmap, float scale, int fixedWidth, int fixedHeight) const;
  // The rescale target of a w0 x h0 image (before truncation to integers).
  void RescaleTarget(int w0, int h0, float scale, int fixedWidth, int fixedHeight, float* targetWidth,
                     float* targetHeight) const;
  // What the series' exposures decode under: the kept request's options.
  SExposureDecode DecodeOptions() const;
  void PrepareExposures(CExposure* only);
  // False when skipped (unchanged, or the result buffers cannot be had).
  bool CalculateHDR(bool force, bool skipPreviewPass);
  // While set, each pass allocates only its own result buffer: a series that
  // is calculated as a preview only (the batch window's scan) holds no
  // full-size result until a full pass needs one.
  bool m_bResultBufferPerPass = false;

  // --- Geometry and exposure access
  int Resize(int left, int top, int right, int bottom, bool rebuildPreviews);
  int Mirror();
  int Flip();
  int RotateLeft();
  int RotateRight();
  void RebuildPreviews();
  void UpdateSyntheticExposures();
  uint16_t* GetExposureImage(int index) const;
  uint16_t* GetExposureWeightMap(int index) const;
  int16_t* GetExposureWeightAdjustMap(int index) const;
  QString GetExposureFileName(int index) const;

  // --- Preparation passes (series_alignment.cpp)
  // Moves every eligible exposure (or only `only`) onto the master by up to
  // five engine searches per iteration; optionally crops to the area they
  // all still cover.
  void Align(int firstDetailIteration, bool scroll, bool rotate, bool zoom, bool detail, bool microDetail,
             float radius, float quality, bool autoCrop, int interpolation, bool genetic, CExposure* only);
  // Lowers each exposure's weight where its threshold bitmap disagrees with
  // the reference exposure's, painting into its weight-adjust maps.
  void DeGhost(float sharpness, float gradientSize, float gradientMinimum, int limitBits);
  void ClearWeightAdjustMaps();
  // Re-exposes the real exposures onto a power curve of luminances between
  // the darkest and the brightest.
  void OptimizeLatitude();

  // --- Weight presets, matching, order, camera
  void SetGlobalWeightsEqual();
  void SetGlobalWeightsByLuminance();
  void SetGlobalWeightsByCongruence();
  void SetGlobalWeightsByLuminanceCongruence();
  float MatchScore(const CExposure* candidate) const;
  void SortByLuminance();
  QString BuildCameraName(bool withISO) const;
  // The camera of the newest series still alive (SAppServices), "Unknown"
  // when none or in batch mode; `filter` keeps only name-safe characters.
  static QString GetCameraName(bool filter);

  // --- The post-processing pipeline's view
  const uint16_t* getDepthMap(int* width, int* height) const override;
  // Builds the protect mask of `code` (1..121; nothing for 0 or below) for
  // the image of width x height: keeps the image in the operator-mask set's
  // RGB plane and leaves the mask in its first grey plane. The full size
  // scales the mask operators' radii; `show` paints the mask into the image.
  void CalcAdjustmentMasks(uint16_t* image, int width, int height, int fullWidth, int fullHeight, int show,
                           int code, float softness) override;

  // --- RAW development (raw_adjust_chain.cpp, series_raw_develop.cpp)
  // Develops every exposure that is neither synthetic, dark nor flat with the
  // values, in place, resamples its preview and recomputes the synthetic
  // exposures; progress under step 22 with the title "RAW-Entwicklung k/n".
  void RawDevelop(const SRawModuleData::ValueBlock& values);
  // Runs the development chain on a 16-bit RGB buffer of width x height:
  // copies the source into the destination when they differ, then develops
  // the destination in place, limited by the values' protect mask. Progress
  // goes to `progressId` (-1: none) from `progressBase` over `progressSpan`
  // of a range that `progressDivisor` runs share.
  void CalcRAWAdjustOnBuffer(const SRawModuleData::ValueBlock& values, int width, int height,
                             const uint16_t* source, uint16_t* destination, int progressId, float progressBase,
                             float progressSpan, float progressDivisor);
  // The development on load: the chain without a series, at full scale and
  // without protect mask, limited to the steps a freshly loaded image takes,
  // under the exposure's luminance weights.
  static void CalcRAWAdjustOnBufferStatic(const SRawModuleData::ValueBlock& values, int width, int height,
                                          const uint16_t* source, uint16_t* destination,
                                          const SLuminanceWeights& weights, int progressId, float progressBase,
                                          float progressSpan, float progressDivisor);

  // --- The series' project section (series_project.cpp)
  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;

  // The memory reserve held while exposures are loaded or made.
  bool AcquireMemoryReserve();
  void ReleaseMemoryReserve();

  bool m_bNewSeries = true;
  std::vector<CExposure*> m_vExposures;
  CExposure* m_pMaster = nullptr;
  QString m_strName;
  float m_fParams[SERIES_PARAM_ROWS][SERIES_PARAM_VALUES] = {};
  void* m_pMemoryReserve = nullptr;
  int m_iMemoryReserveCount = 0;
  float m_fDynamicRange = 1.0f;
  int m_iDepthMapWidth = 0, m_iDepthMapHeight = 0;
  uint16_t* m_pDepthMap = nullptr;
  SExposureSeriesState m_State;

 private:
  void Transform(int job, bool swapSizes, const char* logName);
  const SRawDevelopmentOptions& RawOptions() const { return m_Request.raw; }
  SOpenRequest m_Request;  // its files stay empty
  void SetGlobalWeightsCongruence(bool withLuminance);
};

inline constexpr uint64_t SERIES_MEMORY_RESERVE_BYTES = 168000000;
