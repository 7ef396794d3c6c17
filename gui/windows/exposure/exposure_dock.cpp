#include "windows/exposure/exposure_dock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>

#include "core/engine.h"
#include "core/taskpool.h"
#include "kit/gui_services.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/messagebox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "windows/common/series.h"
#include "series/exposure_series.h"

namespace {

int Tier() {
  return GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 250 : GUI::ScreenClass() == GUI::eSCREEN_MEDIUM ? 150 : 80;
}

QString Tip(const char* context, const char* key) {
  return QStringLiteral("<H4><p>") + QCoreApplication::translate(context, key) +
         QStringLiteral("</p></H4><p></p>");
}

QString T(const char* key) { return QCoreApplication::translate("HDRExposureGroupBox", key); }

}  // namespace

// --- Label ------------------------------------------------------------------------------

QSize HDRExposureLabel::LabelSize() {
  const int t = Tier();
  return QSize(t / 2 + 104, (t / 2) * 3 / 4 + 60);
}

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {
  setFixedSize(LabelSize());
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::updateStyle(bool selected) {
  const QString sheet =
      selected ? QStringLiteral(
                     "QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                     "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                     .arg(m_iBorderWidth + 2)
               : QStringLiteral(
                     "QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                     "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                     "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                     .arg(1);
  setStyleSheet(GUI::ExpandStyleSheet(sheet));
}

void HDRExposureLabel::setSelected(bool selected) {
  if (!m_bSelectable) return;
  updateStyle(selected);
  m_bSelected = selected;
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  if (m_bLocked) return;
  Q_EMIT clicked();
  const bool next = (m_bSelected && m_bKeepSelected) ? true : !m_bSelected;
  if (m_bSelectable) {
    updateStyle(next);
    m_bSelected = next;
  }
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  QLabel::mouseDoubleClickEvent(e);
  Q_EMIT doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* e) {
  Q_EMIT entered();
  QLabel::enterEvent(e);
}

void HDRExposureLabel::leaveEvent(QEvent* e) {
  Q_EMIT left();
  QLabel::leaveEvent(e);
}

// --- Group box --------------------------------------------------------------------------

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent, SeriesSource series)
    : QGroupBox(parent), m_series(std::move(series)) {
  connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
  setMaximumWidth(Tier() + 260);
  const bool large = GUI::IsLargeScreen();
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->setContentsMargins(4, large ? 10 : 5, 4, 5);
  layout->setSpacing(5);
  auto* row1 = new QHBoxLayout();
  row1->setContentsMargins(0, 1, 0, 1);
  row1->setSpacing(2);
  m_pImageLabel = new HDRExposureLabel(this);
  m_pImageLabel->setToolTip(Tip("HDRExposureGroupBox", "tooltip Belichtungsreihenbild"));
  m_pWeightMapLabel = new HDRExposureLabel(this);
  m_pWeightMapLabel->setToolTip(Tip("HDRExposureGroupBox", "tooltip Gewichtungsbild"));
  row1->addWidget(m_pImageLabel);
  row1->addWidget(m_pWeightMapLabel);
  connect(m_pImageLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
  connect(m_pWeightMapLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
  layout->addLayout(row1);
  auto* row2 = new QHBoxLayout();
  row2->setContentsMargins(0, 0, 0, 0);
  m_pMasterLabel = new QLabel(T("Master"), this);
  m_pMasterLabel->hide();
  m_pSyntheticCheckBox = new QCheckBox(T("Synthetisch"), this);
  m_pSyntheticCheckBox->setToolTip(Tip("HDRExposureGroupBox", "tooltip Synthetisch checkbox"));
  connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
  m_pDeleteButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ExposureDelete")), QString(), this);
  m_pDeleteButton->setMaximumSize(large ? QSize(24, 24) : QSize(18, 18));
  m_pDeleteButton->setToolTip(Tip("HDRExposureGroupBox", "Bild entfernen"));
  connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
  row2->addWidget(m_pMasterLabel);
  row2->addWidget(m_pSyntheticCheckBox);
  row2->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
  layout->addLayout(row2);
  m_pWeightSlider = new HDRSlider(this, T("Globales Gewicht"), T("schwach"), T("stark"), QStringLiteral("%"), 0,
                                  100, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
  m_pWeightSlider->setDefaultValue(50);
  m_pWeightSlider->setMinimumWidth(246);
  m_pWeightSlider->setToolTip(Tip("HDRExposureGroupBox", "tooltip Global weight slider"));
  connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
  m_pExposureValueSlider =
      new HDRSlider(this, T("Belichtungswert"), T("dunkel"), T("hell"), QStringLiteral("%"), -100, 100, 10, 1,
                    false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
  m_pExposureValueSlider->setDefaultValue(0);
  m_pExposureValueSlider->setToolTip(Tip("HDRExposureGroupBox", "tooltip EV slider"));
  connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
          &HDRExposureGroupBox::sliderSynExposureValueChanged);
  layout->addWidget(m_pWeightSlider);
  layout->addWidget(m_pExposureValueSlider);
  m_pBottomSpacer = new QWidget(this);
  m_pBottomSpacer->setFixedHeight(80);
  layout->addWidget(m_pBottomSpacer);
  m_pSyntheticCheckBox->hide();
  setCheckable(false);
  setChecked(false);
  setEnabled(false);
}

int HDRExposureGroupBox::activeExposures() const {
  const ISeriesLink* series = m_series ? m_series() : nullptr;
  int n = 0;
  if (series)
    for (int i = 0; i < series->exposureCount(); ++i)
      if (series->exposure(i)->Active) ++n;
  return n;
}

void HDRExposureGroupBox::showEvent(QShowEvent* e) {
  if (!m_bStyled) {
    m_pMasterLabel->setStyleSheet(
        GUI::ExpandStyleSheet(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
    m_pBottomSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    adjustSize();
    m_bStyled = true;
  }
  QGroupBox::showEvent(e);
}

void HDRExposureGroupBox::renderThumbnails(CExposure* e) {
  const QSize s = m_pImageLabel->size();
  m_pImageLabel->setPixmap(QPixmap::fromImage(e->GetPixmap(s.width(), s.height())));
  m_pWeightMapLabel->setPixmap(QPixmap::fromImage(e->GetWeightMapPixmap(s.width(), s.height())));
  m_pImageLabel->setEnabled(isChecked());
  m_pWeightMapLabel->setEnabled(isChecked());
}

void HDRExposureGroupBox::setExposure(CExposure* e, bool updateOnly) {
  if (updateOnly) {
    if (e) renderThumbnails(e);
    return;
  }
  m_pMasterLabel->show();
  m_pSyntheticCheckBox->hide();
  m_pSyntheticCheckBox->setText(T("Synthetisch"));
  m_pDeleteButton->show();
  m_pImageLabel->show();
  m_pWeightMapLabel->show();
  m_pWeightSlider->show();
  m_pExposureValueSlider->show();
  if (e) {
    show();
    setCheckable(true);
    blockSignals(true);
    setChecked(e->Active);
    blockSignals(false);
    setEnabled(true);
    setTitle(e->FileName);
    m_pMasterLabel->setVisible(e->Master);
    m_pSyntheticCheckBox->setChecked(e->Synthetic);
    m_pDeleteButton->setVisible(!e->Master);
    m_pDeleteButton->setEnabled(isChecked());
    renderThumbnails(e);
    for (HDRSlider* s : {m_pWeightSlider, m_pExposureValueSlider}) {
      s->setEnabled(isChecked());
      s->blockSignals(true);
    }
    m_pWeightSlider->setRelativeValue(e->GlobalWeight);
    m_pExposureValueSlider->setRelativeValue(e->ExposureValue);
    for (HDRSlider* s : {m_pWeightSlider, m_pExposureValueSlider}) s->blockSignals(false);
  } else {
    hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    setTitle(QString());
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox->show();
    m_pSyntheticCheckBox->setChecked(false);
    m_pDeleteButton->show();
    m_pDeleteButton->setEnabled(true);
    m_pImageLabel->clear();
    m_pWeightMapLabel->clear();
  }
  m_pBottomSpacer->hide();
  m_pExposure = e;
}

void HDRExposureGroupBox::setLabelsSelected(bool image, bool weightMap) {
  m_pImageLabel->setSelected(image);
  m_pWeightMapLabel->setSelected(weightMap);
}

void HDRExposureGroupBox::activateClicked(bool checked) {
  if (!checked && activeExposures() == 1) {
    blockSignals(true);
    setChecked(true);
    blockSignals(false);
    return;
  }
  Q_EMIT activateExposure(m_pExposure, checked);
  m_pDeleteButton->setEnabled(checked);
  for (HDRSlider* s : {m_pWeightSlider, m_pExposureValueSlider}) {
    s->blockSignals(true);
    s->setEnabled(checked);
    s->blockSignals(false);
  }
}

void HDRExposureGroupBox::labelClicked() {
  if (!m_pExposure) return;
  if (sender() == m_pImageLabel) Q_EMIT displayExposureColour(m_pExposure);
  else if (sender() == m_pWeightMapLabel) Q_EMIT displayExposureWeightmap(m_pExposure);
}

void HDRExposureGroupBox::syntheticClicked() { Q_EMIT syntheticExposure(m_pExposure); }

void HDRExposureGroupBox::deleteClicked() {
  if (activeExposures() > 1) {
    Q_EMIT deleteExposure(m_pExposure);
    return;
  }
  GUI::Information(this, T("Löschen nicht möglich"),
                   T("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                   T("Ok"), true, false);
}

void HDRExposureGroupBox::sliderWeightValueChanged() {
  if (m_pExposure) Q_EMIT globalWeightChanged(m_pExposure, m_pWeightSlider->relativeValue());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged() {
  if (m_pExposure && sender() == m_pExposureValueSlider)
    Q_EMIT synExposureValueChanged(m_pExposure, m_pExposureValueSlider->relativeValue());
}

// --- Dock -------------------------------------------------------------------------------

IExposureDock::IExposureDock(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

IExposureDock::~IExposureDock() = default;

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent,
                                             HDRExposureGroupBox::SeriesSource series, Qt::WindowFlags flags)
    : IExposureDock(title, parent, flags), m_series(series) {
  double t = MP_GetTicks();
  m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
  m_pContentLayout->setSpacing(5);
  m_pContentLayout->setContentsMargins(9, 11, 7, 11);
  m_pWeightPresetGroupBox =
      new QGroupBox(QCoreApplication::translate("HDRExposureDockWidget", "HDR WeightPresets"), m_pContentWidget);
  auto* presetLayout = new QVBoxLayout(m_pWeightPresetGroupBox);
  presetLayout->setContentsMargins(4, GUI::IsLargeScreen() ? 7 : 1, 4, 5);
  m_pWeightPresetComboBox = new GUI::CComboBox(m_pWeightPresetGroupBox, false);
  for (const char* key : {"HDR WeightPreset custom", "HDR WeightPreset equal", "HDR WeightPreset Luminance",
                          "HDR WeightPreset Congruence", "HDR WeightPreset LuminanceCongruence"})
    m_pWeightPresetComboBox->addItem(QCoreApplication::translate("HDRExposureDockWidget", key));
  m_pWeightPresetComboBox->setMaxVisibleItems(10);
  m_pWeightPresetComboBox->SetCurrentIndex(1, true);
  connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
          &HDRExposureDockWidget::comboBoxIndexChanged);
  m_pWeightPresetGroupBox->setToolTip(Tip("HDRExposureDockWidget", "tooltip HDRWeightPreset Groupbox"));
  presetLayout->addWidget(m_pWeightPresetComboBox);
  m_pContentLayout->addWidget(m_pWeightPresetGroupBox);
  m_pWeightPresetGroupBox->hide();
  std::printf(" %d ms - HDRWeightPresets\n", int(MP_GetElapsedMs(t)));
  t = MP_GetTicks();
  m_pExposureGroupBox = new HDRExposureGroupBox(m_pContentWidget, std::move(series));
  m_pExposureGroupBox->setToolTip(Tip("HDRExposureDockWidget", "tooltip Belichtungsreihenbild an/aus"));
  m_pContentLayout->addWidget(m_pExposureGroupBox);
  connect(m_pExposureGroupBox, &HDRExposureGroupBox::displayExposureColour, this,
          &HDRExposureDockWidget::resetLabelHighlights);
  connect(m_pExposureGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
          &HDRExposureDockWidget::resetLabelHighlights);
  connect(m_pExposureGroupBox, &HDRExposureGroupBox::selectWeightColor, this,
          &HDRExposureDockWidget::selectWeightColor);
  std::printf(" %d ms - HDRGroupBoxes\n", int(MP_GetElapsedMs(t)));
  t = MP_GetTicks();
  auto* spacer = new QWidget(m_pContentWidget);
  spacer->setFixedHeight(200);
  spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
  m_pContentLayout->addWidget(spacer);
  std::printf(" %d ms - spacerItem\n", int(MP_GetElapsedMs(t)));
  std::fflush(stdout);
}

HDRExposureDockWidget::~HDRExposureDockWidget() = default;

void HDRExposureDockWidget::dockTitle(QString& text) {
  text = QCoreApplication::translate("HDRExposureDockWidget", "HDRExposureDockWidget vexo");
}

void HDRExposureDockWidget::setExposureSeries(ISeriesLink* series, bool updateOnly) {
  if (updateOnly) {
    if (series && series->exposureCount() >= 1) m_pExposureGroupBox->setExposure(series->exposure(0), true);
    return;
  }
  if (series && series->exposureCount() >= 1) {
    const int h = m_pExposureGroupBox->height();
    m_iExposureCount = 0;
    m_pExposureGroupBox->setExposure(series->exposure(0), false);
    m_iExposureCount = 1;
    m_strTitle = QCoreApplication::translate("HDRExposureDockWidget", "Belichtungsreihe mit %n Bild(ern)", nullptr,
                                             series->exposureCount());
    setWindowTitle(m_strTitle);
    m_pContentWidget->setFixedHeight((h + 20) * m_iExposureCount);
  } else {
    m_pExposureGroupBox->setExposure(nullptr, false);
    m_strTitle = QCoreApplication::translate("HDRExposureDockWidget", "Belichtungsreihe");
    setWindowTitle(m_strTitle);
  }
}

void HDRExposureDockWidget::scrollToTop() { m_pScrollArea->verticalScrollBar()->setValue(0); }

int HDRExposureDockWidget::presetIndex() const { return m_pWeightPresetComboBox->currentIndex(); }

void HDRExposureDockWidget::resetLabelHighlights() { m_pExposureGroupBox->setLabelsSelected(false, false); }

void HDRExposureDockWidget::ResetPresetToIndex(int index) {
  m_pWeightPresetComboBox->SetCurrentIndex(index, true);
}

void HDRExposureDockWidget::GetAnalyseExposureValues(float* a, float* b, float* c) {
  if (a) *a = 0.25f;
  if (b) *b = 0.02f;
  if (c) *c = 0.9f;
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index) {
  ISeriesLink* link = m_series ? m_series() : nullptr;
  if (!link || link->exposureCount() < 1) return;
  CExposureSeries& series = link->exposureSeries();
  // The series' later calculations apply the preset chosen here.
  SSeriesCalculation calculation = series.Request().calculation;
  calculation.weightPreset = index;
  series.SetCalculation(calculation);
  series.CalcGlobalHDRWeights(index);
  CExposure* first = series.GetExposure(0);
  HDRSlider* slider = m_pExposureGroupBox->m_pWeightSlider;
  const bool blocked = slider->blockSignals(true);
  slider->setRelativeValue(first->GlobalWeight);
  slider->blockSignals(blocked);
  // The marker by which the weight handler knows the change came from a preset.
  first->GlobalWeight = -1.0f;
  m_pExposureGroupBox->sliderWeightValueChanged();
  setExposureSeries(link, false);
}

void HDRExposureDockWidget::SaveProject(QSettings& settings, const QString&) {
  settings.setValue(QStringLiteral("ExposureDock/Preset"), m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings& settings, const QString&) {
  m_pWeightPresetComboBox->SetCurrentIndex(settings.value(QStringLiteral("ExposureDock/Preset")).toInt(), true);
}
