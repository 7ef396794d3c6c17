#include "windows/progress/progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "instance/hdr_application.h"
#include "kit/gui_services.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"

namespace {

// Remembered for the rest of the run: the first position a progress window
// was ever given, and the last one the user chose.
constexpr QRect kNoRect(QPoint(-1, -1), QPoint(-3, -3));
QRect g_rectProgressFirst = kNoRect;
QRect g_rectProgressLast = kNoRect;
// Where the program last placed a progress window itself.
QRect g_rectProgressPlaced = kNoRect;
double g_dLastProgressLabelUpdate = 0.0;
bool g_bShowFrameRate = false;

constexpr const char* kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0"
    ", x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } QScrollBar:verti"
    "cal { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: "
    "0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22"
    "px 0 22px 0; } QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-"
    "radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop"
    ": 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-heigh"
    "t: 20px; } QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; borde"
    "r-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, st"
    "op: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-hei"
    "ght: 20px; } QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; borde"
    "r-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, st"
    "op:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: "
    "bottom; subcontrol-origin: margin; } QScrollBar::sub-line:vertical { border: 1px solid #ST"
    "YLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0,"
    " y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20p"
    "x; subcontrol-position: top; subcontrol-origin: margin; } QScrollBar::up-arrow:vertical, Q"
    "ScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; width: 3px; heigh"
    "t: 3px; background: white; } QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical "
    "{ background: none; }";
constexpr const char* kLabelSheet = "QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR-1; }";
constexpr const char* kBarSheet =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACK"
    "GROUND, stop: 0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #S"
    "TYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bo"
    "ld 11px; text-align: center; } QProgressBar::chunk { background-color: qlineargradient(x1:"
    " 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: "
    "1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYL"
    "E_PROBARTEXTCOL; }";
constexpr const char* kButtonSheet =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE"
    "_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-"
    "radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:disabled { backgro"
    "und-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: "
    "1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERR"
    "ADIUS-1;  color: #STYLE_TEXTCOLOR-4; } QPushButton:hover { background-color: qlineargradie"
    "nt(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); bord"
    "er: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXT"
    "COLOR+1; } QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2:"
    " 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STY"
    "LE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushBu"
    "tton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYL"
    "E_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radiu"
    "s: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:pressed { background-co"
    "lor: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYL"
    "E_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;"
    "  color: #STYLE_TEXTCOLOR+1; }";

QString Tr(const char* text) { return QCoreApplication::translate("HDRProgressWindow", text); }

struct SDuration {
  int iDays, iHours, iMinutes, iSeconds;
};

SDuration Split(float ms) {
  const auto part = [ms](double unit) { return int(double(ms) / unit); };
  return {part(86400000.0), part(3600000.0) % 24, part(60000.0) % 60, part(1000.0) % 60};
}

QString Counted(int n, const char* one, const char* many) {
  return QString::asprintf("%d", n) + QLatin1Char(' ') + Tr(n == 1 ? one : many);
}

QString Join(const SDuration& d, bool days, bool hours) {
  QStringList parts;
  if (days) parts << Counted(d.iDays, "Tag", "Tage");
  if (hours) parts << Counted(d.iHours, "Stunde", "Stunden");
  parts << Counted(d.iMinutes, "Minute", "Minuten") << Counted(d.iSeconds, "Sekunde", "Sekunden");
  return parts.join(QLatin1Char(' '));
}

QString ToolTip(const char* key) { return GUI::ToolTip("HDRProgressWindow", key); }

}  // namespace

SProgressTimes FormatProgressTimes(float elapsedMs, float fraction) {
  SProgressTimes t;
  const float percent = fraction * 100.0f;
  if (percent <= 0.0f) return t;
  const float p = percent / 100.0f;
  const SDuration e = Split(elapsedMs);
  const SDuration r = Split((1.0f - p) / p * elapsedMs);
  t.strElapsed = Join(e, e.iDays > 0 || r.iDays >= 1, e.iHours >= 1 || r.iHours >= 1 || r.iDays >= 1);
  if (percent < 0.01f) t.strRemaining = Tr("wird ermittelt") + QStringLiteral("...");
  else t.strRemaining = Join(r, r.iDays > 0, r.iHours > 0 || r.iDays > 0);
  return t;
}

HDRProgressWindow::HDRProgressWindow() : QWidget(nullptr) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  setWindowModality(Qt::ApplicationModal);
  setObjectName(QStringLiteral("progress_window"));
  const bool large = GUI::IsLargeScreen();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 5, 10, 5);

  auto* logRow = new QHBoxLayout;
  logRow->setContentsMargins(0, 0, 0, 0);
  m_pLog = new QTextEdit(this);
  m_pLog->setObjectName(QStringLiteral("progress_log"));
  m_pLog->setReadOnly(true);
  m_pLog->setFixedHeight(large ? 300 : 200);
  m_pLog->hide();
  logRow->addWidget(m_pLog);
  layout->addLayout(logRow);

  const QSize captionSize(large ? 200 : 140, 18);
  const int labelHeight = large ? 24 : 18;
  const auto timeRow = [&](const char* caption, QLabel*& captionLabel, QLabel*& valueLabel) {
    auto* row = new QHBoxLayout;
    captionLabel = new QLabel(Tr(caption), this);
    captionLabel->setFixedSize(captionSize);
    valueLabel = new QLabel(this);
    valueLabel->setFixedHeight(labelHeight);
    row->addWidget(captionLabel);
    row->addWidget(valueLabel);
    layout->addLayout(row);
  };
  timeRow("Time elapsed: ", m_pElapsedCaption, m_pElapsedLabel);
  timeRow("Estimated time left: ", m_pRemainingCaption, m_pRemainingLabel);
  m_pElapsedLabel->setObjectName(QStringLiteral("progress_elapsed"));
  m_pRemainingLabel->setObjectName(QStringLiteral("progress_remaining"));
  m_dStart = MP_GetTicks();

  auto* barRow = new QHBoxLayout;
  barRow->setContentsMargins(0, 0, 0, 0);
  m_pProgressBar = new QProgressBar(this);
  m_pProgressBar->setObjectName(QStringLiteral("progress_bar"));
  m_pProgressBar->setRange(0, 100);
  m_pProgressBar->setTextVisible(true);
  m_pProgressBar->setFixedSize(large ? 600 : 400, large ? 32 : 24);
  m_pProgressBar->setValue(0);
  const int square = large ? 42 : 34;
  m_pWaitIcon = new QLabel(this);
  m_pWaitIcon->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32));
  m_pWaitIcon->setObjectName(QStringLiteral("progress_wait"));
  m_pWaitIcon->setAlignment(Qt::AlignCenter);
  m_pWaitIcon->setScaledContents(false);
  m_pWaitIcon->setFixedSize(square, square);
  m_pContinueButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ProgressContinue")), QString(), this);
  m_pContinueButton->setObjectName(QStringLiteral("progress_continue"));
  m_pContinueButton->setFixedSize(square, square);
  m_pContinueButton->setToolTip(ToolTip("Fortfahren"));
  m_pContinueButton->setAccessibleName(Tr("Fortfahren"));  // an icon-only button
  m_pContinueButton->hide();
  m_pStopButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ProgressStop")), QString(), this);
  m_pStopButton->setObjectName(QStringLiteral("progress_stop"));
  m_pStopButton->setFixedSize(square, square);
  m_pStopButton->setToolTip(ToolTip("Abbrechen"));
  m_pStopButton->setAccessibleName(Tr("Abbrechen"));
  m_pStopButton->setEnabled(false);
  m_pStopButton->hide();
  barRow->addWidget(m_pProgressBar);
  barRow->addWidget(m_pWaitIcon);
  barRow->addWidget(m_pContinueButton);
  barRow->addWidget(m_pStopButton);
  layout->addLayout(barRow);

  m_pLog->setStyleSheet(GUI::ExpandStyleSheet(QLatin1String(kLogSheet)));
  for (QLabel* label : {m_pElapsedCaption, m_pElapsedLabel, m_pRemainingCaption, m_pRemainingLabel})
    label->setStyleSheet(GUI::ExpandStyleSheet(QLatin1String(kLabelSheet)));
  QString bar = QLatin1String(kBarSheet);
  if (large) bar.replace(QLatin1String("font: bold 11px"), QLatin1String("font: bold 16px"));
  m_pProgressBar->setStyleSheet(GUI::ExpandStyleSheet(bar));
  m_pContinueButton->setStyleSheet(GUI::ExpandStyleSheet(QLatin1String(kButtonSheet)));
  m_pStopButton->setStyleSheet(GUI::ExpandStyleSheet(QLatin1String(kButtonSheet)));

  restorePosition();
  setFixedSize(size());
}

HDRProgressWindow::~HDRProgressWindow() = default;

IProgressWindow* HDRProgressWindow::create(const QString& title) {
  auto* window = new HDRProgressWindow;
  window->setBaseTitle(title);
  window->setWindowTitle(title);
  window->setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));
  return window;
}

void HDRProgressWindow::setShowFrameRate(bool show) { g_bShowFrameRate = show; }

void HDRProgressWindow::resetRememberedPositions() {
  g_rectProgressFirst = kNoRect;
  g_rectProgressLast = kNoRect;
  g_rectProgressPlaced = kNoRect;
}

QPushButton* HDRProgressWindow::continueButton() const { return m_pContinueButton; }
QPushButton* HDRProgressWindow::stopButton() const { return m_pStopButton; }

void HDRProgressWindow::attach(HDRProgressThread* scope) {
  connect(scope, &HDRProgressThread::showWindow, this, &QWidget::show, Qt::QueuedConnection);
  connect(scope, &HDRProgressThread::repaintWindow, this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
  connect(scope, &HDRProgressThread::sendMessage, this, &HDRProgressWindow::receiveMessage, Qt::QueuedConnection);
  connect(scope, &HDRProgressThread::updateWindowTitle, this, &HDRProgressWindow::updateWindowTitle,
          Qt::QueuedConnection);
  connect(m_pContinueButton, &QPushButton::clicked, scope, &HDRProgressThread::continueClicked,
          Qt::QueuedConnection);
}

void HDRProgressWindow::restorePosition() {
  adjustSize();
  QRect frame = frameGeometry();
  if (g_rectProgressLast.width() < 1) {
    QWidget* main = GUI::GuiServices().pMainWindow ? GUI::GuiServices().pMainWindow->mainWindowWidget() : nullptr;
    // On the centre of the main window's frame, as every window that
    // belongs to it opens.
    if (main) {
      const QRect g = main->frameGeometry();
      frame.moveCenter(QPoint((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2));
    }
  } else {
    frame = g_rectProgressLast;
  }
  g_rectProgressPlaced = frame;
  move(frame.topLeft());
}

void HDRProgressWindow::updateWindowTitle(const QString& text) {
  setWindowTitle(m_strTitle + QLatin1Char(' ') + text);
}

void HDRProgressWindow::receiveMessage(const SMessage& message, f32 overallProgress) {
  MP_TsanAcquire(&message.tsanHandOver);  // a worker's message, copied in its thread
  if (!message.strText.isEmpty()) {
    QColor colour(128, 255, 128, 255);
    if (message.iLevel == kProgressLevelWarning) colour = QColor(255, 255, 128, 255);
    if (message.iLevel == kProgressLevelError) colour = QColor(255, 128, 128, 255);
    m_pLog->setTextColor(colour);
    m_pLog->append(message.strText);
  }
  m_fProgress = overallProgress;
  // An unchanged value does not repaint the bar.
  if (m_fProgress > 0.0f) m_pProgressBar->setValue(int(m_fProgress * 100.0f));
  if (unsigned(message.iLevel) > m_uiMaxLevel) m_uiMaxLevel = unsigned(message.iLevel);
}

void HDRProgressWindow::showError() {
  m_pWaitIcon->hide();
  m_pContinueButton->show();
  // An error, or the warnings the scope keeps in view (what a save left out).
  if (ProgressGateOpen() && !MP_UI_GetKeepBuffers()) {
    if (m_uiMaxLevel >= unsigned(kProgressLevelError))
      ProgressSendMessage(0, Tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), kProgressLevelError,
                          -1.0f);
    else ProgressSendMessage(0, Tr("Hinweise im Protokoll: lesen oder fortfahren"), kProgressLevelWarning, -1.0f);
  }
  m_pLog->show();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  restorePosition();
}

QPushButton* HDRProgressWindow::showStopButton(bool showLog) {
  m_pWaitIcon->hide();
  m_pContinueButton->hide();
  m_pStopButton->setEnabled(true);
  m_pStopButton->show();
  if (showLog) m_pLog->show();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  restorePosition();
  return m_pStopButton;
}

void HDRProgressWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  updateTimeTexts();
}

void HDRProgressWindow::updateTimeTexts() {
  if (m_fProgress < 1.0f && MP_GetElapsedMs(g_dLastProgressLabelUpdate) < 100.0) return;
  g_dLastProgressLabelUpdate = MP_GetTicks();
  const float elapsed = float(MP_GetElapsedMs(m_dStart));
  SProgressTimes t = FormatProgressTimes(elapsed, m_fProgress);
  if (m_fProgress * 100.0f <= 0.0f) return;
  if (MP_UI_GetKeepBuffers() && g_bShowFrameRate) {
    const int n = MP_UI_GetVideoFrameNr() + 1;
    t.strElapsed += QString::asprintf(" (Frame: %d/%6.3f fps)", n, double(n) / (double(elapsed) / 1000.0));
  }
  m_pElapsedLabel->setText(t.strElapsed);
  m_pRemainingLabel->setText(t.strRemaining);
}

void HDRProgressWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  const QRect frame = frameGeometry();
  if (g_rectProgressFirst.width() < 0 || g_rectProgressFirst.height() < 0) g_rectProgressFirst = frame;
  if (frame == g_rectProgressFirst) return;
  // The window manager putting its frame around the window where the
  // program placed it moves it by no more than the frame: no place the
  // user chose.
  const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const int framing = std::max({m.left(), m.top(), m.right(), m.bottom(), 0}) + 2;
  const QPoint off = frame.center() - g_rectProgressPlaced.center();
  if (g_rectProgressPlaced.isValid() && std::abs(off.x()) <= framing && std::abs(off.y()) <= framing) return;
  g_rectProgressLast = frame;
}

void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void HDRProgressWindow::keyPressEvent(QKeyEvent* event) {
  // The program's application object turns Escape into the engine's cancel
  // request before any window sees it; without it (a plain application)
  // the window applies the same rule to the keys it receives.
  if (FilterEngineEvent(event)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
