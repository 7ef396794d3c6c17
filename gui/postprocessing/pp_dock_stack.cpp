// The operator stack of the post-processing dock: the rows of the current
// post-processing, the page of the selected row, and moving values between
// the page's controls and the row's parameter rows.
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/position_picker.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/tooltip.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }

// Kinds in the order of an operator's parameter rows.
constexpr int kRowKinds[7] = {ePP_SLIDER, ePP_POSITION, ePP_LINE, ePP_SPLINE, ePP_COLOR, ePP_LAYER, ePP_GEO};

HDRPositionPicker* PickerOf(const SOperatorWidgets& w, int kind, int n) {
  const QVarLengthArray<HDRPositionPicker*, 4>* list = nullptr;
  switch (kind) {
    case ePP_POSITION: list = &w.vpPosition; break;
    case ePP_LINE: list = &w.vpLine; break;
    case ePP_SPLINE: list = &w.vpSpline; break;
    case ePP_COLOR: list = &w.vpColor; break;
    case ePP_GEO: list = &w.vpGeometry; break;
    default: return nullptr;
  }
  return n >= 0 && n < list->size() ? (*list)[n] : nullptr;
}

int ControlCount(const SOperatorWidgets& w, int kind) {
  switch (kind) {
    case ePP_SLIDER: return int(w.vpSlider.size());
    case ePP_LAYER: return int(w.vpComboBox.size());
    default: break;
  }
  int n = 0;
  while (PickerOf(w, kind, n)) ++n;
  return n;
}

// Puts row values into a picker of the row's kind.
void PointsIntoPicker(HDRPositionPicker* p, int kind, const SPPParameter& row) {
  const float* v = row.pfValues.data();
  switch (kind) {
    case ePP_POSITION: p->setPosition(v[0], v[1], 0); break;
    case ePP_LINE:
      p->setPosition(v[0], v[1], 0);
      p->setPosition(v[2], v[3], 1);
      break;
    case ePP_SPLINE:
      for (int i = 0; i < 6; ++i) p->setPosition(v[2 * i], v[2 * i + 1], i);
      break;
    case ePP_COLOR: p->setDefaultColor(v[2], v[3], v[4]); break;
    case ePP_GEO:
      for (int i = 0; i < PICKER_POINTS; ++i) p->setPosition(v[2 * i], v[2 * i + 1], i);
      break;
    default: return;
  }
  p->updatePreview();
  if (kind == ePP_SPLINE) p->updatePresetComboFromCurve();
}

void SelectBlendMode(QComboBox* combo, int mode) {
  const bool blocked = combo->blockSignals(true);
  for (int i = 0; i < combo->count(); ++i) {
    combo->setCurrentIndex(i);
    if (combo->itemData(i, Qt::UserRole).isValid() && combo->itemData(i, Qt::UserRole).toInt() == mode) break;
  }
  combo->blockSignals(blocked);
  combo->update();
}

void SetSpinSilently(QDoubleSpinBox* spin, double value) {
  const bool blocked = spin->blockSignals(true);
  spin->setValue(value);
  spin->blockSignals(blocked);
  spin->update();
}

}  // namespace

// --- Lookups and helpers -----------------------------------------------------------------

int HDRPostProcessingDockWidget::GetOperatorIndex(uint kernelHash) const {
  for (int i = 0; i < m_aOperatorItems.size(); ++i)
    if (m_aOperatorItems[i]->data(Qt::UserRole).toUInt() == kernelHash) return i;
  return -1;
}

int HDRPostProcessingDockWidget::GetOperatorIndexOfRow(int row) const {
  QListWidgetItem* item = m_pOperatorStackList->item(row);
  return item ? GetOperatorIndex(item->data(Qt::UserRole).toUInt()) : -1;
}

void HDRPostProcessingDockWidget::MarkChanged(bool update) {
  if (!m_pCurrentPostProcessing) return;
  m_pCurrentPostProcessing->m_bChanged = true;
  if (update) Q_EMIT updateCurrentPostProcessing();
}

bool HDRPostProcessingDockWidget::Confirm(const QString& title, const QString& text) {
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if (options && !options->isSecurityQueryChecked()) return true;
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eQuestion;
  prompt.pParent = this;
  prompt.strTitle = title;
  prompt.strText = text;
  prompt.strAccept = Tr("Ja");
  prompt.strReject = Tr("Nein");
  return GUI::GuiServices().prompt().ask(prompt).bAccepted;
}

void HDRPostProcessingDockWidget::RebuildStackActive() {
  m_aStackItemActive.clear();
  for (int i = 0; i < m_pOperatorStackList->count(); ++i)
    m_aStackItemActive.append(m_pOperatorStackList->item(i)->checkState() == Qt::Checked);
}

bool HDRPostProcessingDockWidget::CurrentRowChecked() const {
  QListWidgetItem* item = m_pOperatorStackList->currentItem();
  return item && item->checkState() == Qt::Checked;
}

QVector<SPPParameter> HDRPostProcessingDockWidget::defaultRows(int k) const {
  QVector<SPPParameter> rows;
  if (k < 0 || k >= operatorPageCount()) return rows;
  // The defaults are read from the controls, built for it when not yet.
  const SOperatorWidgets& w = const_cast<HDRPostProcessingDockWidget*>(this)->operatorWidgets(k);
  for (int kind : kRowKinds) {
    const int n = ControlCount(w, kind);
    for (int i = 0; i < n; ++i) {
      SPPParameter row;
      row.eType = kind;
      if (kind == ePP_SLIDER) {
        row.pfValues[0] = w.vpSlider[i]->relativeDefaultValue();
      } else if (kind == ePP_LAYER) {
        row.pfValues[0] = 0.0f;
        row.pfValues[1] = 100.0f;
      } else {
        PickerOf(w, kind, i)->getDefaultPositions(row.pfValues.data());
      }
      rows.append(row);
    }
  }
  return rows;
}

// --- Layer-mode icons --------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetLayerModeIcon(QListWidgetItem* item, int code) {
  if (!item) return;
  const char* icon = nullptr;
  QString text;
  switch (code) {
    case 0:
      icon = "Layer_00_normal";
      text = Tr("normal");
      break;
    case 1:
      icon = "Layer_01_lighten";
      text = Tr("aktiv");
      break;
    case 2:
      icon = "Layer_02_lighten";
      text = Tr("aktiv");
      break;
    case 3:
      icon = "Layer_03_lighten";
      text = Tr("aktiv");
      break;
    case 4:
      icon = "Layer_04_lighten";
      text = Tr("aktiv");
      break;
    case 128:
      icon = "Layer_00_normal+selective";
      text = Tr("normal");
      break;
    case 129:
      icon = "Layer_01_lighten+selective";
      text = Tr("aktiv");
      break;
    case 130:
      icon = "Layer_02_lighten+selective";
      text = Tr("aktiv");
      break;
    case 131:
      icon = "Layer_03_lighten+selective";
      text = Tr("aktiv");
      break;
    case 132:
      icon = "Layer_04_lighten+selective";
      text = Tr("aktiv");
      break;
    case 65535:
      icon = "Layer_xx_impossible";
      text = Tr("nicht verfügbar");
      break;
    default: text = (code & 0x7F) != 0 ? Tr("aktiv") : Tr("normal"); break;
  }
  if (icon) {
    item->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    item->setData(Qt::UserRole + 1, QLatin1String(icon));
  }
  const int k = GetOperatorIndex(item->data(Qt::UserRole).toUInt());
  const QString kernel = k >= 0 ? m_vOperatorDefinitions[k].op.strKernel : QString();
  const QByteArray key = (QStringLiteral("tooltip ") + kernel).toUtf8();
  item->setToolTip(GUI::ToolTipText(Tr("Layer Effekt: ") + text + QStringLiteral("<br/><br/>") +
                                        QCoreApplication::translate("PPOperators.xml", key.constData()),
                                    GUI::ToolTipBody("PPOperators.xml", key.constData())));
}

void HDRPostProcessingDockWidget::UpdateLayerModeIcons() {
  const bool blocked = m_pOperatorStackList->blockSignals(true);
  for (int row = 0; row < m_pOperatorStackList->count() && m_pCurrentPostProcessing; ++row)
    SetLayerModeIcon(m_pOperatorStackList->item(row), m_pCurrentPostProcessing->GetOperatorLayerMode(row));
  m_pOperatorStackList->blockSignals(blocked);
}

// --- Filling the stack -------------------------------------------------------------------

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool select) {
  auto* copy = item ? new QListWidgetItem(*item) : new QListWidgetItem(Tr("nicht verfügbar"));
  copy->setFlags(copy->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
  copy->setFlags(copy->flags() & ~Qt::ItemIsDropEnabled);
  copy->setHidden(false);
  const bool blocked = m_pOperatorStackList->blockSignals(true);
  copy->setCheckState(Qt::Checked);
  m_pOperatorStackList->addItem(copy);
  m_pOperatorStackList->blockSignals(blocked);
  if (select) {
    selectOperator(m_pOperatorStackList->count() - 1);
    LoadToolBarButtonsFromIni();
  }
  UpdateLayerModeIcons();
  return copy;
}

void HDRPostProcessingDockWidget::FillStackFromRecords() {
  const bool blocked = m_pOperatorStackList->blockSignals(true);
  m_pOperatorStackList->clear();
  m_pOperatorStackList->blockSignals(blocked);
  CPostProcessing* pp = m_pCurrentPostProcessing;
  if (!pp) return;
  const int n = int(pp->m_vOperators.size());
  for (int i = 0; i < n; ++i) {
    const int k = GetOperatorIndex(pp->m_vOperators[i].uiKernelHash);
    QListWidgetItem* item = addOperator(k >= 0 ? m_aOperatorItems[k] : nullptr, i == n - 1);
    if (k < 0) {
      // An operator no definition describes keeps its kernel as identity.
      item->setData(Qt::UserRole, pp->m_vOperators[i].uiKernelHash);
      item->setText(pp->m_vOperators[i].strName.isEmpty() ? pp->m_vOperators[i].strKernel
                                                          : pp->m_vOperators[i].strName);
    }
  }
  for (int i = 0; i < n && i < m_pOperatorStackList->count(); ++i) {
    QListWidgetItem* item = m_pOperatorStackList->item(i);
    pp->m_vOperators[i].strName = item->text();
    if (!pp->m_vOperators[i].bActive) {
      const bool b = m_pOperatorStackList->blockSignals(true);
      item->setCheckState(Qt::Unchecked);
      m_pOperatorStackList->blockSignals(b);
    }
  }
}

void HDRPostProcessingDockWidget::SetPostProcessing(CPostProcessing* pp) {
  m_strTitle = QCoreApplication::translate("HDRMainWindow", "Expertenmodus") + QStringLiteral(": ") +
               (pp ? pp->GetTranslatedDisplayName() : QString());
  setActiveTitle(false);
  m_pCurrentPostProcessing = pp;
  if (pp) pp->SetFilmType(GetFilmTypeIndex());
  FillStackFromRecords();
  // The built pages' pickers now; a page built later takes the same.
  m_bPickersSetUp = true;
  for (SOperatorPage& page : m_vOperatorPages)
    if (page.bBuilt)
      for (auto* list :
           {&page.widgets.vpPosition, &page.widgets.vpLine, &page.widgets.vpSpline, &page.widgets.vpGeometry})
        for (HDRPositionPicker* p : *list) {
          p->updateImageSize();
          p->setPostProcessing(pp);
        }
  selectOperator(0);
  updateListHeader();
}

// --- Selecting and loading a row ---------------------------------------------------------

void HDRPostProcessingDockWidget::LoadRecordIntoPage(int k, const SPPOperator& record) {
  const SOperatorWidgets& w = operatorWidgets(k);
  int seen[8] = {};
  for (const SPPParameter& row : record.vParameters) {
    const int kind = row.eType;
    if (kind < 0 || kind > 6) continue;
    const int n = seen[kind]++;
    // Rows beyond the page's controls stay in the record untouched.
    if (n >= ControlCount(w, kind)) continue;
    switch (kind) {
      case ePP_SLIDER: w.vpSlider[n]->initRelativeValue(row.pfValues[0]); break;
      case ePP_LAYER:
        SelectBlendMode(w.vpComboBox[n], int(row.pfValues[0]));
        SetSpinSilently(w.vpSpinBox[n], double(row.pfValues[1]));
        break;
      default: PointsIntoPicker(PickerOf(w, kind, n), kind, row); break;
    }
  }
}

void HDRPostProcessingDockWidget::selectOperator(int row) {
  if (sender() == m_pOperatorStackList && row < 0) return;
  CPostProcessing* pp = m_pCurrentPostProcessing;
  if (m_pOperatorStackList->count() > 0 && row >= 0 && row < m_pOperatorStackList->count()) {
    const int k = GetOperatorIndexOfRow(row);
    if (k >= 0) {
      // Built before its page shows; a shown geometry's buttons show with it
      // (they are the only way to the geometry painter).
      const SOperatorWidgets& page = operatorWidgets(k);
      for (const auto* list : {&page.vpGeometrySelectButton, &page.vpGeometryCopyButton,
                               &page.vpGeometryPasteButton, &page.vpGeometryClearButton})
        for (QPushButton* b : *list)
          if (b) b->show();
      m_pOperatorPageStack->setCurrentIndex(k);
    } else {
      if (m_pOperatorPageStack->indexOf(m_pUnavailablePage) < 0)
        m_pOperatorPageStack->addWidget(m_pUnavailablePage);
      m_pOperatorPageStack->setCurrentWidget(m_pUnavailablePage);
    }
    LoadToolBarButtonsFromIni();
    const bool blocked = m_pOperatorStackList->blockSignals(true);
    m_pOperatorStackList->setCurrentRow(row);
    m_pOperatorStackList->blockSignals(blocked);
    if (k >= 0 && pp && row < pp->m_vOperators.size()) LoadRecordIntoPage(k, pp->m_vOperators[row]);
  } else if (m_pOperatorStackList->count() == 0) {
    LoadToolBarButtonsFromIni();
  }
  RebuildStackActive();
  if (m_pContentWidget) m_pContentWidget->adjustSize();
}

// --- Stack slots -------------------------------------------------------------------------

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item) {
  const int row = m_pOperatorStackList->row(item);
  if (row < 0 || !m_pCurrentPostProcessing || row >= m_pCurrentPostProcessing->m_vOperators.size()) return;
  const bool checked = item->checkState() == Qt::Checked;
  m_pCurrentPostProcessing->m_vOperators[row].bActive = checked;
  if (row >= m_aStackItemActive.size()) RebuildStackActive();
  if (m_aStackItemActive[row] != checked) MarkChanged(true);
  m_aStackItemActive[row] = checked;
  updateListHeader();
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item) {
  if (!item || !m_pCurrentPostProcessing) return;
  const int k = GetOperatorIndex(item->data(Qt::UserRole).toUInt());
  const int row = m_pOperatorStackList->row(item);
  if (k < 0 || row < 0 || row >= m_pCurrentPostProcessing->m_vOperators.size()) return;
  const SOperatorWidgets& w = operatorWidgets(k);
  SPPOperator& record = m_pCurrentPostProcessing->m_vOperators[row];
  int seen[8] = {};
  for (SPPParameter& p : record.vParameters) {
    const int kind = p.eType;
    if (kind < 0 || kind > 6) continue;
    const int n = seen[kind]++;
    if (n >= ControlCount(w, kind)) continue;
    switch (kind) {
      case ePP_SLIDER: {
        const float d = w.vpSlider[n]->relativeDefaultValue();
        p.pfValues[0] = d;
        w.vpSlider[n]->initRelativeValue(d);
        break;
      }
      case ePP_LAYER: {
        QComboBox* combo = w.vpComboBox[n];
        const bool blocked = combo->blockSignals(true);
        combo->setCurrentIndex(0);
        combo->blockSignals(blocked);
        SetSpinSilently(w.vpSpinBox[n], 100.0);
        p.pfValues[0] = float(combo->currentData(Qt::UserRole).toInt());
        p.pfValues[1] = float(w.vpSpinBox[n]->value());
        break;
      }
      default: {
        HDRPositionPicker* picker = PickerOf(w, kind, n);
        picker->getDefaultPositions(p.pfValues.data());
        PointsIntoPicker(picker, kind, p);
        break;
      }
    }
  }
  if (item->checkState() == Qt::Checked) MarkChanged(true);
  UpdateLayerModeIcons();
  updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators() {
  if (!Confirm(Tr("Alle Operatoren entfernen"), Tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
    return;
  m_pHost->reportUsage(QStringLiteral("0704_RemoveAllEffects"));
  ClearOperatorStack();
}

void HDRPostProcessingDockWidget::ClearOperatorStack() {
  for (int row = m_pOperatorStackList->count() - 1; row >= 0; --row) {
    const bool blocked = m_pOperatorStackList->blockSignals(true);
    delete m_pOperatorStackList->takeItem(row);
    m_pOperatorStackList->blockSignals(blocked);
    if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_vOperators.size())
      m_pCurrentPostProcessing->m_vOperators.remove(row);
    LoadToolBarButtonsFromIni();
  }
  MarkChanged(true);
  RebuildStackActive();
  updateListHeader();
}

void HDRPostProcessingDockWidget::operatorOrderChanged() {
  CPostProcessing* pp = m_pCurrentPostProcessing;
  if (!pp) return;
  const QVector<SPPOperator> kept = pp->m_vOperators;
  const QVector<int>& order = m_pOperatorStackList->dropOrder();
  const int rows = m_pOperatorStackList->count();
  // The order must name every kept record once; otherwise (a drop from
  // elsewhere) the list is rebuilt from the records so rows and records
  // stay paired.
  bool valid = rows == kept.size() && order.size() == rows;
  QVector<bool> used(kept.size(), false);
  for (int r = 0; valid && r < rows; ++r) {
    const int i = order[r];
    valid = i >= 0 && i < kept.size() && !used[i];
    if (valid) used[i] = true;
  }
  if (!valid) {
    const int current = std::max(0, m_pOperatorStackList->currentRow());
    FillStackFromRecords();
    selectOperator(std::min(current, int(m_pOperatorStackList->count()) - 1));
    RebuildStackActive();
    updateListHeader();
    return;
  }
  pp->m_vOperators.clear();
  for (int r = 0; r < rows; ++r) pp->m_vOperators.append(kept[order[r]]);
  RebuildStackActive();
  QListWidgetItem* current = m_pOperatorStackList->currentItem();
  if (current && current->checkState() != Qt::Unchecked) MarkChanged(true);
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked() {
  QObject* s = sender();
  _QListWidget* list = m_pOperatorStackList;
  const bool blocked = list->blockSignals(true);
  int highest = 0;
  for (QListWidgetItem* item : list->selectedItems()) highest = std::max(highest, list->row(item));
  for (int r = 0; r < list->count(); ++r) {
    QListWidgetItem* item = list->item(r);
    bool on = item->checkState() == Qt::Checked;
    if (s == m_pFilterAllActivateButton) on = true;
    else if (s == m_pFilterAllToggleButton) on = r <= highest;
    else if (s == m_pFilterAllSingleButton) on = item->isSelected();
    else if (s == m_pFilterAllDeactivateButton) on = false;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  list->blockSignals(blocked);
  RebuildStackActive();
  if (m_pCurrentPostProcessing)
    for (int i = 0; i < m_aStackItemActive.size() && i < m_pCurrentPostProcessing->m_vOperators.size(); ++i)
      m_pCurrentPostProcessing->m_vOperators[i].bActive = m_aStackItemActive[i];
  MarkChanged(true);
  updateListHeader();
}

// --- Page controls -----------------------------------------------------------------------

void HDRPostProcessingDockWidget::parameterValueChanged() {
  if (m_pOperatorStackList->count() == 0 || !m_pCurrentPostProcessing) return;
  const int rowIndex = m_pOperatorStackList->currentRow();
  const int k = GetOperatorIndexOfRow(rowIndex);
  if (k < 0 || rowIndex >= m_pCurrentPostProcessing->m_vOperators.size()) return;
  SPPOperator& record = m_pCurrentPostProcessing->m_vOperators[rowIndex];
  const SOperatorWidgets& w = operatorWidgets(k);
  QObject* s = sender();
  const bool checked = CurrentRowChecked();
  int base = 0;
  for (int kind : kRowKinds) {
    const int n = ControlCount(w, kind);
    for (int i = 0; i < n; ++i) {
      bool match = false;
      if (kind == ePP_SLIDER) match = s == w.vpSlider[i];
      else if (kind == ePP_LAYER) match = s == w.vpComboBox[i] || s == w.vpSpinBox[i];
      else match = s == PickerOf(w, kind, i);
      if (!match) continue;
      const int p = base + i;
      // A row the record lacks (a preset with fewer rows) changes nothing.
      if (p >= record.vParameters.size()) return;
      float* v = record.vParameters[p].pfValues.data();
      if (kind == ePP_SLIDER) {
        const float x = w.vpSlider[i]->relativeValue();
        if (std::fabs(v[0] - x) >= 0.0002f && checked) MarkChanged(false);
        v[0] = x;
      } else if (kind == ePP_LAYER) {
        const float m = float(w.vpComboBox[i]->currentData(Qt::UserRole).toInt());
        const float o = float(w.vpSpinBox[i]->value());
        if ((std::fabs(v[0] - m) >= 0.002f || std::fabs(v[1] - o) >= 0.001f) && checked) MarkChanged(false);
        v[0] = m;
        v[1] = o;
        UpdateLayerModeIcons();
      } else {
        float points[2 * PICKER_POINTS];
        PickerOf(w, kind, i)->getPositions(points);
        const int compared = kind == ePP_POSITION ? 2
                             : kind == ePP_LINE   ? 4
                             : kind == ePP_SPLINE ? 12
                             : kind == ePP_COLOR  ? 5
                                                  : 256;
        bool changed = false;
        for (int j = 0; j < compared; ++j) changed = changed || points[j] != v[j];
        if (changed && checked) MarkChanged(false);
        std::copy(points, points + 2 * PICKER_POINTS, v);
      }
      if (checked && m_pCurrentPostProcessing) Q_EMIT updateCurrentPostProcessing();
      return;
    }
    base += n;
  }
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged() {
  if (MP_UI_GetCalculationRunning() != 1) parameterValueChanged();
}

void HDRPostProcessingDockWidget::geometryButtonPressed() {
  const int k = GetOperatorIndexOfRow(m_pOperatorStackList->currentRow());
  if (k < 0) return;
  const SOperatorWidgets& w = operatorWidgets(k);
  QObject* s = sender();
  for (int j = 0; j < w.vpGeometrySelectButton.size(); ++j) {
    HDRPositionPicker* picker = j < w.vpGeometry.size() ? w.vpGeometry[j] : nullptr;
    if (!picker || !s) continue;
    if (s == w.vpGeometrySelectButton[j]) {
      m_pHost->reportUsage(QStringLiteral("0707_GeometryEditOpen"));
      std::puts("corresponding GeometryPicker found");
      const bool preview = m_pHost->isPreviewMode();
      if (!preview) m_pHost->togglePreviewMode();
      const int row = m_pOperatorStackList->currentRow();
      const QString name = m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_vOperators.size()
                               ? m_pCurrentPostProcessing->m_vOperators[row].strName
                               : QString();
      if (m_pHost->editGeometry(picker, name)) {
        if (m_pHost->isPreviewMode() != preview) m_pHost->togglePreviewMode();
        UpdateLayerModeIcons();
      }
      return;
    }
    if (s == w.vpGeometryCopyButton[j]) {
      m_pHost->reportUsage(QStringLiteral("0708_GeometryEditCopy"));
      std::puts("corresponding GeometryPicker found");
      // Every built page's paste buttons now; a page built later takes the same.
      m_bGeometryCopied = true;
      for (SOperatorPage& page : m_vOperatorPages)
        for (QPushButton* b : page.widgets.vpGeometryPasteButton)
          if (b) b->setEnabled(true);
      for (int g = 0; g < 32; ++g) {
        float* c = m_aGeometryClipboard[g];
        picker->getPositionGroup(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], g);
      }
      return;
    }
    if (s == w.vpGeometryPasteButton[j]) {
      m_pHost->reportUsage(QStringLiteral("0709_GeometryEditPaste"));
      std::puts("corresponding GeometryPicker found");
      if (!Confirm(Tr("Geometrien einfügen"),
                   Tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
        return;
      for (int g = 0; g < 32; ++g) {
        const float* c = m_aGeometryClipboard[g];
        picker->setPositionGroup(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], g);
      }
      picker->emitValueUpdated();
      UpdateLayerModeIcons();
      return;
    }
    if (s == w.vpGeometryClearButton[j]) {
      m_pHost->reportUsage(QStringLiteral("0711_GeometryEditDelete"));
      std::puts("corresponding GeometryPicker found");
      if (!Confirm(Tr("Alle Geometrien löschen"),
                   Tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
        UpdateLayerModeIcons();
        return;
      }
      picker->resetToDefault(true);
      picker->emitValueUpdated();
      UpdateLayerModeIcons();
      return;
    }
  }
}

void HDRPostProcessingDockWidget::textureButtonPressed() {
  const int k = GetOperatorIndexOfRow(m_pOperatorStackList->currentRow());
  if (k < 0) return;
  const SOperatorWidgets& w = operatorWidgets(k);
  for (int j = 0; j < w.vpTextureButton.size(); ++j) {
    if (sender() != w.vpTextureButton[j]) continue;
    HDRSlider* slider = w.vpTextureSlider[j];
    const int i = m_pHost->selectTexture(slider);
    if (i >= 0) {
      slider->setSliderValue(i);
      Q_EMIT slider->valueUpdated();
    }
    return;
  }
}

void HDRPostProcessingDockWidget::sliderButtonPressed() {
  CPostProcessing* pp = m_pCurrentPostProcessing;
  const int rowIndex = m_pOperatorStackList->currentRow();
  const int k = GetOperatorIndexOfRow(rowIndex);
  if (k < 0 || !pp || rowIndex >= pp->m_vOperators.size()) return;
  const SOperatorWidgets& w = operatorWidgets(k);
  // The slider of the pressing button: its position among the sliders is
  // its parameter row.
  int j = -1;
  for (int i = 0; i < w.vpTextureButton.size(); ++i)
    if (sender() == w.vpTextureButton[i]) j = int(w.vpSlider.indexOf(w.vpTextureSlider[i]));
  if (j < 0) return;
  const bool previewMode = m_pHost->isPreviewMode();
  if (!previewMode) {
    GUI::SPrompt prompt;
    prompt.eKind = GUI::EPromptKind::eQuestion;
    prompt.pParent = this;
    prompt.strTitle = Tr("Titel Echtzeit-Wiedergabe");
    prompt.strText = Tr("Message Echtzeit-Wiedergabe nur im Preview Mode");
    prompt.strAccept = Tr("Ja");
    prompt.strReject = Tr("Nein");
    if (!GUI::GuiServices().prompt().ask(prompt).bAccepted) return;
    m_pHost->togglePreviewMode();
  }
  m_pHost->addToCounter(QStringLiteral("m_iAnimModeUsed"), 1);
  m_pHost->reportUsage(QStringLiteral("0407_RealtimePreview"));
  const float multiplier = MP_UI_GetCPULoopStepMultiplier();
  auto restore = [&] {
    MP_UI_SetCPULoopStepMultiplier(multiplier);
    m_bRealtimeSweep = false;
  };
  MP_UI_SetCPULoopStepMultiplier(0.45f);
  m_bRealtimeSweep = true;  // the renders' kernel exponent at least 3.5 (RenderValues)
  m_pHost->finishChange();
  QCoreApplication::processEvents();
  MP_UI_SetRealtimePreviewRunning(1);
  MP_UI_SetPreviewCancelRequest(0);
  pp->m_bSliderPressed = true;
  HDRSlider* slider = w.vpSlider[j];
  const float start = slider->relativeValue();
  float x = start;
  double t = 0.0;
  for (int i = 0; i < 1500; ++i) {
    QCoreApplication::processEvents();
    if (MP_UI_GetPreviewCancelRequest() != 0 || MP_UI_GetRealtimePreviewRunning() == 0) i = 1499;
    x += 0.0013333333f;
    const float shown = x <= 1.0f ? x : (x <= 2.0f ? 2.0f - x : x - 2.0f);
    slider->setRelativeValue(shown);
    const bool last = i == 1499;
    if (last) {
      restore();
      MP_UI_SetRealtimePreviewRunning(0);
      // A cancelled sweep also ends where it started, so the image shows
      // the value the user had set.
      slider->setRelativeValue(start);
      QCoreApplication::processEvents();
    }
    if (t >= 3.5 && !last) {
      t -= 3.5;
      continue;
    }
    const double begin = MP_GetTicks();
    // The current record may have been replaced while events ran.
    if (m_pCurrentPostProcessing != pp || rowIndex >= pp->m_vOperators.size() ||
        j >= pp->m_vOperators[rowIndex].vParameters.size())
      break;
    pp->m_vOperators[rowIndex].vParameters[j].pfValues[0] = slider->relativeValue();
    if (CurrentRowChecked()) {
      pp->m_bChanged = true;
      pp->m_bPanelChanged = true;
      pp->m_bSliderPressed = true;
      Q_EMIT updateCurrentPostProcessing();
    }
    t = MP_GetElapsedMs(begin);
    MP_UI_SetRealtimePreviewStepTime(float(t));
    const int value =
        int(float(slider->minimum()) + slider->relativeValue() * float(slider->maximum() - slider->minimum()));
    m_pHost->setPressedSliderName(slider->getName() + QStringLiteral(" %1").arg(value) + slider->getUnit());
  }
  restore();
  MP_UI_SetRealtimePreviewRunning(0);
  if (m_pHost->isPreviewMode() != previewMode) m_pHost->togglePreviewMode();
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item) {
  auto* list = qobject_cast<QWidget*>(sender());
  if (!item || !list) return;
  const int k = GetOperatorIndex(item->data(Qt::UserRole).toUInt());
  if (k < 0) return;
  const QByteArray key = (QStringLiteral("tooltip ") + m_vOperatorDefinitions[k].op.strKernel).toUtf8();
  list->setToolTip(GUI::ToolTip("PPOperators.xml", key.constData()));
}

void HDRPostProcessingDockWidget::filterButtonClicked() {
  QObject* s = sender();
  if (s == m_pFilterAllButton || s == m_pFilterNoneButton) {
    const bool on = s == m_pFilterAllButton;
    for (QPushButton* b :
         {m_pFilterEnhanceButton, m_pFilterGeometryButton, m_pFilterExposureButton, m_pFilterColorizeButton,
          m_pFilterSmoothButton, m_pFilterArtisticButton, m_pFilterMaskButton, m_pFilterAIButton})
      b->setChecked(on);
  }
  updateFilterList();
}

void HDRPostProcessingDockWidget::updateFilterList() {
  QPushButton* const buttons[8] = {m_pFilterEnhanceButton,  m_pFilterGeometryButton, m_pFilterExposureButton,
                                   m_pFilterColorizeButton, m_pFilterSmoothButton,   m_pFilterArtisticButton,
                                   m_pFilterMaskButton,     m_pFilterAIButton};
  for (int r = 0; r < m_pPostProcessListWidget->count(); ++r) {
    QListWidgetItem* item = m_pPostProcessListWidget->item(r);
    const int d = GetOperatorIndex(item->data(Qt::UserRole).toUInt());
    const QColor colour = item->background().color();
    for (int i = 1; i <= 8; ++i)
      if (colour == g_aOperatorTypeColors[i]) item->setHidden(!buttons[i - 1]->isChecked());
    if (m_pFilterPanoramaButton->isChecked() && d >= 0 && !m_vOperatorDefinitions[d].bPano) item->setHidden(true);
  }
  updateListHeader();
}

void HDRPostProcessingDockWidget::modeButtonClicked() {
  if (sender() == m_pExpertModeButton) {
    if (m_pExpertModeButton->isChecked()) m_pHost->reportUsage(QStringLiteral("0701_ExpertMode"));
    m_pExpertModeButton->setChecked(true);
    m_pFinishModeButton->setChecked(false);
  } else if (sender() == m_pFinishModeButton) {
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
  }
  SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked() {
  m_pExpertModeButton->setChecked(false);
  m_pFinishModeButton->setChecked(true);
  SetupDockWidgetByMode();
}
