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
#include "kit/sectionframes.h"
#include "windows/rawmodule/rawmodule.h"
#include "project/project_registry.h"
#include "windows/rawmodule/raw_controls.h"

class QLabel;
class QSettings;
class CExposureSeries;
class CShortcutManager;
class CRawModuleImage;
class CRawModuleExposureSeries;
class CRawModuleProfileControls;
namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

// What the window reaches of the main window; its own answers are those of
// a program without a main window: no series, nothing developed, no
// protection masks, the profile question asked, the process's camera name
// and the user's home for the profiles.
class IRawModuleHost {
 public:
  virtual ~IRawModuleHost();
  virtual CExposureSeries* series() const { return nullptr; }
  // Develops the loaded series with the handed-over values.
  virtual void develop(SRawModuleData::ValueBlock values) { (void)values; }
  // Fills the protect area's list with the protection masks (item data: the code).
  virtual void fillProtectMasks(QComboBox* list) { (void)list; }
  // The option that never asks to save the profile on closing.
  virtual bool neverSaveProfile() const { return false; }
  // The camera name of the series for its automatic profile.
  virtual QString cameraName() const;
  // The folder the profiles live under (the user's home when empty).
  virtual QString profileHome() const { return QString(); }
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

// A histogram of the developed preview, with the colour under the mouse.
class CRawModuleHistogramm : public QWidget {
  Q_OBJECT
 public:
  explicit CRawModuleHistogramm(QWidget* parent);
  void SetImage(const uint16_t* rgb48, int width, int height);
  void Clear();
  const QList<int>& Channel(int c) const { return m_aChannels[c]; }
  bool m_bMouseColor = false;
  QColor m_MouseColor;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<int> m_aChannels[3];
};

class CRawModuleHistogrammAera : public CRawModuleSideAera {
  Q_OBJECT
 public:
  explicit CRawModuleHistogrammAera(QWidget* parent);
  CRawModuleHistogramm* m_pHistogramm = nullptr;
  QLabel* m_pColorLabel = nullptr;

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

// One button per group and one for all groups; a changed group's button is marked.
class CRawModuleSelector : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  CRawModuleSelector(QWidget* parent, CRawModuleControls* controls);
  void SelectAll();
  void UpdateMarks();
  QList<GUI::CPushButton*> m_aButtons;  // all groups first, then one per available group

 Q_SIGNALS:
  void SigGroupSelected(int group);

 public Q_SLOTS:
  void OnClicked();

 private:
  CRawModuleControls* m_pControls;
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
  Q_OBJECT
 public:
  explicit CRawModuleLowerControls(QWidget* parent);
  GUI::CPushButton* m_pApplyButton = nullptr;
  GUI::CPushButton* m_pCloseButton = nullptr;
};

class CRawModule : public IRawModule, public IProject {
  Q_OBJECT
 public:
  explicit CRawModule(QWidget* parent, std::unique_ptr<IRawModuleHost> host = nullptr);
  ~CRawModule() override;

  // Runs the window modally on the loaded series; true when the user applied.
  bool ShowModule();
  void ShowOnSeries() override { ShowModule(); }
  void Reset() override { Clear(); }
  bool UpdateProfiles();
  void Clear();
  void SetUpDefaultData();
  void SetShortcuts(CShortcutManager* manager);
  bool StartExclusiveInput(QObject* receiver);
  void EndExclusiveInput();

  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;
  static QString GetSettingsFileName(const QString& folder);
  void SaveProtectSettings(QSettings& settings) const;
  void LoadProtectSettings(QSettings& settings);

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
