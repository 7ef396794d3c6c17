#include "postprocessing/panel_common.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/result_writer.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/hdrslider.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

IPPPanelServices::~IPPPanelServices() = default;

namespace {
// The writer's surroundings of a dock without a main window: the options'
// start values, no series, no crop window.
class CNoWindowWriterHost : public IResultWriterHost {
 public:
  SFileFormatOptions fileFormatOptions() const override { return SFileFormatOptions(); }
  int masterOutputDpi() const override { return 0; }
  void paintSubtitle(QPainter&, const SCropData&) const override {}
  bool seriesFusionSource(MP_FloatConversionRecord*) const override { return false; }
};
}  // namespace

const uint16_t* IPPPanelServices::getCurrentImageData(int* width, int* height) {
  // Without a main window the displayed image is the post-processing result.
  return getPostProcessingImageData(width, height);
}

const uint16_t* IPPPanelServices::getPostProcessingImageData(int* width, int* height) {
  int w = 0, h = 0;
  CPostProcessing::GetImageBufferSize(&w, &h);
  const uint16_t* image = CPostProcessing::GetImageBuffer();
  if (!image || w <= 0 || h <= 0) {
    image = nullptr;
    w = h = 0;
  }
  if (width) *width = w;
  if (height) *height = h;
  return image;
}

void IPPPanelServices::processEvents() { QCoreApplication::processEvents(); }

const uint16_t* IPPPanelServices::getHDRImageData(int* width, int* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return nullptr;
}

QString IPPPanelServices::selectImageFile() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.strTitle = QCoreApplication::translate("HDRPostProcessingDockWidget", "Bild einladen");
  p.strValue = lastDialogPath();
  p.strFilters = QStringLiteral("Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp *.webp *.ppm *.exr *.hdr)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  return a.bAccepted ? a.strText : QString();
}

bool IPPPanelServices::writeResultImage(const QString& path, const uint16_t* image, int width, int height) {
  if (!image || width < 1 || height < 1) return false;
  return ::writeResultImage(path, image, 100, false, nullptr, width, height, QString(), nullptr,
                            CNoWindowWriterHost());
}

bool IPPPanelServices::showStencilPainter(const uint16_t* image, int width, int height) {
  (void)image;
  (void)width;
  (void)height;
  return false;
}

bool IPPPanelServices::saveWebAnimation(int jpegQuality, const QString& author, const QString& title) {
  (void)jpegQuality;
  (void)author;
  (void)title;
  return false;
}

bool IPPPanelServices::saveAnimationVideo(int jpegQuality, const QString& author, const QString& title) {
  (void)jpegQuality;
  (void)author;
  (void)title;
  return false;
}

CDockPanel::CDockPanel(HDRPostProcessingDockWidget& dock) : QObject(&dock), m_dock(dock) {}

IPostProcessingDockHost& CDockPanel::host() const { return m_dock.host(); }

IPPPanelServices& CDockPanel::services() const { return m_dock.panelServices(); }

void CDockPanel::RequestUpdate() const {
  CPostProcessing* pp = m_dock.m_pCurrentPostProcessing;
  if (!pp) return;
  pp->m_bChanged = true;
  pp->m_bPanelChanged = true;
  Q_EMIT m_dock.updateCurrentPostProcessing();
}

void CDockPanel::RequestUpdatePreview() const {
  host().stopPreviewTimer();
  RequestUpdate();
  host().updatePreviews(true);
}

QGroupBox* CDockPanel::NewSection(const QString& title, const char* tipKey, QVBoxLayout** layout) const {
  auto* box = new QGroupBox(title, &m_dock);
  const int w = 254 + GUI::ScreenWidthStep();
  box->setMinimumWidth(w);
  box->setMaximumWidth(w);
  if (tipKey) box->setToolTip(PPPanel::TipKey(tipKey));
  m_dock.m_pContentLayout->addWidget(box);
  auto* column = new QVBoxLayout(box);
  if (layout) *layout = column;
  return box;
}

bool CDockPanel::Ask(const QString& title, const QString& text) const {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eQuestion;
  p.pParent = &m_dock;
  p.strTitle = title;
  p.strText = text;
  p.strAccept = PPPanel::Tr("Ja");
  p.strReject = PPPanel::Tr("Nein");
  return GUI::GuiServices().prompt().ask(p).bAccepted;
}

void CDockPanel::Inform(const QString& title, const QString& text) const {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eInformation;
  p.pParent = &m_dock;
  p.strTitle = title;
  p.strText = text;
  p.strReject = PPPanel::Tr("Ok");
  GUI::GuiServices().prompt().ask(p);
}

int CDockPanel::RenderAndBrowse(const QStringList& texts, int current, const std::function<void(int)>& show,
                                int referenceWithoutMatch) const {
  const int count = int(texts.size());
  MP_UI_SetPreviewGenerationState(1);
  MP_UI_SetPreviewGenerationTime(0.0f);
  const double t0 = MP_GetTicks();
  std::vector<std::unique_ptr<uint8_t[]>> buffers;
  SVariantBrowserRun run;
  run.iPreselected = referenceWithoutMatch;
  QVector<int> entryOf;
  for (int i = 0; i < count; ++i) {
    MP_UI_SetPreviewGenerationProgress(float(i + 1) / float(count));
    if (texts[i].isEmpty()) continue;  // a separator
    show(i);
    MP_UI_SetPreviewGenerationTime(float(MP_GetElapsedMs(t0)));
    int w = 0, h = 0;
    const uint16_t* image = services().getCurrentImageData(&w, &h);
    buffers.emplace_back(PPPanel::HighBytes(image, w, h));
    run.previews << buffers.back().get();
    run.widths << (buffers.back() ? w : 0);
    run.heights << (buffers.back() ? h : 0);
    if (i == current) run.iPreselected = int(entryOf.size());
    run.names << texts[i];
    entryOf << i;
    if (entryOf.size() >= 512) break;  // the browser holds at most 512 previews
  }
  MP_UI_SetPreviewGenerationState(0);
  std::printf("Create Images: %g ms\n", MP_GetElapsedMs(t0));
  std::fflush(stdout);
  host().stopPreviewTimer();
  const int r = services().runVariantBrowser(run);
  if (r == PP_BROWSER_PROJECT_RESET) return r;
  return r >= 0 && r < entryOf.size() ? entryOf[r] : current;
}

namespace PPPanel {

QString Tr(const char* text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }

QString Tip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

QString TipKey(const char* key) { return GUI::ToolTip("HDRPostProcessingDockWidget", key); }

int Large() { return GUI::IsLargeScreen() ? 1 : 0; }

HDRSlider* NewSlider(QWidget* parent, const QString& name, const QString& minText, const QString& maxText,
                     const QString& unit, int min, int max, int quantum, const QString& stops,
                     const char* tipKey) {
  auto* s = new HDRSlider(parent, name, minText, maxText, unit, min, max, 10, quantum, false, stops, false, 1);
  if (tipKey) s->setToolTip(TipKey(tipKey));
  s->m_pSlider->setKeyInterval(400.0);
  return s;
}

QHBoxLayout* AddRow(QVBoxLayout* layout, std::initializer_list<QWidget*> widgets) {
  auto* r = new QHBoxLayout();
  for (QWidget* w : widgets) r->addWidget(w);
  layout->addLayout(r);
  return r;
}

QWidget* NewSeparator(QWidget* parent, int height) {
  auto* w = new QWidget(parent);
  w->setFixedHeight(height);
  w->setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
  return w;
}

void SetSilently(HDRSlider* slider, float relative) {
  const bool blocked = slider->blockSignals(true);
  slider->setRelativeValue(relative);
  slider->blockSignals(blocked);
}

uint8_t* HighBytes(const uint16_t* image, int width, int height) {
  if (!image || width <= 0 || height <= 0) return nullptr;
  const size_t n = size_t(width) * size_t(height) * 3;
  auto* out = new (std::nothrow) uint8_t[n];
  if (!out) return nullptr;
  for (size_t i = 0; i < n; ++i) out[i] = uint8_t(image[i] >> 8);
  return out;
}

}  // namespace PPPanel
