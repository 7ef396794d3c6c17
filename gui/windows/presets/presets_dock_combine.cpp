#include "windows/presets/presets_dock_combine.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/presets/presets_dock.h"
#include "postprocessing/post_processing.h"
#include "presets/preset_files.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetCombineWindow", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRPresetCombineWindow", key); }
bool Large() { return GUI::IsLargeScreen(); }
}  // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : CChildWindow(parent, QStringLiteral("preset_combine_window")), m_pPresetsDock(presetsDock) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine")));
  setWindowTitle(Tr("Voreinstellungen kombinieren"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  auto* page = new QWidget();
  page->setObjectName(QStringLiteral("combine_addition"));
  page->setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setSizeConstraint(QLayout::SetFixedSize);
  IPresetTileHost* host = presetsDock ? &presetsDock->host() : nullptr;
  auto column_of = [&](GUI::CComboBox** combo, HDRPresetGroupBox** tile, const char* comboTip,
                       const char* tileTip) {
    auto* v = new QVBoxLayout();
    auto* h = new QHBoxLayout();
    h->setContentsMargins(0, 0, 0, 0);
    *combo = new GUI::CComboBox(page, false);
    (*combo)->setToolTip(Tip(comboTip));
    (*combo)->setMaxVisibleItems(15);
    (*combo)->setFixedHeight(Large() ? 32 : 24);
    connect(*combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPresetCombineWindow::presetSelected);
    h->addWidget(*combo);
    v->addLayout(h);
    *tile = new HDRPresetGroupBox(page, true, host);
    (*tile)->setToolTip(Tip(tileTip));
    v->addWidget(*tile);
    return v;
  };
  auto* row1 = new QHBoxLayout();
  row1->addLayout(
      column_of(&m_pPresetAComboBox, &m_pPresetAGroupBox, "PostProcessing Preset A", "tooltip Preset Groupbox A"));
  row1->addSpacing(10);
  auto* plus = new QLabel(page);
  plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
  plus->setAlignment(Qt::AlignCenter);
  plus->setScaledContents(false);
  row1->addWidget(plus);
  row1->addSpacing(10);
  row1->addLayout(
      column_of(&m_pPresetBComboBox, &m_pPresetBGroupBox, "PostProcessing Preset B", "tooltip Preset Groupbox B"));
  pageLayout->addLayout(row1);
  auto* row2 = new QHBoxLayout();
  row2->setAlignment(Qt::AlignHCenter);
  m_pResultGroupBox = new HDRPresetGroupBox(page, true, host);
  m_pResultGroupBox->setToolTip(Tip("tooltip Preset Groupbox Result"));
  m_pResultGroupBox->m_pLabel->setFixedSize(504, 320);
  row2->addWidget(m_pResultGroupBox);
  pageLayout->addLayout(row2);
  for (HDRPresetGroupBox* tile : {m_pPresetAGroupBox, m_pPresetBGroupBox, m_pResultGroupBox}) {
    tile->m_pLabel->m_bSelectable = false;
    tile->hideButtons();
  }
  m_pTabWidget = new QTabWidget(this);
  m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
  m_pTabWidget->addTab(page, Tr("Addieren"));
  column->addWidget(m_pTabWidget);
  connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);

  auto* buttons = new QHBoxLayout();
  buttons->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  buttons->addWidget(new QWidget(this));
  const QSize size = Large() ? QSize(136, 40) : QSize(76, 34);
  m_pConfirmButton = new QPushButton(Tr("Kombinieren"), this);
  m_pConfirmButton->setToolTip(Tip("Kombinieren ausführen"));
  GUI::StyleManager().setGreenButtonStyleSheet(m_pConfirmButton);
  m_pConfirmButton->setFixedSize(size);
  connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
  m_pCancelButton = new QPushButton(Tr("Abbrechen"), this);
  m_pCancelButton->setToolTip(Tip("Kombinieren abbrechen"));
  GUI::StyleManager().setRedButtonStyleSheet(m_pCancelButton);
  m_pCancelButton->setFixedSize(size);
  connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
  buttons->addWidget(m_pConfirmButton);
  buttons->addWidget(m_pCancelButton);
  column->addLayout(buttons);
  GUI::CScreenFit::SetActionRow(*this, buttons);
  m_pConfirmButton->setFocus();
  createInfoPanel();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

QString HDRPresetCombineWindow::tempPathA() const {
  return (m_pPresetsDock ? m_pPresetsDock->userFolder() : Presets::UserFolder()) + QStringLiteral("_tempA.ini");
}
QString HDRPresetCombineWindow::tempPathB() const {
  return (m_pPresetsDock ? m_pPresetsDock->userFolder() : Presets::UserFolder()) + QStringLiteral("_tempB.ini");
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event) {
  GUI::IInfoDockLink* info = GUI::GuiServices().pInfoDock;
  if (info) m_strSavedInfoText = info->infoHtml();
  if (m_pTabWidget->currentIndex() == 0) {
    if (info) info->setInfoText(Tr("HDRPresetCombineWindow Addition"));
    if (m_pInfoBrowser && info) m_pInfoBrowser->setHtml(info->infoHtml());
  } else {
    m_pTabWidget->setCurrentIndex(0);
  }
  m_sNewPresetFilePath = m_pPresetsDock ? m_pPresetsDock->createNewPresetFilePath() : QString();
  m_bPresetSaved = false;
  m_bNewFileWritten = false;
  m_pPresetAComboBox->blockSignals(true);
  m_pPresetBComboBox->blockSignals(true);
  m_pPresetAComboBox->clear();
  m_pPresetBComboBox->clear();
  int position = 0;
  if (m_pPresetsDock) {
    const auto& tiles = m_pPresetsDock->m_pPresetGroupBoxes;
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i]->m_bLoadFailed) continue;
      m_pPresetAComboBox->addItem(tiles[i]->title(), int(i));
      m_pPresetBComboBox->addItem(tiles[i]->title(), int(i));
      if (tiles[i]->isSelected()) position = m_pPresetAComboBox->count() - 1;
    }
  }
  m_pPresetAComboBox->setCurrentIndex(position);
  m_pPresetBComboBox->setCurrentIndex(0);
  m_pPresetAComboBox->blockSignals(false);
  m_pPresetBComboBox->blockSignals(false);
  presetSelected(-1);
  m_pPresetAComboBox->setFixedWidth(m_pPresetAGroupBox->width());
  m_pPresetBComboBox->setFixedWidth(m_pPresetBGroupBox->width());
  CChildWindow::showEvent(event);
}

void HDRPresetCombineWindow::presetSelected(int) {
  if (!m_pPresetsDock || m_pPresetAComboBox->count() == 0 || m_sNewPresetFilePath.isEmpty()) return;
  const auto& tiles = m_pPresetsDock->m_pPresetGroupBoxes;
  const int a = m_pPresetAComboBox->currentData().toInt();
  const int b = m_pPresetBComboBox->currentData().toInt();
  if (a < 0 || b < 0 || size_t(a) >= tiles.size() || size_t(b) >= tiles.size()) return;
  CPostProcessing* A = tiles[size_t(a)]->m_pPostProcessing;
  CPostProcessing* B = tiles[size_t(b)]->m_pPostProcessing;
  A->SavePresetToPath(tempPathA(), false);
  B->SavePresetToPath(tempPathB(), false);
  m_pPresetAGroupBox->setPresetFile(tempPathA());
  m_pPresetAGroupBox->hideButtons();
  m_pPresetAGroupBox->calculatePreview();
  m_pPresetBGroupBox->setPresetFile(tempPathB());
  m_pPresetBGroupBox->hideButtons();
  m_pPresetBGroupBox->calculatePreview();
  if (m_bNewFileWritten) QFile::remove(m_sNewPresetFilePath);
  m_bNewFileWritten = false;
  // Another program or window may have taken the name meanwhile: never
  // write over a preset that is not ours.
  if (QFile::exists(m_sNewPresetFilePath)) m_sNewPresetFilePath = m_pPresetsDock->createNewPresetFilePath();
  CPostProcessing combined;
  combined.AppendOperatorsFromFile(tempPathA());
  combined.AppendOperatorsFromFile(tempPathB());
  combined.SetDisplayName(m_pPresetAGroupBox->m_pPostProcessing->GetTranslatedDisplayName() +
                          QStringLiteral(" + ") +
                          m_pPresetBGroupBox->m_pPostProcessing->GetTranslatedDisplayName());
  combined.SetCategory(QStringLiteral("user"));
  QSet<uint> taken = Presets::UserPresetTimeStamps(m_pPresetsDock->userFolder());
  for (const HDRPresetGroupBox* tile : tiles) taken.insert(tile->m_pPostProcessing->m_iTimeStamp);
  combined.m_iTimeStamp = Presets::UniqueTimeStamp(taken);
  m_bNewFileWritten = combined.SavePresetToPath(m_sNewPresetFilePath, false);
  m_pResultGroupBox->setPresetFile(m_sNewPresetFilePath);
  m_pResultGroupBox->hideButtons();
  m_pResultGroupBox->calculatePreview();
}

void HDRPresetCombineWindow::confirmClicked() {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eTextInput;
  prompt.pParent = this;
  prompt.strTitle = Tr("Voreinstellungen kombinieren");
  prompt.strText = Tr("Vergeben sie einen Namen:");
  prompt.strValue = m_pResultGroupBox->m_pPostProcessing->GetTranslatedDisplayName();
  prompt.strAccept = Tr("OK");
  prompt.strReject = Tr("Abbrechen");
  const GUI::SPromptAnswer answer = GUI::GuiServices().prompt().ask(prompt);
  if (!answer.bAccepted || !m_bNewFileWritten) return;
  m_pResultGroupBox->m_pPostProcessing->SetDisplayName(answer.strText);
  if (!m_pResultGroupBox->m_pPostProcessing->SavePreset(false)) return;
  m_bPresetSaved = true;
  accept();
  if (!m_pPresetsDock) return;
  m_pPresetsDock->host().addToCounter(QStringLiteral("m_iPresetCreated"), 1);
  m_pPresetsDock->createNewPresetFromFilePath(m_sNewPresetFilePath);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

void HDRPresetCombineWindow::tabChanged(int index) {
  GUI::IInfoDockLink* info = GUI::GuiServices().pInfoDock;
  if (index == 0 && info) info->setInfoText(Tr("HDRPresetCombineWindow Addition"));
  if (m_pInfoBrowser && info) m_pInfoBrowser->setHtml(info->infoHtml());
}

void HDRPresetCombineWindow::done(int result) {
  if (GUI::IInfoDockLink* info = GUI::GuiServices().pInfoDock) info->setInfoText(m_strSavedInfoText);
  QFile::remove(tempPathA());
  QFile::remove(tempPathB());
  if (!m_bPresetSaved && m_bNewFileWritten) QFile::remove(m_sNewPresetFilePath);
  m_bNewFileWritten = m_bPresetSaved ? m_bNewFileWritten : false;
  CChildWindow::done(result);
}

SToolRow PresetCombineToolRow() {
  SToolRow row;
  row.id = "preset_combine_window";
  row.step = "createPresetCombineWindow";
  row.create = [](const SToolContext& c) {
    // The dock's own combine window: it works on that dock's tiles.
    CChildWindow* window = c.views.presetsDock ? c.views.presetsDock->createCombineWindow(c.parent)
                                               : new HDRPresetCombineWindow(c.parent, nullptr);
    c.views.presetCombine = window;
    return SToolWindow{window, window};
  };
  return row;
}
