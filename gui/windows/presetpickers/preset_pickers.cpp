#include "windows/presetpickers/preset_pickers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tip(const char* context, const char* key) { return GUI::ToolTip(context, key); }

constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// The index of the sending button among the buttons, or -1.
template <size_t N>
int SenderIndex(const QObject* sender, const std::array<GUI::CPushButton*, N>& buttons) {
  for (size_t i = 0; i < N; ++i)
    if (sender == buttons[i]) return int(i);
  return -1;
}

}  // namespace

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : CChildWindow(parent, QStringLiteral("gradient_window")) {
  initLayout(kFlags, true);
  setWindowTitle(QCoreApplication::translate("HDRGradientWindow", "Select a Gradient Preset"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  const int side = GUI::IsLargeScreen() ? 92 : 72;
  QHBoxLayout* row = nullptr;
  for (int i = 0; i < kPresets; ++i) {
    if (i % 8 == 0) {
      row = new QHBoxLayout();
      column->addLayout(row);
    }
    auto* b = new GUI::CPushButton(this);
    b->setFixedSize(side, side);
    b->setToolTip(Tip("HDRGradientWindow", "Tooltip GradientButtonPreset auswählen"));
    b->setIcon(QIcon::fromTheme(QString::asprintf("Gradient%02d", i + 1)));
    b->setIconSize(QSize(side, side));
    b->setAutoDefault(false);
    row->addWidget(b, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(b, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
    m_pPresetButton[size_t(i)] = b;
  }
  auto* last = new QHBoxLayout();
  column->addLayout(last);
  m_pCloseButton = new QPushButton(QCoreApplication::translate("HDRGradientWindow", "Schließen"), this);
  m_pCloseButton->setFixedSize(106, 34);
  m_pCloseButton->setToolTip(Tip("HDRGradientWindow", "Fenster schließen"));
  m_pCloseButton->setAutoDefault(false);
  last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
  GUI::CScreenFit::SetActionRow(*this, last);
}

void HDRGradientWindow::gradientButtonClicked() {
  m_iChosenPreset = SenderIndex(sender(), m_pPresetButton);
  close();
}
void HDRGradientWindow::confirmClicked() { close(); }
void HDRGradientWindow::done(int result) { QDialog::done(result); }
void HDRGradientWindow::showEvent(QShowEvent* event) {
  m_iChosenPreset = -1;
  QDialog::showEvent(event);
}

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("graindefault_window")) {
  initLayout(kFlags, true);
  setWindowTitle(QCoreApplication::translate("HDRGrainDefaultWindow", "Select a GrainDefault Preset"));
  m_iChosenPreset = -1;
  const bool large = GUI::IsLargeScreen();
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  m_pQuestionLabel = new QLabel(
      QCoreApplication::translate("HDRGrainDefaultWindow", "Welchen GrainDefault-Stil bevorzugen Sie?"), this);
  m_pQuestionLabel->setAlignment(Qt::AlignCenter);
  m_pQuestionLabel->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                        : QStringLiteral("QLabel { font: bold 18px; }"));
  column->addWidget(m_pQuestionLabel);
  column->addSpacing(10);
  auto* row = new QHBoxLayout();
  row->setAlignment(Qt::AlignHCenter);
  column->addLayout(row);
  const char* names[kPresets] = {"GrainDefault 1 Name", "GrainDefault 2 Name"};
  const char* tips[kPresets] = {"Tooltip GrainDefaultButton inaktiv auswählen",
                                "Tooltip GrainDefaultButton aktiv auswählen"};
  // The two choices, side by side; tabs of their names on a screen too narrow.
  std::vector<GUI::CScreenFit::SPanel> choices;
  for (int i = 0; i < kPresets; ++i) {
    auto* cell = new QVBoxLayout();
    row->addLayout(cell);
    auto* name = new QLabel(QCoreApplication::translate("HDRGrainDefaultWindow", names[i]), this);
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                              : QStringLiteral("QLabel { font: bold 15px; }"));
    cell->addWidget(name);
    auto* b = new GUI::CPushButton(this);
    b->setFixedSize(504, 384);
    b->setToolTip(Tip("HDRGrainDefaultWindow", tips[i]));
    b->setIcon(QIcon::fromTheme(QString::asprintf("graindefault_%02d", i + 1)));
    b->setIconSize(QSize(504, 384));
    b->setAutoDefault(false);
    cell->addWidget(b, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(b, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
    m_pPresetNameLabel[size_t(i)] = name;
    m_pPresetButton[size_t(i)] = b;
    choices.push_back({nullptr, cell, name->text()});
  }
  GUI::CScreenFit::AddPanels(*this, row, choices, GUI::CScreenFit::EArrange::eTabs);
}

void HDRGrainDefaultWindow::graindefaultButtonClicked() {
  m_iChosenPreset = SenderIndex(sender(), m_pPresetButton);
  close();
}
void HDRGrainDefaultWindow::confirmClicked() { close(); }
void HDRGrainDefaultWindow::done(int result) { QDialog::done(result); }
void HDRGrainDefaultWindow::showEvent(QShowEvent* event) {
  m_iChosenPreset = -1;
  QDialog::showEvent(event);
}

SToolRow GrainDefaultToolRow() {
  SToolRow row;
  row.id = "graindefault_window";
  row.step = "createGrainDefaulWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRGrainDefaultWindow(c.parent);
    return SToolWindow{window, window};
  };
  row.reset = eRejectWhenShown;
  return row;
}

SToolRow GradientToolRow() {
  SToolRow row;
  row.id = "gradient_window";
  row.step = "createGradientWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRGradientWindow(c.parent);
    return SToolWindow{window, window};
  };
  row.reset = eRejectWhenShown;
  return row;
}
