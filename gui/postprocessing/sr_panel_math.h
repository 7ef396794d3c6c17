#pragma once
// The numbers of the super-resolution panel, apart from its widgets: slider
// mappings of the option getters, the two size-preset tables, the size
// limits and their fitting loops, the zoom groove, print sizes, the
// assistant's effort figure and lights, training-image and thumbnail sizes,
// and the patch-cache file.

#include <QString>

#include <cstdint>

namespace SRPanel {

// --- Zoom slider -------------------------------------------------------------------

// z = 0.01 + 199.99 x p in double precision, stored as float.
float ZoomFromPosition(float p);
// clamp((z - 0.01) / 199.99, 0, 1) in single precision.
float PositionForZoom(float z);

// --- Getter mappings ---------------------------------------------------------------

// Value of the last checked button in the given order; `none` when none is.
int CheckedValue(const bool* checked, const int* values, int count, int none);
float CheckedValue(const bool* checked, const float* values, int count, float none);
// Sum of the values of all checked buttons.
unsigned BitSet(const bool* checked, const unsigned* values, int count);

int SmoothingFromPosition(float r);  // 512 + trunc(1536 r)
int PrecisionFromPosition(float r);  // 65536 - trunc(64512 r)
int ContoursFromPosition(float r);   // 10 + trunc(30 r^1.55)
int SoftnessFromPosition(float r);   // trunc(127 r^2.65 + 1)
float ZoomGetter(float r);           // 0.01 + 199.99 r in double

// --- Size presets ------------------------------------------------------------------

enum EPresetKind {
  eKIND_NONE = 0,
  eKIND_DPI = 1,
  eKIND_EDGE = 2,
  eKIND_WIDTH = 3,
  eKIND_HEIGHT = 4,
  eKIND_AREA = 5
};
struct SPreset {
  float fValue;
  int iKind;
};
inline constexpr int kZoomPresetIds = 42;
// The slider position table (indexed by item data), which the zoom preset
// factor reads.
extern const SPreset kPositionPresets[kZoomPresetIds];
// The table the preset slot applies (indexed by item data; kind none for
// unused ids).
extern const SPreset kApplyPresets[kZoomPresetIds];

// Slider position that preset `id` stands for: (f x 100 - 1) / 100 / 199.99.
// 0 for an id without a kind, and for a factor that would divide by a zero
// resolution or image side.
float PresetZoomPosition(int id, int sourceDpi, int width, int height);

// --- Size limits -------------------------------------------------------------------

inline constexpr double kMaxPixels = 3000000000.0;
inline constexpr double kMaxSide = 999999999.5;
inline constexpr double kMinSide = 32.0;

// Zoom slider: tw = z W, th = z H; shrink by 0.9999999 while the product or
// a side is too large, then (with grow) grow by 1.0000001 while a side is
// below 32.
void FitZoomTarget(float zoom, int W, int H, bool grow, double* tw, double* th);

// A typed target width (or height): fitted into 200x / 1/100 of the image
// and the pixel limits, side ratio kept. Returns true when a loop ran.
bool FitTypedWidth(int typed, int W, int H, double* tw, double* th);
bool FitTypedHeight(int typed, int W, int H, double* tw, double* th);

// Groove gradient of a zoom slider for an image of W x H.
QString ZoomGrooveGradient(int W, int H);

// --- Print sizes and resolution --------------------------------------------------

enum ELengthUnit { eUNIT_CM = 0, eUNIT_MM = 1, eUNIT_INCH = 2, eUNIT_PICA = 3 };
// Length of `pixels` at `dpi` (single precision).
float PrintLength(int pixels, int dpi, int unit);
// Zoom for a print length of `value` over a source side at `dpi`.
float ZoomForPrintLength(double value, int unit, int sourceSide, int dpi);
// trunc(dpi x target / side + 0.5) in single precision; the side taken as at
// least 1.
int DestDpi(int dpi, int target, int side);

// --- Assistant ---------------------------------------------------------------------

struct SEffortInput {
  bool bSeries = false;
  float fZoom = 1.0f;
  int iWidth = 0, iHeight = 0;
  int iSubPixel = 0, iAlias = 0, iPatchMask = 0xF800, iPatchType = 0, iReflections = 0;
  float fContour = 0.0f, fPrecision = 0.0f, fSmoothing = 0.0f;
  int iPatchMetric = 1;
  float fPatchStepping = 1.0f;
  unsigned uMaterials = 0;
  int iTrainPixels = 0;
  int iDeepSearch = 0, iMultiExponent = 0, iAllowPerReflection = 0, iGaussPyramid = 0;
  int iGammaAlias = 1, iGammaAliasPatchStep = 1;
  int iQualityAlias = 0, iDenoiseAlias = 0, iMethodMetricAlias = 0;
  bool bPatchCache = false;
  int iPatchCacheBits = 6, iPatchCachePrecision = 200;
  int iMode = 0;
  int iThreads = 1;
};
// The computing-effort figure E; 1 without a series.
float EffortFigure(const SEffortInput& in);

enum ELight { eGREEN = 0, eYELLOW = 1, eRED = 2, eDARKRED = 3 };
ELight TimeLight(bool series, float effort);
// Memory light of an estimate against the available memory (taken as at
// least 1024 MiB).
ELight MemoryLight(double estimateMB, double availableMB);

// --- Training images ---------------------------------------------------------------

inline constexpr int kTrainSlots = 10;
// Shrunk to at most 25 megapixels, sides even and at least 32.
void TrainImageSize(int w, int h, int* nw, int* nh);
// Thumbnail size for the screen's width step t (80, 150, 250).
void ThumbnailSize(int w, int h, int t, int* tw, int* th);

// --- Patch cache file --------------------------------------------------------------

// 8 bytes per record, 2^(4 x bits) records.
uint64_t PatchCacheFileBytes(int bits);
// Zeroes the records whose key is negative and writes all records,
// little-endian, through a temporary file. False when nothing was written.
bool WritePatchCacheFile(const QString& path, uint16_t* records, const int32_t* keys, uint64_t count);

}  // namespace SRPanel
