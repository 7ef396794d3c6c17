#include "windows/shortcuts/shortcut_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"
#include "windows/common/shortcut_manager.h"
#include "runtime/product_info.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRShortcutWindow", key); }

struct SPageCategory {
  const char* category;
  const char* heading;
  std::vector<QString> actions;
};

std::vector<SPageCategory> PageCategories() {
  auto list = [](std::initializer_list<const char*> names) {
    std::vector<QString> v;
    for (const char* n : names) v.push_back(QLatin1String(n));
    return v;
  };
  std::vector<QString> colour = list({"zoomIn", "zoomOut", "zoom1To1", "newLayer", "deleteLayer"});
  for (int i = 1; i <= 10; ++i) colour.push_back(QStringLiteral("openLayer%1").arg(i));
  for (const char* n :
       {"moveLayerUp", "moveLayerDown", "pickSourceColor", "pickDestinationColor", "invertSelection", "showMask",
        "saveMask", "copyToClipboard", "pasteFromClipboard", "resetLayer"})
    colour.push_back(QLatin1String(n));
  return {
      {"Menu", "Category [Menu]",
       list({"helpAct",
             "htmlhelpAct",
             "newProjectAct",
             "openProjectAct",
             "saveProjectAct",
             "saveProjectAsAct",
             "loadImageAct",
             "loadExposureLatitudeAct",
             "saveResultImageAct",
             "printResultImageAct",
             "sendResultImageToAct",
             "exportExposureSeriesAct",
             "exitAct",
             "rawModuleAct",
             "postProcessingAct",
             "rawDevelopmentAct",
             "restoreDefaultWindowStateAct",
             "propertiesAct",
             "batchProcessingAct",
             "homepageAct",
             "aboutAct",
             "showExifAct",
             "showHistogramMenuAct",
             "showFullscreenAct",
             "frameColorAct"})},
      {"Other", "Category [Other]", list({"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize"})},
      {"RawModule", "Category [RawModule]", list({"zoomIn", "zoomOut"})},
      {"HistoryViewer", "Category [HistoryViewer]",
       list({"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"})},
      {"HDRAlgorithmBrowser", "Category [HDRAlgorithmBrowser]",
       list({"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select",
             "delete", "compress", "reset"})},
      {"StencilPainter", "Category [StencilPainter]",
       list({"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext",
             "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus"})},
      {"ColorModule", "Category [ColorModule]", colour},
  };
}

}  // namespace

QSize HDRShortcutWindow::BrowserSize(int width, int height) {
  int w = 0, h = 0;
  GUI::FitWideView(width, height, 0.7f, &w, &h);
  return QSize(w, h);
}

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : CChildWindow(parent, QStringLiteral("shortcut_window")) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowTitle(Tr("Shortcut Window Title"));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
  const QSize size = BrowserSize(geometry.width(), geometry.height());
  m_iBrowserWidth = size.width();
  m_iBrowserHeight = size.height();
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pMainLayout->addLayout(column);
  m_pTextBrowser = new QTextBrowser(this);
  m_pTextBrowser->setReadOnly(true);
  m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
  m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  column->addWidget(m_pTextBrowser);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  const bool large = GUI::IsLargeScreen();
  auto button = [&](const char* text, const char* tip, Qt::Alignment alignment) {
    auto* b = new QPushButton(Tr(text), this);
    b->setFixedSize(large ? 206 : 126, large ? 40 : 34);
    b->setToolTip(GUI::ToolTip("HDRShortcutWindow", tip));
    b->setAutoDefault(false);
    row->addWidget(b, 0, alignment);
    return b;
  };
  m_pBrowserButton = button("im Browser öffnen", "Tooltip im Browser öffnen", Qt::AlignLeft | Qt::AlignBottom);
  m_pCloseButton = button("Schließen", "Shortcut Window verlassen", Qt::AlignRight | Qt::AlignBottom);
  connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
  GUI::CScreenFit::SetActionRow(*this, row);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

QString HDRShortcutWindow::KeyText(const QKeySequence& sequence) {
  QString text = sequence.toString(QKeySequence::PortableText);
  for (const char* modifier : {"Ctrl+", "Shift+", "Alt+", "Cmd+"})
    text.replace(QLatin1String(modifier),
                 QString::fromLatin1(modifier).replace(QLatin1Char('+'), QLatin1Char(' ')), Qt::CaseInsensitive);
  // Whole key names only, so that "Space" leaves "Backspace" alone. Each
  // name becomes a marker first and its translation only at the end, so a
  // later name does not hit an earlier translation (the German for Shift,
  // "Umschalt", holds "alt").
  const char* words[][2] = {
      {"PgUp", "KEY_PgU"},    {"PgDown", "KEY_PgD"},    {"Up", "KEY_Up"},       {"Down", "KEY_Down"},
      {"Left", "KEY_Left"},   {"Right", "KEY_Right"},   {"Shift", "KEY_Shift"}, {"Alt", "KEY_Alt"},
      {"Ctrl", "KEY_Ctrl"},   {"Del", "KEY_Del"},       {"Space", "KEY_Space"}, {"Backspace", "KEY_Backspace"},
      {"Enter", "KEY_Enter"}, {"Return", "KEY_Return"}, {"Home", "KEY_Home"},   {"End", "KEY_End"}};
  auto marker = [](size_t i) { return QChar(0xE000 + int(i)); };
  for (size_t i = 0; i < std::size(words); ++i)
    text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(words[i][0])),
                                    QRegularExpression::CaseInsensitiveOption),
                 QString(marker(i)));
  for (size_t i = 0; i < std::size(words); ++i) text.replace(marker(i), Tr(words[i][1]));
  return text;
}

namespace {
QString DescriptionKey(const QString& category, const QString& action) {
  return action == QLatin1String("newProjectAct") ? QStringLiteral("[Menu]newprojectact")
                                                  : QStringLiteral("[") + category + QStringLiteral("]") + action;
}
}  // namespace

QStringList HDRShortcutWindow::PageKeys() {
  QStringList keys;
  for (const SPageCategory& c : PageCategories()) {
    keys << QLatin1String(c.heading);
    for (const QString& action : c.actions) keys << DescriptionKey(QLatin1String(c.category), action);
  }
  return keys;
}

QString HDRShortcutWindow::EntryName(const QString& category, const QString& action) const {
  // A menu's entry is named as the menu shows it, so that the page and the
  // menus never differ; the page's own wording names the rest.
  if (category == QLatin1String("Menu") && parentWidget()) {
    if (const QAction* a = parentWidget()->findChild<QAction*>(action)) {
      const QString text = a->text().remove(QLatin1Char('&')).trimmed();
      if (!text.isEmpty()) return text;
    }
  }
  return Tr(DescriptionKey(category, action).toUtf8().constData());
}

bool HDRShortcutWindow::Listed(const SEntry& entry) const {
  if (entry.category != QLatin1String("Menu") || !parentWidget()) return true;
  // A menu's entry is named as its menu shows it: one that no menu holds
  // (a tool-bar command) would be looked for there in vain.
  const QAction* a = parentWidget()->findChild<QAction*>(entry.action);
  if (!a) return false;
  const QList<QObject*> holders = a->associatedObjects();
  return std::any_of(holders.begin(), holders.end(),
                     [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; });
}

void HDRShortcutWindow::createShortcutPage(const CShortcutManager* manager) {
  m_vEntries.clear();
  m_strPage.clear();
  if (!manager) return;
  for (const SPageCategory& c : PageCategories()) {
    const QString category = QLatin1String(c.category);
    for (const QString& action : c.actions) {
      const int n = manager->GetKeySequenceCount(category, action);
      if (n < 1) continue;
      SEntry e{category, action, {}};
      for (int i = 0; i < n; ++i) e.keys << KeyText(manager->GetKeySequenceAt(category, action, i));
      m_vEntries.push_back(e);
    }
  }
  buildPage();
}

void HDRShortcutWindow::buildPage() {
  m_strPage.clear();
  m_strPage += QStringLiteral("<center><p><font size=6><b>") + Tr("Shortcut Title") +
               QStringLiteral("</b></font></p></center>");
  m_strPage += QStringLiteral("<center><p><font size=5>") + ProductName() + QLatin1Char(' ') + ProductEdition() +
               QStringLiteral(" - ") + ProductVersionText() + QStringLiteral("</font></p></center>");
  for (const SPageCategory& c : PageCategories()) {
    const QString category = QLatin1String(c.category);
    m_strPage += QStringLiteral("<br><center><p><font size=6><u>") + Tr(c.heading) +
                 QStringLiteral("</u></font></p></center>");
    for (const SEntry& e : m_vEntries) {
      if (e.category != category || !Listed(e)) continue;
      m_strPage += QStringLiteral("<center><p><font size=5>") + EntryName(category, e.action).toHtmlEscaped() +
                   QStringLiteral("</font><br><font size=4><b>") + e.keys.join(QStringLiteral(", ")) +
                   QStringLiteral("</b></font></p></center>");
    }
  }
  m_strPage += QStringLiteral("<br>");
  m_pTextBrowser->setHtml(m_strPage);
}

QString HDRShortcutWindow::PageFilePath() {
  return QDir::homePath() + QStringLiteral("/Vexo/") + QStringLiteral("shortcuts.html");
}

bool HDRShortcutWindow::writePageFile() const {
  const QString path = PageFilePath();
  QFile::remove(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  QTextStream out(&file);
  out << "<font face=Arial,Verdana>" << m_strPage << Qt::endl;
  return true;
}

void HDRShortcutWindow::browserClicked() {
  if (writePageFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(PageFilePath()));
}

void HDRShortcutWindow::confirmClicked() { close(); }

void HDRShortcutWindow::showEvent(QShowEvent* event) {
  // The menus' names as they read now (an entry that names its state, the
  // frame colour, changes with it).
  if (!m_vEntries.empty()) buildPage();
  QDialog::showEvent(event);
}

void HDRShortcutWindow::done(int result) { QDialog::done(result); }

SToolRow ShortcutToolRow() {
  SToolRow row;
  row.id = "shortcut_window";
  row.step = "createShortcutWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRShortcutWindow(c.parent);
    c.views.shortcutPage = window;
    return SToolWindow{window, window};
  };
  row.action = {"shortcutWindowAct",
                "ShortCutWindow",
                QT_TRANSLATE_NOOP("HDRMainWindow", "Shortcut Window..."),
                EToolPlace::eInformation,
                true,
                nullptr};
  row.reset = eRejectWhenShown;
  return row;
}
