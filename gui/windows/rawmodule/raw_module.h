#pragma once
// The RAW development window ("Raw Adjust Window"): the exposure strip on
// the left, the profile row above the large before/after view in the
// middle, and on the right the options, information, histogram and protect
// areas, the group selector, the controls panel and the apply and close
// buttons. Every area reports a change as an update code to OnUpdate; Apply
// hands a copy of the value block to the development of the whole series.

#include <QColor>
#include <QList>

#include <functional>
#include <memory>

#include "kit/collapsible.h"
#include "kit/growing_buffer.h"
#include "kit/pushbutton.h"
#include "kit/sectionframes.h"
#include "windows/common/child_window.h"
#include "windows/rawmodule/rawmodule.h"
#include "project/project_registry.h"
#include "windows/rawmodule/raw_controls.h"
#include "windows/common/tool_row.h"

class QButtonGroup;
class QLabel;
class QSettings;
class CExposureSeries;
class CShortcutManager;
class CRawModuleImage;
class CRawModuleExposureSeries;
struct SRawModuleCalculation;
class CRawModuleProfileControls;
namespace GUI {
class CColorElement;
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

// What the window reaches of the main window; the program's main window
// implements every method.
class IRawModuleHost {
 public:
  virtual ~IRawModuleHost();
  virtual CExposureSeries* series() const = 0;
  // Develops the loaded series with the handed-over values.
  virtual void develop(SRawModuleData::ValueBlock values) = 0;
  // Fills the protect area's list with the protection masks (item data: the code).
  virtual void fillProtectMasks(QComboBox* list) = 0;
  // The option that never asks to save the profile on closing.
  virtual bool neverSaveProfile() const = 0;
  // The camera name of the series for its automatic profile.
  virtual QString cameraName() const = 0;
  // The folder the profiles live under (the user's home when empty).
  virtual QString profileHome() const = 0;
};

// The frame the four side areas share.
class CRawModuleSideAera : public HDRCollapsible {
  Q_OBJECT
 public:
  CRawModuleSideAera(QWidget* parent, const QString& title);
  QVBoxLayout* m_pContentLayout = nullptr;
};

class CRawModuleOptionsAera : public CRawModuleSideAera {
  Q_OBJECT
 public:
  CRawModuleOptionsAera(QWidget* parent, CRawModuleImage* image);
  void UpdateControls();
  GUI::CSlider* m_pZoomSlider = nullptr;
  GUI::CSlider* m_pBrightnessSlider = nullptr;

 Q_SIGNALS:
  void SigUpdate(quint32 code);
  void SigResetZoom();

 public Q_SLOTS:
  void OnZoom();
  void OnBrightness();

 private:
  CRawModuleImage* m_pImage;
};

class CRawModuleInformationAera : public CRawModuleSideAera {
  Q_OBJECT
 public:
  CRawModuleInformationAera(QWidget* parent, std::function<CExposureSeries*()> series);
  // Size and capture data of the master image; "---" without a series or master.
  void UpdateInformation();
  QLabel* m_pResolution = nullptr;
  QLabel* m_apCapture[4] = {};

 private:
  std::function<CExposureSeries*()> m_fnSeries;
};

// The histogram of the developed preview, rendered into its own pixel
// buffer (two fifths as high as wide) and shown as its pixmap.
class CRawModuleHistogramm : public QLabel {
  Q_OBJECT
 public:
  CRawModuleHistogramm(QWidget* parent, int width, int height);
  ~CRawModuleHistogramm() override;
  // The empty diagram.
  void Clear();
  // The diagram of an RGB48 picture; nothing changes for an empty one.
  void SetImage(const uint16_t* rgb48, int width, int height);
  int m_iWidth;
  int m_iHeight;

 private:
  void ShowBuffer();
  Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

// The histogram, and the colour under the mouse as a swatch and as RGB and HSL.
class CRawModuleHistogrammAera : public CRawModuleSideAera {
  Q_OBJECT
 public:
  explicit CRawModuleHistogrammAera(QWidget* parent);
  CRawModuleHistogramm* m_pHistogramm = nullptr;
  GUI::CColorElement* m_pRGBElement = nullptr;
  GUI::CColorElement* m_pHSLElement = nullptr;
  QLabel* m_pSwatchLabel = nullptr;
  std::unique_ptr<QPixmap> m_pSwatch;
  QColor m_SwatchColor;
  // How often the swatch was filled with a new colour.
  int m_iSwatchFills = 0;

 Q_SIGNALS:
  void SigUpdate(quint32 code);

 public Q_SLOTS:
  void OnSetMouseColor(bool valid, QColor colour);
};

class CRawModuleProtectAera : public CRawModuleSideAera {
  Q_OBJECT
 public:
  CRawModuleProtectAera(QWidget* parent, const std::function<void(QComboBox*)>& fill);
  void UpdateControls();
  void SetDefaults();

  int32_t iType = 0;
  bool bShow = false;
  float fSoften = 0.05f;
  GUI::CComboBox* m_pMaskList = nullptr;
  GUI::CPushButton* m_pShowButton = nullptr;
  GUI::CSlider* m_pSoftenSlider = nullptr;
  GUI::CPushButton* m_pResetButton = nullptr;

 Q_SIGNALS:
  void SigUpdate(quint32 code);

 public Q_SLOTS:
  void OnEffectSelected(int index);
  void OnShowChanged(bool show);
  void OnSoften();
  void OnResetToDefaults();
};

// A category button: the group it selects (-1 all groups).
class CRawModuleGroupButton : public GUI::CPushButton {
  Q_OBJECT
 public:
  CRawModuleGroupButton(QWidget* parent, int group);
  int32_t m_iGroup = -1;
};

// One button for all groups and one per available group; a changed group's
// button carries a border.
class CRawModuleSelector : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  CRawModuleSelector(QWidget* parent, CRawModuleControls* controls);
  void SelectAll();
  // Shows the buttons of the groups with active controls.
  void EnableSelectors();
  void UpdateMarks();
  QList<CRawModuleGroupButton*> m_aButtons;  // in the selector's order

 Q_SIGNALS:
  void SigGroupSelected(int group);

 public Q_SLOTS:
  void OnSelection(int group);

 private:
  CRawModuleControls* m_pControls;
  QButtonGroup* m_pButtonGroup = nullptr;
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CRawModuleLowerControls(QWidget* parent);
  GUI::CPushButton* m_pApplyButton = nullptr;
  GUI::CPushButton* m_pCloseButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The information area's texts: the megapixels of a size (two to four
// decimals, the first that is not zero) and an exposure time ("1/120 sec").
QString RawModuleMegapixels(int width, int height);
QString RawModuleExposureTimeText(float seconds);
// The brightness slider's position for a display brightness factor.
float RawModuleBrightnessPosition(float factor);

class CRawModule : public CChildWindow, public IRawModule, public IProject {
  Q_OBJECT
 public:
  // The host must be given.
  CRawModule(QWidget* parent, std::unique_ptr<IRawModuleHost> host);
  ~CRawModule() override;

  // Runs the window modally on the loaded series; true when the user applied.
  bool ShowModule();
  void ShowOnSeries() override { ShowModule(); }
  void Reset() override { Clear(); }
  bool UpdateProfiles();
  void Clear();
  void SetUpDefaultData();
  void SetShortcuts(CShortcutManager* manager) override;
  bool StartExclusiveInput(QObject* receiver);
  void EndExclusiveInput();

  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;
  static QString GetSettingsFileName(const QString& folder);
  void SaveProtectSettings(QSettings& settings) const;

  CRawModuleModel& Model() { return m_Model; }
  CRawModuleControls* Controls() const { return m_pControls; }
  CRawModuleProfileControls* ProfileControls() const { return m_pProfileControls; }
  CRawModuleImage* ImageView() const { return m_pImage; }
  CRawModuleExposureSeries* ExposureStrip() const { return m_pExposureSeries; }
  CRawModuleOptionsAera* OptionsAera() const { return m_pOptionsAera; }
  CRawModuleInformationAera* InformationAera() const { return m_pInformationAera; }
  CRawModuleHistogrammAera* HistogrammAera() const { return m_pHistogrammAera; }
  CRawModuleProtectAera* ProtectAera() const { return m_pProtectAera; }
  CRawModuleSelector* Selector() const { return m_pSelector; }
  CRawModuleLowerControls* LowerControls() const { return m_pLowerControls; }
  bool IsExclusiveInput() const { return m_bExclusiveInput; }
  // True while one of the window's pictures is being developed.
  bool CalculationRunning() const;
  // How many updates the window handled.
  int UpdateCount() const { return m_iUpdates; }

 Q_SIGNALS:
  void SigAbort();

 public Q_SLOTS:
  void accept() override;
  void reject() override;
  void OnUpdate(quint32 code);
  void OnResetToDefaults();
  void OnProfileDataSet(bool openChangedGroups, bool recalculate);
  void OnClose();
  void OnFinish();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  CExposureSeries* Series() const;
  std::unique_ptr<IRawModuleHost> m_pHost;
  int m_iFixedWidth = 0;
  int m_iFixedHeight = 0;
  bool m_bExclusiveInput = false;
  CRawModuleModel m_Model;
  CRawModuleExposureSeries* m_pExposureSeries = nullptr;
  // The development the window's labels share.
  std::shared_ptr<SRawModuleCalculation> m_pCalculation;
  CRawModuleOptionsAera* m_pOptionsAera = nullptr;
  CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
  CRawModuleInformationAera* m_pInformationAera = nullptr;
  CRawModuleSelector* m_pSelector = nullptr;
  CRawModuleProtectAera* m_pProtectAera = nullptr;
  CRawModuleProfileControls* m_pProfileControls = nullptr;
  CRawModuleControls* m_pControls = nullptr;
  CRawModuleLowerControls* m_pLowerControls = nullptr;
  CRawModuleImage* m_pImage = nullptr;
  QObject* m_pInputReceiver = nullptr;
  int m_iUpdates = 0;
};

// The window's row in the program's table of tool windows.
SToolRow RawModuleToolRow();
