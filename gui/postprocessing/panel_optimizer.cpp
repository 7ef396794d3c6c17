#include "postprocessing/panel_optimizer.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/parameters.h"
#include "exposure/exposure.h"
#include "image/resample.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"
#include "series/exposure_series.h"

using PPPanel::Large;
using PPPanel::TipKey;
using PPPanel::Tr;

namespace {

struct SItemFace {
  const char* text;
  const char* icon;
  const char* tip;
  const char* low;
  const char* high;
  const char* sliderTip;
};
constexpr SItemFace kItems[PP_OPTIMIZER_ITEMS] = {
    {"optimale Entrauschung", "OptimizerEntrauschen", "tooltip Entrauschen Optimal", "schwächer", "stärker",
     "tooltip Entrauschen Slider"},
    {"optimaler Tonwert", "OptimizerTonwert", "tooltip Gamma Optimal", "dunkel", "hell", "tooltip Gamma Slider"},
    {"optimale Klarheit", "OptimizerKlarheity", "tooltip Klarheit Optimal", "schwach", "stark",
     "tooltip Klarheit Slider"},
    {"optimale Dynamik", "OptimizerColor", "tooltip Farbdynamik Optimal", "gering", "hoch",
     "tooltip Farbdynamik Slider"},
    {"optimale Schärfe", "OptimizerScharf", "tooltip Schärfen Optimal", "gering", "hoch",
     "tooltip Schärfen Slider"},
};

constexpr const char* kTypes[8] = {"Optimierungstyp: natürlich", "Optimierungstyp: brillant",
                                   "Optimierungstyp: fein",      "Optimierungstyp: weich",
                                   "Optimierungstyp: intensiv",  "Optimierungstyp: gedeckte Farben",
                                   "Optimierungstyp: High Key",  "Optimierungstyp: Low Key"};

QString Stop(float at, const char* colour) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), ", stop:%f #%s", double(at), colour);
  return QString::fromLatin1(buffer);
}

}  // namespace

QString BuildOptimizerGrooveStops(float a, float b) {
  QString s = QStringLiteral("stop:0 #5f5f5f");
  if (a == b) {
    s += Stop(a - 0.001f, "5f5f5f") + Stop(a, "bfbfbf") + Stop(b + 0.001f, "5f5f5f");
  } else if (b > a) {
    s += Stop(a - 0.001f, "5f5f5f") + Stop(a, "bfbfbf") + Stop(b, "bfbfbf") + Stop(b + 0.001f, "5f5f5f");
  } else {
    s += Stop(b - 0.001f, "5f5f5f") + Stop(b, "9f9f9f") + Stop(a, "9f9f9f") + Stop(a + 0.001f, "5f5f5f");
  }
  return s + QStringLiteral(", stop:1 #5f5f5f");
}

int CopyImageToExposures(const uint16_t* image, int width, int height, int fullWidth, int fullHeight,
                         const QVector<CExposure*>& exposures) {
  // Both sides must match: an image of equal area but other dimensions (a
  // rotated result) would scramble the rows of every source image.
  if (!image || width <= 0 || height <= 0 || width != fullWidth || height != fullHeight) return 0;
  int written = 0;
  for (CExposure* e : exposures) {
    if (!e || !e->m_pRGB48 || !e->m_pPreviewRGB48 || e->Synthetic || e->Dark || e->Flat) continue;
    if (e->m_iWidth != width || e->m_iHeight != height) continue;  // a buffer of another size
    std::memcpy(e->m_pRGB48, image, size_t(width) * size_t(height) * 6);
    const float pw = float(e->m_iPreviewWidth), ph = float(e->m_iPreviewHeight);
    MP_MT_zoomPictureRect(pw, ph, pw, float(fullWidth), float(fullHeight), 0.0f, 0.0f, float(fullWidth),
                          float(fullHeight), e->m_pRGB48, e->m_pPreviewRGB48);
    ++written;
  }
  return written;
}

COptimizerPanel::COptimizerPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {
  for (SItem& item : m_aItems) item.fOffset = item.fStoredOffset;
}

void COptimizerPanel::InitializeOptimizerArea() {
  const int L = Large();
  const int M = GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0;
  (void)M;
  QVBoxLayout* column = nullptr;
  m_pOptimizerGroupBox = NewSection(Tr("Optimierungs-Assistent"), "tooltip Optimierungs-Assistent", &column);
  auto* row1 = new QHBoxLayout();
  column->addLayout(row1);
  m_pOptimizeTypBrowserButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), &m_dock);
  m_pOptimizeTypBrowserButton->setToolTip(TipKey("Tooltip OptimizerVarianten Browser Button"));
  m_pOptimizeTypBrowserButton->setFixedSize(32, 26 + 6 * L);
  m_pOptimizeTypComboBox = new GUI::CComboBox(&m_dock, false);
  m_pOptimizeTypComboBox->setToolTip(TipKey("Tooltip OptimizeType Combobox"));
  for (const char* t : kTypes) m_pOptimizeTypComboBox->addItem(Tr(t));
  m_pOptimizeTypComboBox->setFixedHeight(26 + 6 * L);
  m_pOptimizeTypComboBox->setCurrentIndex(0);
  m_pOptimizeTypComboBox->setMaxVisibleItems(20);
  row1->addWidget(m_pOptimizeTypBrowserButton);
  row1->addWidget(m_pOptimizeTypComboBox);
  m_pOptimizeTypBrowserButton->hide();
  m_pOptimizeTypComboBox->hide();
  auto* row2 = new QHBoxLayout();
  column->addLayout(row2);
  m_pOptimizeResetButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ResetOptimizer")), QString(), &m_dock);
  m_pOptimizeResetButton->setToolTip(TipKey("Tooltip Optimizer Reset"));
  m_pOptimizeResetButton->setFixedSize(18, 18);
  m_pOptimizeResetButton->setEnabled(false);
  m_pOptimizeResetButton->setFlat(true);
  row2->addWidget(m_pOptimizeResetButton);
  auto allButton = [&](QPushButton*& member, const char* text, const char* tip) {
    member = new QPushButton(Tr(text), &m_dock);
    member->setToolTip(TipKey(tip));
    member->setFixedHeight(20 + 4 * L);
    member->setCheckable(true);
    member->setFlat(true);
    row2->addWidget(member);
  };
  allButton(m_pOptimizeAllActiveButton, "Alle aktivieren", "tooltip Optimize Alle aktivieren");
  allButton(m_pOptimizeAllInActiveButton, "Alle abschalten", "tooltip Optimize Alles abschalten");
  m_pOptimizeOpacitySlider = PPPanel::NewSlider(
      &m_dock, Tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100, 1,
      QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), "tooltip OptimizerOpacity Slider");
  m_pOptimizeOpacitySlider->setRelativeValue(1.0f);
  m_pOptimizeOpacitySlider->setRelativeDefaultValue(1.0f);
  m_pOptimizeOpacitySlider->hide();
  column->addWidget(m_pOptimizeOpacitySlider);
  column->addSpacing(10);
  for (int i = 0; i < PP_OPTIMIZER_ITEMS; ++i) {
    const SItemFace& f = kItems[i];
    SItem& item = m_aItems[i];
    item.pButton = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(f.icon)), Tr(f.text), &m_dock);
    item.pButton->setToolTip(TipKey(f.tip));
    item.pButton->setFixedHeight(32 + 8 * L);
    item.pButton->setCheckable(true);
    column->addWidget(item.pButton);
    item.pSlider = new HDRSlider(&m_dock, Tr(f.low), Tr(f.high));
    item.pSlider->setToolTip(TipKey(f.sliderTip));
    item.pSlider->setGrooveGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
    item.pSlider->hide();
    item.pSlider->setRelativeValue(0.5f);
    item.pSlider->setRelativeDefaultValue(0.5f);
    column->addWidget(item.pSlider);
    connect(item.pButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeItemButtonClicked);
    connect(item.pSlider, &HDRSlider::valueUpdated, this, &COptimizerPanel::optimizeItemSliderChanged);
  }
  connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
          &COptimizerPanel::optimizeTypBrowserButtonClicked);
  connect(m_pOptimizeTypComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &COptimizerPanel::optimizeTypComboBoxChanged);
  connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeResetButtonClicked);
  connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
          &COptimizerPanel::optimizeAllActiveButtonClicked);
  connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
          &COptimizerPanel::optimizeAllInActiveButtonClicked);
  connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
          &COptimizerPanel::optimizeOpacitySliderChanged);
  m_pOptimizerGroupBox->hide();
}

void COptimizerPanel::SetTrend(int i, float trend) {
  SItem& item = m_aItems[i];
  if (!item.pSlider) return;
  item.fTrend = trend;
  item.pSlider->setRelativeValue(std::clamp(trend + item.fOffset, 0.0f, 1.0f));
  item.pSlider->setRelativeDefaultValue(trend);
  item.pSlider->setGrooveGradient(BuildOptimizerGrooveStops(
      std::clamp(trend, 0.01f, 0.99f), std::clamp(item.pSlider->relativeValue(), 0.01f, 0.99f)));
}

void COptimizerPanel::ResetOptimizerTrends() {
  const QString file = host().userFolderPath() + QStringLiteral("optimizer.ini");
  if (QFile::exists(file)) QFile::remove(file);
  for (SItem& item : m_aItems) item.fOffset = item.fStoredOffset = 0.0f;
  SetOptimizeDenoiseTrend(m_aItems[0].fTrend);
  SetOptimizeGammaTrend(m_aItems[1].fTrend);
  SetOptimizeContrastTrend(m_aItems[2].fTrend);
  SetOptimizeColorTrend(m_aItems[3].fTrend);
  SetOptimizeSharpenTrend(m_aItems[4].fTrend);
  if (services().isPostProcessingActionChecked()) RequestUpdatePreview();
}

int COptimizerPanel::ItemOf(QObject* s) const {
  for (int i = 0; i < PP_OPTIMIZER_ITEMS; ++i)
    if (s == m_aItems[i].pButton || s == m_aItems[i].pSlider) return i;
  return -1;
}

void COptimizerPanel::optimizeItemButtonClicked() {
  const int i = ItemOf(sender());
  if (i >= 0 && m_aItems[i].pButton->isChecked()) m_aItems[i].fOffset = m_aItems[i].fStoredOffset;
  RequestUpdate();
}

void COptimizerPanel::optimizeItemSliderChanged() {
  const int i = ItemOf(sender());
  if (i >= 0) m_aItems[i].fOffset = m_aItems[i].pSlider->relativeValue() - m_aItems[i].fTrend;
  RequestUpdate();
}

void COptimizerPanel::optimizeAllActiveButtonClicked() {
  if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
  RequestUpdate();
}

void COptimizerPanel::optimizeAllInActiveButtonClicked() { optimizeAllActiveButtonClicked(); }

void COptimizerPanel::optimizeOpacitySliderChanged() { RequestUpdate(); }

void COptimizerPanel::optimizeTypComboBoxChanged(int index) {
  (void)index;
  std::puts("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()");
  std::fflush(stdout);
  RequestUpdate();
}

bool COptimizerPanel::Ask(const char* title, const char* text) const {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eQuestion;
  prompt.pParent = &m_dock;
  prompt.strTitle = Tr(title);
  prompt.strText = Tr(text);
  prompt.strAccept = Tr("Ja");
  prompt.strReject = Tr("Nein");
  return GUI::GuiServices().prompt().ask(prompt).bAccepted;
}

void COptimizerPanel::optimizeTypBrowserButtonClicked() {
  SItem& gamma = m_aItems[1];
  SItem& contrast = m_aItems[2];
  bool yes = false;
  if (!(gamma.pButton->isChecked() && contrast.pButton->isChecked())) {
    yes = Ask(
        "Optimierungen einschalten?",
        "Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie "
        "die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?");
    if (!yes) return;
  }
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  host().stopPreviewTimer();
  if (!pm) host().togglePreviewMode();
  if (yes) {
    for (SItem* item : {&gamma, &contrast}) {
      if (item->pButton->isChecked()) continue;
      item->pButton->setChecked(true);
      item->fOffset = item->fStoredOffset;
      RequestUpdate();
    }
    host().stopPreviewTimer();
  }
  QStringList texts;
  for (int i = 0; i < m_pOptimizeTypComboBox->count(); ++i) texts << m_pOptimizeTypComboBox->itemText(i);
  const int cur = m_pOptimizeTypComboBox->currentIndex();
  const int sel = RenderAndBrowse(texts, cur, [this](int i) {
    m_pOptimizeTypComboBox->SetCurrentIndex(i, true);
    RequestUpdate();
  });
  if (sel == PP_BROWSER_PROJECT_RESET) return;
  m_pOptimizeTypComboBox->SetCurrentIndex(sel, true);
  if (host().isPreviewMode() == pm) RequestUpdate();
  else host().togglePreviewMode();
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}

void COptimizerPanel::optimizeResetButtonClicked() {
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if ((!options || options->isSecurityQueryChecked()) &&
      !Ask("Alle Trends löschen?", "Sollen alle Trends gelöscht werden?"))
    return;
  ResetOptimizerTrends();
}

void COptimizerPanel::ResetCorrections(bool withLUT) {
  if (withLUT) m_dock.ResetLUT();  // the network panel resets itself when it exists
  if (m_dock.m_pFilterAllDeactivateButton) m_dock.m_pFilterAllDeactivateButton->click();
  if (m_dock.IsVirtualDetailActive()) m_dock.ResetVirtualDetail();
  // The corrections now lie in the source images: applying them again would
  // double them.
  const CToolWindowPanels* tools = m_dock.toolWindowPanels();
  if (tools && tools->m_pColorModuleActiveButton->isChecked() && services().hasColorModule())
    services().clearColorModule();
  if (tools && tools->m_pStencilActiveButton->isChecked() && services().hasStencilPainter())
    services().clearStencilPainter();
}

void COptimizerPanel::copyToOriginalClicked() {
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  host().stopPreviewTimer();
  if (pm) host().togglePreviewMode();
  int w = 0, h = 0;
  const uint16_t* data = services().getCurrentImageData(&w, &h);
  if (CExposureSeries* series = services().exposureSeries(); data && series) {
    QVector<CExposure*> exposures;
    for (int i = 0; i < series->Count(); ++i) exposures << series->GetExposure(i);
    if (CopyImageToExposures(data, w, h, series->m_iWidth, series->m_iHeight, exposures) > 0) {
      series->UpdateSyntheticExposures();
      for (CExposure* e : exposures)
        if (e && e->Synthetic && e->m_pRGB48) e->Active = false;
    }
  }
  ResetCorrections(true);
  services().recalculateHDR(false);
  if (host().isPreviewMode() == pm) {
    if (CPostProcessing* pp = m_dock.m_pCurrentPostProcessing) {
      pp->m_bChanged = true;
      Q_EMIT m_dock.updateCurrentPostProcessing();
    }
  } else {
    host().togglePreviewMode();
  }
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}
