#pragma once
// One colour layer of the colour-adjust window: a selection (source hue
// window, saturation window, value threshold, softness, inversion) and the
// colour move (destination hue, saturation, value and the two contrasts);
// the record's settings keys, and the engine parameter record built from the
// active layers.

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

#include "colormodule/cm_effects.h"

class QSettings;

struct SColorLayerData {
  SColorLayerData();

  bool m_bActive = false;
  bool m_bSrcFirstSet = true;
  bool m_bDstFirstSet = true;
  bool m_bShowModifiedMask = false;
  bool m_bShowSrcBaseCtrls = false;
  QPointF m_pntSrcImagePosRel{-1.0, -1.0};
  QPointF m_pntDstImagePosRel{-1.0, -1.0};
  bool m_bInverted = false;
  float m_fSrcHue = 0.0f;
  float m_fSrcHueMin = 0.95f;
  float m_fSrcHueMax = 0.05f;
  float m_fSrcHueReset = 0.0f;
  float m_fSrcSat = 0.9f;
  float m_fSrcSatMin = 0.8f;
  float m_fSrcSatMax = 1.0f;
  float m_fSrcSatReset = 0.9f;
  float m_fSrcVal = 1.0f;
  float m_fSrcValReset = 1.0f;
  float m_fSrcSoftness = 0.5f;
  float m_fDstHue = 0.0f;
  float m_fDstHueReset = 0.0f;
  float m_fDstSat = 0.9f;
  float m_fDstSatReset = 0.9f;
  float m_fDstVal = 1.0f;
  float m_fDstValReset = 1.0f;
  float m_fDstSatContrast = 0.5f;
  float m_fDstValContrast = 0.5f;

  // The picked colour with the standard windows (hue +-0.05, saturation
  // +-0.2 within 0.1..1) at its image-relative position.
  void SetSrcColor(const QColor& colour, const QPointF& position);
  void SetSrcHSV(float h, float s, float v, float dHueMin, float dHueMax, float dSatMin, float dSatMax);
  // Hue and saturation become the centres of their windows.
  void UpdateCenters();
  float GetHueLowerWidth() const;
  float GetHueUpperWidth() const;
  // Hue and saturation of the colour; the destination value stays.
  void SetDstColor(const QColor& colour, const QPointF& position);
  // m_bInverted and the nineteen floats from m_fSrcHue on.
  bool IsColorPartEqual(const SColorLayerData& other) const;
  // The colour part (m_bInverted .. m_fDstValContrast) of `other`.
  void CopyColorPart(const SColorLayerData& other);
  // Every value brought into its range (stored files are outside input).
  void Sanitize();

  // The 27 keys in the current settings group.
  void WriteSettings(QSettings& settings) const;
  // The 27 keys with the current values as defaults, then Sanitize.
  void ReadSettings(QSettings& settings);
};

// Brings hue values into [0, 1): -0.05 gives 0.95, 1.05 gives 0.05, 1 gives 0.
float CMWrapHue(float x);

namespace ColorModule {

enum ECalcMode : uint32_t { eNONE = 0, eEXTERNAL = 1, eRESULT = 2, eMASK = 3 };

// Clears sizes, pointers and the thirteen arrays; the calc mode stays.
void ClearCalcParams(SCMCalcParams& p);
// Arrays, then pointers and size; the calc mode is not compared.
bool CalcParamsEqual(const SCMCalcParams& a, const SCMCalcParams& b);
// Clears the record and copies each active layer i with i < limit (every
// active layer for a negative limit) into slot i.
void FillCalcParams(SCMCalcParams& p, const std::vector<SColorLayerData>& layers, int limit);

// Layer files: "VersionMajor" 1, "VersionMinor" 0, "Layer" = count, groups
// "Layer0".. with the records. Reading gives at most 10 records; a file of
// another major version gives none (false).
void WriteLayerFile(QSettings& settings, const std::vector<SColorLayerData>& layers);
// The same as one commit of the file at `path` (the previous file stays
// until the new one is complete); false when it cannot be written.
bool WriteLayerFile(const QString& path, const std::vector<SColorLayerData>& layers);
void WriteLayers(QSettings& settings, const std::vector<SColorLayerData>& layers);
bool ReadLayerFile(QSettings& settings, std::vector<SColorLayerData>* layers);
std::vector<SColorLayerData> ReadLayers(QSettings& settings);

}  // namespace ColorModule
