// The main window's actions, menus, tool bars, keyboard shortcuts and file
// filters.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "windows/rawmodule/rawmodule.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "windows/crop/crop.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/start_page_controller.h"
#include "windows/colormodule/colormodule.h"
#include "formats/shortcut_table.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "windows/historyview/historyview.h"
#include "windows/common/shortcut_manager.h"
#include "windows/shortcuts/shortcuts.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/variantbrowser/variantbrowser.h"
#include "windows/stencil/stencil.h"
#include "windows/style/style.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// 38 small, 42 medium, 50 large.
int BarSide() {
  const int a = GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0;
  const int b = GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0;
  return 38 + 4 * (a + 2 * b);
}

// Font families offered in the font menu.
bool FontFamilyOffered(const QString& family) {
  static const char* const kTake[] = {"arial",  "calibri",        "courier",    "lucida",      "verdana",
                                      "vrinda", "tahoma",         "times",      "bold",        "regular",
                                      "sans",   "century gothic", "myriad pro", "trebuchet ms"};
  static const char* const kSkip[] = {"book",     "haettenschweiler",
                                      "marlett",  "mistral",
                                      "webdings", "wingdings",
                                      "mono",     "ms outlook",
                                      "curlz",    "light",
                                      "black",    "semi",
                                      "italic",   "outline",
                                      "serif",    "hand",
                                      "script",   "brush",
                                      "ultra",    "extra",
                                      "symbol",   "calligraphy",
                                      "adobe",    "rosewood",
                                      "cond",     "narrow"};
  const QString f = family.toLower();
  bool take = false;
  for (const char* w : kTake) take = take || f.contains(QLatin1String(w));
  if (!take) return false;
  for (const char* w : kSkip)
    if (f.contains(QLatin1String(w))) return false;
  return true;
}

}  // namespace

void HDRMainWindow::createUI() {
  struct SAct {
    QAction** member;
    const char* name;
    const char* icon;
    const char* text;
    bool enabled;
    int checkable;  // 0 no, 1 unchecked, 2 checked
    void (HDRMainWindow::*slot)();
  };
  const SAct table[] = {
      {&newProjectAct, "newProjectAct", "newProject", "Startseite", true, 0, nullptr},
      {&openProjectAct, "openProjectAct", "openProject", "Projekt öffnen...", true, 0, nullptr},
      {&example1Act, "example1Act", "Example1", "Beispiel laden", true, 0, nullptr},
      {&example2Act, "example2Act", "Example2", "Beispiel laden", true, 0, nullptr},
      {&example3Act, "example3Act", "Example3", "Beispiel laden", true, 0, nullptr},
      {&m_actions.saveProject, "saveProjectAct", "saveProject", "Projekt speichern", false, 0, nullptr},
      {&m_actions.saveProjectAs, "saveProjectAsAct", "saveProjectAs", "Projekt speichern unter...", false, 0,
       nullptr},
      {&loadImageAct, "loadImageAct", "loadImage", "vexo lumora Einzelbild laden...", true, 0, nullptr},
      {&imageBrowserAct, "imageBrowserAct", "batchbrowser", "Bilddaten-Browser...", true, 0,
       &HDRMainWindow::exposureSeriesBrowse},
      {&historyAct, "historyAct", "History", "History anzeigen...", true, 0, &HDRMainWindow::historyShow},
      {&m_actions.saveResultImage, "saveResultImageAct", "saveResultImage", "Ergebnisbild speichern...", false, 0,
       nullptr},
      {&m_actions.printResultImage, "printResultImageAct", "ErgebnisbildDrucken", "Ergebnisbild drucken...", false,
       0, nullptr},
      {&m_actions.clipboardResultImage, "clipboardResultImageAct", "Clipboard",
       "Ergebnisbild in die Zwischenablage...", false, 0, nullptr},
      {&m_actions.sendResultImageTo, "sendResultImageToAct", "sendResultImageTo_menu",
       "Ergebnisbild extern öffnen", false, 0, nullptr},
      {&m_actions.setUndo, "setUndoAct", "UndoSpeichern", "Undopunkt setzen", false, 0, nullptr},
      {&m_actions.getUndo, "getUndoAct", "UndoLaden", "Undopunkt holen", false, 0, nullptr},
      {&m_actions.timelineWindow, "timelineWindowAct", "Timeline", "Timeline", false, 1, nullptr},
      {&m_actions.compareWindow, "compareWindowAct", "CompareWindow", "Compare Window", true, 1,
       &HDRMainWindow::OnCompareWindowAct},
      {&exitAct, "exitAct", "ProgramQuit", "Beenden", true, 0, &HDRMainWindow::exit},
      {&m_actions.rawModule, "rawModuleAct", "RAWadjust", "Raw Adjust Window", false, 0,
       &HDRMainWindow::rawModule},
      {&m_actions.editExposureLatitude, "editExposureLatitudeAct", "editExposureLatitude",
       "Belichtungsreihe/HDR-Fusion", false, 1, &HDRMainWindow::editExposureLatitude},
      {&m_actions.postProcessing, "postProcessingAct", "postProcessing", "Tonemapping/Post-Processing", false, 1,
       &HDRMainWindow::postProcessing},
      {&rawDevelopmentAct, "rawDevelopmentAct", "rawdevelopment", "RAW-Entwicklung vexo...", true, 0,
       &HDRMainWindow::rawDevelopmentActionClicked},
      {&restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct", "ResetWindowPositions",
       "Fenster zurücksetzen", true, 0, &HDRMainWindow::resetWindowState},
      {&propertiesAct, "propertiesAct", "properties", "Einstellungen...", true, 0, &HDRMainWindow::properties},
      {&resetInterfaceAct, "resetInterfaceAct", "GlobalReset_Interface", "Interface", true, 0,
       &HDRMainWindow::resetInterfaceSettings},
      {&resetCalcSettingsAct, "resetCalcSettingsAct", "GlobalReset_Calc", "Berechnungseinstellungen", true, 0,
       &HDRMainWindow::resetGfxCalcSettings},
      {&batchProcessingAct, "batchProcessingAct", "batch", "Stapelverarbeitung...", true, 0,
       &HDRMainWindow::batchProcessing},
      {&m_actions.homepage, "homepageAct", "Web", "Homepage", true, 0, &HDRMainWindow::OpenHomepage},
      {&m_actions.youtubeManual, "youtubeManualAct", "YoutubeManual", "Youtube Kanal", true, 0,
       &HDRMainWindow::youtubemanual},
      {&m_actions.videoManual, "videoManualAct", "VideoManual", "Videoanleitung", true, 0,
       &HDRMainWindow::videomanual},
      {&m_actions.newsletter, "newsletterAct", "Newsletter", "Newsletter", true, 0, &HDRMainWindow::newsletter},
      {&orderPageAct, "orderPageAct", "Web", "Bestellen", true, 0, &HDRMainWindow::orderpage},
      {&updateCheckAct, "updateCheckAct", "UpdateCheck", "Updateprüfung", true, 0,
       &HDRMainWindow::updateCheckOnMenu},
      {&m_actions.info, "infoAct", "help", "Informationsfenster", false, 1, &HDRMainWindow::showInfoClicked},
      {&m_actions.showExif, "showExifAct", "showExifInfo", "Exif", false, 1, &HDRMainWindow::showExifClicked},
      {&m_actions.showHistogram, "showHistogramAct", "histogramm", "Histogramm", false, 1,
       &HDRMainWindow::showHistogramClicked},
      {&m_actions.showHistogramMenu, "showHistogramMenuAct", "histogramm", "Histogramm", false, 1,
       &HDRMainWindow::showHistogramClicked},
      {&m_actions.showFullscreen, "showFullscreenAct", "HideInterface", "Interface ein/ausblenden", false, 1,
       &HDRMainWindow::showFullscreenClicked},
      {&importAddonAct, "importAddonAct", "AddonImport", "Addon importieren", true, 0, nullptr},
      {&removeAddonAct, "removeAddonAct", "AddonRemove", "Addon entfernen", true, 0, nullptr},
      {&infoAddonAct, "infoAddonAct", "AddonInfo", "Addon Informationen", true, 0, nullptr},
      {&styleSheetFreeAct, "styleSheetFreeAct", "StyleSheetFree", "StyleSheet free", true, 1, nullptr},
  };
  for (const SAct& a : table) {
    auto* act = new QAction(QIcon::fromTheme(QLatin1String(a.icon)), Tr(a.text), this);
    act->setObjectName(QLatin1String(a.name));
    act->setEnabled(a.enabled);
    act->setCheckable(a.checkable != 0);
    act->setChecked(a.checkable == 2);
    if (a.slot) connect(act, &QAction::triggered, this, a.slot);
    *a.member = act;
  }
  // The tool windows' own actions, from their rows.
  m_toolActions.assign(m_toolRows.size(), nullptr);
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    const SToolAction& a = m_toolRows[i].action;
    if (!a.name) continue;
    auto* act = new QAction(QIcon::fromTheme(QLatin1String(a.icon)), Tr(a.text), this);
    act->setObjectName(QLatin1String(a.name));
    act->setEnabled(a.enabled);
    connect(act, &QAction::triggered, this, [this, i] { runTool(i); });
    m_toolActions[i] = act;
  }
  m_pStartPage->applyHomepageLink();
  // The project, example, save, print, clipboard, undo and add-on commands
  // are the file workflows' own; until they exist their actions do nothing.
  connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProjectFromAction);
  connectFileActions();

  m_actions.sendResultImageToLumora =
      new QAction(QIcon::fromTheme(QStringLiteral("sendResultImageToLumora")),
                  QStringLiteral("<H4><p>") +
                      Tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumora'-Produktfamilie.") +
                      QStringLiteral("</p></H4><p></p>"),
                  this);
  m_actions.sendResultImageToLumora->setObjectName(QStringLiteral("sendResultImageToLumoraAct"));
  m_actions.sendResultImageToLumora->setEnabled(false);

  for (int i = 0; i < 12; ++i) {
    styleSheetActs[size_t(i)] =
        new QAction(QIcon::fromTheme(QStringLiteral("StyleSheet%1").arg(i + 1)),
                    Tr(QStringLiteral("StyleSheet %1").arg(i + 1).toLatin1().constData()), this);
    styleSheetActs[size_t(i)]->setObjectName(QStringLiteral("styleSheet%1Act").arg(i + 1));
    styleSheetActs[size_t(i)]->setCheckable(true);
  }
  for (int i = 0; i < 5; ++i) {
    fontSizeActs[size_t(i)] =
        new QAction(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(i + 1)),
                    Tr(QStringLiteral("Fontsize %1").arg(i + 1).toLatin1().constData()), this);
    fontSizeActs[size_t(i)]->setObjectName(QStringLiteral("fontSize%1Act").arg(i + 1));
    fontSizeActs[size_t(i)]->setCheckable(true);
  }
  m_actions.frameColor = new QAction(QIcon::fromTheme(QStringLiteral("FrameColor")), QString(), this);
  m_actions.frameColor->setObjectName(QStringLiteral("frameColorAct"));
  m_actions.frameColor->setCheckable(true);
  m_actions.frameColor->setChecked(true);
  m_actions.frameColor->setEnabled(false);
  connect(m_actions.frameColor, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);

  // Logo button: 68 wide, 38 + 4 x (2 x large + not small) high.
  const int large = GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0;
  const int notSmall = GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0;
  m_actions.logoButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("NeutralLogo")), QString(), this);
  m_actions.logoButton->setFixedSize(68, 38 + 4 * (2 * large + notSmall));
  connect(m_actions.logoButton, &QPushButton::clicked, this, &HDRMainWindow::hollertLogo);

  m_pLumoraComboBox = new GUI::CComboBox(nullptr, false);
  for (const QString& name : m_pExport->siblingPrograms()) m_pLumoraComboBox->addItem(name);
  m_pLumoraComboBox->setToolTip(QStringLiteral("<H4><p>") +
                                Tr("Wählen Sie eine Anwendung der 'lumora'-Produktfamilie für die Übertragung.") +
                                QStringLiteral("</p></H4><p></p>"));
  m_pLumoraComboBox->adjustSize();
  m_pLumoraComboBox->setFixedWidth(m_pLumoraComboBox->width());
  m_pLumoraComboBox->setFixedHeight(GUI::IsLargeScreen() ? 32 : 24);
  m_pLumoraComboBox->setMaxVisibleItems(30);

  m_pSendToMenu = new QMenu();
  const SOptionsValues values = settings();
  for (int i = 0; i < kExternalEditorCount; ++i) {
    auto* act = new QAction(QIcon::fromTheme(QStringLiteral("sendResultImageTo_menu")),
                            values.editorNames[size_t(i)], this);
    act->setObjectName(QStringLiteral("sendResultImageToNo%1Act").arg(i + 1));
    sendResultImageToNoActs[size_t(i)] = act;
    m_pSendToMenu->addAction(act);
  }
  m_actions.sendResultImageTo->setMenu(m_pSendToMenu);
  if (m_views.options)
    connect(m_views.options, &IOptionsWindow::externalEditorNamesChanged, this,
            &HDRMainWindow::updateSendToActionTexts);
  connectExportActions();
}

void HDRMainWindow::createMenus() {
  m_pFileMenu = menuBar()->addMenu(Tr("Datei"));
  m_pFileMenu->setObjectName(QStringLiteral("m_pFileMenu"));
  m_pFileMenu->setToolTipsVisible(true);
  m_pFileMenu->addAction(newProjectAct);
  // The example projects, told apart by their numbered icons.
  m_pFileMenu->addAction(example1Act);
  m_pFileMenu->addAction(example2Act);
  m_pFileMenu->addAction(example3Act);
  m_pFileMenu->addSeparator();
  m_pFileMenu->addAction(loadImageAct);
  m_pFileMenu->addAction(imageBrowserAct);
  m_pFileMenu->addAction(historyAct);
  m_pFileMenu->addSeparator();
  m_pFileMenu->addAction(m_actions.saveResultImage);
  m_pFileMenu->addAction(m_actions.sendResultImageTo);
  m_pFileMenu->addSeparator();
  m_pFileMenu->addAction(m_actions.printResultImage);
  m_pFileMenu->addSeparator();
  m_pFileMenu->addAction(exitAct);

  m_pEditMenu = menuBar()->addMenu(Tr("Bearbeiten"));
  m_pEditMenu->setToolTipsVisible(true);
  m_pEditMenu->addAction(m_actions.rawModule);
  m_pEditMenu->addAction(m_actions.postProcessing);

  m_pViewMenu = menuBar()->addMenu(Tr("Ansicht"));
  m_pViewMenu->setToolTipsVisible(true);
  m_pViewMenu->addAction(m_actions.showExif);
  // The compare dock's only way in besides the dock menu of a right click.
  m_pViewMenu->addAction(m_actions.compareWindow);
  m_pViewMenu->addAction(m_actions.showHistogramMenu);
  m_pViewMenu->addAction(m_actions.showFullscreen);
  m_pViewMenu->addSeparator();
  m_pViewMenu->addSeparator();
  m_pStyleMenu = m_pViewMenu->addMenu(QIcon::fromTheme(QStringLiteral("StyleMenu")), Tr("Styles..."));
  m_pStyleMenu->addAction(styleSheetFreeAct);
  m_pStyleMenu->addSeparator();
  for (int n : {3, 11, 4}) m_pStyleMenu->addAction(styleSheetActs[size_t(n - 1)]);
  m_pStyleMenu->addSeparator();
  for (int n : {5, 6, 7, 2, 12}) m_pStyleMenu->addAction(styleSheetActs[size_t(n - 1)]);
  m_pStyleMenu->addSeparator();
  for (int n : {8, 1, 9, 10}) m_pStyleMenu->addAction(styleSheetActs[size_t(n - 1)]);

  m_pFontFamilyMenu = m_pViewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontFamilyMenu")), Tr("Font..."));
  m_pFontFamilyActs[0] =
      new QAction(QIcon::fromTheme(QStringLiteral("FontFamilyMenu_Reset")), Tr("Defaultfont"), this);
  m_sFontFamilies[0] = QString();
  m_pFontFamilyMenu->addAction(m_pFontFamilyActs[0]);
  m_pFontFamilyMenu->addSeparator();
  size_t next = 1;
  for (const QString& family : QFontDatabase::families()) {
    if (next >= 100) break;
    if (!FontFamilyOffered(family)) continue;
    auto* act = new QAction(QIcon::fromTheme(QStringLiteral("FontFamilyMenu_Entry")), family, this);
    m_pFontFamilyActs[next] = act;
    m_sFontFamilies[next] = family;
    m_pFontFamilyMenu->addAction(act);
    ++next;
  }
  m_pFontSizeMenu = m_pViewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontMenu")), Tr("Fontsize..."));
  for (QAction* a : fontSizeActs) m_pFontSizeMenu->addAction(a);
  m_pViewMenu->addSeparator();
  m_pViewMenu->addAction(m_actions.frameColor);
  m_pViewMenu->addSeparator();
  m_pViewMenu->addAction(restoreDefaultWindowStateAct);

  m_pExtrasMenu = menuBar()->addMenu(Tr("Extras"));
  m_pExtrasMenu->setToolTipsVisible(true);
  m_pExtrasMenu->addAction(batchProcessingAct);
  m_pExtrasMenu->addAction(rawDevelopmentAct);
  m_pExtrasMenu->addSeparator();
  addToolLines(m_pExtrasMenu, EToolPlace::eExtras);
  m_pExtrasMenu->addSeparator();
  m_pExtrasMenu->addAction(propertiesAct);
  m_pResetMenu = m_pExtrasMenu->addMenu(QIcon::fromTheme(QStringLiteral("GlobalReset")), Tr("Zurücksetzen"));
  m_pResetMenu->addAction(resetInterfaceAct);
  m_pResetMenu->addAction(resetCalcSettingsAct);

  m_pInformationMenu = menuBar()->addMenu(Tr("Information"));
  m_pInformationMenu->setToolTipsVisible(true);
  for (QAction* a : {m_actions.homepage, m_actions.youtubeManual, m_actions.videoManual, m_actions.newsletter})
    m_pInformationMenu->addAction(a);
  addToolLines(m_pInformationMenu, EToolPlace::eInformation);
  m_actions.youtubeManual->setVisible(false);
  m_actions.videoManual->setVisible(false);
  m_actions.newsletter->setVisible(false);
  m_pInformationMenu->addSeparator();
  m_pInformationMenu->addAction(updateCheckAct);
  addToolLines(m_pInformationMenu, EToolPlace::eInformationEnd);

  // Built but not placed on the menu bar.
  m_pAddonMenu = new QMenu(Tr("Addons"), this);
  m_pAddonMenu->addAction(importAddonAct);
  m_pAddonMenu->addAction(removeAddonAct);
  m_pAddonMenu->addAction(infoAddonAct);

  // The style manager shows the style in these menus and connects every
  // style, font and font-size action to its apply slot.
  GUI::SStyleMenus menus;
  menus.pStyleMenu = m_pStyleMenu;
  menus.pFontMenu = m_pFontFamilyMenu;
  menus.pFontSizeMenu = m_pFontSizeMenu;
  menus.pSendToMenu = m_pSendToMenu;
  for (size_t i = 0; i < 12; ++i) menus.styleActions[i] = styleSheetActs[i];
  menus.styleActions[12] = styleSheetFreeAct;
  for (size_t i = 0; i < 5; ++i) menus.fontSizeActions[i] = fontSizeActs[i];
  menus.fontFamilyActions = m_pFontFamilyActs;
  menus.fontFamilies = m_sFontFamilies;
  GUI::StyleManager().setStyleMenus(menus);
  GUI::StyleManager().setupStyleSheetMenu();
  GUI::StyleManager().setupFontSizeMenu();
  GUI::StyleManager().setMenuStyleSheet();
}

void HDRMainWindow::styleSheetActClicked() { GUI::StyleManager().applyStyleChoice(sender()); }

void HDRMainWindow::createToolBars() {
  toolBar = new QToolBar(Tr("Werkzeugleiste"), this);
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBarImage = new QToolBar(Tr("Bildfunktionen"), this);
  toolBarImage->setObjectName(QStringLiteral("toolBarImage"));
  for (QToolBar* bar : {toolBar, toolBarImage}) {
    bar->setOrientation(Qt::Horizontal);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(BarSide(), BarSide()));
    bar->toggleViewAction()->setEnabled(false);
    bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
  }
  rebuildToolBar(false);
}

void HDRMainWindow::rebuildToolBar(bool imageLayout) {
  if (!toolBar) return;
  toolBar->clear();
  m_actions.logoButton->setVisible(!imageLayout);
  if (!imageLayout) {
    toolBar->addWidget(m_actions.logoButton);
    m_actions.logoButton->setVisible(true);
    toolBar->addSeparator();
    toolBar->addAction(imageBrowserAct);
    toolBar->addSeparator();
    toolBar->addAction(historyAct);
    toolBar->addSeparator();
    toolBar->addAction(loadImageAct);
    toolBar->addSeparator();
    toolBar->addAction(batchProcessingAct);
  } else {
    toolBar->addAction(newProjectAct);
    toolBar->addSeparator();
    toolBar->addAction(historyAct);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.rawModule);
    toolBar->addAction(m_actions.editExposureLatitude);
    toolBar->addAction(m_actions.postProcessing);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.saveResultImage);
    toolBar->addAction(m_actions.printResultImage);
    if (!m_pExport->siblingPrograms().isEmpty()) {
      toolBar->addAction(m_actions.sendResultImageToLumora);
      toolBar->addWidget(m_pLumoraComboBox)->setVisible(true);
      m_pLumoraComboBox->adjustSize();
      m_pLumoraComboBox->setFixedWidth(m_pLumoraComboBox->sizeHint().width());
    }
    toolBar->addSeparator();
    toolBar->addAction(m_actions.sendResultImageTo);
    toolBar->addSeparator();
    toolBar->addAction(m_actions.showHistogram);
    addToolLines(toolBar, EToolPlace::eImageToolBar);
  }
  setFocus();
}

void HDRMainWindow::addToolLines(QWidget* menuOrBar, EToolPlace place) {
  for (size_t i = 0; i < m_toolRows.size(); ++i)
    if (m_toolActions[i] && m_toolRows[i].action.place == place) menuOrBar->addAction(m_toolActions[i]);
}

// The menu actions that take their shortcut from the table's "Menu"
// category, in table order, then the tool windows' of that category; the
// project and undo commands are in no menu, so their shortcuts are their
// only keyboard path.
std::vector<QAction*> HDRMainWindow::menuShortcutActions() const {
  std::vector<QAction*> actions = {newProjectAct,
                                   openProjectAct,
                                   m_actions.saveProject,
                                   m_actions.saveProjectAs,
                                   loadImageAct,
                                   m_actions.saveResultImage,
                                   m_actions.sendResultImageTo,
                                   m_actions.printResultImage,
                                   m_actions.setUndo,
                                   m_actions.getUndo,
                                   exitAct,
                                   m_actions.rawModule,
                                   m_actions.postProcessing,
                                   rawDevelopmentAct,
                                   restoreDefaultWindowStateAct,
                                   propertiesAct,
                                   batchProcessingAct,
                                   m_actions.homepage,
                                   m_actions.showExif,
                                   m_actions.showHistogramMenu,
                                   m_actions.showFullscreen,
                                   m_actions.frameColor};
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    const char* category = m_toolRows[i].action.shortcutCategory;
    if (m_toolActions[i] && category && QLatin1String(category) == QLatin1String("Menu"))
      actions.push_back(m_toolActions[i]);
  }
  return actions;
}

void HDRMainWindow::createShortCuts() {
  const QString path = QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini");
  const CShortcutTable table(path);
  if (table.isValid()) {
    for (QAction* a : menuShortcutActions()) {
      const QKeySequence seq = table.sequence(QStringLiteral("Menu"), a->objectName());
      if (seq.isEmpty()) continue;
      a->setShortcut(seq);
      // A shortcut works only through a widget that holds its action; the
      // window holds them all, also those in no menu or tool bar.
      addAction(a);
    }
    struct SOther {
      const char* key;
      void (HDRImagePreview::*slot)();
    };
    const SOther other[] = {{"zoomIn", &HDRImagePreview::zoomInClicked},
                            {"zoomOut", &HDRImagePreview::zoomOutClicked},
                            {"zoomFitToScreen", &HDRImagePreview::fitToScreenClicked},
                            {"zoomActualSize", &HDRImagePreview::actualSizeClicked}};
    for (size_t i = 0; i < 4; ++i) {
      const QKeySequence seq = table.sequence(QStringLiteral("Other"), QLatin1String(other[i].key));
      if (seq.isEmpty()) continue;
      auto* shortcut = new QShortcut(seq, this);
      shortcut->setContext(Qt::WindowShortcut);
      shortcut->setObjectName(QLatin1String(other[i].key));
      connect(shortcut, &QShortcut::activated, m_views.preview, other[i].slot);
    }
  }
  // One manager hands the table to the windows with categories of their own
  // and then holds everything they received for the shortcut page.
  CShortcutManager manager(path);
  manager.SetCategory(QStringLiteral("Menu"));
  for (QAction* a : menuShortcutActions()) manager.GetKeySequence(a->objectName(), 0);
  manager.SetCategory(QStringLiteral("Other"));
  for (const char* name : {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize"})
    manager.GetKeySequence(QLatin1String(name), 0);
  if (m_views.historyView) m_views.historyView->setShortcuts(&manager);
  if (m_views.variantBrowser) m_views.variantBrowser->setShortcuts(&manager);
  if (m_views.srCompare) m_views.srCompare->SetShortcuts(&manager);
  if (m_views.stencilPainter) m_views.stencilPainter->SetShortcuts(&manager);
  if (m_views.colorModule) m_views.colorModule->SetShortcuts(&manager);
  if (m_views.rawModule) m_views.rawModule->SetShortcuts(&manager);
  if (m_views.cropWindow) m_views.cropWindow->SetShortcuts(&manager);
  if (m_views.shortcutPage) m_views.shortcutPage->createShortcutPage(&manager);
}

void HDRMainWindow::buildFileFilters() {
  m_sVideoFileFilter =
      Tr("Alle Dateien") +
      QStringLiteral(
          " (*.*);;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe *.mts);;WMV (*.wmv);;ASF (*.asf);;WebM (*.webm "
          "*.vp8 *.vp9);;AVI (*.avi);;FLV (*.flv);;DivX (*.divx);;Quicktime (*.mov);;Matroska "
          "(*.mkv);;MXF (*.mxf)");
  m_sImageFileFilter =
      Tr("Alle Dateien") +
      QStringLiteral(
          " (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp *.wdp);;WEBP "
          "(*.webp);;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr);;Radiance "
          "RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng);;Canon RAW (*.cr2 *.cr3 *.crw);;Fuji RAW "
          "(*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW "
          "(*.iiq);;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 "
          "*.raw *.rwl);;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf "
          "*.arw);;Photo CD (*.pcd);;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
  m_sProjectFileFilter = Tr("Vexo-Lumora Projektdatei") + QStringLiteral("(*.vexoProject)");
}

// The own-colour choice of the style menu: the interface style window run
// modally on the stored values; discarding returns them unchanged.
void HDRMainWindow::runStyleSelectWindow(int& colour, bool& rounded) {
  if (m_views.styleSelect) m_views.styleSelect->chooseStyle(colour, rounded);
}
