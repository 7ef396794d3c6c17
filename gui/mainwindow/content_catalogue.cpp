#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

#include "content/ai_models.h"
#include "content/gradient_icons.h"
#include "content/texture_loader.h"
#include "kit/prompt.h"
#include "kit/gui_services.h"
#include "kit/style_manager.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/window_settings.h"
#include "windows/common/window_views.h"
#include "postprocessing/pp_dock_interface.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

void Show(QWidget* parent, const SAddonMessage& m) {
  if (m.icon == SAddonMessage::EIcon::eNone) return;
  GUI::SPrompt p;
  p.eKind = m.icon == SAddonMessage::EIcon::eWarning ? GUI::EPromptKind::eError : GUI::EPromptKind::eInformation;
  p.pParent = parent;
  p.strTitle = m.title;
  p.strText = m.text;
  p.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(p);
}

QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The question boxes' style: taller buttons on very large screens.
QString QuestionBoxStyle() {
  const GUI::IEngineLink& engine = GUI::GuiServices().engine();
  const bool small = engine.screenWidth() < 3264 && engine.screenHeight() < 1836;
  return QStringLiteral(
             "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
             "QPushButton { min-width:190px; %1  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
             "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, "
             "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
             "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
             "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
             "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }")
      .arg(small ? QStringLiteral("min-height: 30px;") : QStringLiteral("min-height: 40px;"));
}

constexpr int kChoiceCancelled = -1;
constexpr int kNoChoice = -2;

// One question box, run modally through the prompt: the choice buttons, then
// "Abbrechen". The index of the clicked choice, kChoiceCancelled or kNoChoice.
int AskChoice(const char* text, const QString& info, std::initializer_list<const char*> choices) {
  QMessageBox box;
  box.setIcon(QMessageBox::Question);
  box.setText(TrSeries(text));
  box.setInformativeText(info);
  std::vector<QAbstractButton*> buttons;
  for (const char* c : choices) buttons.push_back(box.addButton(TrSeries(c), QMessageBox::ActionRole));
  QPushButton* cancel = box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
  GUI::StyleManager().setRedButtonStyleSheet(cancel);
  box.setStyleSheet(GUI::ExpandStyleSheet(QuestionBoxStyle()));
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.strTitle = box.text();
  p.strText = info;
  p.pDialog = &box;
  GUI::GuiServices().prompt().ask(p);
  const QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return kNoChoice;
  if (clicked == cancel) return kChoiceCancelled;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == clicked) return int(i);
  return kNoChoice;
}

// The three questions of a texture from a picture; false when one is cancelled.
bool AskTextureFromImageChoice(STextureFromImageChoice* choice) {
  static constexpr int32_t kMethods[] = {eEdgeStencil, eEdgeRadial, eEdgeMirror, eEdgeNone};
  const int method =
      AskChoice("Automatischer Kantenangleich",
                TrSeries("Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?") +
                    TrSeries("Kantenngleich StencilCopy") + TrSeries("Kantenngleich Radial") +
                    TrSeries("Kantenngleich Symmetrie") + TrSeries("Kantenngleich Kein"),
                {"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"});
  if (method == kChoiceCancelled) return false;
  choice->method = method >= 0 ? kMethods[method] : eEdgeNone;
  choice->structureSize = 0.05f;
  if (choice->method == eEdgeStencil) {
    static constexpr float kSizes[] = {0.03f, 0.06f, 0.1f};
    const int size = AskChoice("Strukturgröße",
                               TrSeries("Welche Art von Strukturen wollen Sie angleichen?") +
                                   TrSeries("Infotext sehr feine Strukturen") +
                                   TrSeries("Infotext feine Strukturen") + TrSeries("Infotext grobe Strukturen"),
                               {"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen"});
    if (size == kChoiceCancelled) return false;
    if (size >= 0) choice->structureSize = kSizes[size];
  }
  const int brightness = AskChoice("Helligkeitsangleich",
                                   TrSeries("Soll ein automatischer Helligkeitsangleich durchgeführt werden?") +
                                       TrSeries("Infotext automatischer Helligkeitsangleich"),
                                   {"Helligkeit angleichen", "nicht angleichen"});
  if (brightness == kChoiceCancelled) return false;
  choice->matchBrightness = brightness == 0;
  return true;
}

}  // namespace

CContentCatalogue::CContentCatalogue(IControllerHost& common, CWindowSettings& dialogs, const SWindowViews& views)
    : m_common(common), m_dialogs(dialogs), m_views(views) {}

CContentCatalogue::~CContentCatalogue() = default;

// --- System textures ----------------------------------------------------------------------

void CContentCatalogue::loadSystemTextures() {
  const CAddonManager::SFamilies f = addonManager().enabledFamilies();
  std::array<bool, kTextureFamilyCount> enabled{};
  enabled[size_t(ETextureFamily::e2d)] = f.f2d;
  enabled[size_t(ETextureFamily::eCd0)] = f.cd0;
  enabled[size_t(ETextureFamily::eCd2)] = f.cd2;
  enabled[size_t(ETextureFamily::eNat)] = f.nat;
  enabled[size_t(ETextureFamily::eLi)] = f.li;
  enabled[size_t(ETextureFamily::eAn)] = f.an;
  LoadSystemTextures(TextureFoldersFor(m_common.userFolder()), enabled, (*m_progressDelay)());
  m_bSystemTexturesLoaded = true;
}

void CContentCatalogue::ensureSystemTexturesLoaded() {
  if (!m_bSystemTexturesLoaded) loadSystemTextures();
}

void CContentCatalogue::loadTexture(QString fileName, uint32_t slot, uint32_t width, uint32_t height,
                                    uint32_t bytesPerPixel, int kind, int to8Bit, uint32_t fromJob) {
  LoadTexture(TextureFoldersFor(m_common.userFolder()), fileName, slot, width, height, bytesPerPixel, kind, to8Bit,
              fromJob);
}

CUserTextures& CContentCatalogue::userTextures() {
  if (!m_pUserTextures)
    m_pUserTextures = std::make_unique<CUserTextures>(m_common.userFolder(), [this](bool save) {
      return save ? m_dialogs.selectTextureDatabaseSaveFile() : m_dialogs.selectTextureDatabaseLoadFile();
    });
  return *m_pUserTextures;
}

void CContentCatalogue::createGradientImage(int index, uint16_t* mask, int width, int height, int mode) {
  CreateGradientImage(index, mask, width, height, mode);
}

int CContentCatalogue::createUserTextureFromImage(QString name, int slot,
                                                  const std::function<bool(STextureFromImageChoice*)>& choose) {
  return CreateUserTextureFromImage(
      std::move(name), slot, userTextures(),
      choose ? choose : std::function<bool(STextureFromImageChoice*)>(&AskTextureFromImageChoice),
      [this] { return m_dialogs.selectImageFile(); });
}

// --- AI models ----------------------------------------------------------------------------

void CContentCatalogue::loadAIModels() {
  if (!m_views.postProcessingDock) return;
  LoadAIModels(ProgramDataFolder(QStringLiteral("ai")), &ImportModelToEngine);
}

void CContentCatalogue::loadDenoiseModels(const QString& subFolder) {
  LoadDenoiseModels(ProgramDataFolder(QStringLiteral("ai")), subFolder, &ImportModelToEngine);
}

// --- Add-ons ------------------------------------------------------------------------------

CAddonManager& CContentCatalogue::addonManager() {
  if (!m_pAddonManager) m_pAddonManager = std::make_unique<CAddonManager>(m_common.userFolder(), &MainWindowLog);
  return *m_pAddonManager;
}

const AddonTable& CContentCatalogue::addonTable() { return addonManager().table(); }

void CContentCatalogue::removeUnusedAddonFiles() { addonManager().removeUnusedAddonFiles(); }

void CContentCatalogue::loadAddons() { addonManager().loadAddons(); }

void CContentCatalogue::fillAddonMenu(QMenu& menu) {
  const AddonTable& table = addonTable();
  if (std::none_of(table.begin(), table.end(), &CAddonManager::isActive)) return;
  menu.addSeparator();
  for (const SAddonInfo& a : table) {
    if (!CAddonManager::isActive(a)) continue;
    auto* action = new QAction(QIcon::fromTheme(QStringLiteral("AddonMenu")), a.name, &menu);
    action->setCheckable(false);
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &menu, [this, name = a.name] { menuAddonClicked(name); });
    menu.addAction(action);
  }
}

void CContentCatalogue::menuAddonClicked(const QString& name) {
  if (name.isEmpty()) return;
  MainWindowLog(QStringLiteral("MenuAction: ") + name);
  if (m_views.postProcessingDock && !m_views.postProcessingDock->isVisible())
    Show(m_common.dialogParent(), {SAddonMessage::EIcon::eInformation, Tr("Addon Menu Aufruf"),
                                   Tr("Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.")});
}

void CContentCatalogue::importAddonClicked() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = m_common.dialogParent();
  p.strTitle = Tr("Addon importieren");
  p.strValue = m_dialogs.lastDialogPath(QStringLiteral("lastDialogPath"));
  p.strFilters = Tr("Addon (*.luaddon)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  importAddon(a.bAccepted ? a.strText : QString());
}

void CContentCatalogue::importAddon(const QString& path) {
  if (path.isEmpty()) return;
  m_common.countUse(QStringLiteral("m_iAddonImported"), 1);
  Show(m_common.dialogParent(), addonManager().importAddon(path));
}

void CContentCatalogue::infoAddonClicked() {
  Show(m_common.dialogParent(),
       {SAddonMessage::EIcon::eInformation, Tr("Addon Information"), addonManager().infoText()});
}

void CContentCatalogue::removeAddonClicked() {
  CAddonManager& addons = addonManager();
  if (!addons.anyListed() ||
      QDir(addons.addonsFolder()).entryList({QStringLiteral("*.luaddon")}, QDir::Files).isEmpty()) {
    Show(m_common.dialogParent(), {SAddonMessage::EIcon::eWarning, Tr("Warnung"),
                                   Tr("Es konnten keine importierten Addons gefunden werden.")});
    return;
  }
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = m_common.dialogParent();
  p.strTitle = Tr("Addon entfernen");
  p.strValue = addons.addonsFolder();
  p.strFilters = Tr("Addon (*.luaddon)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  m_common.countUse(QStringLiteral("m_iAddonDeleted"), 1);
  QString chosen = a.strText;
  chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
  GUI::SPrompt q;
  q.eKind = GUI::EPromptKind::eQuestion;
  q.pParent = m_common.dialogParent();
  q.strTitle = Tr("Addon entfernen");
  q.strText = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("\r\n\r\n") +
              Tr("Wollen Sie das Addon wirklich entfernen?");
  q.strAccept = Tr("Ja");
  q.strReject = Tr("Nein");
  if (!GUI::GuiServices().prompt().ask(q).bAccepted) return;
  Show(m_common.dialogParent(), addons.removeAddon(chosen));
}

bool CContentCatalogue::isAddonLoaded(int index) const {
  return unsigned(index) < 128u && m_pAddonManager && m_pAddonManager->table()[size_t(index)].loaded;
}
QString CContentCatalogue::getAddonPPXml(int index) const {
  return unsigned(index) < 128u && m_pAddonManager ? m_pAddonManager->table()[size_t(index)].ppxml : QString();
}
QString CContentCatalogue::getAddonPresets(int index) const {
  return unsigned(index) < 128u && m_pAddonManager ? m_pAddonManager->table()[size_t(index)].presets : QString();
}
