#pragma once
// The values of the RAW development: the protect settings, 164 relative
// floats (each 0..1 within its control's range) and two switches, in the
// fixed 676-byte hand-over layout the development of the series reads.
// The floats do not lie in the order of their identifiers: a value is always
// reached through its identifier (GetFloatValue), never by its position.

#include <cstdint>
#include <vector>

#include <QString>

class QSettings;

// The twelve value groups of the development controls.
enum ERawModuleGroup : int {
  eGRP_WHITEBALANCE = 0,
  eGRP_DENOISE,
  eGRP_COLORBALANCE,
  eGRP_EXPOSE,
  eGRP_DETAIL,
  eGRP_COLORFILTER,
  eGRP_COLOR,
  eGRP_PALETTE,
  eGRP_DISTORTION,
  eGRP_FX,
  eGRP_AI,
  eGRP_GENERAL,
  eGRP_COUNT
};

// The values whose controls are active for the current image: only these are
// written to and read from settings files (each id at most once).
extern std::vector<uint32_t> g_ActiveFloatValues;
extern std::vector<uint32_t> g_ActiveBoolValues;

// While it lives, every value counts as active on this thread (the lists
// are left alone): a profile read for a loading image, which no controls
// stand for, gives all the values it holds.
class CRawAllValuesActive {
 public:
  CRawAllValuesActive();
  ~CRawAllValuesActive();
  CRawAllValuesActive(const CRawAllValuesActive&) = delete;
  CRawAllValuesActive& operator=(const CRawAllValuesActive&) = delete;

 private:
  bool m_bSaved;
};

struct SRawModuleData {
  enum EValueFloat : int {
    eWHITEBALANCE_TEMPERATURE = 0,
    eWHITEBALANCE_RED,
    eWHITEBALANCE_GREEN,
    eWHITEBALANCE_BLUE,
    eDENOISE_QUALITY = 4,
    eDENOISE_NOISE,
    eDENOISE_COLOR,
    eDENOISE_COLORCLOUDS,
    eDENOISE_BANDING,
    eDENOISE_SMOOTH,
    eDENOISE_HOTPIXEL,
    eDENOISE_GAPFILL,
    eDENOISE_SHARPEN,
    eDENOISE_SHARPEN_ADAPTIVE,
    eDENOISE_ERODE,
    eDENOISE_DILATE,
    eCOLORBALANCE_CR = 16,
    eCOLORBALANCE_MG,
    eCOLORBALANCE_YB,
    eCOLORBALANCE_WHITE,
    eCOLORBALANCE_WHITE_CR,
    eCOLORBALANCE_WHITE_MG,
    eCOLORBALANCE_WHITE_YB,
    eCOLORBALANCE_BLACK,
    eCOLORBALANCE_BLACK_CR,
    eCOLORBALANCE_BLACK_MG,
    eCOLORBALANCE_BLACK_YB,
    eCOLOREXCHANGE_RG = 27,
    eCOLOREXCHANGE_RB,
    eCOLOREXCHANGE_GB,
    eEXPOSE_EV = 30,
    eEXPOSE_EV_FINE,
    eEXPOSE_BRILLIANCE,
    eEXPOSE_GAMMA,
    eEXPOSE_DYN_BRIGHTNESS,
    eEXPOSE_CONTRAST,
    eEXPOSE_SHADOWS,
    eEXPOSE_LIGHTS,
    eEXPOSE_SOFTCONTRAST,
    eEXPOSE_BALANCE_SHADOWS,
    eEXPOSE_BALANCE_LIGHTS,
    eEXPOSE_BLACKPOINT,
    eEXPOSE_WHITEPOINT,
    eEXPOSE_DEEPSHADOWS,
    eEXPOSE_HIGHLIGHTS,
    eEXPOSE_HISTOGRAM_EQ,
    eDETAIL_CLARITY = 46,
    eDETAIL_CLARITY_SHADOWS,
    eDETAIL_CLARITY_MIDTONES,
    eDETAIL_CLARITY_LIGHTS,
    eDETAIL_MICRODETAIL,
    eDETAIL_MICRODETAIL_SHADOWS,
    eDETAIL_MICRODETAIL_MIDTONES,
    eDETAIL_MICRODETAIL_LIGHTS,
    eDETAIL_SOFTDETAIL,
    eCOLOR_CA_GREEN = 55,
    eCOLOR_CA_BLUE,
    eCOLOR_CA_RED,
    eCOLOR_ABERRATION,
    eCOLOR_DYNAMIC,
    eCOLOR_INTENSITY,
    eCOLOR_SHADOWS,
    eCOLOR_LIGHTS,
    eCOLOR_PASTELL,
    eCOLOR_BLEACHBYPASS,
    eCOLOR_GAMMA_RED,
    eCOLOR_GAMMA_GREEN,
    eCOLOR_GAMMA_BLUE,
    eCOLOR_HUE = 68,  // the hue-angle slider (-180..180 degrees); stored without a name of its own
    eCOLOR_RYBHUE,
    eCOLOR_DYNAMICADAPTIVE,
    eCOLOR_NORM_SHADOW_R,
    eCOLOR_NORM_SHADOW_G,
    eCOLOR_NORM_SHADOW_B,
    eCOLOR_NORM_LIGHT_R,
    eCOLOR_NORM_LIGHT_G,
    eCOLOR_NORM_LIGHT_B,
    ePALETTE_RED = 77,
    ePALETTE_ORANGE,
    ePALETTE_YELLOW,
    ePALETTE_GREEN,
    ePALETTE_CYAN,
    ePALETTE_BLUE,
    ePALETTE_PURPLE,
    ePALETTE_MAGENTA,
    ePALETTE_LUM_RED = 85,
    ePALETTE_LUM_ORANGE,
    ePALETTE_LUM_YELLOW,
    ePALETTE_LUM_GREEN,
    ePALETTE_LUM_CYAN,
    ePALETTE_LUM_BLUE,
    ePALETTE_LUM_PURPLE,
    ePALETTE_LUM_MAGENTA,
    ePALETTE_HUE_RED = 93,
    ePALETTE_HUE_ORANGE,
    ePALETTE_HUE_YELLOW,
    ePALETTE_HUE_GREEN,
    ePALETTE_HUE_CYAN,
    ePALETTE_HUE_BLUE,
    ePALETTE_HUE_PURPLE,
    ePALETTE_HUE_MAGENTA,
    eDISTORTION_VIGNETTE = 101,
    eDISTORTION_LENS,
    eDISTORTION_ROTATE,
    eDISTORTION_VERTICAL,
    eDISTORTION_HORIZONTAL,
    eDISTORTION_ZOOM,
    eDISTORTION_TRAPEZH,
    eDISTORTION_TRAPEZV,
    eDISTORTION_STRETCHV,
    eDISTORTION_STRETCHH,
    eDISTORTION_ASPECT,
    eDISTORTION_SCROLLH,
    eDISTORTION_SCROLLV,
    eFX_FOG = 114,
    eFX_HIGHLIGHTS,
    eFX_VEILINGGLARE,
    eFX_POLFILTER,
    eFX_GAUSS_BLUR,
    eFX_AURA,
    eFX_SEPIA,
    eFX_GRAIN,
    eFX_FRACTALGRAIN,
    eFX_ND_TOP,
    eFX_ND_BOTTOM,
    eFX_ND_LEFT,
    eFX_ND_RIGHT,
    eFX_GAUSS_BLUR_COLOR,
    eFX_VELVET_BLUR,
    eFX_INTENSEGLOW,
    eFX_DITHERING,
    eFX_STYLE_LOWKEY,
    eFX_STYLE_HIGHKEY,
    eFX_STYLE_LOMO,
    eFX_STYLE_INFRARED,
    eFX_STYLE_BUTTERCREAM,
    eFX_STYLE_HOLGA,
    eFX_STYLE_ORTON,
    eCOLORFILTER_RED = 138,
    eCOLORFILTER_ORANGE,
    eCOLORFILTER_YELLOW,
    eCOLORFILTER_YELLOGREEN,
    eCOLORFILTER_GREEN,
    eCOLORFILTER_CYAN,
    eCOLORFILTER_BLUE,
    eCOLORFILTER_PURPLE,
    eAI_JPGARTIFACTS = 146,
    eAI_DAYTONIGHT,
    eAI_OPTIMIZE,
    eAI_SUNLIGHT,
    eAI_COMPRESS,
    eAI_MICRODETAILS,
    eAI_SHARPEN,
    eAI_DENOISE,
    eAI_GLAMOUR,
    eAI_DETAILS,
    eAI_COLORBALANCE,
    eAI_COLORAGE,
    eAI_BLUESHADOW,
    eAI_DEHAZE,
    eAI_HDRCONTRAST,
    eAI_LANDSCAPE_SUNSET,
    eAI_LANDSCAPE_AUTUMN,
    eAI_LANDSCAPE_WINTER,
    eVALUE_FLOAT_COUNT = 164
  };
  enum EValueBool : int { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE = 1, eVALUE_BOOL_COUNT = 2 };

  // 169 little-endian words: the protect head (words 0-2), the floats, the
  // auto-fit switch at word 125 and the panorama switch at word 168.
  struct ValueBlock {
    int32_t iProtectEffect = 0;    // protect-mask code, 0 none
    int32_t iProtectShow = 0;      // non-zero: show the protect mask instead of developing
    float fProtectSoften = 0.05f;  // edge softening of the protect mask
    float afWords3[122] = {};      // words 3..124
    int32_t bAutofit = 0;          // word 125
    float afWords126[42] = {};     // words 126..167
    int32_t bPanorama = 0;         // word 168

    // The float of an identifier; null above 163 (and below 0).
    float* GetFloatValue(int id);
    const float* GetFloatValue(int id) const;
    // The word of a switch; null for identifiers other than 0 and 1.
    int32_t* GetBoolValue(int id);
    const int32_t* GetBoolValue(int id) const;
    // Value reads for the development: 0 / false without storage.
    float Value(int id) const;
    bool Flag(int id) const;
    void SetValue(int id, float value);
    void SetFlag(int id, bool on);
  };

  ValueBlock Values;
  QString strName;    // display name of a profile
  QString strHash;    // validity hash of a profile file
  int32_t iType = 0;  // 0 camera profile, 1 user profile
  int32_t iVersionMajor = 1;
  int32_t iVersionMinor = 0;

  // Every value 0 (switches off), protect head 0, 0, 0.05, version 1.0, no name.
  void Reset();
  float* GetFloatValue(int id) { return Values.GetFloatValue(id); }
  const float* GetFloatValue(int id) const { return Values.GetFloatValue(id); }
  int32_t* GetBoolValue(int id) { return Values.GetBoolValue(id); }
  const int32_t* GetBoolValue(int id) const { return Values.GetBoolValue(id); }
  // The settings key of a value ("Param/" + name); "___UNKNOWN___" without one.
  static QString GetFloatValueName(int id);
  static QString GetBoolValueName(int id);
  // The group whose controls a float belongs to; -1 for the colour exchange values.
  static int GetFloatValueGroup(int id);
  // Equal floats (within float precision, clamped to 0..1) and switches; the
  // protect head and the header take no part.
  bool HasEqualValues(const SRawModuleData& other) const;
  // One value to or from a settings object. Only active values are written
  // (inactive ones log a skip line) and read (inactive ones take the default);
  // every float is clamped to 0..1.
  void WriteToSettings(EValueFloat id, QSettings& settings) const;
  void WriteToSettings(EValueBool id, QSettings& settings) const;
  void ReadFromSettings(EValueFloat id, QSettings& settings, const SRawModuleData& defaults);
  void ReadFromSettings(EValueBool id, QSettings& settings, const SRawModuleData& defaults);
  // A profile file: the header group and the active values under "Param".
  void Store(QSettings& settings) const;
  void Load(QSettings& settings, const SRawModuleData& defaults);
  // The loaded header is acceptable for a file with this hash in the folder
  // of this type; logs the first reason of refusal.
  bool IsValid(const QString& expectedHash, int expectedType) const;

  // The word of a float identifier in the block (-1 without storage).
  static int FloatWord(int id);
  // The value at which an identifier changes nothing: the development's
  // neutral setting (values it tests), otherwise the control's default.
  static float NeutralValue(int id);
  // A block with every float at its neutral value, both switches off and the
  // protect head 0, 0, 0.05: developing with it leaves an image as it is.
  static ValueBlock NeutralBlock();
};

static_assert(sizeof(SRawModuleData::ValueBlock) == 676, "the value block is 169 words");
