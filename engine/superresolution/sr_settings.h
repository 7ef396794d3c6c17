#pragma once
// Enlargement settings: one engine-global set that the render fills from its
// arguments and every step of the enlargement reads. They keep their values
// between renders.

#include <cstdint>
#include <string>

// The render's 61 arguments, in call order.
struct SRZoomArgs {
  float zoom;           // 1: requested factor
  float contrast;       // 2: micro-detail strength
  float tone;           // 3
  float saturation;     // 4
  float artifacts;      // 5
  float sharpen;        // 6
  int sharpenlocal;     // 7
  int sharpenodrv;      // 8
  float maskedgrain;    // 9
  int maskedgraintx;    // 10
  float grain;          // 11
  int grainspace;       // 12
  int mode;             // 13
  int SRpclen;          // 14
  int SRpcbit;          // 15
  int SRpcmp;           // 16
  int deepSearch;       // 17: source of SRpds
  int patchtype;        // 18
  int SRpfcd;           // 19
  float SRpfcf;         // 20
  int denoisealias;     // 21
  float SRpdnv;         // 22
  int qualityalias;     // 23
  int gammaalias;       // 24
  int gammaadaptive;    // 25
  int gammaaliasps;     // 26
  int symalias;         // 27
  int multiexp;         // 28
  int subpixel;         // 29
  int SRmse;            // 30
  int SReq;             // 31
  int SRbc;             // 32
  int SRpr;             // 33
  int SRpmthd;          // 34
  int SRpmal;           // 35
  int searchtype;       // 36
  int colornorm;        // 37
  int softness;         // 38: source of SRavg
  int SRrefl;           // 39
  int SRrskp;           // 40
  int SRpapr;           // 41
  int SRpgpd;           // 42
  int patchMetric;      // 43: source of SRpm and SRpmt
  int searchMetric;     // 44: source of SRmet1, SRmet2
  float patchStepping;  // 45: source of SRpstp
  int materials;        // 46
  int SRbps;            // 47
  int SRbpgs;           // 48
  int SRbpvh;           // 49
  int distanceMinimum;  // 50: source of SRbpvl
  int SRbppw;           // 51
  int SRbpbw;           // 52
  int SRbpbm;           // 53
  int SRbpty;           // 54
  uint16_t* image;      // 55: the finished picture, RGB48, owned by the caller
  int width;            // 56
  int height;           // 57
  int progressId;       // 58
  int sequenceMem;      // 59
  int recalcTable;      // 60
  int splitView;        // 61
};

struct SRSettings {
  // Values of the render's own arguments, kept so that the dump shows them.
  float zoom;  // the corrected factor
  float contrast;
  float tone;
  float saturation;  // after the compression of values above 0.5
  float artifacts;
  float sharpen;
  int sharpenlocal;
  int sharpenodrv;
  float maskedgrain;
  int maskedgraintx;
  float grain;
  int grainspace;
  int searchtype;
  int symalias;
  int multiexp;
  int subpixel;
  int colornorm;
  int sequenceMem;
  int recalcTable;
  int splitView;
  int progressId;

  // Settings read by the other steps.
  int mode;
  int patchtype;
  int SRpds;
  int gammaadaptive;
  int SRpmthd;
  int SRpmthm;
  int SRpmal;
  int denoisealias;
  int qualityalias;
  float SRpdn;
  float SRpdnv;
  int SRrefl;
  int SRrskp;
  int SRpapr;
  int SRpgpd;
  int materials;
  int SRpfcd;
  float SRpfcf;
  int gammaalias;
  int gammaaliasps;
  int SRmse;
  int SRmset;
  int SReq;
  int SRbc;
  int SRpr;
  uint32_t SRprPair;  // SRpr in both halves of a 32-bit word
  int slotCount;      // patch slot count N
  int SRpclen;
  int SRpcbit;
  int SRpcmp;
  int SRavg;
  int SRpm;
  int SRpmt;
  float SRmet1;
  float SRmet2;
  int SRpstm;
  float SRpstp;
  int SRbps;
  int SRbpgs;
  int SRibpgs;
  int SRbpvh;
  int SRbpvl;
  int SRbppw;
  int SRbpbw;
  int SRbpbm;
  int SRbpty;
  uint16_t* renderSource;  // the render's source picture (caller-owned)
  int renderSourceWidth;
  int renderSourceHeight;
  int patchThreadCount;
};

extern SRSettings g_SR;

// Patch slot counts of the two precision masks.
inline constexpr int SR_SLOTS_F800 = 0x100000;
inline constexpr int SR_SLOTS_FC00 = 0x1000000;

// Puts every setting back to its engine-start value.
void MP_SR_ResetSettings();

// Largest enlargement factor: sixteen doublings.
inline constexpr float SR_MAX_ZOOM = 65536.0f;
// True for a factor above 0 and at most SR_MAX_ZOOM; false for NaN.
inline bool MP_SR_ZoomInRange(float zoom) { return zoom > 0.0f && zoom <= SR_MAX_ZOOM; }

// trunc(zoom * side + 0.5) in single precision, or -1 when that is no int
// (NaN, infinite or beyond the int range): the size is checked before it is
// converted.
int MP_SR_ScaledSide(float zoom, int side);

// The corrected factor: the longer target side becomes exact. A factor out
// of range, or one whose target size is no int, comes back unchanged.
float MP_SR_CorrectZoom(float zoom, int width, int height);

// Copies the render's arguments into the settings (the render's step 2),
// including the zoom correction and the saturation compression.
void MP_SR_TakeSettings(const SRZoomArgs& args);

// The settings dump, one line per setting, every line ending in "\r\n".
std::string MP_SR_FormatSettingsDump();
// Prints a line of 48 dashes and the dump while the log switch is on.
void MP_SR_PrintSettingsDump();
