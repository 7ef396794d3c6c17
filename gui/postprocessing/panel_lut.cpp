#include "postprocessing/panel_lut.h"

#include <QDir>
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

using PPPanel::Tip;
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

}  // namespace

QString CheckedLUTDatabaseName(const QString& entered) {
  const QString name = entered.trimmed();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
    return QString();
  return name;
}

QStringList ListLUTDatabase(const QString& folder) {
  QStringList files = QDir(folder).entryList({QStringLiteral("*.cube")}, QDir::Files, QDir::Name);
  std::sort(files.begin(), files.end());  // character codes: capitals first
  QStringList names;
  for (QString f : files)
    if (f.contains(QLatin1String(".cube"), Qt::CaseInsensitive)) names << f.remove(QLatin1String(".cube"), Qt::CaseInsensitive);
  return names;
}

CLUTPanel::CLUTPanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

void CLUTPanel::InitializeLUTArea() {
  CLUTState& s = *m_dock.lutState();
  const bool large = LargeScreen();
  m_pLUTGroupBox = new QGroupBox(Tr("LUT Title"), &m_dock);
  const int w = large ? 504 : MediumScreen() ? 404 : 334;
  m_pLUTGroupBox->setMinimumWidth(w);
  m_pLUTGroupBox->setMaximumWidth(w);
  m_pLUTGroupBox->setToolTip(TipKey("tooltip LUT Area"));
  m_dock.m_pContentLayout->addWidget(m_pLUTGroupBox);
  auto* layout = new QVBoxLayout(m_pLUTGroupBox);
  QWidget* box = m_pLUTGroupBox;
  const auto row = [layout](std::initializer_list<QWidget*> widgets) {
    auto* r = new QHBoxLayout();
    for (QWidget* w : widgets) r->addWidget(w);
    layout->addLayout(r);
  };

  m_pLUTResetButton = Button(box, "LUTReset", "tooltip LUT Reset Button");
  m_pLUTResetButton->setFixedSize(20, large ? 28 : 22);
  s.m_pLUTActiveButton->setParent(box);
  s.m_pLUTActiveButton->setFlat(true);
  s.m_pLUTActiveButton->setToolTip(TipKey("tooltip LUT Active Button"));
  s.m_pLUTActiveButton->setFixedSize(large ? 28 : 22, large ? 28 : 22);
  m_pLUTLoadFromFileButton = Button(box, "LUTLoadFromFile", "tooltip LUT Load From File");
  m_pLUTLoadFromFileButton->setText(QStringLiteral("  ") + Tr("LUT Load From File"));
  m_pLUTLoadFromFileButton->setFixedHeight(large ? 42 : 32);
  row({m_pLUTResetButton, m_pLUTLoadFromFileButton, s.m_pLUTActiveButton});

  auto* spacer = new QLabel(box);
  spacer->setFixedHeight(10);
  layout->addWidget(spacer);
  m_pLUTDatabaseLabel = new QLabel(Tr("LUT Database"), box);
  layout->addWidget(m_pLUTDatabaseLabel);
  s.m_pLUTComboBox->setParent(box);
  s.m_pLUTComboBox->setToolTip(TipKey("tooltip LUT ComboBox"));
  s.m_pLUTComboBox->setFixedHeight(large ? 32 : 24);
  m_pLUTAddDatabaseButton = Button(box, "LUTAddDatabase", "tooltip LUT AddDatabase Button");
  m_pLUTDelDatabaseButton = Button(box, "LUTDelDatabase", "tooltip LUT DelDatabase Button");
  m_pLUTSetDatabaseFolderButton = Button(box, "LUTSetDatabaseFolder", "tooltip LUT SetDatabaseFolder Button");
  for (GUI::CPushButton* b : {m_pLUTAddDatabaseButton, m_pLUTDelDatabaseButton, m_pLUTSetDatabaseFolderButton})
    b->setFixedSize(large ? 32 : 24, large ? 32 : 24);
  row({s.m_pLUTComboBox, m_pLUTAddDatabaseButton, m_pLUTDelDatabaseButton, m_pLUTSetDatabaseFolderButton});
  FillLUTComboBox();
  s.m_pLUTComboBox->setCurrentIndex(0);

  m_pLUTLayerSpacer = new QLabel(box);
  m_pLUTLayerSpacer->setFixedHeight(10);
  layout->addWidget(m_pLUTLayerSpacer);
  HDRSlider* intensity = s.m_pLUTIntensitySlider;
  intensity->setParent(box);
  if (intensity->m_pNameLabel) intensity->m_pNameLabel->setText(Tr("LUT intensity"));
  intensity->setToolTip(TipKey("tooltip LUT intensity Slider"));
  layout->addWidget(intensity);

  connect(m_pLUTResetButton, &QPushButton::clicked, this, &CLUTPanel::lutResetButtonClicked);
  connect(s.m_pLUTActiveButton, &QPushButton::clicked, this, &CLUTPanel::lutActiveButtonClicked);
  connect(m_pLUTLoadFromFileButton, &QPushButton::clicked, this, &CLUTPanel::lutLoadFromFileButtonClicked);
  connect(s.m_pLUTComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLUTPanel::lutComboBoxChanged);
  connect(m_pLUTAddDatabaseButton, &QPushButton::clicked, this, &CLUTPanel::lutAddDatabaseButtonClicked);
  connect(m_pLUTDelDatabaseButton, &QPushButton::clicked, this, &CLUTPanel::lutDelDatabaseButtonClicked);
  connect(m_pLUTSetDatabaseFolderButton, &QPushButton::clicked, this, &CLUTPanel::lutSetDatabaseFolderButtonClicked);
  // Every adjustment, shown or not, recomputes the LUT.
  for (int i = 0; i < PP_LUT_SLIDERS; ++i)
    connect(s.slider(ELUTSlider(i)), &HDRSlider::valueUpdated, this, &CLUTPanel::lutSliderChanged);
  connect(s.m_pLUTLayerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLUTPanel::lutSliderChanged);
  connect(s.m_pLUTColortoneColorspaceComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CLUTPanel::lutSliderChanged);
  m_dock.ResetLUT();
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
  m_pLUTSetDatabaseFolderButton->setToolTip(Tip(Tr("tooltip LUT SetDatabaseFolder Button") + QStringLiteral("<br/><br/>") +
                                                HDRPostProcessingDockWidget::GetLUTDatabasePath()));
  m_pLUTLayerSpacer->setVisible(loaded);
  s.m_pLUTIntensitySlider->setVisible(loaded && s.m_pLUTParameterButton->isChecked());
  for (GUI::CPushButton* t : {s.m_pLUTParameterButton, s.m_pLUTBalanceButton, s.m_pLUTColortoneButton,
                              s.m_pLUTProtectButton})
    t->setIcon(QIcon::fromTheme(QLatin1String(t->isChecked() ? "LUTShowValuesOn" : "LUTShowValuesOff")));
  (void)AtDefault;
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

bool CLUTPanel::Ask(const QString& title, const QString& text) const {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eQuestion;
  p.pParent = &m_dock;
  p.strTitle = title;
  p.strText = text;
  p.strAccept = Tr("Ja");
  p.strReject = Tr("Nein");
  return GUI::GuiServices().prompt().ask(p).bAccepted;
}

void CLUTPanel::Inform(const QString& title, const QString& text) const {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eInformation;
  p.pParent = &m_dock;
  p.strTitle = title;
  p.strText = text;
  p.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(p);
}

void CLUTPanel::lutResetButtonClicked() {
  host().stopPreviewTimer();
  m_dock.ResetLUT();
  ChangeSequence();
}

void CLUTPanel::lutActiveButtonClicked() { RequestUpdatePreview(); }

void CLUTPanel::lutSliderChanged() {
  host().stopPreviewTimer();
  ChangeSequence();
}

void CLUTPanel::lutLoadFromFileButtonClicked() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.pParent = &m_dock;
  p.strTitle = Tr("LUT Load From File");
  p.strValue = HDRPostProcessingDockWidget::GetLUTDatabasePath();
  p.strFilters = QStringLiteral("LUT (*.cube)");
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  host().stopPreviewTimer();
  m_dock.ResetLUT();
  m_dock.LoadLUTFromFile(a.strText, m_dock.lutState()->m_pLUTData.get(), true);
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
    Inform(Tr("LUT Add Database Dialog"), Tr("LUT message not saved: %1").arg(folder + name + QStringLiteral(".cube")));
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

void CLUTPanel::lutSetDatabaseFolderButtonClicked() {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eFolder;
  p.pParent = &m_dock;
  p.strTitle = Tr("LUT Datenbank-Pfad auswählen");
  p.strValue = HDRPostProcessingDockWidget::GetLUTDatabasePath();
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  if (!a.bAccepted || a.strText.isEmpty()) return;
  QString folder = a.strText;
  HDRPostProcessingDockWidget::SetLUTDatabasePath(folder);
  const bool blocked = m_dock.lutState()->m_pLUTComboBox->blockSignals(true);
  FillLUTComboBox();
  m_dock.lutState()->m_pLUTComboBox->blockSignals(blocked);
  m_dock.UpdateLUTArea();
  const GUI::IOptionsLink* options = GUI::GuiServices().pOptions;
  if (!options || options->isInformationChecked())
    Inform(Tr("Pfad gesetzt"), Tr("Der LUT Datenbankpfad wurde gesetzt. Es wurden %1 LUT Dateien (.cube) importiert.")
                                   .arg(std::max(0, m_dock.lutState()->m_pLUTComboBox->count() - 2)));
}
