// The main window's actions, menus and keyboard shortcuts.
#include "mainwindow/main_window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "formats/shortcut_table.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "mainwindow/window_actions.h"
#include "options/options_store.h"
#include "windows/common/window_views.h"
#include "windows/options/options_window.h"
#include "windows/preview/image_preview.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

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

CMainWindowMenus::CMainWindowMenus(QMainWindow& window, SWindowViews& views, SWindowActions& actions,
                                   const COptionsStore& settings)
    : m_window(window), m_views(views), m_actions(actions), m_settings(settings) {}

CMainWindowMenus::~CMainWindowMenus() {
  // The style manager keeps no menu of a window that is gone.
  GUI::StyleManager().setStyleMenus(GUI::SStyleMenus());
  // The sibling-program choice joins the tool bar only when siblings were
  // found; without them nothing else owns it.
  if (m_pSiblingBox && !m_pSiblingBox->parent()) delete m_pSiblingBox;
}

void CMainWindowMenus::createActions(const std::vector<SToolRow>& rows, const QStringList& siblings) {
  m_toolRows = rows;
  struct SAct {
    QAction** member;
    const char* name;
    const char* icon;
    const char* text;
    bool enabled;
    int checkable;  // 0 no, 1 unchecked, 2 checked
  };
  const SAct table[] = {
      {&m_actions.newProject, "newProjectAct", "newProject", "Startseite", true, 0},
      {&m_actions.openProject, "openProjectAct", "openProject", "Projekt öffnen...", true, 0},
      {&m_actions.example1, "example1Act", "Example1", "Beispiel laden", true, 0},
      {&m_actions.example2, "example2Act", "Example2", "Beispiel laden", true, 0},
      {&m_actions.example3, "example3Act", "Example3", "Beispiel laden", true, 0},
      {&m_actions.saveProject, "saveProjectAct", "saveProject", "Projekt speichern", false, 0},
      {&m_actions.saveProjectAs, "saveProjectAsAct", "saveProjectAs", "Projekt speichern unter...", false, 0},
      {&m_actions.loadImage, "loadImageAct", "loadImage", "vexo lumora Einzelbild laden...", true, 0},
      {&m_actions.imageBrowser, "imageBrowserAct", "batchbrowser", "Bilddaten-Browser...", true, 0},
      {&m_actions.history, "historyAct", "History", "History anzeigen...", true, 0},
      {&m_actions.saveResultImage, "saveResultImageAct", "saveResultImage", "Ergebnisbild speichern...", false, 0},
      {&m_actions.printResultImage, "printResultImageAct", "ErgebnisbildDrucken", "Ergebnisbild drucken...", false,
       0},
      {&m_actions.clipboardResultImage, "clipboardResultImageAct", "Clipboard",
       "Ergebnisbild in die Zwischenablage...", false, 0},
      {&m_actions.sendResultImageTo, "sendResultImageToAct", "sendResultImageTo_menu",
       "Ergebnisbild extern öffnen", false, 0},
      {&m_actions.setUndo, "setUndoAct", "UndoSpeichern", "Undopunkt setzen", false, 0},
      {&m_actions.getUndo, "getUndoAct", "UndoLaden", "Undopunkt holen", false, 0},
      {&m_actions.timelineWindow, "timelineWindowAct", "Timeline", "Timeline", false, 1},
      {&m_actions.compareWindow, "compareWindowAct", "CompareWindow", "Compare Window", true, 1},
      {&m_actions.exit, "exitAct", "ProgramQuit", "Beenden", true, 0},
      {&m_actions.rawModule, "rawModuleAct", "RAWadjust", "Raw Adjust Window", false, 0},
      {&m_actions.editExposureLatitude, "editExposureLatitudeAct", "editExposureLatitude",
       "Belichtungsreihe/HDR-Fusion", false, 1},
      {&m_actions.postProcessing, "postProcessingAct", "postProcessing", "Tonemapping/Post-Processing", false, 1},
      {&m_actions.rawDevelopment, "rawDevelopmentAct", "rawdevelopment", "RAW-Entwicklung vexo...", true, 0},
      {&m_actions.restoreDefaultWindowState, "restoreDefaultWindowStateAct", "ResetWindowPositions",
       "Fenster zurücksetzen", true, 0},
      {&m_actions.properties, "propertiesAct", "properties", "Einstellungen...", true, 0},
      {&m_actions.resetInterface, "resetInterfaceAct", "GlobalReset_Interface", "Interface", true, 0},
      {&m_actions.resetCalcSettings, "resetCalcSettingsAct", "GlobalReset_Calc", "Berechnungseinstellungen", true,
       0},
      {&m_actions.batchProcessing, "batchProcessingAct", "batch", "Stapelverarbeitung...", true, 0},
      {&m_actions.homepage, "homepageAct", "Web", "Homepage", true, 0},
      {&m_actions.youtubeManual, "youtubeManualAct", "YoutubeManual", "Youtube Kanal", true, 0},
      {&m_actions.videoManual, "videoManualAct", "VideoManual", "Videoanleitung", true, 0},
      {&m_actions.newsletter, "newsletterAct", "Newsletter", "Newsletter", true, 0},
      {&m_actions.orderPage, "orderPageAct", "Web", "Bestellen", true, 0},
      {&m_actions.updateCheck, "updateCheckAct", "UpdateCheck", "Updateprüfung", true, 0},
      {&m_actions.info, "infoAct", "help", "Informationsfenster", false, 1},
      {&m_actions.showExif, "showExifAct", "showExifInfo", "Exif", false, 1},
      {&m_actions.showHistogram, "showHistogramAct", "histogramm", "Histogramm", false, 1},
      {&m_actions.showHistogramMenu, "showHistogramMenuAct", "histogramm", "Histogramm", false, 1},
      {&m_actions.showFullscreen, "showFullscreenAct", "HideInterface", "Interface ein/ausblenden", false, 1},
      {&m_actions.importAddon, "importAddonAct", "AddonImport", "Addon importieren", true, 0},
      {&m_actions.removeAddon, "removeAddonAct", "AddonRemove", "Addon entfernen", true, 0},
      {&m_actions.infoAddon, "infoAddonAct", "AddonInfo", "Addon Informationen", true, 0},
      {&m_actions.styleSheetFree, "styleSheetFreeAct", "StyleSheetFree", "StyleSheet free", true, 1},
  };
  for (const SAct& a : table) {
    auto* act = new QAction(QIcon::fromTheme(QLatin1String(a.icon)), Tr(a.text), &m_window);
    act->setObjectName(QLatin1String(a.name));
    act->setEnabled(a.enabled);
    act->setCheckable(a.checkable != 0);
    act->setChecked(a.checkable == 2);
    *a.member = act;
  }
  // The tool windows' own actions, from their rows.
  m_toolActions.assign(m_toolRows.size(), nullptr);
  for (size_t i = 0; i < m_toolRows.size(); ++i) {
    const SToolAction& a = m_toolRows[i].action;
    if (!a.name) continue;
    auto* act = new QAction(QIcon::fromTheme(QLatin1String(a.icon)), Tr(a.text), &m_window);
    act->setObjectName(QLatin1String(a.name));
    act->setEnabled(a.enabled);
    m_toolActions[i] = act;
  }

  m_actions.sendResultImageToLumora =
      new QAction(QIcon::fromTheme(QStringLiteral("sendResultImageToLumora")),
                  QStringLiteral("<H4><p>") +
                      Tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumora'-Produktfamilie.") +
                      QStringLiteral("</p></H4><p></p>"),
                  &m_window);
  m_actions.sendResultImageToLumora->setObjectName(QStringLiteral("sendResultImageToLumoraAct"));
  m_actions.sendResultImageToLumora->setEnabled(false);

  // The numbered choices of the View menu (styles, font sizes): checkable,
  // named, iconed and translated by their number.
  const auto numbered = [this](const char* icon, const char* text, const char* name, int n) {
    auto* act = new QAction(QIcon::fromTheme(QString::fromLatin1(icon).arg(n)),
                            Tr(QString::fromLatin1(text).arg(n).toLatin1().constData()), &m_window);
    act->setObjectName(QString::fromLatin1(name).arg(n));
    act->setCheckable(true);
    return act;
  };
  for (int i = 0; i < 12; ++i)
    m_actions.styleSheets[size_t(i)] = numbered("StyleSheet%1", "StyleSheet %1", "styleSheet%1Act", i + 1);
  for (int i = 0; i < 5; ++i)
    m_actions.fontSizes[size_t(i)] = numbered("FontSize%1", "Fontsize %1", "fontSize%1Act", i + 1);
  m_actions.frameColor = new QAction(QIcon::fromTheme(QStringLiteral("FrameColor")), QString(), &m_window);
  m_actions.frameColor->setObjectName(QStringLiteral("frameColorAct"));
  m_actions.frameColor->setCheckable(true);
  m_actions.frameColor->setChecked(true);
  m_actions.frameColor->setEnabled(false);

  // Logo button: 68 wide, 38 + 4 x (2 x large + not small) high.
  const int large = GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0;
  const int notSmall = GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0;
  m_actions.logoButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("NeutralLogo")), QString(), &m_window);
  m_actions.logoButton->setFixedSize(68, 38 + 4 * (2 * large + notSmall));

  m_pSiblingBox = new GUI::CComboBox(nullptr, false);
  for (const QString& name : siblings) m_pSiblingBox->addItem(name);
  m_pSiblingBox->setToolTip(QStringLiteral("<H4><p>") +
                            Tr("Wählen Sie eine Anwendung der 'lumora'-Produktfamilie für die Übertragung.") +
                            QStringLiteral("</p></H4><p></p>"));
  m_pSiblingBox->adjustSize();
  m_pSiblingBox->setFixedWidth(m_pSiblingBox->width());
  m_pSiblingBox->setFixedHeight(GUI::IsLargeScreen() ? 32 : 24);
  m_pSiblingBox->setMaxVisibleItems(30);

  m_pSendToMenu = new QMenu();
  const SOptionsValues values = m_settings.values();
  for (int i = 0; i < kExternalEditorCount; ++i) {
    auto* act = new QAction(QIcon::fromTheme(QStringLiteral("sendResultImageTo_menu")),
                            values.editorNames[size_t(i)], &m_window);
    act->setObjectName(QStringLiteral("sendResultImageToNo%1Act").arg(i + 1));
    m_actions.sendResultImageToNo[size_t(i)] = act;
    m_pSendToMenu->addAction(act);
  }
  m_actions.sendResultImageTo->setMenu(m_pSendToMenu);
  if (m_views.options)
    QObject::connect(m_views.options, &IOptionsWindow::externalEditorNamesChanged, &m_window,
                     [this] { updateSendToActionTexts(); });
}

void CMainWindowMenus::updateSendToActionTexts() {
  const SOptionsValues values = m_settings.values();
  for (int i = 0; i < kExternalEditorCount; ++i)
    m_actions.sendResultImageToNo[size_t(i)]->setText(values.editorNames[size_t(i)]);
}

void CMainWindowMenus::createMenus() {
  QMenuBar* bar = m_window.menuBar();
  QMenu* fileMenu = bar->addMenu(Tr("Datei"));
  fileMenu->setObjectName(QStringLiteral("m_pFileMenu"));
  fileMenu->setToolTipsVisible(true);
  fileMenu->addAction(m_actions.newProject);
  // The example projects, told apart by their numbered icons.
  fileMenu->addAction(m_actions.example1);
  fileMenu->addAction(m_actions.example2);
  fileMenu->addAction(m_actions.example3);
  fileMenu->addSeparator();
  fileMenu->addAction(m_actions.loadImage);
  fileMenu->addAction(m_actions.imageBrowser);
  fileMenu->addAction(m_actions.history);
  fileMenu->addSeparator();
  fileMenu->addAction(m_actions.saveResultImage);
  fileMenu->addAction(m_actions.sendResultImageTo);
  fileMenu->addSeparator();
  fileMenu->addAction(m_actions.printResultImage);
  fileMenu->addSeparator();
  fileMenu->addAction(m_actions.exit);

  QMenu* editMenu = bar->addMenu(Tr("Bearbeiten"));
  editMenu->setToolTipsVisible(true);
  editMenu->addAction(m_actions.rawModule);
  editMenu->addAction(m_actions.postProcessing);

  QMenu* viewMenu = bar->addMenu(Tr("Ansicht"));
  viewMenu->setToolTipsVisible(true);
  viewMenu->addAction(m_actions.showExif);
  // The compare dock's only way in besides the dock menu of a right click.
  viewMenu->addAction(m_actions.compareWindow);
  viewMenu->addAction(m_actions.showHistogramMenu);
  viewMenu->addAction(m_actions.showFullscreen);
  viewMenu->addSeparator();
  viewMenu->addSeparator();
  QMenu* styleMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("StyleMenu")), Tr("Styles..."));
  styleMenu->addAction(m_actions.styleSheetFree);
  styleMenu->addSeparator();
  for (int n : {3, 11, 4}) styleMenu->addAction(m_actions.styleSheets[size_t(n - 1)]);
  styleMenu->addSeparator();
  for (int n : {5, 6, 7, 2, 12}) styleMenu->addAction(m_actions.styleSheets[size_t(n - 1)]);
  styleMenu->addSeparator();
  for (int n : {8, 1, 9, 10}) styleMenu->addAction(m_actions.styleSheets[size_t(n - 1)]);

  QMenu* fontFamilyMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontFamilyMenu")), Tr("Font..."));
  m_pFontFamilyActs[0] =
      new QAction(QIcon::fromTheme(QStringLiteral("FontFamilyMenu_Reset")), Tr("Defaultfont"), &m_window);
  m_sFontFamilies[0] = QString();
  fontFamilyMenu->addAction(m_pFontFamilyActs[0]);
  fontFamilyMenu->addSeparator();
  size_t next = 1;
  for (const QString& family : QFontDatabase::families()) {
    if (next >= 100) break;
    if (!FontFamilyOffered(family)) continue;
    auto* act = new QAction(QIcon::fromTheme(QStringLiteral("FontFamilyMenu_Entry")), family, &m_window);
    m_pFontFamilyActs[next] = act;
    m_sFontFamilies[next] = family;
    fontFamilyMenu->addAction(act);
    ++next;
  }
  QMenu* fontSizeMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontMenu")), Tr("Fontsize..."));
  for (QAction* a : m_actions.fontSizes) fontSizeMenu->addAction(a);
  viewMenu->addSeparator();
  viewMenu->addAction(m_actions.frameColor);
  viewMenu->addSeparator();
  viewMenu->addAction(m_actions.restoreDefaultWindowState);

  QMenu* extrasMenu = bar->addMenu(Tr("Extras"));
  extrasMenu->setToolTipsVisible(true);
  extrasMenu->addAction(m_actions.batchProcessing);
  extrasMenu->addAction(m_actions.rawDevelopment);
  extrasMenu->addSeparator();
  addToolLines(extrasMenu, EToolPlace::eExtras);
  extrasMenu->addSeparator();
  extrasMenu->addAction(m_actions.properties);
  QMenu* resetMenu = extrasMenu->addMenu(QIcon::fromTheme(QStringLiteral("GlobalReset")), Tr("Zurücksetzen"));
  resetMenu->addAction(m_actions.resetInterface);
  resetMenu->addAction(m_actions.resetCalcSettings);

  QMenu* informationMenu = bar->addMenu(Tr("Information"));
  informationMenu->setToolTipsVisible(true);
  for (QAction* a : {m_actions.homepage, m_actions.youtubeManual, m_actions.videoManual, m_actions.newsletter})
    informationMenu->addAction(a);
  addToolLines(informationMenu, EToolPlace::eInformation);
  m_actions.youtubeManual->setVisible(false);
  m_actions.videoManual->setVisible(false);
  m_actions.newsletter->setVisible(false);
  informationMenu->addSeparator();
  informationMenu->addAction(m_actions.updateCheck);
  addToolLines(informationMenu, EToolPlace::eInformationEnd);

  // Built but not placed on the menu bar.
  m_pAddonMenu = new QMenu(Tr("Addons"), &m_window);
  m_pAddonMenu->addAction(m_actions.importAddon);
  m_pAddonMenu->addAction(m_actions.removeAddon);
  m_pAddonMenu->addAction(m_actions.infoAddon);

  // The style manager shows the style in these menus and connects every
  // style, font and font-size action to its apply slot.
  GUI::SStyleMenus menus;
  menus.pStyleMenu = styleMenu;
  menus.pFontMenu = fontFamilyMenu;
  menus.pFontSizeMenu = fontSizeMenu;
  menus.pSendToMenu = m_pSendToMenu;
  for (size_t i = 0; i < 12; ++i) menus.styleActions[i] = m_actions.styleSheets[i];
  menus.styleActions[12] = m_actions.styleSheetFree;
  for (size_t i = 0; i < 5; ++i) menus.fontSizeActions[i] = m_actions.fontSizes[i];
  menus.fontFamilyActions = m_pFontFamilyActs;
  menus.fontFamilies = m_sFontFamilies;
  GUI::StyleManager().setStyleMenus(menus);
  GUI::StyleManager().setupStyleSheetMenu();
  GUI::StyleManager().setupFontSizeMenu();
  GUI::StyleManager().setMenuStyleSheet();
}

void CMainWindowMenus::addToolLines(QWidget* menuOrBar, EToolPlace place) const {
  for (size_t i = 0; i < m_toolRows.size(); ++i)
    if (m_toolActions[i] && m_toolRows[i].action.place == place) menuOrBar->addAction(m_toolActions[i]);
}

// The menu actions that take their shortcut from the table's "Menu"
// category, in table order, then the tool windows' of that category; the
// project and undo commands are in no menu, so their shortcuts are their
// only keyboard path.
std::vector<QAction*> CMainWindowMenus::menuShortcutActions() const {
  std::vector<QAction*> actions = {m_actions.newProject,
                                   m_actions.openProject,
                                   m_actions.saveProject,
                                   m_actions.saveProjectAs,
                                   m_actions.loadImage,
                                   m_actions.saveResultImage,
                                   m_actions.sendResultImageTo,
                                   m_actions.printResultImage,
                                   m_actions.setUndo,
                                   m_actions.getUndo,
                                   m_actions.exit,
                                   m_actions.rawModule,
                                   m_actions.postProcessing,
                                   m_actions.rawDevelopment,
                                   m_actions.restoreDefaultWindowState,
                                   m_actions.properties,
                                   m_actions.batchProcessing,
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

void CMainWindowMenus::createShortCuts() {
  const QString path = QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini");
  const CShortcutTable table(path);
  if (table.isValid()) {
    for (QAction* a : menuShortcutActions()) {
      const QKeySequence seq = table.sequence(QStringLiteral("Menu"), a->objectName());
      if (seq.isEmpty()) continue;
      a->setShortcut(seq);
      // A shortcut works only through a widget that holds its action; the
      // window holds them all, also those in no menu or tool bar.
      m_window.addAction(a);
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
      auto* shortcut = new QShortcut(seq, &m_window);
      shortcut->setContext(Qt::WindowShortcut);
      shortcut->setObjectName(QLatin1String(other[i].key));
      QObject::connect(shortcut, &QShortcut::activated, m_views.preview, other[i].slot);
    }
  }
}
