#include "series/raw_value_block.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>

std::vector<uint32_t> g_ActiveFloatValues;
std::vector<uint32_t> g_ActiveBoolValues;

namespace {

using D = SRawModuleData;

// Runs of the identifier-to-word layout: `count` identifiers from `firstId`
// lie in the words from `firstWord` on.
struct SWordRun {
  int firstWord, firstId, count;
};
constexpr SWordRun kWordRuns[] = {
    {3, 0, 39},    {42, 45, 1},    {43, 39, 6},   {49, 46, 14},   {63, 70, 1},   {64, 60, 10},  {74, 71, 30},
    {104, 138, 8}, {112, 101, 13}, {126, 114, 4}, {130, 120, 2},  {132, 130, 1}, {133, 122, 1}, {134, 118, 1},
    {135, 127, 2}, {137, 119, 1},  {138, 129, 1}, {139, 123, 4},  {143, 131, 7}, {150, 146, 1}, {151, 148, 1},
    {152, 150, 2}, {154, 147, 1},  {155, 149, 1}, {156, 152, 12},
};

constexpr std::array<int, D::eVALUE_FLOAT_COUNT> BuildWordTable() {
  std::array<int, D::eVALUE_FLOAT_COUNT> t{};
  for (int& w : t) w = -1;
  for (const SWordRun& r : kWordRuns)
    for (int i = 0; i < r.count; ++i) t[std::size_t(r.firstId + i)] = r.firstWord + i;
  return t;
}
constexpr std::array<int, D::eVALUE_FLOAT_COUNT> kWordOf = BuildWordTable();

// Neutral values that are not 0 (every identifier not listed is 0).
struct SNeutral {
  int id;
  float value;
};
constexpr float kHalf = 0.5f;
constexpr SNeutral kNeutrals[] = {
    // 5700 K on the temperature scale of 1000..14500 K.
    {D::eWHITEBALANCE_TEMPERATURE, 0.3481481f},
    // The channel spin boxes default to 255 of 255; only their differences count.
    {D::eWHITEBALANCE_RED, 1.0f},
    {D::eWHITEBALANCE_GREEN, 1.0f},
    {D::eWHITEBALANCE_BLUE, 1.0f},
    // Quality 3 on its scale of 1..10 (read by the noise and sharpening steps only).
    {D::eDENOISE_QUALITY, 2.0f / 9.0f},
    {D::eCOLORBALANCE_CR, kHalf},
    {D::eCOLORBALANCE_MG, kHalf},
    {D::eCOLORBALANCE_YB, kHalf},
    {D::eCOLORBALANCE_WHITE, kHalf},
    {D::eCOLORBALANCE_WHITE_CR, kHalf},
    {D::eCOLORBALANCE_WHITE_MG, kHalf},
    {D::eCOLORBALANCE_WHITE_YB, kHalf},
    {D::eCOLORBALANCE_BLACK, kHalf},
    {D::eCOLORBALANCE_BLACK_CR, kHalf},
    {D::eCOLORBALANCE_BLACK_MG, kHalf},
    {D::eCOLORBALANCE_BLACK_YB, kHalf},
    {D::eEXPOSE_EV, kHalf},
    {D::eEXPOSE_EV_FINE, kHalf},
    {D::eEXPOSE_GAMMA, kHalf},
    {D::eEXPOSE_DYN_BRIGHTNESS, kHalf},
    {D::eEXPOSE_CONTRAST, kHalf},
    {D::eEXPOSE_SHADOWS, kHalf},
    {D::eEXPOSE_LIGHTS, kHalf},
    {D::eEXPOSE_SOFTCONTRAST, kHalf},
    {D::eEXPOSE_WHITEPOINT, 1.0f},
    {D::eEXPOSE_DEEPSHADOWS, kHalf},
    {D::eEXPOSE_HIGHLIGHTS, kHalf},
    // Clarity and micro detail span -100..300 percent with 0 as default.
    {D::eDETAIL_CLARITY, 0.25f},
    {D::eDETAIL_MICRODETAIL, 0.25f},
    {D::eDETAIL_CLARITY_SHADOWS, kHalf},
    {D::eDETAIL_CLARITY_MIDTONES, kHalf},
    {D::eDETAIL_CLARITY_LIGHTS, kHalf},
    {D::eDETAIL_MICRODETAIL_SHADOWS, kHalf},
    {D::eDETAIL_MICRODETAIL_MIDTONES, kHalf},
    {D::eDETAIL_MICRODETAIL_LIGHTS, kHalf},
    {D::eDETAIL_SOFTDETAIL, kHalf},
    {D::eCOLOR_CA_GREEN, kHalf},
    {D::eCOLOR_CA_BLUE, kHalf},
    {D::eCOLOR_CA_RED, kHalf},
    {D::eCOLOR_DYNAMIC, kHalf},
    {D::eCOLOR_INTENSITY, kHalf},
    {D::eCOLOR_SHADOWS, kHalf},
    {D::eCOLOR_LIGHTS, kHalf},
    {D::eCOLOR_HUE, kHalf},
    {D::eCOLOR_RYBHUE, kHalf},
    {D::eCOLOR_DYNAMICADAPTIVE, kHalf},
    {D::eDISTORTION_VIGNETTE, kHalf},
    {D::eDISTORTION_LENS, kHalf},
    {D::eDISTORTION_ROTATE, kHalf},
    {D::eDISTORTION_VERTICAL, kHalf},
    {D::eDISTORTION_HORIZONTAL, kHalf},
    {D::eDISTORTION_ZOOM, kHalf},
    {D::eDISTORTION_TRAPEZH, kHalf},
    {D::eDISTORTION_TRAPEZV, kHalf},
    {D::eDISTORTION_STRETCHV, kHalf},
    {D::eDISTORTION_STRETCHH, kHalf},
    {D::eDISTORTION_ASPECT, kHalf},
    {D::eDISTORTION_SCROLLH, kHalf},
    {D::eDISTORTION_SCROLLV, kHalf},
    {D::eFX_ND_TOP, kHalf},
    {D::eFX_ND_BOTTOM, kHalf},
    {D::eFX_ND_LEFT, kHalf},
    {D::eFX_ND_RIGHT, kHalf},
};

constexpr std::array<float, D::eVALUE_FLOAT_COUNT> BuildNeutralTable() {
  std::array<float, D::eVALUE_FLOAT_COUNT> t{};
  for (int id = D::ePALETTE_RED; id <= D::ePALETTE_HUE_MAGENTA; ++id) t[std::size_t(id)] = kHalf;
  for (const SNeutral& n : kNeutrals) t[std::size_t(n.id)] = n.value;
  return t;
}
constexpr std::array<float, D::eVALUE_FLOAT_COUNT> kNeutral = BuildNeutralTable();

const char* const kUnknown = "___UNKNOWN___";

// Settings names in identifier order; the hue angle (68) has none of its own.
const char* const kFloatNames[D::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLOR",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_GAPFILL",
    "eDENOISE_SHARPEN",
    "eDENOISE_SHARPEN_ADAPTIVE",
    "eDENOISE_ERODE",
    "eDENOISE_DILATE",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eCOLOREXCHANGE_RG",
    "eCOLOREXCHANGE_RB",
    "eCOLOREXCHANGE_GB",
    "eEXPOSE_EV",
    "eEXPOSE_EV_FINE",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eEXPOSE_DEEPSHADOWS",
    "eEXPOSE_HIGHLIGHTS",
    "eEXPOSE_HISTOGRAM_EQ",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eDETAIL_SOFTDETAIL",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "eCOLOR_PASTELL",
    "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED",
    "eCOLOR_GAMMA_GREEN",
    "eCOLOR_GAMMA_BLUE",
    "___UNKNOWN___",
    "eCOLOR_RYBHUE",
    "eCOLOR_DYNAMICADAPTIVE",
    "eCOLOR_NORM_SHADOW_R",
    "eCOLOR_NORM_SHADOW_G",
    "eCOLOR_NORM_SHADOW_B",
    "eCOLOR_NORM_LIGHT_R",
    "eCOLOR_NORM_LIGHT_G",
    "eCOLOR_NORM_LIGHT_B",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "ePALETTE_LUM_RED",
    "ePALETTE_LUM_ORANGE",
    "ePALETTE_LUM_YELLOW",
    "ePALETTE_LUM_GREEN",
    "ePALETTE_LUM_CYAN",
    "ePALETTE_LUM_BLUE",
    "ePALETTE_LUM_PURPLE",
    "ePALETTE_LUM_MAGENTA",
    "ePALETTE_HUE_RED",
    "ePALETTE_HUE_ORANGE",
    "ePALETTE_HUE_YELLOW",
    "ePALETTE_HUE_GREEN",
    "ePALETTE_HUE_CYAN",
    "ePALETTE_HUE_BLUE",
    "ePALETTE_HUE_PURPLE",
    "ePALETTE_HUE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_VEILINGGLARE",
    "eFX_POLFILTER",
    "eFX_GAUSS_BLUR",
    "eFX_AURA",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_FRACTALGRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
    "eFX_GAUSS_BLUR_COLOR",
    "eFX_VELVET_BLUR",
    "eFX_INTENSEGLOW",
    "eFX_DITHERING",
    "eFX_STYLE_LOWKEY",
    "eFX_STYLE_HIGHKEY",
    "eFX_STYLE_LOMO",
    "eFX_STYLE_INFRARED",
    "eFX_STYLE_BUTTERCREAM",
    "eFX_STYLE_HOLGA",
    "eFX_STYLE_ORTON",
    "eCOLORFILTER_RED",
    "eCOLORFILTER_ORANGE",
    "eCOLORFILTER_YELLOW",
    "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN",
    "eCOLORFILTER_CYAN",
    "eCOLORFILTER_BLUE",
    "eCOLORFILTER_PURPLE",
    "eAI_JPGARTIFACTS",
    "eAI_DAYTONIGHT",
    "eAI_OPTIMIZE",
    "eAI_SUNLIGHT",
    "eAI_COMPRESS",
    "eAI_MICRODETAILS",
    "eAI_SHARPEN",
    "eAI_DENOISE",
    "eAI_GLAMOUR",
    "eAI_DETAILS",
    "eAI_COLORBALANCE",
    "eAI_COLORAGE",
    "eAI_BLUESHADOW",
    "eAI_DEHAZE",
    "eAI_HDRCONTRAST",
    "eAI_LANDSCAPE_SUNSET",
    "eAI_LANDSCAPE_AUTUMN",
    "eAI_LANDSCAPE_WINTER",
};
const char* const kBoolNames[D::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

// The group of each run of identifiers (the colour exchange has none).
struct SGroupRun {
  int lastId, group;
};
constexpr SGroupRun kGroupRuns[] = {
    {3, eGRP_WHITEBALANCE}, {15, eGRP_DENOISE}, {26, eGRP_COLORBALANCE}, {29, -1},
    {45, eGRP_EXPOSE},      {54, eGRP_DETAIL},  {76, eGRP_COLOR},        {100, eGRP_PALETTE},
    {113, eGRP_DISTORTION}, {137, eGRP_FX},     {145, eGRP_COLORFILTER}, {163, eGRP_AI},
};

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

thread_local bool t_bAllActive = false;

bool IsActive(const std::vector<uint32_t>& list, int id) {
  if (t_bAllActive) return true;
  return id >= 0 && std::find(list.begin(), list.end(), uint32_t(id)) != list.end();
}

QString ParamKey(const QString& name) { return QStringLiteral("Param/") + name; }

void LogLine(const QString& text) {
  std::fputs(text.toLatin1().constData(), stdout);
  std::fputc('\n', stdout);
}

template <class Block, class F>
F* FloatIn(Block& b, int id) {
  const int w = SRawModuleData::FloatWord(id);
  if (w < 0) return nullptr;
  return w < 125 ? &b.afWords3[w - 3] : &b.afWords126[w - 126];
}

}  // namespace

int SRawModuleData::FloatWord(int id) {
  return id < 0 || id >= eVALUE_FLOAT_COUNT ? -1 : kWordOf[std::size_t(id)];
}

float SRawModuleData::NeutralValue(int id) {
  return id < 0 || id >= eVALUE_FLOAT_COUNT ? 0.0f : kNeutral[std::size_t(id)];
}

SRawModuleData::ValueBlock SRawModuleData::NeutralBlock() {
  ValueBlock b;
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) b.SetValue(id, NeutralValue(id));
  return b;
}

float* SRawModuleData::ValueBlock::GetFloatValue(int id) { return FloatIn<ValueBlock, float>(*this, id); }
const float* SRawModuleData::ValueBlock::GetFloatValue(int id) const {
  return FloatIn<const ValueBlock, const float>(*this, id);
}

int32_t* SRawModuleData::ValueBlock::GetBoolValue(int id) {
  return id == eDISTORTION_AUTOFIT ? &bAutofit : id == ePANORAMA_MODE ? &bPanorama : nullptr;
}
const int32_t* SRawModuleData::ValueBlock::GetBoolValue(int id) const {
  return id == eDISTORTION_AUTOFIT ? &bAutofit : id == ePANORAMA_MODE ? &bPanorama : nullptr;
}

float SRawModuleData::ValueBlock::Value(int id) const {
  const float* v = GetFloatValue(id);
  return v ? *v : 0.0f;
}

bool SRawModuleData::ValueBlock::Flag(int id) const {
  const int32_t* v = GetBoolValue(id);
  return v && *v != 0;
}

void SRawModuleData::ValueBlock::SetValue(int id, float value) {
  if (float* v = GetFloatValue(id)) *v = value;
}

void SRawModuleData::ValueBlock::SetFlag(int id, bool on) {
  if (int32_t* v = GetBoolValue(id)) *v = on ? 1 : 0;
}

CRawAllValuesActive::CRawAllValuesActive() : m_bSaved(t_bAllActive) { t_bAllActive = true; }
CRawAllValuesActive::~CRawAllValuesActive() { t_bAllActive = m_bSaved; }

void SRawModuleData::Reset() { *this = SRawModuleData(); }

QString SRawModuleData::GetFloatValueName(int id) {
  return QString::fromLatin1(id < 0 || id >= eVALUE_FLOAT_COUNT ? kUnknown : kFloatNames[id]);
}

QString SRawModuleData::GetBoolValueName(int id) {
  return QString::fromLatin1(id < 0 || id >= eVALUE_BOOL_COUNT ? kUnknown : kBoolNames[id]);
}

int SRawModuleData::GetFloatValueGroup(int id) {
  if (id < 0 || id >= eVALUE_FLOAT_COUNT) return -1;
  for (const SGroupRun& r : kGroupRuns)
    if (id <= r.lastId) return r.group;
  return -1;
}

bool SRawModuleData::HasEqualValues(const SRawModuleData& other) const {
  // Equal within the precision of a float near 1.
  constexpr float kTolerance = 1.1920929e-6f;
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id)
    if (std::fabs(Clamp01(Values.Value(id)) - Clamp01(other.Values.Value(id))) >= kTolerance) return false;
  return Values.Flag(eDISTORTION_AUTOFIT) == other.Values.Flag(eDISTORTION_AUTOFIT) &&
         Values.Flag(ePANORAMA_MODE) == other.Values.Flag(ePANORAMA_MODE);
}

void SRawModuleData::WriteToSettings(EValueFloat id, QSettings& settings) const {
  const QString name = GetFloatValueName(id);
  if (!IsActive(g_ActiveFloatValues, id)) {
    LogLine(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + name + "'.");
    return;
  }
  settings.setValue(ParamKey(name), Clamp01(Values.Value(id)));
}

void SRawModuleData::WriteToSettings(EValueBool id, QSettings& settings) const {
  const QString name = GetBoolValueName(id);
  if (!IsActive(g_ActiveBoolValues, id)) {
    LogLine(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + name + "'.");
    return;
  }
  settings.setValue(ParamKey(name), Values.Flag(id));
}

void SRawModuleData::ReadFromSettings(EValueFloat id, QSettings& settings, const SRawModuleData& defaults) {
  const float fallback = Clamp01(defaults.Values.Value(id));
  float v = fallback;
  if (IsActive(g_ActiveFloatValues, id)) {
    bool ok = false;
    v = settings.value(ParamKey(GetFloatValueName(id)), fallback).toFloat(&ok);
    // A text that is no number reads as 0; NaN is no position on a slider either.
    v = ok && !std::isnan(v) ? Clamp01(v) : 0.0f;
  }
  Values.SetValue(id, v);
}

void SRawModuleData::ReadFromSettings(EValueBool id, QSettings& settings, const SRawModuleData& defaults) {
  bool v = defaults.Values.Flag(id);
  if (IsActive(g_ActiveBoolValues, id)) v = settings.value(ParamKey(GetBoolValueName(id)), v).toBool();
  Values.SetFlag(id, v);
}

void SRawModuleData::Store(QSettings& settings) const {
  settings.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
  settings.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
  settings.setValue(QStringLiteral("Header/strName"), strName);
  settings.setValue(QStringLiteral("Header/strHash"), strHash);
  settings.setValue(QStringLiteral("Header/iType"), iType);
  LogLine(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) WriteToSettings(EValueFloat(id), settings);
  for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) WriteToSettings(EValueBool(id), settings);
}

void SRawModuleData::Load(QSettings& settings, const SRawModuleData& defaults) {
  Reset();
  iVersionMajor = settings.value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
  iVersionMinor = settings.value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
  strName = settings.value(QStringLiteral("Header/strName"), QString()).toString();
  strHash = settings.value(QStringLiteral("Header/strHash"), QString()).toString();
  iType = settings.value(QStringLiteral("Header/iType"), 0).toInt();
  for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) ReadFromSettings(EValueFloat(id), settings, defaults);
  for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) ReadFromSettings(EValueBool(id), settings, defaults);
}

bool SRawModuleData::IsValid(const QString& expectedHash, int expectedType) const {
  if (strName.isEmpty() || strHash.isEmpty()) {
    LogLine(QStringLiteral("strName isn't valid: ") + strName);
    return false;
  }
  if (iType != expectedType) {
    LogLine(QStringLiteral("iType isn't valid: %1 - Expected: %2").arg(iType).arg(expectedType));
    return false;
  }
  if (strHash != expectedHash) {
    LogLine(QStringLiteral("strHash isn't valid: ") + strHash);
    return false;
  }
  if (iVersionMajor < 1) {
    LogLine(QStringLiteral("iVersionMajor isn't valid: %1").arg(iVersionMajor));
    return false;
  }
  return true;
}
