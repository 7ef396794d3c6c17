#include "windows/presets/preset_tile.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include "kit/tooltip.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "windows/exposure/exposure_dock.h"
#include "postprocessing/post_processing.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetGroupBox", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRPresetGroupBox", key); }
}  // namespace

IPresetTileHost::~IPresetTileHost() = default;

QSize HDRPresetGroupBox::LabelSize() {
  const int t = GUI::ScreenWidthStep();
  return QSize(t + 234, t * 3 / 4 + 170);
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool editable, IPresetTileHost* host)
    : QGroupBox(parent), m_bEditable(editable), m_pHost(host) {
  m_pPostProcessing = new CPostProcessing();
  auto* layout = new QHBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  m_pLabel = new HDRExposureLabel(this);
  layout->addWidget(m_pLabel);
  m_pLabel->setFixedSize(LabelSize());
  m_pLabel->m_bKeepSelected = true;
  m_pLabel->m_iBorderWidth = 3;
  connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

  const bool large = GUI::IsLargeScreen();
  auto* buttons = new QVBoxLayout();  // not placed: the buttons stay hidden
  buttons->setAlignment(Qt::AlignTop);
  buttons->setSpacing(3);
  struct SButton {
    GUI::CPushButton** member;
    bool always;
    const char* icon;
    const char* tip;
    void (HDRPresetGroupBox::*slot)();
  };
  const SButton table[] = {
      {&m_pCopyButton, true, "PresetCopy", "Duplizieren", &HDRPresetGroupBox::copyClicked},
      {&m_pReloadButton, true, "PresetToDefault", "Zurücksetzen", &HDRPresetGroupBox::reloadButtonClicked},
      {&m_pSaveButton, false, "PresetSave", "Einstellungen speichern", &HDRPresetGroupBox::saveClicked},
      {&m_pRenameButton, false, "PresetEdit", "Umbenennen", &HDRPresetGroupBox::renameClicked},
      {&m_pDeleteButton, false, "PresetDelete", "Löschen", &HDRPresetGroupBox::deleteClicked},
  };
  for (const SButton& b : table) {
    if (!b.always && !editable) continue;
    auto* button = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(b.icon)), QString(), this);
    button->setMaximumSize(18, large ? 26 : 18);
    button->setToolTip(Tip(b.tip));
    connect(button, &QPushButton::clicked, this, b.slot);
    buttons->addWidget(button);
    *b.member = button;
  }
  delete buttons;  // the buttons remain children of the tile
  hideButtons();
  setStyleSheet(QLatin1String(large ? "QGroupBox {  padding-top: 13px;  padding-bottom: -7px; }"
                                    : "QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }") +
                QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));
}

HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

void HDRPresetGroupBox::setPresetFile(const QString& path) {
  m_bUserPreset = path.contains(QLatin1String("_vu_"));
  if (m_pRenameButton) m_pRenameButton->hide();
  m_pReloadButton->setEnabled(false);
  if (m_pSaveButton) {
    m_pSaveButton->setEnabled(false);
    m_pSaveButton->hide();
  }
  for (GUI::CPushButton* b : {m_pDeleteButton, m_pMoveUpButton, m_pMoveDownButton})
    if (b) b->hide();
  m_pPostProcessing->SetFilePath(path);
  m_bLoadFailed = !m_pPostProcessing->LoadPreset();
  updateTitle();
}

void HDRPresetGroupBox::updateTitle() { setTitle(m_pPostProcessing->GetTranslatedDisplayName()); }

void HDRPresetGroupBox::setSelected(bool selected) { m_pLabel->setSelected(selected); }
bool HDRPresetGroupBox::isSelected() const { return m_pLabel->m_bSelected; }
void HDRPresetGroupBox::clearPreview() { m_pLabel->clear(); }

void HDRPresetGroupBox::updatePreview() {
  const QImage image = CPostProcessing::ImageBufferToPixmap(false, true);
  if (!image.isNull()) m_pLabel->setPixmap(QPixmap::fromImage(image));
}

void HDRPresetGroupBox::calculatePreview() {
  IPresetTileHost::SPreviewSource source;
  if (!m_pHost || !m_pHost->previewSource(&source) || !source.pRgb48) return;
  if (!CPostProcessing::AllocImageBuffer(source.pRgb48, source.iWidth, source.iHeight, m_pLabel->width(),
                                         m_pLabel->height(), true))
    return;
  m_pPostProcessing->Process(source.values, source.iFullWidth, source.iFullHeight, true);
  updatePreview();
}

void HDRPresetGroupBox::setReloadButtonEnabled(bool enabled) { m_pReloadButton->setEnabled(enabled); }
bool HDRPresetGroupBox::isModified() const { return m_pReloadButton->isEnabled(); }

void HDRPresetGroupBox::hideButtons() {
  for (GUI::CPushButton* b : {m_pRenameButton, m_pReloadButton, m_pSaveButton, m_pCopyButton, m_pDeleteButton,
                              m_pMoveUpButton, m_pMoveDownButton})
    if (b) b->hide();
  m_pLabel->updateStyle(false);
}

bool HDRPresetGroupBox::askQuestion(const char* title, const char* text) {
  // Asked only while the options want confirmations.
  return GUI::SecurityQuery(this, Tr(title), Tr(text).arg(m_pPostProcessing->GetTranslatedDisplayName()), Tr("Ja"),
                            Tr("Nein"), true, true);
}

bool HDRPresetGroupBox::askName(const char* title, const char* label, const QString& preset, QString* name) {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eTextInput;
  prompt.pParent = this;
  prompt.strTitle = Tr(title);
  prompt.strText = Tr(label);
  prompt.strValue = preset;
  prompt.strAccept = Tr("OK");
  prompt.strReject = Tr("Abbrechen");
  const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
  *name = answer.strText;
  return answer.bAccepted;
}

void HDRPresetGroupBox::labelClicked() { Q_EMIT labelClicked(this); }

void HDRPresetGroupBox::copyClicked() {
  QString name;
  if (!askName(
          "Voreinstellung kopieren", "Vergeben sie einen Namen:",
          m_pPostProcessing->GetTranslatedDisplayName() + QStringLiteral(" (") + Tr("Kopie") + QStringLiteral(")"),
          &name))
    return;
  if (m_pHost) m_pHost->addToCounter(QStringLiteral("m_iPresetCreated"), 1);
  Q_EMIT copyPresetClicked(this, name);
}

void HDRPresetGroupBox::renameClicked() {
  QString name;
  if (!askName("Voreinstellung umbenennen",
               "Vergeben sie einen neuen Namen:", m_pPostProcessing->GetTranslatedDisplayName(), &name))
    return;
  if (m_pHost) m_pHost->addToCounter(QStringLiteral("m_iPresetRenamed"), 1);
  m_pPostProcessing->SetDisplayName(name);
  const bool saved = m_pPostProcessing->SavePreset(false);
  updateTitle();
  // A failed write keeps the modified marker: the file still differs.
  setReloadButtonEnabled(!saved);
  if (m_pSaveButton) m_pSaveButton->setEnabled(!saved);
}

void HDRPresetGroupBox::deleteClicked() {
  if (!askQuestion("Voreinstellung löschen", "Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")) return;
  if (m_pHost) m_pHost->addToCounter(QStringLiteral("m_iPresetDeleted"), 1);
  Q_EMIT deletePresetClicked(this);
}

void HDRPresetGroupBox::saveClicked() {
  const bool saved = m_pPostProcessing->SavePreset(false);
  setReloadButtonEnabled(!saved);
  if (m_pSaveButton) m_pSaveButton->setEnabled(!saved);
}

void HDRPresetGroupBox::reloadClicked(bool force, bool ask) {
  if (ask &&
      !askQuestion("Voreinstellung zurücksetzen", "Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?"))
    return;
  m_bLoadFailed = !m_pPostProcessing->LoadPreset();
  m_pPostProcessing->m_bRecalcRequested = force;
  setReloadButtonEnabled(false);
  if (m_pSaveButton) m_pSaveButton->setEnabled(false);
  Q_EMIT labelClicked(this);
  setSelected(true);
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

void HDRPresetGroupBox::moveUpClicked() {
  if (m_pHost) m_pHost->addToCounter(QStringLiteral("m_iPresetResorted"), 1);
  Q_EMIT movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked() {
  if (m_pHost) m_pHost->addToCounter(QStringLiteral("m_iPresetResorted"), 1);
  Q_EMIT movePresetDownClicked(this);
}
