#include "kit/messagebox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>

#include "kit/gui_services.h"
#include "kit/prompt.h"

namespace {

constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

void LogLine(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A box the program's prompt shows with the button sheet of its kind.
GUI::SPromptAnswer Ask(GUI::EPromptKind kind, QWidget* parent, const QString& title, const QString& text,
                       const QString& acceptText, const QString& rejectText, const QString& value = QString()) {
  GUI::SPrompt prompt;
  prompt.eKind = kind;
  prompt.pParent = parent;
  prompt.strTitle = title;
  prompt.strText = text;
  prompt.strAccept = acceptText;
  prompt.strReject = rejectText;
  prompt.strValue = value;
  return GUI::GuiServices().prompt().ask(prompt);
}

// A run without blanks (a path, mostly) wider than this share of the
// screen is shortened in its middle: the label cannot wrap it, and a box
// wider or taller than the screen hides its own buttons.
constexpr double kWidestRun = 0.6;

QString FitRunsToScreen(const QString& text, const QFontMetrics& metrics, const QScreen* screen) {
  if (!screen || Qt::mightBeRichText(text)) return text;
  const int widest = int(screen->availableGeometry().width() * kWidestRun);
  static const QRegularExpression run(QStringLiteral("\\S+"));
  QString out;
  qsizetype done = 0;
  for (auto it = run.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(done, m.capturedStart() - done);
    const QString word = m.captured();
    out += metrics.horizontalAdvance(word) > widest ? metrics.elidedText(word, Qt::ElideMiddle, widest) : word;
    done = m.capturedEnd();
  }
  return out + text.mid(done);
}

}  // namespace

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent) {
  setWindowFlags(kBoxFlags);
  setIcon(icon);
  setWindowTitle(title);
  const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
  setText(FitRunsToScreen(text, fontMetrics(), screen));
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

void ErrorMessage(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                  bool show) {
  if (!show) return;
  Ask(EPromptKind::eError, parent, title, text, QString(), buttonText);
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
  const IOptionsLink* options = GuiServices().pOptions;
  if (allowSuppress && options && !options->isSecurityQueryChecked()) {
    LogLine("GUI::SecurityQuery() -> Security query suppressed.");
    return true;
  }
  return Ask(EPromptKind::eQuestion, parent, title, text, yesText, noText).bAccepted;
}

void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool allowSuppress) {
  if (!show) return;
  const IOptionsLink* options = GuiServices().pOptions;
  if (allowSuppress && options && !options->isInformationChecked()) {
    LogLine("GUI::Information() -> Information suppressed.");
    return;
  }
  Ask(EPromptKind::eInformation, parent, title, text, QString(), buttonText);
}

QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                const QString& okText, const QString& cancelText) {
  const SPromptAnswer answer = Ask(EPromptKind::eTextInput, parent, title, label, okText, cancelText, text);
  return answer.bAccepted ? answer.strText : QString();
}

}  // namespace GUI
