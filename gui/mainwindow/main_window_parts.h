#pragma once
// SWindowParts: the main window's actions, menus, tool bars, docks and tool
// windows (borrowed pointers; the window owns them through Qt's parent
// chain). The window keeps them private; its controllers reach them through
// IMainWindowShell::windowParts(), tests through HDRMainWindow::parts().

#include <QString>

#include <array>

class QAction;
class QMenu;
class QShortcut;
class QToolBar;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRInfoDockWidget;
class HDRImagePreview;
class IHDROperatorDock;
class IExifDock;
class IPresetsDock;
class IPostProcessingDockWidget;
class ICompareDock;
class ITimelineDock;
class IChildWindow;
class IOptionsWindow;
class IRawDevelopmentWindow;
class IBatchWindow;
class ICropWindow;
class IGeometryPainter;
class IRawModule;
class ISRCompareWindow;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

struct SWindowParts {
  // --- Actions (object names are the member names) ------------------------------------------
  QAction *newProjectAct = nullptr, *openProjectAct = nullptr, *example1Act = nullptr, *example2Act = nullptr,
          *example3Act = nullptr, *saveProjectAct = nullptr, *saveProjectAsAct = nullptr, *loadImageAct = nullptr,
          *imageBrowserAct = nullptr, *historyAct = nullptr, *saveResultImageAct = nullptr,
          *printResultImageAct = nullptr, *clipboardResultImageAct = nullptr,
          *sendResultImageToLumoraAct = nullptr, *sendResultImageToAct = nullptr, *setUndoAct = nullptr,
          *getUndoAct = nullptr, *timelineWindowAct = nullptr, *sequencePlayerAct = nullptr,
          *panoramaViewAct = nullptr, *compareWindowAct = nullptr, *exitAct = nullptr, *rawModuleAct = nullptr,
          *postProcessingAct = nullptr, *editExposureLatitudeAct = nullptr, *rawDevelopmentAct = nullptr,
          *restoreDefaultWindowStateAct = nullptr, *propertiesAct = nullptr, *resetInterfaceAct = nullptr,
          *resetCalcSettingsAct = nullptr, *batchProcessingAct = nullptr, *homepageAct = nullptr,
          *youtubeManualAct = nullptr, *videoManualAct = nullptr, *newsletterAct = nullptr,
          *orderPageAct = nullptr, *statisticAct = nullptr, *benchmarkAct = nullptr, *updateCheckAct = nullptr,
          *aboutAct = nullptr, *shortcutWindowAct = nullptr, *rawformatWindowAct = nullptr, *infoAct = nullptr,
          *showExifAct = nullptr, *showHistogramAct = nullptr, *showHistogramMenuAct = nullptr,
          *showFullscreenAct = nullptr, *importAddonAct = nullptr, *removeAddonAct = nullptr,
          *infoAddonAct = nullptr, *styleSheetFreeAct = nullptr, *frameColorAct = nullptr;
  std::array<QAction*, 12> sendResultImageToNoActs{};
  std::array<QAction*, 12> styleSheetActs{};  // styleSheet1Act .. styleSheet12Act
  std::array<QAction*, 5> fontSizeActs{};     // fontSize1Act .. fontSize5Act
  std::array<QAction*, 100> m_pFontFamilyActs{};
  std::array<QString, 100> m_sFontFamilies{};
  GUI::CPushButton* m_pLogoButton = nullptr;
  GUI::CComboBox* m_pLumoraComboBox = nullptr;
  QMenu* m_pSendToMenu = nullptr;
  QMenu *m_pFileMenu = nullptr, *m_pEditMenu = nullptr, *m_pViewMenu = nullptr, *m_pExtrasMenu = nullptr,
        *m_pInformationMenu = nullptr, *m_pStyleMenu = nullptr, *m_pResetMenu = nullptr, *m_pAddonMenu = nullptr,
        *m_pFontFamilyMenu = nullptr, *m_pFontSizeMenu = nullptr;
  QToolBar* toolBar = nullptr;
  QToolBar* toolBarImage = nullptr;
  std::array<QShortcut*, 4> m_pZoomShortcuts{};  // zoomIn, zoomOut, zoomFitToScreen, zoomActualSize

  // --- Docks and windows ------------------------------------------------------------------
  HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
  IHDROperatorDock* m_pHDROperatorDock = nullptr;
  IExifDock* m_pExifDock = nullptr;
  HDRHistogramDockWidget* m_pHistogramDock = nullptr;
  IPresetsDock* m_pPresetsDockWidget = nullptr;
  IPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
  HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
  HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
  IRawDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
  IOptionsWindow* m_pOptionsWindow = nullptr;
  IBatchWindow* m_pBatchWindow = nullptr;
  IChildWindow* m_pPresetCombineWindow = nullptr;
  IChildWindow *m_pAboutWindow = nullptr, *m_pShortcutWindow = nullptr, *m_pRawformatWindow = nullptr,
               *m_pTMStyleWindow = nullptr, *m_pGrainDefaultWindow = nullptr, *m_pGradientWindow = nullptr,
               *m_pStyleSelectWindow = nullptr, *m_pPanoramaView = nullptr, *m_pHistoryView = nullptr,
               *m_pAlgorithmBrowser = nullptr, *m_pStatisticWindow = nullptr, *m_pBenchmarkWindow = nullptr,
               *m_pStencilPainter = nullptr, *m_pSequencePlayer = nullptr, *m_pTextureSelector = nullptr,
               *m_pColorModule = nullptr, *m_pSelectivePainter = nullptr, *m_pMeasureModule = nullptr;
  ISRCompareWindow* m_pSRCompareWindow = nullptr;
  ICropWindow* m_pCropWindow = nullptr;
  ICompareDock* m_pCompareDock = nullptr;
  IGeometryPainter* m_pGeometryPainter = nullptr;
  ITimelineDock* m_pTimelineDock = nullptr;
  IRawModule* m_pRawModule = nullptr;
  HDRImagePreview* m_pImagePreview = nullptr;
};
