#include "windows/rawformat/rawformat_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include "kit/combobox.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/tooltip.h"
#include "runtime/product_info.h"
#include "windows/common/tool_services.h"

#include "camera_list.inc"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRRawformatWindow", key); }

QString ToolTip(const char* key) { return GUI::ToolTip("HDRRawformatWindow", key); }

}  // namespace

const QStringList& SupportedCameraList() {
  static const QStringList list = [] {
    QStringList l;
    for (const char* entry : kSupportedCameraList) l << QString::fromLatin1(entry);
    return l;
  }();
  return list;
}

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent, const QString& userFolder)
    : CChildWindow(parent, QStringLiteral("Rawformat window")),
      m_sUserFolder(userFolder.isEmpty() ? QDir::homePath() + QStringLiteral("/Vexo/") : userFolder) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowTitle(Tr("Rawformat Window Title"));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
  GUI::FitWideView(geometry.width(), geometry.height(), 0.7f, &m_iPageWidth, &m_iPageHeight);
  appendCameraList();

  const bool large = GUI::IsLargeScreen();
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  m_pMainLayout->addLayout(column);
  auto* filterRow = new QHBoxLayout();
  filterRow->setAlignment(Qt::AlignCenter);
  column->addLayout(filterRow);
  m_pProducerLabel = new QLabel(Tr("Hersteller:"), this);
  filterRow->addWidget(m_pProducerLabel);
  m_pProducerComboBox = new GUI::CComboBox(this, true);
  m_pProducerComboBox->setFixedSize(large ? 280 : 200, large ? 32 : 24);
  m_pProducerComboBox->setMaxVisibleItems(30);
  m_pProducerComboBox->setToolTip(ToolTip("Tooltip Hersteller wählen"));
  m_pProducerComboBox->addItem(Tr("alle Hersteller"));
  m_pProducerComboBox->insertSeparator(1);
  for (const QString& maker : m_lProducers) m_pProducerComboBox->addItem(maker);
  connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
  filterRow->addWidget(m_pProducerComboBox);

  m_pTextBrowser = new QTextBrowser(this);
  m_pTextBrowser->setReadOnly(true);
  m_pTextBrowser->setFixedSize(m_iPageWidth, m_iPageHeight);
  m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  column->addWidget(m_pTextBrowser);

  auto* row = new QHBoxLayout();
  column->addLayout(row);
  auto button = [&](const char* text, const char* tip, Qt::Alignment alignment) {
    auto* b = new QPushButton(Tr(text), this);
    b->setFixedSize(large ? 206 : 126, large ? 40 : 34);
    b->setToolTip(ToolTip(tip));
    b->setAutoDefault(false);
    row->addWidget(b, 0, alignment);
    return b;
  };
  m_pBrowserButton =
      button("im Browser öffnen", "Tooltip Rawformat im Browser öffnen", Qt::AlignLeft | Qt::AlignBottom);
  m_pCloseButton = button("Schließen", "Rawformat Window verlassen", Qt::AlignRight | Qt::AlignBottom);
  connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
  connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
  GUI::CScreenFit::SetActionRow(*this, row);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

QString HDRRawformatWindow::MakerOf(const QString& model) {
  const int blank = model.indexOf(QLatin1Char(' '));
  return blank < 0 ? model : model.left(blank);
}

void HDRRawformatWindow::appendCameraList() {
  m_lCameras << SupportedCameraList();
  m_lProducers.clear();
  for (const QString& model : m_lCameras) {
    const QString maker = MakerOf(model);
    if (!m_lProducers.contains(maker, Qt::CaseInsensitive)) m_lProducers << maker;
  }
}

void HDRRawformatWindow::buildPage() {
  const int c = m_pProducerComboBox->currentIndex();
  m_sHTML.clear();
  const QString program = QStringLiteral("%1 %2 -%3 %4%5")
                              .arg(ProductName(), ProductEdition(), QString(), ProductVersionText(), QString());
  m_sHTML += QStringLiteral("<center><p><font size=6><b>") + Tr("Rawformat Title") + QStringLiteral(" (") +
             QString::number(m_lCameras.size()) + QStringLiteral(")</b></font></p></center>");
  m_sHTML += QStringLiteral("<center><p><font size=5>") + program + QStringLiteral("</font></p></center>");
  if (c != 0 && c - 2 >= 0 && c - 2 < m_lProducers.size())
    m_sHTML += QStringLiteral("<br><center><p><font size=6><i>") + Tr("Suchfilter") + QStringLiteral(": ") +
               m_lProducers.at(c - 2) + QStringLiteral("</i></font></p></center>");
  for (int i = 0; i < m_lProducers.size(); ++i) {
    if (c != 0 && i + 2 != c) continue;
    const QString& maker = m_lProducers.at(i);
    const QString placeholder = QStringLiteral("KEY_MODEL_") + QString::number(i);
    m_sHTML += QStringLiteral("<br><center><p><font size=6><u>") + maker + QStringLiteral(" (") + placeholder +
               QStringLiteral(")</u></font></p></center><center><font size=5>");
    const int blank = maker.indexOf(QLatin1Char(' '));
    const QString prefix = blank < 0 ? maker : maker.left(blank);
    int count = 0;
    for (const QString& model : m_lCameras) {
      if (!model.startsWith(prefix, Qt::CaseSensitive)) continue;
      const int first = model.indexOf(QLatin1Char(' '));
      QString rest = model;
      // A model without a blank is its own maker and stays as it is.
      if (first >= 0) rest.remove(model.left(first + 1), Qt::CaseInsensitive);
      m_sHTML += QStringLiteral("<p>") + rest + QStringLiteral("</p>");
      ++count;
    }
    m_sHTML.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
    m_sHTML += QStringLiteral("</font></center>");
  }
  m_pTextBrowser->setHtml(m_sHTML);
}

void HDRRawformatWindow::producerSelected(int index) {
  (void)index;
  buildPage();
}

void HDRRawformatWindow::showEvent(QShowEvent* event) {
  buildPage();
  QDialog::showEvent(event);
}

// The page goes out as UTF-8 and says so, so that every browser shows the
// translated texts as they are.
void HDRRawformatWindow::browserClicked() {
  const QString path = pageFilePath();
  QFile::remove(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  {
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "<meta charset=\"utf-8\">"
        << "<font face=Arial,Verdana>" << m_sHTML << Qt::endl;
  }
  file.close();
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked() { close(); }

SToolRow RawformatToolRow() {
  SToolRow row;
  row.id = "Rawformat window";
  row.step = "createRawformatWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRRawformatWindow(c.parent, c.services.userFolder());
    return SToolWindow{window, window};
  };
  row.action = {"rawformatWindowAct",
                "RawFormatWindow",
                QT_TRANSLATE_NOOP("HDRMainWindow", "Rawformat Window..."),
                EToolPlace::eInformation,
                true,
                nullptr};
  row.reset = eRejectWhenShown;
  return row;
}
