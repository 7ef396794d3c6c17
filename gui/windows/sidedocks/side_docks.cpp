#include "windows/sidedocks/side_docks.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "kit/screen.h"
#include "kit/tooltip.h"

namespace {

QString Tip(const char* context, const char* key) { return GUI::ToolTip(context, key); }

constexpr int kMaxSize = 16777215;

}  // namespace

_QLabel::_QLabel(QWidget* parent) : QLabel(parent) {}

void _QLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  Q_EMIT clicked();
}

IHistogramDock::IHistogramDock(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

IHistogramDock::~IHistogramDock() = default;

IInfoDock::IInfoDock(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

IInfoDock::~IInfoDock() = default;

QSize HDRHistogramDockWidget::shownHistogramSize() const { return m_pHistogramLabel->size(); }

SHistogramChannels HDRHistogramDockWidget::channels() const {
  SHistogramChannels c;
  c.luminance = m_pLuminanceCheckBox->isChecked();
  c.red = m_pRedCheckBox->isChecked();
  c.green = m_pGreenCheckBox->isChecked();
  c.blue = m_pBlueCheckBox->isChecked();
  c.cumulative = m_pCumulativeCheckBox->isChecked();
  return c;
}

QSize IHistogramDock::HistogramSize() {
  const int s = GUI::ScreenClass() == GUI::eSCREEN_LARGE    ? 250
                : GUI::ScreenClass() == GUI::eSCREEN_MEDIUM ? 150
                                                            : 80;
  return QSize(s + 248, 3 * s / 4 + 150);
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : IHistogramDock(title, parent, flags) {
  setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
  m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
  auto* box = new QHBoxLayout();
  box->setSpacing(0);
  m_pContentLayout->addLayout(box);
  struct SBox {
    QCheckBox** member;
    const char* text;
    const char* tip;
    bool checked;
    const char* sheet;
  };
  const SBox boxes[] = {
      {&m_pLuminanceCheckBox, "Luminanz", "tooltip Histogramm Luminanz", true, "QCheckBox { font: 16px; }"},
      {&m_pRedCheckBox, "R", "tooltip Histogramm Rotanteil", true, "QCheckBox { color: red; font: 16px; }"},
      {&m_pGreenCheckBox, "G", "tooltip Histogramm Grünanteil", true, "QCheckBox { color: green; font: 16px; }"},
      {&m_pBlueCheckBox, "B", "tooltip Histogramm Blauanteil", true, "QCheckBox { color: blue; font: 16px; }"},
      {&m_pCumulativeCheckBox, "kumulativ", "tooltip Histogramm kumulativ", false, "QCheckBox { font: 14px; }"},
  };
  for (const SBox& b : boxes) {
    auto* check = new QCheckBox(this);
    box->addWidget(check);
    check->setText(QCoreApplication::translate("HDRHistogramDockWidget", b.text));
    check->setToolTip(Tip("HDRHistogramDockWidget", b.tip));
    check->setChecked(b.checked);
    check->setStyleSheet(QLatin1String(b.sheet));
    connect(check, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
    *b.member = check;
  }
  m_pHistogramLabel = new _QLabel(this);
  m_pContentLayout->addWidget(m_pHistogramLabel);
  m_pHistogramLabel->setFixedSize(HistogramSize());
  connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
  m_pContentWidget->adjustSize();
  setFixedHeight(m_pContentWidget->height() + 25);
}

void HDRHistogramDockWidget::setHistogramPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }
void HDRHistogramDockWidget::checkBoxToggled() { Q_EMIT updateHistogram(); }
void HDRHistogramDockWidget::labelClicked() { Q_EMIT showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event) {
  Q_EMIT closeClicked();
  HDRDockWidget::closeEvent(event);
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : IInfoDock(title, parent, flags) {
  setAllowedAreas(Qt::AllDockWidgetAreas);
  setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
  setMinimumSize(1, 1);
  setMaximumSize(kMaxSize, kMaxSize);
  m_pTextBrowser = new QTextBrowser(this);
  m_pContentLayout->addWidget(m_pTextBrowser);
  m_pTextBrowser->setReadOnly(true);
  m_pTextBrowser->setOpenExternalLinks(true);
  m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
}

void HDRInfoDockWidget::setInfoText(const QString& html) {
  m_strInfoText = html;
  m_pTextBrowser->setHtml(html);
}

QString HDRInfoDockWidget::infoHtml() const { return m_pTextBrowser->toHtml(); }

void HDRInfoDockWidget::setSizeLocked(bool locked) {
  m_bSizeLocked = locked;
  if (!locked) {
    setMinimumSize(1, 1);
    setMaximumSize(kMaxSize, kMaxSize);
  } else {
    applySizeRule();
  }
}

void HDRInfoDockWidget::applySizeRule() {
  if (!m_bSizeLocked || !isVisible()) return;
  Qt::DockWidgetArea area = Qt::NoDockWidgetArea;
  if (auto* main = qobject_cast<QMainWindow*>(parentWidget())) area = main->dockWidgetArea(this);
  if (isFloating()) {
    setMinimumSize(282, 200);
    setMaximumSize(kMaxSize, kMaxSize);
  } else if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
    setMinimumWidth(1);
    setMaximumWidth(kMaxSize);
    setFixedHeight(188);
  } else {
    setFixedWidth(282);
    setMinimumHeight(200);
    setMaximumHeight(kMaxSize);
  }
}

void HDRInfoDockWidget::centreContent() {
  for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
    bar->setValue(int(bar->maximum() * 0.5));
  }
  m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event) {
  const int w = event->size().width(), h = event->size().height();
  if (!m_bCenteredContent) {
    m_pContentWidget->setFixedSize(std::max(1, w - 10), std::max(1, h - 30));
    m_pTextBrowser->setFixedSize(std::max(1, m_pContentWidget->width() - 10), m_pContentWidget->height());
  } else {
    m_pContentWidget->setFixedSize(std::max(1, w - 10), std::max(1, h - 10));
    m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
    centreContent();
  }
  HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event) {
  if (m_bCenteredContent) centreContent();
  applySizeRule();
  HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event) {
  Q_EMIT closeClicked();
  HDRDockWidget::closeEvent(event);
}
