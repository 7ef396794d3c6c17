// The preset browser and the presets gallery: every preset the filter
// shows applied in turn to the current image.

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <iostream>
#include <memory>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "windows/presets/presets_dock.h"
#include "postprocessing/post_processing.h"
#include "presets/preset_gallery.h"
#include "windows/variantbrowser/variant_browser.h"
#include "windows/presets/preset_gallery.h"
#include "runtime/product_info.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

bool SecurityQueries() {
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  return !options || options->isSecurityQueryChecked();
}

// The high byte of every 16-bit sample.
std::unique_ptr<uint8_t[]> ToRgb8(const uint16_t* rgb48, int width, int height) {
  if (!rgb48 || width < 1 || height < 1) return nullptr;
  const size_t n = size_t(width) * size_t(height) * 3u;
  std::unique_ptr<uint8_t[]> out(new (std::nothrow) uint8_t[n]);
  if (!out) return nullptr;
  for (size_t i = 0; i < n; ++i) out[i] = uint8_t(rgb48[i] >> 8);
  return out;
}
}  // namespace

int RunVariantBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) {
  HDRAlgorithmBrowser browser(nullptr);
  return browser.run(previews, names, current);
}

void HDRPresetsDockWidget::presetBrowserButtonClicked() {
  std::vector<HDRPresetGroupBox*> tiles;
  for (HDRPresetGroupBox* tile : m_pPresetGroupBoxes)
    if (tile->m_bVisibleState && tiles.size() < size_t(HDRAlgorithmBrowser::kMaxPreviews)) tiles.push_back(tile);
  if (tiles.empty()) {
    inform(Tr("Leere Auswahl"), Tr("Aktuell sind keine Voreinstellungen ausgewählt"));
    return;
  }
  if (tiles.size() > 100 &&
      !GUI::SecurityQuery(this, Tr("Viele Bilder zur Berechnung"),
                          Tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                             "wirklich berechnen lassen?"),
                          Tr("Ja"), Tr("Nein"), true, true))
    return;
  const bool previewMode = m_pHost->isPreviewMode();
  stopPreviewTimer();
  m_pHost->saveZoomAndScroll();
  if (!previewMode) m_pHost->togglePreviewMode();
  HDRPresetGroupBox* remembered = lastSelectedTile();
  MP_UI_SetPreviewGenerationState(1);
  MP_UI_SetPreviewGenerationTime(0.0f);
  const double start = MP_GetTicks();
  std::vector<std::unique_ptr<uint8_t[]>> buffers;
  std::vector<SBrowserPreview> previews;
  QStringList names;
  int current = -1;
  for (size_t k = 0; k < tiles.size(); ++k) {
    applyTile(tiles[k]);
    MP_UI_SetPreviewGenerationProgress(float(k + 1) / float(tiles.size()));
    MP_UI_SetPreviewGenerationTime(float(MP_GetElapsedMs(start)));
    int w = 0, h = 0;
    const uint16_t* image = m_pHost->currentImage(&w, &h);
    buffers.push_back(ToRgb8(image, w, h));
    previews.push_back({buffers.back().get(), w, h});
    names << tiles[k]->m_pPostProcessing->GetTranslatedDisplayName();
    if (tiles[k] == remembered) current = int(k);
  }
  MP_UI_SetPreviewGenerationState(0);
  stopPreviewTimer();
  std::cout << "Create Images: " << qint64(MP_GetElapsedMs(start)) << " ms" << std::endl;
  const int chosen = m_pHost->runBrowser(previews, names, current);
  buffers.clear();
  if (chosen == -2) return;
  if (chosen >= 0 && size_t(chosen) < tiles.size()) applyTile(tiles[size_t(chosen)]);
  else if (remembered) applyTile(remembered);
  if (m_pHost->isPreviewMode() != previewMode) m_pHost->togglePreviewMode();
  m_pHost->restoreZoomAndScroll();
  if (isVisible()) updatePreviews(true);
}

void HDRPresetsDockWidget::galleryButtonClicked() {
  m_pHost->addToCounter(QStringLiteral("m_iPresetGalleryCreated"), 1);
  const bool previewMode = m_pHost->isPreviewMode();
  m_pHost->saveZoomAndScroll();
  if (SecurityQueries() && !previewMode &&
      askYesNo(Tr("Vorschaumodus?"), Tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
      !m_pHost->isPreviewMode())
    m_pHost->togglePreviewMode();
  GUI::SPrompt folderPrompt;
  folderPrompt.eKind = GUI::EPromptKind::eFolder;
  folderPrompt.pParent = this;
  folderPrompt.strTitle = Tr("Speicherpfad auswählen");
  folderPrompt.strValue = m_pHost->lastDialogPath();
  const GUI::SPromptAnswer folder = GUI::GuiServices().prompt().ask(folderPrompt);
  if (!folder.bAccepted || folder.strText.isEmpty()) {
    if (m_pHost->isPreviewMode() != previewMode) m_pHost->togglePreviewMode();
    return;
  }
  const QString programName = ProductName();
  const QString galleryFolder =
      folder.strText + QStringLiteral("/") + Presets::GalleryFolderName(programName, QDateTime::currentDateTime());
  stopPreviewTimer();
  MP_UI_SetPreviewGenerationState(2);
  MP_UI_SetPreviewCancelRequest(0);
  HDRPresetGroupBox* remembered = lastSelectedTile();
  int n = 0;
  for (const HDRPresetGroupBox* tile : m_pPresetGroupBoxes) n += tile->m_bVisibleState ? 1 : 0;
  const QString label = Presets::GalleryLabel(getActiveFilterLabel());
  const QString imageFolder = galleryFolder + QStringLiteral("/images/") + label + QStringLiteral("/");
  QDir().mkpath(imageFolder);

  QStringList names;
  names << Presets::GalleryImageName(0, Tr("Originalbild"));
  int w = 0, h = 0;
  const uint16_t* master = m_pHost->masterImage(&w, &h);
  if (master) m_pHost->writeImage(imageFolder + names.front(), master, w, h);
  MP_UI_SetPreviewGenerationTime(0.0f);
  const double start = MP_GetTicks();
  double paused = 0.0;
  int j = 0;
  const std::vector<HDRPresetGroupBox*> tiles = m_pPresetGroupBoxes;
  for (HDRPresetGroupBox* tile : tiles) {
    if (!tile->m_bVisibleState) continue;
    MP_UI_SetPreviewGenerationProgress(n > 0 ? float(j) / float(n) : 0.0f);
    ++j;
    applyTile(tile);
    const QString name = Presets::GalleryImageName(j, tile->m_pPostProcessing->GetTranslatedDisplayName());
    names << name;
    const uint16_t* image = m_pHost->currentImage(&w, &h);
    if (image) m_pHost->writeImage(imageFolder + name, image, w, h);
    QCoreApplication::processEvents();
    MP_UI_SetPreviewGenerationTime(float(MP_GetElapsedMs(start) - paused));
    if (MP_UI_GetPreviewCancelRequest()) {
      const double asked = MP_GetTicks();
      MP_UI_SetPreviewGenerationState(0);
      if (askYesNo(Tr("Berechnung abbrechen?"),
                   Tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
        break;
      MP_UI_SetPreviewCancelRequest(0);
      MP_UI_SetPreviewGenerationState(2);
      paused += MP_GetElapsedMs(asked);
    }
  }
  MP_UI_SetPreviewGenerationState(0);
  if (remembered) applyTile(remembered);
  if (m_pHost->isPreviewMode() != previewMode) m_pHost->togglePreviewMode();
  m_pHost->restoreZoomAndScroll();
  updatePreviews(true);

  Presets::SGalleryPage page;
  page.strTitle = QStringLiteral("%1 %2").arg(programName, ProductEdition());
  page.strLabel = label;
  page.strCameraModel = m_pHost->cameraModel();
  page.iIso = m_pHost->cameraIso();
  page.imageNames = names;
  page.strSiteUrl = m_pHost->homepageUrl();
  page.strDate = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString pagePath = galleryFolder + QStringLiteral("/") + label + QStringLiteral(".html");
  QFile file(pagePath);
  if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    file.write(Presets::GalleryPageHtml(page).toUtf8());
    file.close();
  }
  m_pHost->openUrl(QUrl::fromLocalFile(pagePath));
}
