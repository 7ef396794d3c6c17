// The dock's LUT state as files: the .cube writer and reader, the reset of
// the state and the refresh of the LUT controls from it.

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "operators/colour/lut.h"
#include "postprocessing/dock_project_section.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/pp_dock.h"
#include "core/settings_file.h"

namespace {

QString ProgramText(const char* key) {
  const QString text = QCoreApplication::translate("Program", key);
  return text.isEmpty() ? QLatin1String(key) : text;
}

}  // namespace

bool HDRPostProcessingDockWidget::SaveLUTToFile(const QString& path, const float* table) {
  const int n = GetLUTSize();
  QByteArray out;
  out.reserve(128 + int(size_t(n) * n * n * 28));
  out += "#Created by " +
         (ProgramText("VERSION_NAME_NEUTRAL VEXO") + QLatin1Char(' ') + ProgramText("VEXO VERSION_PRO"))
             .toLocal8Bit() +
         '\n';
  out += "TITLE \"" + m_sLUTTitle.toLocal8Bit() + "\"\n\n";
  out += "#LUT size\nLUT_3D_SIZE " + QByteArray::number(n) + "\n\n";
  out += "#LUT data domain\nDOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n\n";
  out += "#LUT data points\n";
  char line[160];
  const size_t entries = table ? size_t(n) * n * n : 0;
  for (size_t i = 0; i < entries; ++i) {
    // "%f" is locale-independent in the C library's default "C" numeric locale,
    // which Qt programs keep.
    const int len = std::snprintf(line, sizeof line, "%8.6f %8.6f %8.6f\n", double(table[3 * i]),
                                  double(table[3 * i + 1]), double(table[3 * i + 2]));
    if (len > 0) out.append(line, std::min<int>(len, int(sizeof line) - 1));
  }
  // The old file stays until the new one is complete.
  return CommitFile(path, out);
}

bool HDRPostProcessingDockWidget::LoadLUTFromFile(const QString& path, float* table, bool showMessage) {
  if (!m_pLUTState || !table) return false;
  host().stopPreviewTimer();
  int size = 0;
  char title[1024] = {};
  const bool ok = MP_ReadCubeLUTFile(path.toLocal8Bit().constData(), table, &size, title, sizeof title);
  if (ok) {
    m_pLUTState->m_iLUTSize = size;
    m_sLUTTitle = QString::fromLocal8Bit(title);
    std::printf("m_sLUTTitle = %s\nm_iLUTSize = %d\n", title, size);
  } else if (showMessage) {
    const QString text = PPPanel::Tr("LUT message not loadable text") + QStringLiteral("<br/><br/>") +
                         PPPanel::Tr("LUT message lut file loaded: %1").arg(path.toHtmlEscaped()) +
                         QStringLiteral("<br/><br/>") + PPPanel::Tr("LUT message size found: %1").arg(size) +
                         QStringLiteral("<br/><br/>") +
                         PPPanel::Tr("LUT message allowed from 2 to %1").arg(MP_CUBE_MAX_SIZE);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eInformation;
    p.pParent = this;
    p.strTitle = PPPanel::Tr("LUT not loadable headline");
    p.strText = text;
    p.strReject = PPPanel::Tr("Ok");
    GUI::GuiServices().prompt().ask(p);
  }
  return ok;
}

bool HDRPostProcessingDockWidget::ApplyLUTFile(const SCubeLUTFile& lut, float* table) {
  if (!m_pLUTState || !table) return false;
  host().stopPreviewTimer();
  if (!lut.bLoaded) return false;
  std::copy(lut.table.begin(), lut.table.begin() + std::min(lut.table.size(), PP_LUT_TABLE_FLOATS), table);
  m_pLUTState->m_iLUTSize = lut.iSize;
  m_sLUTTitle = lut.strTitle;
  std::printf("m_sLUTTitle = %s\nm_iLUTSize = %d\n", lut.strTitle.toLocal8Bit().constData(), lut.iSize);
  return true;
}

void HDRPostProcessingDockWidget::ResetLUT() {
  CLUTState* l = m_pLUTState.get();
  if (!l) return;
  l->m_iLUTSize = 0;
  m_sLUTTitle.clear();
  m_sLUTImagePath.clear();
  if (l->m_pLUTData) std::memset(l->m_pLUTData.get(), 0, PP_LUT_TABLE_FLOATS * sizeof(float));
  if (l->m_pLUTCalcData) std::memset(l->m_pLUTCalcData.get(), 0, PP_LUT_TABLE_FLOATS * sizeof(float));
  l->m_pLUTActiveButton->setChecked(true);
  if (m_pLUTImageLabel) m_pLUTImageLabel->setPixmap(QPixmap());
  {
    const bool blocked = l->m_pLUTLayerComboBox->blockSignals(true);
    l->m_pLUTLayerComboBox->setCurrentIndex(0);
    l->m_pLUTLayerComboBox->blockSignals(blocked);
  }
  for (int i = 0; i < PP_LUT_SLIDERS; ++i) {
    HDRSlider* s = l->slider(ELUTSlider(i));
    const bool blocked = s->blockSignals(true);
    s->resetToDefault();
    s->blockSignals(blocked);
    if (ELUTSlider(i) == ELUTSlider::BalanceLightRybHue)
      l->m_pLUTColortoneColorspaceComboBox->SetCurrentIndex(0, true);
  }
  UpdateLUTArea();
}

void HDRPostProcessingDockWidget::UpdateLUTArea() {
  CLUTState* l = m_pLUTState.get();
  if (!l) return;
  l->m_pLUTActiveButton->setEnabled(l->m_iLUTSize != 0);
  if (m_pLUTPanel) m_pLUTPanel->UpdateLUTArea();
}
