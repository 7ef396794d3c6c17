#pragma once
// The brush settings of one mask slot of the selective painter (size,
// opacity, edge detection, softness, tolerance as positions within their
// ranges, brush type and pick method), the absolute brush they give, and the
// brush settings file (".spb", INI).

#include <QString>

#include <cstdint>

class QSettings;

// The absolute brush of a record.
struct SSePa_BrushValues {
  int iPickMode = 1;   // 1 colour, 2 luminance, 3 detail
  int iBrushType = 2;  // 1 rays, 2 flood fill
  uint32_t uiDiameter = 0;
  float fRelativeSize = 0.0f;  // diameter / 1414
  float fOpacity = 0.0f, fEdgeDetect = 0.0f, fSoftness = 0.0f, fTolerance = 0.0f;
};

struct CSePa_PaintParam {
  struct SValues {
    bool m_bRayCastEnabled = false;
    int m_iPickMode = 1;
    float m_fBrushSizeRel = 0.25f;
    float m_fOpacityRel = 1.0f;
    float m_fEdgeDetectRel = 0.0f;
    float m_fSoftnessRel = 0.5f;
    float m_fToleranceRel = 0.5f;
  };

  bool m_bValid = true;
  int m_iBrushSizeMin = 2, m_iBrushSizeMax = 400;
  float m_fOpacityMin = 0.0f, m_fOpacityMax = 1.0f;
  float m_fEdgeDetectMin = 0.0f, m_fEdgeDetectMax = 1.0f;
  float m_fSoftnessMin = 0.0f, m_fSoftnessMax = 1.0f;
  float m_fToleranceMin = 0.0f, m_fToleranceMax = 1.0f;
  SValues m_Current;
  SValues m_Defaults;

  void SetBrushSizeRel(float f);
  SSePa_BrushValues ToBrush() const;
  // The seven current values in the settings' current group; Load keeps a
  // value whose key is missing, and a 2.0 file's luminance switch selects
  // pick mode 2.
  void Save(QSettings& settings) const;
  void Load(QSettings& settings, int major, int minor);
  // The fallback record: invalid, size 2..2, float ranges 0..1, defaults.
  void ResetToFallback();
};

// Writes version 2.1 and, for a valid record, its values; false when the
// file cannot be written.
bool SaveSePaBrushFile(const QString& path, const CSePa_PaintParam& record);
// Reads a version 2 file into the record; false (record unchanged) for
// another major version or an unreadable file.
bool LoadSePaBrushFile(const QString& path, CSePa_PaintParam& record);
