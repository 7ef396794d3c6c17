#include "series/raw_value_block.h"

#include <array>
#include <cstddef>

namespace {

using D = SRawModuleData;

// Runs of the identifier-to-word layout: `count` identifiers from `firstId`
// lie in the words from `firstWord` on.
struct SWordRun {
  int firstWord, firstId, count;
};
constexpr SWordRun kWordRuns[] = {
    {3, 0, 39},    {42, 45, 1},   {43, 39, 6},   {49, 46, 14},  {63, 70, 1},   {64, 60, 10},
    {74, 71, 30},  {104, 138, 8}, {112, 101, 13}, {126, 114, 4}, {130, 120, 2}, {132, 130, 1},
    {133, 122, 1}, {134, 118, 1}, {135, 127, 2}, {137, 119, 1}, {138, 129, 1}, {139, 123, 4},
    {143, 131, 7}, {150, 146, 1}, {151, 148, 1}, {152, 150, 2}, {154, 147, 1}, {155, 149, 1},
    {156, 152, 12},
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
    {D::eWHITEBALANCE_RED, 1.0f}, {D::eWHITEBALANCE_GREEN, 1.0f}, {D::eWHITEBALANCE_BLUE, 1.0f},
    // Quality 3 on its scale of 1..10 (read by the noise and sharpening steps only).
    {D::eDENOISE_QUALITY, 2.0f / 9.0f},
    {D::eCOLORBALANCE_CR, kHalf}, {D::eCOLORBALANCE_MG, kHalf}, {D::eCOLORBALANCE_YB, kHalf},
    {D::eCOLORBALANCE_WHITE, kHalf}, {D::eCOLORBALANCE_WHITE_CR, kHalf},
    {D::eCOLORBALANCE_WHITE_MG, kHalf}, {D::eCOLORBALANCE_WHITE_YB, kHalf},
    {D::eCOLORBALANCE_BLACK, kHalf}, {D::eCOLORBALANCE_BLACK_CR, kHalf},
    {D::eCOLORBALANCE_BLACK_MG, kHalf}, {D::eCOLORBALANCE_BLACK_YB, kHalf},
    {D::eEXPOSE_EV, kHalf}, {D::eEXPOSE_EV_FINE, kHalf}, {D::eEXPOSE_GAMMA, kHalf},
    {D::eEXPOSE_DYN_BRIGHTNESS, kHalf}, {D::eEXPOSE_CONTRAST, kHalf}, {D::eEXPOSE_SHADOWS, kHalf},
    {D::eEXPOSE_LIGHTS, kHalf}, {D::eEXPOSE_SOFTCONTRAST, kHalf}, {D::eEXPOSE_WHITEPOINT, 1.0f},
    {D::eEXPOSE_DEEPSHADOWS, kHalf}, {D::eEXPOSE_HIGHLIGHTS, kHalf},
    // Clarity and micro detail span -100..300 percent with 0 as default.
    {D::eDETAIL_CLARITY, 0.25f}, {D::eDETAIL_MICRODETAIL, 0.25f},
    {D::eDETAIL_CLARITY_SHADOWS, kHalf}, {D::eDETAIL_CLARITY_MIDTONES, kHalf},
    {D::eDETAIL_CLARITY_LIGHTS, kHalf}, {D::eDETAIL_MICRODETAIL_SHADOWS, kHalf},
    {D::eDETAIL_MICRODETAIL_MIDTONES, kHalf}, {D::eDETAIL_MICRODETAIL_LIGHTS, kHalf},
    {D::eDETAIL_SOFTDETAIL, kHalf},
    {D::eCOLOR_CA_GREEN, kHalf}, {D::eCOLOR_CA_BLUE, kHalf}, {D::eCOLOR_CA_RED, kHalf},
    {D::eCOLOR_DYNAMIC, kHalf}, {D::eCOLOR_INTENSITY, kHalf}, {D::eCOLOR_SHADOWS, kHalf},
    {D::eCOLOR_LIGHTS, kHalf}, {D::eCOLOR_HUE, kHalf}, {D::eCOLOR_RYBHUE, kHalf},
    {D::eCOLOR_DYNAMICADAPTIVE, kHalf},
    {D::eDISTORTION_VIGNETTE, kHalf}, {D::eDISTORTION_LENS, kHalf}, {D::eDISTORTION_ROTATE, kHalf},
    {D::eDISTORTION_VERTICAL, kHalf}, {D::eDISTORTION_HORIZONTAL, kHalf}, {D::eDISTORTION_ZOOM, kHalf},
    {D::eDISTORTION_TRAPEZH, kHalf}, {D::eDISTORTION_TRAPEZV, kHalf},
    {D::eDISTORTION_STRETCHV, kHalf}, {D::eDISTORTION_STRETCHH, kHalf},
    {D::eDISTORTION_ASPECT, kHalf}, {D::eDISTORTION_SCROLLH, kHalf}, {D::eDISTORTION_SCROLLV, kHalf},
    {D::eFX_ND_TOP, kHalf}, {D::eFX_ND_BOTTOM, kHalf}, {D::eFX_ND_LEFT, kHalf}, {D::eFX_ND_RIGHT, kHalf},
};

constexpr std::array<float, D::eVALUE_FLOAT_COUNT> BuildNeutralTable() {
  std::array<float, D::eVALUE_FLOAT_COUNT> t{};
  for (int id = D::ePALETTE_RED; id <= D::ePALETTE_HUE_MAGENTA; ++id) t[std::size_t(id)] = kHalf;
  for (const SNeutral& n : kNeutrals) t[std::size_t(n.id)] = n.value;
  return t;
}
constexpr std::array<float, D::eVALUE_FLOAT_COUNT> kNeutral = BuildNeutralTable();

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
