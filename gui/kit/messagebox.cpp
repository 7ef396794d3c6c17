#include "kit/messagebox.h"

#include <QPushButton>

#include <cstdio>

#include "kit/kit_links.h"
#include "kit/screen.h"

namespace {

constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

// Button sheets of the free functions: {not large, large}.
constexpr const char* kNoticeSheet[2] = {"QPushButton{min-width:50px; min-height: 20px}",
                                         "QPushButton{min-width:80px; min-height: 30px}"};
constexpr const char* kQuerySheet[2] = {"QPushButton{min-width:80px; min-height: 20px}",
                                        "QPushButton{min-width:110px; min-height: 30px}"};
constexpr const char* kInputSheet[2] = {
    "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};",
    "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"};

QString ForScreen(const char* const (&sheets)[2]) { return QLatin1String(sheets[GUI::IsLargeScreen() ? 1 : 0]); }

void LogLine(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent) {
  setWindowFlags(kBoxFlags);
  setIcon(icon);
  setWindowTitle(title);
  setText(text);
  setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  if (!yesText.isEmpty()) m_pAcceptButton = addButton(yesText, QMessageBox::YesRole);
  m_pRejectButton = addButton(noText, QMessageBox::NoRole);
  setDefaultButton(m_pRejectButton);
}

HDRMessageBox::~HDRMessageBox() = default;

void HDRMessageBox::setAcceptDefault() {
  if (m_pAcceptButton) setDefaultButton(m_pAcceptButton);
}

bool HDRMessageBox::isAccepted() const {
  return m_pAcceptButton && clickedButton() == static_cast<QAbstractButton*>(m_pAcceptButton);
}

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent) {
  setWindowFlags(kBoxFlags);
  setInputMode(QInputDialog::TextInput);
  setWindowTitle(title);
  setLabelText(label + QString(50, QLatin1Char(' ')));
  setTextValue(text);
  setOkButtonText(okText);
  setCancelButtonText(cancelText);
}

HDRInputDialog::~HDRInputDialog() = default;

namespace GUI {

void ErrorMessage(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show) {
  if (!show) return;
  HDRMessageBox box(parent, QMessageBox::Critical, title, text, QString(), buttonText);
  box.setStyleSheet(ForScreen(kNoticeSheet));
  box.exec();
}

void ShowSystemError(const std::exception& e) {
  ErrorMessage(nullptr, QStringLiteral("Critical Error"),
               QStringLiteral("A system error has occurred: %1").arg(QString::fromLocal8Bit(e.what())),
               QStringLiteral("Ok"), true);
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool allowSuppress) {
  if (!ask) return true;
  // Without an options window every query is shown.
  const IOptionsLink* options = OptionsLink();
  if (allowSuppress && options && !options->isSecurityQueryChecked()) {
    LogLine("GUI::SecurityQuery() -> Security query suppressed.");
    return true;
  }
  HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
  box.setStyleSheet(ForScreen(kQuerySheet));
  box.exec();
  return box.isAccepted();
}

void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool allowSuppress) {
  if (!show) return;
  const IOptionsLink* options = OptionsLink();
  if (allowSuppress && options && !options->isInformationChecked()) {
    LogLine("GUI::Information() -> Information suppressed.");
    return;
  }
  HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
  box.setStyleSheet(ForScreen(kNoticeSheet));
  box.exec();
}

QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                const QString& okText, const QString& cancelText) {
  HDRInputDialog dialog(parent, title, label, text, okText, cancelText);
  dialog.setStyleSheet(ForScreen(kInputSheet));
  if (dialog.exec() == QDialog::Accepted) return dialog.textValue();
  return QString();
}

}  // namespace GUI
