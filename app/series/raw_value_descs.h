#pragma once
// Descriptors of the RAW development controls: which value a control edits,
// its range and default in display units, its texts, and the smallest image
// side on which it may be active. Plain values, copied into the controls;
// the value block holds every float as its relative position in the range.

#include <QObject>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <vector>

#include "series/raw_value_block.h"

// The items, values and groups that have a control (available) and whose
// control is active for the loaded image; each list holds an id at most once
// and keeps the order of first addition.
extern std::vector<uint32_t> g_AvailableItems;
extern std::vector<uint32_t> g_ActiveItems;
extern std::vector<uint32_t> g_AvailableFloatValues;
extern std::vector<uint32_t> g_AvailableBoolValues;
extern std::vector<uint32_t> g_ActiveGroups;

class CRawModuleContentManagement {
 public:
  static void AddActiveFloatValue(uint32_t id);
  static void AddActiveBoolValue(uint32_t id);
  static void AddAvailableItem(uint32_t id);
  static void AddActiveItem(uint32_t id);
  static void AddAvailableFloatValue(uint32_t id);
  static void AddAvailableBoolValue(uint32_t id);
  static void AddActiveGroup(uint32_t id);
  // Empties the four active lists (the start of an activation pass).
  static void ClearActive();
  static bool Contains(const std::vector<uint32_t>& list, uint32_t id);
  // Eight lines: each list's count against its total.
  static void PrintState();
};

struct SRawModuleValueDescBase {
  int32_t iItem = -1;          // the control's item id
  int32_t iMinImageSize = -1;  // smallest image side for the control; 0 or less: no limit
  virtual void ActivateValue() const {}
  // Copied by value, never deleted through the base: no virtual destructor.
};

template <class EValue>
struct SRawModuleValueDesc : SRawModuleValueDescBase {
  int32_t eValue = -1;
  SRawModuleValueDesc() = default;
  SRawModuleValueDesc(int32_t item, int32_t minImageSize, int32_t value) : eValue(value) {
    iItem = item;
    iMinImageSize = minImageSize;
  }
  void ActivateValue() const override;
};

template <>
inline void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue() const {
  if (eValue >= 0) CRawModuleContentManagement::AddActiveFloatValue(uint32_t(eValue));
}
template <>
inline void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue() const {
  if (eValue >= 0) CRawModuleContentManagement::AddActiveBoolValue(uint32_t(eValue));
}

// A float value, with its range and default in display units.
struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
  int32_t iMin = 0, iMax = 0, iDefault = 0;
  SRawModuleValueFloatDesc() = default;
  SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int32_t min, int32_t max,
                           int32_t def)
      : SRawModuleValueDesc(value), iMin(min), iMax(max), iDefault(def) {}
  // (v - min) / (max - min), clamped to 0..1; 0 for an empty range.
  float Relative(float displayValue) const;
  float DefaultFraction() const { return Relative(float(iDefault)); }
  // The display position of a fraction: rounded half away from zero, within the range.
  int32_t Position(float fraction) const;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
  bool bDefault = false;
};

struct SRawModuleSliderDesc final : SRawModuleValueFloatDesc {
  QString strGradient, strLabel, strLeft, strRight, strUnit, strToolTip;
  // The tool tip's translation key (context "CRawModuleSliderDescContainer"),
  // for the window to look its body up; null where the slider has none.
  const char* pToolTipKey = nullptr;
  SRawModuleSliderDesc() = default;
  SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int32_t min, int32_t max,
                       int32_t def, QString label, QString left, QString right, QString unit, QString gradient,
                       QString toolTip)
      : SRawModuleValueFloatDesc(value, min, max, def),
        strGradient(std::move(gradient)),
        strLabel(std::move(label)),
        strLeft(std::move(left)),
        strRight(std::move(right)),
        strUnit(std::move(unit)),
        strToolTip(std::move(toolTip)) {}
};

struct SRawModuleSpinBoxDesc final : SRawModuleValueFloatDesc {
  QString strStyleSheet, strToolTip;
  const char* pToolTipKey = nullptr;  // context "CRawModuleSpinBoxDescContainer"
};

struct SRawModuleCheckBoxDesc final : SRawModuleValueBoolDesc {
  int32_t iParam = 0;
  QString strLabel, strToolTip;
  const char* pToolTipKey = nullptr;  // context "CRawModuleCheckBoxDescContainer"
};

struct SRawModuleHeadlineDesc final : SRawModuleValueDescBase {
  QString strText;
};

struct SRawModuleSeperatorDesc final : SRawModuleValueDescBase {
  int32_t iHeight = 0;
  bool bLine = false;  // with a line the separator is iHeight + 7 high
};

struct SRawModuleCustomControlDesc final : SRawModuleValueDescBase {};

// A table of descriptors of one kind; room for 256 in place.
template <class TDesc>
class CRawModuleDescContainer : public QObject {
 public:
  CRawModuleDescContainer() : QObject(nullptr) {}
  void Add(const TDesc& desc) { m_Descs.append(desc); }
  int GetCount() const { return int(m_Descs.size()); }
  // The descriptor at an index; the invalid one outside the table.
  const TDesc& GetAt(int index) const { return index >= 0 && index < GetCount() ? m_Descs[index] : m_Invalid; }
  // The first descriptor of an item id; null when none has it.
  const TDesc* FindByItem(int32_t item) const {
    for (int i = 0; i < GetCount(); ++i)
      if (GetAt(i).iItem == item) return &GetAt(i);
    return nullptr;
  }

 private:
  TDesc m_Invalid;
  QVarLengthArray<TDesc, 256> m_Descs;
};
