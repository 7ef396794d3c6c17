#include "postprocessing/panel_common.h"
#include "postprocessing/panel_lut.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "core/engine.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

using PPPanel::AddRow;
using PPPanel::TipKey;
using PPPanel::Tr;

namespace {

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() >= 1836; }
bool MediumScreen() { return MP_UI_GetScreenWidth() >= 2176 || MP_UI_GetScreenHeight() >= 1224; }

GUI::CPushButton* Button(QWidget* parent, const char* icon, const char* tipKey) {
  auto* b = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), parent);
  b->setFlat(true);
  b->setToolTip(TipKey(tipKey));
  return b;
}

bool AtDefault(const HDRSlider* s) { return std::fabs(s->relativeValue() - s->relativeDefaultValue()) < 0.001f; }

// The four sections of the slider table.
constexpr int kParameterFirst = int(ELUTSlider::Intensity);
constexpr int kBalanceFirst = int(ELUTSlider::BalanceShadows);
constexpr int kColortoneFirst = int(ELUTSlider::ColortoneRed);
constexpr int kProtectFirst = int(ELUTSlider::ProtectLights);
static_assert(kBalanceFirst == 7 && kColortoneFirst == 27 && kProtectFirst == 51);

}  // namespace

CLUTPanel::CLUTPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

void CLUTPanel::InitializeLUTArea() {
  const bool large = LargeScreen();
  m_pLUTGroupBox = new QGroupBox(Tr("LUT Title"), &m_dock);
  const int w = large ? 504 : MediumScreen() ? 404 : 334;
  m_pLUTGroupBox->setMinimumWidth(w);
  m_pLUTGroupBox->setMaximumWidth(w);
  m_pLUTGroupBox->setToolTip(TipKey("tooltip LUT Area"));
  m_dock.m_pContentLayout->addWidget(m_pLUTGroupBox);
  auto* layout = new QVBoxLayout(m_pLUTGroupBox);

  BuildLUTSourceRows(layout);
  BuildLUTDatabaseRows(layout);
  ConnectLUTArea();
  m_dock.ResetLUT();
}

// Controls the refresh never shows: made, placed and kept hidden.
GUI::CPushButton* CLUTPanel::Hidden(GUI::CPushButton* b) {
  m_apLUTHiddenWidgets << b;
  return b;
}

// The reset, source and picture rows; the size and type buttons of the state.
void CLUTPanel::BuildLUTSourceRows(QVBoxLayout* layout) {
  CLUTState& s = *m_dock.lutState();
  const bool large = LargeScreen();
  QWidget* box = m_pLUTGroupBox;
  m_pLUTResetButton = Button(box, "LUTReset", "tooltip LUT Reset Button");
  m_pLUTResetButton->setFixedSize(20, large ? 28 : 22);
  m_pLUTLoadFromImageButton = Button(box, "LUTCreateFromImage", "tooltip LUT from Image");
  m_pLUTLoadFromImageButton->setText(QStringLiteral("  ") + Tr("LUT from Image"));
  m_pLUTLoadFromImageButton->setFixedHeight(large ? 42 : 32);
  m_dock.m_pLUTFromImageButton = m_pLUTLoadFromImageButton;
  s.m_pLUTActiveButton->setParent(box);
  s.m_pLUTActiveButton->setFlat(true);
  s.m_pLUTActiveButton->setToolTip(TipKey("tooltip LUT Active Button"));
  s.m_pLUTActiveButton->setFixedSize(large ? 28 : 22, large ? 28 : 22);
  AddRow(layout, {m_pLUTResetButton, m_pLUTLoadFromImageButton, s.m_pLUTActiveButton});

  m_pLUTCreateNewButton = Hidden(Button(box, "LUTCreateNew", "tooltip Creaste new Lut"));
  m_pLUTCreateNewButton->setFixedHeight(large ? 32 : 26);
  m_pLUTLoadFromFileButton = Button(box, "LUTLoadFromFile", "tooltip LUT from file");
  m_pLUTLoadFromFileButton->setText(QStringLiteral(" .cube "));
  m_pLUTLoadFromFileButton->setFixedHeight(large ? 32 : 26);
  AddRow(layout, {m_pLUTCreateNewButton, m_pLUTLoadFromFileButton});

  m_pLUTPrevImageButton = Button(box, "LUTPrevImage", "tooltip LUT Prev Image Button");
  m_pLUTPrevImageButton->setFixedSize(24, 34);
  auto* image = new QLabel(box);
  image->setToolTip(TipKey("tooltip LUT Image Label"));
  image->setFixedHeight(large ? 245 : MediumScreen() ? 195 : 160);
  image->installEventFilter(this);  // a press on the picture makes a LUT from a photo
  m_pImageLabel = image;
  m_dock.m_pLUTImageLabel = image;
  m_pLUTNextImageButton = Button(box, "LUTNextImage", "tooltip LUT Next Image Button");
  m_pLUTNextImageButton->setFixedSize(24, 34);
  AddRow(layout, {m_pLUTPrevImageButton, image, m_pLUTNextImageButton});
  // The size and type rows stay in the state's hidden holder.
  for (GUI::CPushButton* b :
       {s.m_pLUTSize17Button, s.m_pLUTSize25Button, s.m_pLUTSize32Button, s.m_pLUTSize64Button})
    b->setFixedSize(large ? 44 : 36, large ? 32 : 26);
  const char* sizeTips[] = {"tooltip LUT Size17 Button", "tooltip LUT Size25 Button", "tooltip LUT Size32 Button",
                            "tooltip LUT Size64 Button"};
  int k = 0;
  for (GUI::CPushButton* b :
       {s.m_pLUTSize17Button, s.m_pLUTSize25Button, s.m_pLUTSize32Button, s.m_pLUTSize64Button})
    b->setToolTip(TipKey(sizeTips[k++]));
  const char* typeTips[] = {"tooltip LUT Type1 Button", "tooltip LUT Type2 Button", "tooltip LUT Type3 Button"};
  k = 0;
  for (GUI::CPushButton* b : {s.m_pLUTType1Button, s.m_pLUTType2Button, s.m_pLUTType3Button}) {
    b->setFixedHeight(large ? 40 : 32);
    b->setToolTip(TipKey(typeTips[k++]));
  }
}

// The database, export, layer, intensity and section-reset rows.
void CLUTPanel::BuildLUTDatabaseRows(QVBoxLayout* layout) {
  CLUTState& s = *m_dock.lutState();
  const bool large = LargeScreen();
  QWidget* box = m_pLUTGroupBox;
  const int L = large ? 1 : 0;
  const auto spacer = [box, layout](int height) {
    auto* l = new QLabel(box);
    l->setFixedHeight(height);
    layout->addWidget(l);
    return l;
  };
  spacer(10);
  m_pLUTDatabaseLabel = new QLabel(Tr("LUT Database"), box);
  layout->addWidget(m_pLUTDatabaseLabel);
  m_pLUTBrowserButton = Button(box, "HDRBrowser", "tooltip LUT Browser Button");
  m_pLUTBrowserButton->setFixedSize(32, large ? 30 : 26);
  s.m_pLUTComboBox->setParent(box);
  s.m_pLUTComboBox->setToolTip(TipKey("tooltip LUT ComboBox"));
  s.m_pLUTComboBox->setFixedHeight(large ? 32 : 24);
  m_pLUTAddDatabaseButton = Button(box, "LUTAddToDatabase", "tooltip LUT AddDatabase Button");
  m_pLUTDelDatabaseButton = Button(box, "LUTDelFromDatabase", "tooltip LUT DelDatabase Button");
  m_pLUTSetDatabaseFolderButton = Button(box, "LUTChangeDatabaseFolder", "tooltip LUT SetDatabaseFolder Button");
  for (GUI::CPushButton* b : {m_pLUTAddDatabaseButton, m_pLUTDelDatabaseButton})
    b->setFixedSize(24, large ? 30 : 26);
  m_pLUTSetDatabaseFolderButton->setFixedSize(48, large ? 30 : 26);
  AddRow(layout, {m_pLUTBrowserButton, s.m_pLUTComboBox, m_pLUTAddDatabaseButton, m_pLUTDelDatabaseButton,
                  m_pLUTSetDatabaseFolderButton});
  FillLUTComboBox();
  s.m_pLUTComboBox->setCurrentIndex(0);

  m_pLUTSaveButton = Hidden(Button(box, "LUTExport", "tooltip LUT Save Button"));
  m_pLUTSaveButton->setText(QStringLiteral("  ") + Tr("LUT Export"));
  m_pLUTSaveHaldButton = Hidden(Button(box, "LUTExport", "tooltip LUT Save Hald Button"));
  m_pLUTSaveHaldButton->setText(QStringLiteral("  ") + Tr("LUT Export Hald"));
  for (GUI::CPushButton* b : {m_pLUTSaveButton, m_pLUTSaveHaldButton}) b->setFixedHeight(large ? 32 : 24);
  AddRow(layout, {m_pLUTSaveButton, m_pLUTSaveHaldButton});

  m_pLUTLayerLabel = new QLabel(Tr("LUT Layermethod"), box);
  m_apLUTHiddenWidgets << m_pLUTLayerLabel;
  layout->addWidget(m_pLUTLayerLabel);
  m_pLUTLayerBrowserButton = Hidden(Button(box, "HDRBrowser", "tooltip LUT Layer Browser Button"));
  m_pLUTLayerBrowserButton->setFixedSize(32, large ? 30 : 26);
  s.m_pLUTLayerComboBox->setToolTip(TipKey("Tooltip LUT Layermethod Combobox"));
  AddRow(layout, {m_pLUTLayerBrowserButton});

  m_pLUTLayerSpacer = spacer(10);
  HDRSlider* intensity = s.m_pLUTIntensitySlider;
  intensity->setParent(box);
  if (intensity->m_pNameLabel) intensity->m_pNameLabel->setText(Tr("LUT intensity"));
  intensity->setToolTip(TipKey("tooltip LUT intensity Slider"));
  layout->addWidget(intensity);
  // The section resets; their sliders and toggles stay in the holder.
  m_pLUTResetParameterButton = Hidden(Button(box, "LUTResetParameter", "tooltip LUT Reset Parameter Button"));
  m_pLUTResetBalanceButton = Hidden(Button(box, "LUTResetBalance", "tooltip LUT Reset Balance Button"));
  m_pLUTResetColortoneButton = Hidden(Button(box, "LUTResetBalance", "tooltip LUT Reset Colortone Button"));
  m_pLUTResetProtectButton = Hidden(Button(box, "LUTResetProtect", "tooltip LUT Reset Protect Button"));
  for (GUI::CPushButton* b : {m_pLUTResetParameterButton, m_pLUTResetBalanceButton, m_pLUTResetColortoneButton,
                              m_pLUTResetProtectButton})
    b->setFixedSize(18, 18 + 4 * L);
  AddRow(layout, {m_pLUTResetParameterButton, m_pLUTResetBalanceButton, m_pLUTResetColortoneButton,
                  m_pLUTResetProtectButton});
  for (QWidget* h : m_apLUTHiddenWidgets) h->hide();
}

void CLUTPanel::ConnectLUTArea() {
  CLUTState& s = *m_dock.lutState();
  connect(m_pLUTResetButton, &QPushButton::clicked, this, &CLUTPanel::lutResetButtonClicked);
  connect(m_pLUTLoadFromImageButton, &QPushButton::clicked, this, &CLUTPanel::lutLoadFromImageButtonClicked);
  connect(s.m_pLUTActiveButton, &QPushButton::clicked, this, &CLUTPanel::lutActiveButtonClicked);
  connect(m_pLUTCreateNewButton, &QPushButton::clicked, this, &CLUTPanel::lutCreateNewButtonClicked);
  connect(m_pLUTLoadFromFileButton, &QPushButton::clicked, this, &CLUTPanel::lutLoadFromFileButtonClicked);
  connect(m_pLUTPrevImageButton, &QPushButton::clicked, this, &CLUTPanel::lutPrevImageButtonClicked);
  connect(m_pLUTNextImageButton, &QPushButton::clicked, this, &CLUTPanel::lutNextImageButtonClicked);
  for (GUI::CPushButton* b :
       {s.m_pLUTSize17Button, s.m_pLUTSize25Button, s.m_pLUTSize32Button, s.m_pLUTSize64Button})
    connect(b, &QPushButton::clicked, this, &CLUTPanel::lutSizeButtonClicked);
  for (GUI::CPushButton* b : {s.m_pLUTType1Button, s.m_pLUTType2Button, s.m_pLUTType3Button})
    connect(b, &QPushButton::clicked, this, &CLUTPanel::lutTypeButtonClicked);
  connect(m_pLUTBrowserButton, &QPushButton::clicked, this, &CLUTPanel::lutBrowserButtonClicked);
  connect(s.m_pLUTComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLUTPanel::lutComboBoxChanged);
  connect(m_pLUTAddDatabaseButton, &QPushButton::clicked, this, &CLUTPanel::lutAddDatabaseButtonClicked);
  connect(m_pLUTDelDatabaseButton, &QPushButton::clicked, this, &CLUTPanel::lutDelDatabaseButtonClicked);
  connect(m_pLUTSetDatabaseFolderButton, &QPushButton::clicked, this,
          &CLUTPanel::lutSetDatabaseFolderButtonClicked);
  connect(m_pLUTSaveButton, &QPushButton::clicked, this, &CLUTPanel::lutSaveButtonClicked);
  connect(m_pLUTSaveHaldButton, &QPushButton::clicked, this, &CLUTPanel::lutSaveHaldButtonClicked);
  connect(m_pLUTLayerBrowserButton, &QPushButton::clicked, this, &CLUTPanel::lutLayerBrowserButtonClicked);
  connect(m_pLUTResetParameterButton, &QPushButton::clicked, this, &CLUTPanel::lutResetParameterButtonClicked);
  connect(m_pLUTResetBalanceButton, &QPushButton::clicked, this, &CLUTPanel::lutResetBalanceButtonClicked);
  connect(m_pLUTResetColortoneButton, &QPushButton::clicked, this, &CLUTPanel::lutResetColortoneButtonClicked);
  connect(m_pLUTResetProtectButton, &QPushButton::clicked, this, &CLUTPanel::lutResetProtectButtonClicked);
  for (GUI::CPushButton* b :
       {s.m_pLUTParameterButton, s.m_pLUTBalanceButton, s.m_pLUTColortoneButton, s.m_pLUTProtectButton,
        s.m_pLUTColortoneSaturationButton, s.m_pLUTColortoneBrightnessButton, s.m_pLUTColortoneContrastButton})
    connect(b, &QPushButton::clicked, this, &CLUTPanel::lutSectionToggleClicked);
  // Every adjustment, shown or not, recomputes the LUT.
  for (int i = 0; i < PP_LUT_SLIDERS; ++i)
    connect(s.slider(ELUTSlider(i)), &HDRSlider::valueUpdated, this, &CLUTPanel::lutSliderChanged);
  connect(s.m_pLUTLayerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CLUTPanel::lutSliderChanged);
  connect(s.m_pLUTColortoneColorspaceComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CLUTPanel::lutSliderChanged);
}

bool CLUTPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == m_pImageLabel) {
    lutLoadFromImageButtonClicked();
    return true;
  }
  return CDockPanel::eventFilter(watched, event);
}

void CLUTPanel::FillLUTComboBox() {
  GUI::CComboBox* combo = m_dock.lutState()->m_pLUTComboBox;
  combo->clear();
  combo->addItem(Tr("LUT nichts ausgewählt"));
  combo->insertSeparator(1);
  combo->addItems(ListLUTDatabase(HDRPostProcessingDockWidget::GetLUTDatabasePath()));
}

void CLUTPanel::UpdateLUTArea() {
  CLUTState& s = *m_dock.lutState();
  if (!m_pLUTGroupBox) return;
  const bool loaded = s.m_iLUTSize != 0;
  m_pLUTResetButton->setEnabled(loaded);
  s.m_pLUTActiveButton->setEnabled(loaded);
  m_pLUTAddDatabaseButton->setEnabled(loaded);
  m_pLUTAddDatabaseButton->setVisible(loaded);
  m_pLUTDelDatabaseButton->setEnabled(s.m_pLUTComboBox->currentIndex() >= 2);
  m_pLUTDelDatabaseButton->setVisible(loaded);
  m_pLUTSetDatabaseFolderButton->setVisible(!loaded);
  m_pLUTSetDatabaseFolderButton->setToolTip(
      PPPanel::TipWithBody(Tr("tooltip LUT SetDatabaseFolder Button") + QStringLiteral("<br/><br/>") +
                               HDRPostProcessingDockWidget::GetLUTDatabasePath().toHtmlEscaped(),
                           "tooltip LUT SetDatabaseFolder Button"));
  m_pLUTLayerSpacer->setVisible(loaded);
  const bool fromPhoto = loaded && !m_dock.m_sLUTImagePath.isEmpty();
  for (QWidget* w : {static_cast<QWidget*>(m_pLUTPrevImageButton), static_cast<QWidget*>(m_dock.m_pLUTImageLabel),
                     static_cast<QWidget*>(m_pLUTNextImageButton)})
    if (w) w->setVisible(fromPhoto);
  for (QWidget* w : m_apLUTHiddenWidgets) w->setVisible(false);
  s.m_pLUTIntensitySlider->setVisible(loaded && s.m_pLUTParameterButton->isChecked());
  const auto changed = [&s](int first, int last) {
    for (int i = first; i <= last; ++i)
      if (!AtDefault(s.slider(ELUTSlider(i)))) return true;
    return false;
  };
  m_pLUTResetParameterButton->setEnabled(changed(kParameterFirst, kBalanceFirst - 1));
  m_pLUTResetBalanceButton->setEnabled(changed(kBalanceFirst, kColortoneFirst - 1));
  m_pLUTResetColortoneButton->setEnabled(s.m_pLUTColortoneColorspaceComboBox->currentIndex() != 0 ||
                                         changed(kColortoneFirst, kProtectFirst - 1));
  m_pLUTResetProtectButton->setEnabled(changed(kProtectFirst, PP_LUT_SLIDERS - 1));
  for (GUI::CPushButton* t :
       {s.m_pLUTParameterButton, s.m_pLUTBalanceButton, s.m_pLUTColortoneButton, s.m_pLUTProtectButton})
    t->setIcon(QIcon::fromTheme(QLatin1String(t->isChecked() ? "LUTShowValuesOn" : "LUTShowValuesOff")));
}

void CLUTPanel::ChangeSequence() {
  m_dock.UpdateLUTArea();
  RequestUpdate();
  host().updatePreviews(true);
}

void CLUTPanel::CalcAdjusted() {
  CLUTState& s = *m_dock.lutState();
  if (s.m_iLUTSize > 0 && s.m_pLUTData && s.m_pLUTCalcData)
    CalcAdjustedLUT(s.m_iLUTSize, s.m_pLUTData.get(), s.m_pLUTCalcData.get(), m_dock.GetLUTAdjustments());
}

void CLUTPanel::lutResetButtonClicked() {
  m_dock.ResetLUT();
  m_dock.lutState()->m_pLUTComboBox->SetCurrentIndex(0, true);
  host().stopPreviewTimer();
  RequestUpdate();
  host().updatePreviews(true);
}

void CLUTPanel::ResetSliders(int first, int last, bool colourSpace) {
  CLUTState& s = *m_dock.lutState();
  if (colourSpace) s.m_pLUTColortoneColorspaceComboBox->SetCurrentIndex(0, true);
  for (int i = first; i <= last; ++i) {
    HDRSlider* slider = s.slider(ELUTSlider(i));
    const bool blocked = slider->blockSignals(true);
    slider->resetToDefault();
    slider->blockSignals(blocked);
  }
  host().stopPreviewTimer();
  ChangeSequence();
}

void CLUTPanel::lutResetParameterButtonClicked() { ResetSliders(kParameterFirst, kBalanceFirst - 1, false); }
void CLUTPanel::lutResetBalanceButtonClicked() { ResetSliders(kBalanceFirst, kColortoneFirst - 1, false); }
void CLUTPanel::lutResetColortoneButtonClicked() { ResetSliders(kColortoneFirst, kProtectFirst - 1, true); }
void CLUTPanel::lutResetProtectButtonClicked() { ResetSliders(kProtectFirst, PP_LUT_SLIDERS - 1, false); }

void CLUTPanel::lutSectionToggleClicked() { m_dock.UpdateLUTArea(); }

void CLUTPanel::lutActiveButtonClicked() { RequestUpdatePreview(); }

void CLUTPanel::lutSliderChanged() {
  host().stopPreviewTimer();
  ChangeSequence();
}

void CLUTPanel::lutLoadFromFileButtonClicked() {
  const QString presets = services().presetsPath();
  QString folder = presets.isEmpty() ? services().lastDialogPath() : presets;
  if (folder.isEmpty()) folder = host().userFolderPath();
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = &m_dock;
  p.strTitle = Tr("LUT-Datei einladen");
  p.strValue = folder;
  p.strFilters = Tr("LUT-Datei") + QStringLiteral(" (*.cube)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  if (presets.isEmpty()) services().saveLastDialogPath(a.strText);
  host().stopPreviewTimer();
  m_dock.ResetLUT();
  if (m_dock.LoadLUTFromFile(a.strText, m_dock.lutState()->m_pLUTData.get(), true))
    m_dock.lutState()->m_pLUTComboBox->setCurrentIndex(0);
  ChangeSequence();
}

void CLUTPanel::lutComboBoxChanged(int index) {
  if (index < 2) return;
  CLUTState& s = *m_dock.lutState();
  const QString path = m_dock.GetLUTFilePath(s.m_pLUTComboBox->currentIndex());
  host().stopPreviewTimer();
  m_dock.ResetLUT();
  m_dock.LoadLUTFromFile(path, s.m_pLUTData.get(), false);
  ChangeSequence();
}

void CLUTPanel::lutAddDatabaseButtonClicked() {
  CLUTState& s = *m_dock.lutState();
  const QString folder = HDRPostProcessingDockWidget::GetLUTDatabasePath();
  QDir().mkpath(folder);
  CalcAdjusted();
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eTextInput;
  p.pParent = &m_dock;
  p.strTitle = Tr("LUT Add Database Dialog");
  p.strText = Tr("LUT Enter Name:");
  p.strValue = m_dock.m_sLUTTitle;
  p.strAccept = Tr("OK");
  p.strReject = Tr("Abbrechen");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted) return;
  // The name becomes a file of the folder: nothing empty, hidden or outside it.
  const QString name = CheckedLUTDatabaseName(a.strText);
  if (name.isEmpty()) {
    Inform(Tr("LUT Add Database Dialog"), Tr("LUT message name not usable"));
    return;
  }
  if (!m_dock.SaveLUTToFile(folder + name + QStringLiteral(".cube"), s.m_pLUTCalcData.get())) {
    Inform(Tr("LUT Add Database Dialog"),
           Tr("LUT message not saved: %1").arg(folder + name + QStringLiteral(".cube")));
    return;
  }
  FillLUTComboBox();
  m_dock.SelectLUTComboEntry(name);
  m_dock.UpdateLUTArea();
}

void CLUTPanel::lutDelDatabaseButtonClicked() {
  CLUTState& s = *m_dock.lutState();
  if (s.m_pLUTComboBox->currentIndex() < 2) return;
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if ((!options || options->isSecurityQueryChecked()) &&
      !Ask(Tr("LUT Preset löschen"), Tr("LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?")))
    return;
  const QString path = m_dock.GetLUTFilePath(s.m_pLUTComboBox->currentIndex());
  if (QFile::exists(path)) QFile::remove(path);
  const bool blocked = s.m_pLUTComboBox->blockSignals(true);
  FillLUTComboBox();
  s.m_pLUTComboBox->setCurrentIndex(0);
  s.m_pLUTComboBox->blockSignals(blocked);
  m_dock.UpdateLUTArea();
}
