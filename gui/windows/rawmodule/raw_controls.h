#pragma once
// The controls panel of the RAW development window: twelve collapsible
// groups of sliders, spin boxes, check boxes and three composite controls,
// built once from the group layout table. Every user change is written into
// the module's working values and reported as an update code (SigUpdate):
// 1 develop the preview again, 2 develop the thumbnails again, 4 set the
// controls from the working values; 0 only refreshes what depends on them.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "kit/checkbox.h"
#include "kit/collapsible.h"
#include "kit/combobox.h"
#include "kit/sectionframes.h"
#include "kit/slider.h"
#include "kit/spinbox.h"
#include "series/raw_group_data.h"
#include "series/raw_value_tables.h"

class QShortcut;
class QSignalMapper;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
namespace GUI {
class CPushButton;
}

// What the module's widgets share: the descriptor tables, the default and
// the working values, the group data, and what they ask of the dialog.
class CRawModuleModel {
 public:
  CRawModuleModel();
  CRawModuleValueContainer Values;
  SRawModuleData Defaults;
  SRawModuleData Current;
  CRawModuleGroupData Groups;
  // The smaller side of the series' images; -1 without a series.
  std::function<int()> seriesMinSide;
  // The image view's mode (2 picking a colour, 3 picking a rotation).
  std::function<int()> imageMode;
  // Whether the image view's last paint drew the grid.
  std::function<bool()> gridDrawn;
};

// The second base of every control: an id unique in the process, its group
// and whether it is active for the loaded image.
class CRawModuleControlBase {
 public:
  explicit CRawModuleControlBase(int group);
  virtual ~CRawModuleControlBase() = default;
  virtual bool IsSeperator() const { return false; }
  bool m_bActive = false;
  int32_t m_iId;
  int32_t m_iGroup;
};

// A kit widget joined with the control base and a copy of its descriptor;
// an inactive control never shows.
template <class TWidget, class TDesc>
class CRawModuleControl : public TWidget, public CRawModuleControlBase {
 public:
  template <class... TArgs>
  CRawModuleControl(int group, const TDesc& desc, TArgs&&... args)
      : TWidget(std::forward<TArgs>(args)...), CRawModuleControlBase(group), m_Desc(desc) {}
  void setVisible(bool visible) override;
  TDesc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
  Q_OBJECT
 public:
  CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
  Q_OBJECT
 public:
  CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
  Q_OBJECT
 public:
  CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc);
};

class CRawModuleControls;

// A separator or headline: stands for the controls that follow it in its group.
template <class TDesc>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, TDesc> {
 public:
  CRawModuleLayoutControlBase(CRawModuleControls* parent, int group, const TDesc& desc);
  CRawModuleControls* m_pControls;
  QList<int32_t> m_aIds;
  QString m_strName = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc> {
  Q_OBJECT
 public:
  CRawModuleLayoutControlSeperator(CRawModuleControls* parent, int group, const SRawModuleSeperatorDesc& desc);
  bool IsSeperator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc> {
  Q_OBJECT
 public:
  CRawModuleLayoutControlHeadline(CRawModuleControls* parent, int group, const SRawModuleHeadlineDesc& desc);
  QLabel* m_pLabel = nullptr;
};

// The composite controls: colour picker (item 4), grid (102), rotate picker (106).
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc> {
  Q_OBJECT
 public:
  CRawModuleCustomControl(CRawModuleControls* parent, int group, const SRawModuleCustomControlDesc& desc);
  virtual void SetDefaults() = 0;
  virtual void UpdateControl() = 0;

 protected:
  CRawModuleControls* m_pOwner;
};

class CRawModuleColorPicker : public CRawModuleCustomControl {
  Q_OBJECT
 public:
  CRawModuleColorPicker(CRawModuleControls* parent, int group, const SRawModuleCustomControlDesc& desc);
  void SetDefaults() override {}
  void UpdateControl() override;
  GUI::CPushButton* m_pPickButton = nullptr;
  GUI::CPushButton* m_pResetButton = nullptr;
  QLabel* m_pSwatch = nullptr;
  QColor m_Swatch;

 Q_SIGNALS:
  void SigControlUpdate();
  void SigPickColor(bool pick);
  void SigResetColor();

 public Q_SLOTS:
  void OnControlUpdated();
  void OnPickColor(bool pick);
  void OnSetColor(QColor colour);
  void OnResetColor();

 private:
  QList<CRawModuleSpinBox*> m_aBoxes;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl {
  Q_OBJECT
 public:
  CRawModuleRotatePicker(CRawModuleControls* parent, int group, const SRawModuleCustomControlDesc& desc);
  void SetDefaults() override;
  void UpdateControl() override;
  bool m_bShowCircle = true;
  int m_iLineWidth = 1;
  GUI::CPushButton* m_pPickButton = nullptr;
  GUI::CPushButton* m_pCircleButton = nullptr;
  CRawModuleSlider* m_pSlider = nullptr;

 Q_SIGNALS:
  void SigUpdate(quint32 code);
  void SigControlUpdate();
  void SigPickRotate(bool pick);

 public Q_SLOTS:
  void OnControlUpdated();
  void OnPickRotate(bool pick);
  void OnSetRotate(int angle);
  void OnRotateCircle(bool show);
};

class CRawModuleGridControl : public CRawModuleCustomControl {
  Q_OBJECT
 public:
  CRawModuleGridControl(CRawModuleControls* parent, int group, const SRawModuleCustomControlDesc& desc);
  void SetDefaults() override;
  void UpdateControl() override;
  bool m_bEnabled = false;
  float m_fSize = 0.5f;
  float m_fOpacity = 0.5f;
  GUI::CPushButton* m_pGridButton = nullptr;
  GUI::CSlider* m_pSizeSlider = nullptr;
  GUI::CSlider* m_pOpacitySlider = nullptr;

 Q_SIGNALS:
  void SigUpdate(quint32 code);

 public Q_SLOTS:
  void OnGridEnable(bool on);
  void OnGridSize();
  void OnGridOpacity();
};

// One group's collapsible section; knows the ids of the controls placed in it.
class CRawModuleGroup : public HDRCollapsible {
  Q_OBJECT
 public:
  explicit CRawModuleGroup(QWidget* parent);
  void AddControl(QWidget* widget, int32_t id);
  void AddSpacing(int height);
  QList<int32_t> m_aIds;
};

class CRawModuleControls : public GUI::CScrollArea {
  Q_OBJECT
 public:
  CRawModuleControls(QWidget* parent, CRawModuleModel& model);
  ~CRawModuleControls() override;

  // Activation for the loaded series; all groups closed and on view.
  void PrepareContent();
  void UpdateContent();
  void EnableControls();

  // The factories: null when no descriptor has the item.
  CRawModuleSlider* CreateSlider(int item, int group);
  CRawModuleSpinBox* CreateSpinBox(int item, int group);
  CRawModuleCheckBox* CreateCheckBox(int item, int group);

  CRawModuleControlBase* FindControlByItem(int item) const;
  CRawModuleControlBase* FindControlById(int id) const;

  bool SetValue(int valueId, float fraction);
  bool SetGroupData(int group, SRawModuleData& target, const SRawModuleData& source, bool refresh);
  void SetGroupDefaults(int group);
  void UpdateResetValues();
  bool IsGridShown() const;

  // The refresh from the working values (refresh false: nothing but the flag).
  void UpdateControls(bool refresh);
  void UpdateGroupVisibility();
  void UpdateGroupChanged();
  void UpdateGroupDefaultButtons();
  void UpdateGroupPresets();
  bool IsGroupDataEqual(int group, const SRawModuleData& data) const;
  void SetGroupPreset(int group, int preset);
  static int FindGroupPresetIndex(const QComboBox* box, int preset);

  CRawModuleModel& Model() const { return m_Model; }

  bool m_bOpenChangedGroups = false;
  bool m_bUpdateGroupVisibility = true;
  bool m_bControlUpdate = false;
  int32_t m_iSelectedGroup = -1;
  QShortcut* m_pAbortShortcut = nullptr;
  CRawModuleGroup* m_apGroups[eGRP_COUNT] = {};
  QWidget* m_apGroupSpacers[eGRP_COUNT] = {};
  QList<CRawModuleSlider*> m_aSliders;
  QList<CRawModuleSpinBox*> m_aSpinBoxes;
  QList<CRawModuleCheckBox*> m_aCheckBoxes;
  QList<CRawModuleCustomControl*> m_aCustomControls;
  QList<CRawModuleLayoutControlSeperator*> m_aSeperators;
  QList<CRawModuleLayoutControlHeadline*> m_aHeadlines;
  QList<GUI::CPushButton*> m_aGroupDefaultButtons;
  QList<GUI::CComboBox*> m_aGroupPresetComboBoxes;
  int32_t m_aGroupPreset[eGRP_COUNT];

 Q_SIGNALS:
  void SigUpdate(quint32 code);
  void SigPickColor(bool pick);
  void SigSetColor(QColor colour);
  void SigPickRotate(bool pick);
  void SigSetRotate(int angle);

 public Q_SLOTS:
  void OnUpdate(quint32 code);
  void OnControlUpdated();
  void OnPickColor(bool pick);
  void OnSetColor(QColor colour);
  void OnPickRotate(bool pick);
  void OnSetRotate(int angle);
  void OnGroupSelected(int group);
  void OnCollapseGroup();
  void OnGroupDefaults(int group);
  void OnGroupPreset(int group);
  void OnAbort();

 private:
  void CreateGroups(QVBoxLayout* layout);
  void CreateGroupButtons();
  void CreateGroupButtonRow(int group, QSignalMapper* defaults, QSignalMapper* presets);
  void CreateGroupDefaultsButton(int group, QHBoxLayout* row, QSignalMapper* mapper);
  void CreateGroupPresetComboBox(int group, QHBoxLayout* row, QSignalMapper* mapper);
  void FillGroupPresetComboBox(int group, GUI::CComboBox* box);
  void CreateControls();
  CRawModuleControlBase* AddSlider(int item, int group);
  CRawModuleControlBase* AddSpinBox(int item, int group);
  CRawModuleControlBase* AddCheckBox(int item, int group);
  CRawModuleControlBase* AddCustomControl(int item, int group);
  CRawModuleLayoutControlHeadline* AddHeadline(int group, const SRawModuleHeadlineDesc& desc);

  CRawModuleModel& m_Model;
};

// The width of every element of the window's right column: 370 plus the
// screen class's step (450, 520 or 620).
int RawModuleColumnWidth();
// "<H4><p>" + text + "</p></H4><p></p>"
QString RawModuleToolTip(const QString& text);
// The index of the first item whose data is an int equal to value; -1 when none.
namespace GUI {
int FindItemDataIndex(const QComboBox* box, int value);
}
