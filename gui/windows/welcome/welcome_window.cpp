#include "windows/welcome/welcome_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>
#include "core/settings_file.h"
#include "formats/window_files.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRWelcomeWindow", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRWelcomeWindow", key); }
const QString kShowAlways = QStringLiteral("ShowAlways");
}  // namespace

HDRWelcomeWindow::HDRWelcomeWindow(const QString& pageText, const QString& settingsFolder, QWidget* parent)
    : IWelcomeWindow(parent, pageText), m_strSettingsFolder(settingsFolder) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             false);
  setWindowTitle(Tr("Willkommen"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pMainLayout->addLayout(column);
  m_pTextBrowser = new QTextBrowser(this);
  m_pTextBrowser->setReadOnly(true);
  m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pTextBrowser->setHtml(pageText);
  m_pTextBrowser->setFixedSize(640, 670);
  m_pTextBrowser->setOpenExternalLinks(true);
  column->addWidget(m_pTextBrowser);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  m_pShowAlwaysCheckBox = new QCheckBox(Tr("Fenster immer anzeigen"), this);
  m_pShowAlwaysCheckBox->setToolTip(Tip("tooltip Checkbox immer anzeigen"));
  m_pShowAlwaysCheckBox->setObjectName(QStringLiteral("m_pShowAlwaysCheckBox"));
  row->addWidget(m_pShowAlwaysCheckBox);
  loadSettings();
  connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
  m_pCloseButton = new QPushButton(Tr("Schließen"), this);
  m_pCloseButton->setFixedSize(76, 34);
  m_pCloseButton->setToolTip(Tip("Welcome verlassen"));
  m_pCloseButton->setObjectName(QStringLiteral("m_pCloseButton"));
  m_pCloseButton->setAutoDefault(false);
  row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
  GUI::CScreenFit::SetActionRow(*this, row);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

QString HDRWelcomeWindow::settingsFile() const { return m_strSettingsFolder + QStringLiteral("welcome.ini"); }

void HDRWelcomeWindow::loadSettings() {
  if (const std::optional<bool> stored = ReadWelcomeShowAlways(settingsFile())) {
    const bool on = *stored;
    std::printf("WelcomeShowAlways %d\n", on ? 1 : 0);
    std::fflush(stdout);
    m_pShowAlwaysCheckBox->setChecked(on);
  } else {
    m_pShowAlwaysCheckBox->setChecked(true);
  }
}

void HDRWelcomeWindow::showAlwaysClicked() {
  UpdateSettingsFile(settingsFile(), [&](QSettings& settings) {
    settings.setValue(kShowAlways, m_pShowAlwaysCheckBox->isChecked());
  });
}

void HDRWelcomeWindow::resetShowAlways() {
  m_pShowAlwaysCheckBox->setChecked(true);
  showAlwaysClicked();
}

bool HDRWelcomeWindow::isShowAlwaysChecked() const { return m_pShowAlwaysCheckBox->isChecked(); }

void HDRWelcomeWindow::confirmClicked() { close(); }
void HDRWelcomeWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void HDRWelcomeWindow::done(int result) { QDialog::done(result); }
