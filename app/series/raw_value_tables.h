#pragma once
// The RAW development's control tables: 158 sliders, the three white-balance
// channel spin boxes and two check boxes, built once with the value
// container, and the module's default values they give.

#include <QObject>

#include "series/raw_value_descs.h"

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
 public:
  CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
 public:
  CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
 public:
  CRawModuleCheckBoxDescContainer();
};

class CRawModuleValueContainer : public QObject {
 public:
  explicit CRawModuleValueContainer(QObject* parent = nullptr);

  // The default set-up: every slider and spin box at the fraction of its
  // default, every check box at its default state (other values untouched).
  void WriteDefaults(SRawModuleData& data) const;
  // The float descriptor of an item: the slider table first, then the spin boxes.
  const SRawModuleValueFloatDesc* FindFloatByItem(int32_t item) const;

  CRawModuleSliderDescContainer m_Sliders;
  CRawModuleSpinBoxDescContainer m_SpinBoxes;
  CRawModuleCheckBoxDescContainer m_CheckBoxes;
};

// The module's default values: a reset set with the default set-up applied.
SRawModuleData RawModuleDefaultData();
