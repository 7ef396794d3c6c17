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

QString TipWithBody(const QString& heading, const char* bodyKey) {
  return GUI::ToolTipText(heading, GUI::ToolTipBody("HDRPostProcessingDockWidget", bodyKey));
}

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
