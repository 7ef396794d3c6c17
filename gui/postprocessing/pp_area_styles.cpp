// Area style sheets of the dock's super-resolution, network and LUT panels.

#include "postprocessing/pp_area_styles.h"

#include <QLabel>
#include <QPushButton>

#include "kit/gui_services.h"
#include "kit/style_manager.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"

SPPAreaColours PPAreaColours(int themeRgb) {
  const int r = (themeRgb >> 16) & 0xFF, g = (themeRgb >> 8) & 0xFF, b = themeRgb & 0xFF;
  SPPAreaColours c;
  c.accent = QColor((65 * r + 3885) / 100, 65 * (g + 77) / 100, (65 * b + 3885) / 100);
  c.light = QColor(4 * (5 * r + 2220) / 100, 4 * (5 * g + 2860) / 100, 4 * (5 * b + 2220) / 100);
  c.hover = QColor(122, 157, 122);
  c.normal = QColor(111, 143, 111);
  return c;
}

void SetPPAreaButtonStyle(QPushButton* button, EPPAreaScheme scheme, const SPPAreaColours& c) {
  if (!button) return;
  QColor order[4];
  switch (scheme) {
    case EPPAreaScheme::eS1:
      order[0] = c.accent, order[1] = c.light, order[2] = c.hover, order[3] = c.normal;
      break;
    case EPPAreaScheme::eS2:
      order[0] = c.normal, order[1] = c.light, order[2] = c.hover, order[3] = c.accent;
      break;
    case EPPAreaScheme::eS3:
      order[0] = c.accent, order[1] = c.hover, order[2] = c.light, order[3] = c.normal;
      break;
  }
  GUI::StyleManager().setColorButtonStyleSheet(
      button, order[0].red(), order[0].green(), order[0].blue(), order[1].red(), order[1].green(), order[1].blue(),
      order[2].red(), order[2].green(), order[2].blue(), order[3].red(), order[3].green(), order[3].blue());
}

QString PPAreaBorderStyle() {
  return GUI::ExpandStyleSheet(QStringLiteral("border: 2px solid rgb(%1, %2, %3);").arg(111).arg(143).arg(111));
}

namespace {

bool MainWindowExists() {
  const GUI::SGuiServices& s = GUI::GuiServices();
  return s.pMainWindow && s.pMainWindow->mainWindowWidget();
}

template <typename Buttons>
void Scheme(const Buttons& buttons, EPPAreaScheme scheme, const SPPAreaColours& c) {
  for (QPushButton* b : buttons) SetPPAreaButtonStyle(b, scheme, c);
}

void Frame(QWidget* w, const QString& sheet) {
  if (w) w->setStyleSheet(sheet);
}

}  // namespace

void HDRPostProcessingDockWidget::UpdateSRAreaStyleSheets() {
  if (!MainWindowExists() || !m_pSRPanel) return;
  const SPPAreaColours c = PPAreaColours(GUI::GuiServices().engine().themeColor1());
  CSRPanel& p = *m_pSRPanel;
  Scheme(std::initializer_list<QPushButton*>{p.m_pSRSaveButton, p.m_pSRFormatPlusButton,
                                             p.m_pSRPatchCachePlusButton, p.m_pSRAdvancedPlusButton,
                                             p.m_pSRPatchMethodPlusButton, p.m_pSRFotoSettingsPlusButton},
         EPPAreaScheme::eS1, c);
  for (QPushButton* b : p.m_pSRClearTrainImageButton)
    if (b) GUI::StyleManager().setGreenButtonStyleSheet(b);
  const QString border = GUI::ExpandStyleSheet(QStringLiteral("border: 3px outset #STYLE_BACKGROUND+3;"));
  // The frames below the split-view, grain-space and material buttons.
  Frame(p.m_pSRModeSeparator, border);
  Frame(p.m_pSRMaterialSeparator, border);
  SetPPAreaButtonStyle(p.m_pSRLoadTrainImageButton, EPPAreaScheme::eS2, c);
  Frame(p.m_pSRTrainAreaSeparator, border);
  Scheme(std::initializer_list<QPushButton*>{p.m_pSRModeColorButton, p.m_pSRModeMonoButton}, EPPAreaScheme::eS2,
         c);
  Scheme(p.m_pSRGammaAliasButton, EPPAreaScheme::eS2, c);
  Scheme(std::initializer_list<QPushButton*>{p.m_pSRSubPixelButton[0], p.m_pSRSubPixelButton[1],
                                             p.m_pSRSubPixelButton[2], p.m_pSRMaskedGrainTextureButton},
         EPPAreaScheme::eS2, c);
  Scheme(p.m_pSRSharpenOverdriveButton, EPPAreaScheme::eS2, c);
  Scheme(p.m_pSRZoomSizeButton, EPPAreaScheme::eS2, c);
}

void HDRPostProcessingDockWidget::UpdateNNAreaStyleSheets() {
  if (!MainWindowExists()) return;
  const SPPAreaColours c = PPAreaColours(GUI::GuiServices().engine().themeColor1());
  const QString border = PPAreaBorderStyle();
  SetPPAreaButtonStyle(m_pNNLoadOriginalImageButton, EPPAreaScheme::eS2, c);
  Frame(m_pNNOriginalImageLabel, border);
  SetPPAreaButtonStyle(m_pNNLoadDestinationImageButton, EPPAreaScheme::eS2, c);
  Frame(m_pNNDestinationImageLabel, border);
  SetPPAreaButtonStyle(m_pNNTrainButton, EPPAreaScheme::eS3, c);
}

void HDRPostProcessingDockWidget::UpdateLUTAreaStyleSheets() {
  if (!MainWindowExists()) return;
  const SPPAreaColours c = PPAreaColours(GUI::GuiServices().engine().themeColor1());
  Scheme(std::initializer_list<QPushButton*>{m_pLUTType1Button, m_pLUTType2Button, m_pLUTType3Button},
         EPPAreaScheme::eS2, c);
  Scheme(std::initializer_list<QPushButton*>{m_pLUTParameterButton, m_pLUTBalanceButton, m_pLUTColortoneButton,
                                             m_pLUTProtectButton, m_pLUTFromImageButton},
         EPPAreaScheme::eS3, c);
  Frame(m_pLUTImageLabel, PPAreaBorderStyle());
}

void HDRPostProcessingDockWidget::UpdateAreaStyleSheets() {
  UpdateSRAreaStyleSheets();
  UpdateNNAreaStyleSheets();
  UpdateLUTAreaStyleSheets();
}
