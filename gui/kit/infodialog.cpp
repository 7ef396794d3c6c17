#include "kit/infodialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "kit/gui_services.h"
#include "kit/screen_fit.h"

void _QTextBrowser::contextMenuEvent(QContextMenuEvent* /*event*/) {}

HDRInfoDialog::HDRInfoDialog(QWidget* parent, SBare) : GUI::CDialog(parent) {}

HDRInfoDialog::HDRInfoDialog(QWidget* parent) : GUI::CDialog(parent) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
}

HDRInfoDialog::~HDRInfoDialog() = default;

void HDRInfoDialog::initLayout(Qt::WindowFlags flags, bool modal) {
  setWindowFlags(flags);
  if (modal) setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  m_pMainLayout = new QHBoxLayout(this);
  m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::createInfoPanel() {
  // The dialog's content, when it is one item: the panel goes below it on a
  // screen too narrow for both side by side.
  QLayoutItem* content = m_pMainLayout->count() == 1 ? m_pMainLayout->itemAt(0) : nullptr;
  QWidget* separator = new QWidget(this);
  m_pMainLayout->addWidget(separator);
  separator->setFixedWidth(2);
  separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));

  m_pInfoLayout = new QVBoxLayout();
  m_pMainLayout->addLayout(m_pInfoLayout);
  m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  m_pInfoButton = new QPushButton(this);
  m_pInfoLayout->addWidget(m_pInfoButton);
  m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
  m_pInfoButton->setFixedSize(34, 34);
  m_pInfoButton->setCheckable(true);
  m_pInfoButton->setToolTip(QStringLiteral("<H4><p>") + tr("Informationen") + QStringLiteral("</p></H4><p></p>"));
  connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
  m_pInfoButton->hide();

  m_pInfoBrowser = new _QTextBrowser(this);
  m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pInfoLayout->addWidget(m_pInfoBrowser);
  m_pInfoBrowser->setFixedWidth(300);
  m_pInfoBrowser->setOpenExternalLinks(true);
  if (content)
    GUI::CScreenFit::AddPanels(*this, m_pMainLayout,
                               {{content->widget(), content->layout(), {}}, {nullptr, m_pInfoLayout, {}}},
                               GUI::CScreenFit::EArrange::eStack);

  // The main window's slot; a parent without it gets no connection.
  QObject* receiver = parent();
  if (receiver && receiver->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
    connect(this, SIGNAL(showInfo(bool)), receiver, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::moveCentreOnMainWindow() {
  GUI::IMainWindowLink* link = GUI::GuiServices().pMainWindow;
  QWidget* main = link ? link->mainWindowWidget() : nullptr;
  if (!main) return;
  const QRect g = main->geometry();
  const QPoint mainCentre((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2);
  const QRect f = frameGeometry();
  const QPoint ownCentre((f.left() + f.right()) / 2, (f.top() + f.bottom()) / 2);
  move(pos() + (mainCentre - ownCentre));
}

void HDRInfoDialog::centerOnMainWindow(bool centre) {
  adjustSize();
  if (!centre) return;
  adjustSize();
  moveCentreOnMainWindow();
}

void HDRInfoDialog::showEvent(QShowEvent* event) {
  if (!m_pMainLayout) {
    QDialog::showEvent(event);
    return;
  }
  GUI::IMainWindowLink* link = GUI::GuiServices().pMainWindow;
  GUI::IInfoDockLink* dock = GUI::GuiServices().pInfoDock;
  // Only a dialog with a panel takes the information dock's place.
  if (m_pInfoButton && m_pInfoBrowser) {
    const bool infoShown = link && link->isInfoActionChecked();
    m_pInfoButton->setChecked(infoShown);
    m_pInfoBrowser->setHtml(dock ? dock->infoHtml() : QString());
    m_pInfoBrowser->setVisible(infoShown);
    if (dock) dock->hideInfoDock();
  }
  adjustSize();
  adjustSize();
  moveCentreOnMainWindow();
  QDialog::showEvent(event);
}

void HDRInfoDialog::done(int result) {
  GUI::IMainWindowLink* link = GUI::GuiServices().pMainWindow;
  if (link && m_pInfoButton) link->setInfoActionChecked(m_pInfoButton->isChecked());
  QDialog::done(result);
}

void HDRInfoDialog::infoButtonClicked() {
  const bool checked = m_pInfoButton && m_pInfoButton->isChecked();
  if (m_pInfoBrowser) m_pInfoBrowser->setVisible(checked);
  Q_EMIT showInfo(checked);
  adjustSize();
}
