#include "windows/about/about_window.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"
#include "runtime/product_info.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRAboutWindow", key); }
}  // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepageUrl)
    : CChildWindow(parent, QStringLiteral("about_window")) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
  setWindowTitle(Tr("Über dieses Programm"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  const GUI::EScreenClass screen = GUI::ScreenClass();
  const bool large = screen == GUI::eSCREEN_LARGE;
  const int width = 680 + (large ? 250 + 200 : screen == GUI::eSCREEN_MEDIUM ? 150 : 80);
  auto box = [&](const char* title, const char* shown, const QString& html) {
    auto* group = new QGroupBox(TranslatedOr("HDRAboutWindow", title, Tr(shown)), this);
    group->setFixedWidth(width);
    auto* layout = new QVBoxLayout(group);
    auto* browser = new QTextBrowser(group);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setFixedHeight(large ? 200 : 150);
    browser->setOpenExternalLinks(true);
    browser->setHtml(html);
    layout->addWidget(browser);
    column->addWidget(group);
    return browser;
  };
  QString version =
      QStringLiteral("<H4>") + ProductName() + QStringLiteral(" - ") + ProductVersionText() +
      QStringLiteral(" - </H4>") +
      TranslatedOr("HDRAboutWindow", "NEUTRAL About copyright text & links", BuiltInCopyrightHtml(homepageUrl));
  // Without a homepage a link would lead nowhere: the link element goes.
  if (homepageUrl.isEmpty()) {
    static const QRegularExpression link(
        QStringLiteral("<a\\s[^>]*href=\"CODE_HOMEPAGEURL\"[^>]*>.*?</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    version.remove(link);
  }
  version.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepageUrl, Qt::CaseInsensitive);
  m_pVersionBrowser = box("About Groupbox Version", "Version", version);
  m_pCreditsBrowser = box("About Groupbox Credits", "Danksagungen",
                          TranslatedOr("HDRAboutWindow", "About credits Liste NEUTRAL", BuiltInCreditsHtml()));
  m_pLicenseBrowser = box("About Groupbox License", "Lizenzen",
                          TranslatedOr("HDRAboutWindow", "About License Liste", BuiltInLicenceHtml()));
  // On a screen too small for the three groups they become tabs.
  std::vector<GUI::CScreenFit::SPanel> groups;
  for (QTextBrowser* browser : {m_pVersionBrowser, m_pCreditsBrowser, m_pLicenseBrowser})
    groups.push_back({browser->parentWidget(), nullptr, {}});
  GUI::CScreenFit::AddPanels(*this, column, groups, GUI::CScreenFit::EArrange::eTabs);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  m_pOkButton = new QPushButton(Tr("OK"), this);
  m_pOkButton->setFixedSize(large ? 126 : 76, large ? 42 : 34);
  m_pOkButton->setToolTip(GUI::ToolTip("HDRAboutWindow", "About verlassen"));
  m_pOkButton->setAutoDefault(false);
  row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
  GUI::CScreenFit::SetActionRow(*this, row);
}

HDRAboutWindow::~HDRAboutWindow() = default;

void HDRAboutWindow::confirmClicked() { close(); }
void HDRAboutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
void HDRAboutWindow::done(int result) { QDialog::done(result); }

SToolRow AboutToolRow() {
  SToolRow row;
  row.id = "about_window";
  row.step = "createAboutWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRAboutWindow(c.parent, c.services.homepage());
    return SToolWindow{window, window};
  };
  row.action = {"aboutAct",
                "About",
                QT_TRANSLATE_NOOP("HDRMainWindow", "Über dieses Programm..."),
                EToolPlace::eInformationEnd,
                true,
                "Menu"};
  row.run = {"m_iAboutOpened", false, -1, false};
  row.reset = eRejectWhenShown;
  return row;
}
