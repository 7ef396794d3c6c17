// The main window's side of the content catalogue: system textures, AI
// models, the add-on table with its menu, and the user textures.

#include <QAction>
#include <QDir>
#include <QMenu>

#include "content/ai_models.h"
#include "content/gradient_icons.h"
#include "content/texture_loader.h"
#include "kit/prompt.h"
#include "kit/gui_services.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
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

}  // namespace

// --- System textures ----------------------------------------------------------------------

void HDRMainWindow::loadSystemTextures() {
  const CAddonManager::SFamilies f = addonManager().enabledFamilies();
  std::array<bool, kTextureFamilyCount> enabled{};
  enabled[size_t(ETextureFamily::e2d)] = f.f2d;
  enabled[size_t(ETextureFamily::eCd0)] = f.cd0;
  enabled[size_t(ETextureFamily::eCd2)] = f.cd2;
  enabled[size_t(ETextureFamily::eNat)] = f.nat;
  enabled[size_t(ETextureFamily::eLi)] = f.li;
  enabled[size_t(ETextureFamily::eAn)] = f.an;
  LoadSystemTextures(TextureFoldersFor(m_sUserFolder), enabled, getProgressWindowDelay());
  m_bSystemTexturesLoaded = true;
}

void HDRMainWindow::ensureSystemTexturesLoaded() {
  if (!m_bSystemTexturesLoaded) loadSystemTextures();
}

void HDRMainWindow::loadTexture(QString fileName, uint32_t slot, uint32_t width, uint32_t height,
                                uint32_t bytesPerPixel, int kind, int to8Bit, uint32_t fromJob) {
  LoadTexture(TextureFoldersFor(m_sUserFolder), fileName, slot, width, height, bytesPerPixel, kind, to8Bit, fromJob);
}

CUserTextures& HDRMainWindow::userTextures() {
  if (!m_pUserTextures) m_pUserTextures = std::make_unique<CUserTextures>(m_sUserFolder);
  return *m_pUserTextures;
}

void HDRMainWindow::createGradientImage(int index, uint16_t* mask, int width, int height, int mode) {
  CreateGradientImage(index, mask, width, height, mode);
}

int HDRMainWindow::createUserTextureFromImage(QString name, int slot,
                                              const std::function<bool(STextureFromImageChoice*)>& choose) {
  return CreateUserTextureFromImage(std::move(name), slot, userTextures(), choose);
}

// --- AI models ----------------------------------------------------------------------------

void HDRMainWindow::loadAIModels() {
  if (!m_pPostProcessingDockWidget) return;
  LoadAIModels(ProgramDataFolder(QStringLiteral("ai")), &ImportModelToEngine);
}

void HDRMainWindow::loadDenoiseModels(const QString& subFolder) {
  LoadDenoiseModels(ProgramDataFolder(QStringLiteral("ai")), subFolder, &ImportModelToEngine);
}

// --- Add-ons ------------------------------------------------------------------------------

CAddonManager& HDRMainWindow::addonManager() {
  if (!m_pAddonManager) m_pAddonManager = std::make_unique<CAddonManager>(m_sUserFolder, &MainWindowLog);
  return *m_pAddonManager;
}

const AddonTable& HDRMainWindow::addonTable() { return addonManager().table(); }

void HDRMainWindow::removeUnusedAddonFiles() { addonManager().removeUnusedAddonFiles(); }

void HDRMainWindow::loadAddons() { addonManager().loadAddons(); }

void HDRMainWindow::createAddonMenu() {
  connect(importAddonAct, &QAction::triggered, this, &HDRMainWindow::importAddonClicked, Qt::UniqueConnection);
  connect(removeAddonAct, &QAction::triggered, this, &HDRMainWindow::removeAddonClicked, Qt::UniqueConnection);
  connect(infoAddonAct, &QAction::triggered, this, &HDRMainWindow::infoAddonClicked, Qt::UniqueConnection);
  const AddonTable& table = addonTable();
  if (std::none_of(table.begin(), table.end(), &CAddonManager::isActive) || !m_pAddonMenu) return;
  m_pAddonMenu->addSeparator();
  for (const SAddonInfo& a : table) {
    if (!CAddonManager::isActive(a)) continue;
    auto* action = new QAction(QIcon::fromTheme(QStringLiteral("AddonMenu")), a.name, this);
    action->setCheckable(false);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, &HDRMainWindow::menuAddonClicked);
    m_pAddonMenu->addAction(action);
  }
}

void HDRMainWindow::menuAddonClicked() {
  auto* action = qobject_cast<QAction*>(sender());
  if (!action || action->text().isEmpty()) return;
  MainWindowLog(QStringLiteral("MenuAction: ") + action->text());
  if (m_pPostProcessingDockWidget && !m_pPostProcessingDockWidget->isVisible())
    Show(this, {SAddonMessage::EIcon::eInformation, Tr("Addon Menu Aufruf"),
                Tr("Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.")});
}

void HDRMainWindow::importAddonClicked() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = this;
  p.strTitle = Tr("Addon importieren");
  p.strValue = loadLastDialogPath(QStringLiteral("lastDialogPath"));
  p.strFilters = Tr("Addon (*.luaddon)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  importAddon(a.bAccepted ? a.strText : QString());
}

void HDRMainWindow::importAddon(const QString& path) {
  if (path.isEmpty()) return;
  if (m_pHDRStatistic) m_pHDRStatistic->AddToCounter(QStringLiteral("m_iAddonImported"), 1);
  Show(this, addonManager().importAddon(path));
}

void HDRMainWindow::infoAddonClicked() {
  Show(this, {SAddonMessage::EIcon::eInformation, Tr("Addon Information"), addonManager().infoText()});
}

void HDRMainWindow::removeAddonClicked() {
  CAddonManager& addons = addonManager();
  if (!addons.anyListed() ||
      QDir(addons.addonsFolder()).entryList({QStringLiteral("*.luaddon")}, QDir::Files).isEmpty()) {
    Show(this, {SAddonMessage::EIcon::eWarning, Tr("Warnung"), Tr("Es konnten keine importierten Addons gefunden werden.")});
    return;
  }
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = this;
  p.strTitle = Tr("Addon entfernen");
  p.strValue = addons.addonsFolder();
  p.strFilters = Tr("Addon (*.luaddon)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  if (m_pHDRStatistic) m_pHDRStatistic->AddToCounter(QStringLiteral("m_iAddonDeleted"), 1);
  QString chosen = a.strText;
  chosen.replace(QLatin1Char('\\'), QLatin1Char('/'));
  GUI::SPrompt q;
  q.eKind = GUI::EPromptKind::eQuestion;
  q.pParent = this;
  q.strTitle = Tr("Addon entfernen");
  q.strText = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("\r\n\r\n") +
              Tr("Wollen Sie das Addon wirklich entfernen?");
  q.strAccept = Tr("Ja");
  q.strReject = Tr("Nein");
  if (!GUI::GuiServices().prompt().ask(q).bAccepted) return;
  Show(this, addons.removeAddon(chosen));
}
