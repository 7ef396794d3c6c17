#include "windows/statistic/statistic_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent, std::function<QString()> page)
    : CChildWindow(parent, QStringLiteral("statistic_window")), m_page(std::move(page)) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowTitle(tr("Statistic Window Title"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pMainLayout->addLayout(column);
  const bool large = GUI::IsLargeScreen();
  m_pTextBrowser = new QTextBrowser(this);
  m_pTextBrowser->setReadOnly(true);
  m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pTextBrowser->setOpenExternalLinks(true);
  m_pTextBrowser->setFixedSize(large ? 800 : 600, large ? 800 : 600);
  column->addWidget(m_pTextBrowser);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
  m_pExitButton->setFixedSize(large ? 106 : 76, large ? 42 : 34);
  m_pExitButton->setToolTip(GUI::ToolTip("HDRStatisticWindow", "tooltip StatistikWindow verlassen"));
  m_pExitButton->setAutoDefault(false);
  row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
  GUI::CScreenFit::SetActionRow(*this, row);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent* event) {
  m_pTextBrowser->setHtml(m_page ? m_page() : QString());
  QDialog::showEvent(event);
}

void HDRStatisticWindow::exitClicked() { close(); }

void HDRStatisticWindow::done(int result) { QDialog::done(result); }

SToolRow StatisticToolRow() {
  SToolRow row;
  row.id = "statistic_window";
  row.step = "createStatisticWindow";
  row.create = [](const SToolContext& c) {
    IToolServices& services = c.services;
    auto* window = new HDRStatisticWindow(c.parent, [&services] { return services.statisticPage(); });
    return SToolWindow{window, window};
  };
  row.action = {"statisticAct",    "Statistic", QT_TRANSLATE_NOOP("HDRMainWindow", "Statistik"),
                EToolPlace::eNone, true,        nullptr};
  return row;
}
