#include "windows/exif/exif_dock.h"

#include "kit/tooltip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "core/settings_file.h"
#include "core/taskpool.h"
#include "exposure/exposure.h"
#include "kit/collapsible.h"
#include "kit/screen.h"
#include "windows/presets/preset_gallery.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRExifDockwidget", text); }

constexpr int kWidth = 760;
constexpr int kSectionWidth = 730;
// The narrowest the tables become on a screen too narrow for the window.
constexpr int kMinimumSectionWidth = 200;

// The map page a packager set, when it is a web address.
QString MapAddressSetting() {
  const QString path = QDir::currentPath() + QStringLiteral("/settings/link_vexo.ini");
  if (!QFileInfo(path).isFile()) return QString();
  const QString text = CReadOnlySettings(path).value(QStringLiteral("mapurl")).toString().trimmed();
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return QString();
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return QString();
  return text;
}

}  // namespace

const char* const HDRExifDockwidget::kDefaultMapAddress = "https://www.openstreetmap.org/";

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : IExifDock(title, parent), m_pDesktopOpener(std::make_unique<CDesktopUrlOpener>()) {
  if (flags) setWindowFlags(windowFlags() | flags);
  m_pOpener = m_pDesktopOpener.get();
  m_strMapAddress = MapAddressSetting();
  if (m_strMapAddress.isEmpty()) m_strMapAddress = QLatin1String(kDefaultMapAddress);

  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setAllowedAreas(Qt::NoDockWidgetArea);
  const bool large = GUI::IsLargeScreen();
  setMinimumSize(kWidth, large ? (kWidth + 380) * 66 / 100 : kWidth * 66 / 100);
  setMaximumSize(kWidth, 16777215);

  m_pContentLayout->setContentsMargins(1, 1, 1, 1);
  m_pContentLayout->setSpacing(1);
  m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (int i = 0; i < kSections; ++i) {
    auto* section = new HDRCollapsible(this);
    m_pContentLayout->addWidget(section);
    section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // Titles come from the file (the camera make): never markup.
    section->m_pTitleLabel->setTextFormat(Qt::PlainText);
    section->setObjectName(QStringLiteral("exif_section_%1").arg(i + 1));
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("exif_browser_%1").arg(i + 1));
    // The tables are the file's text: no link in them is followed.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    section->addWidget(browser, true, true);
    browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    section->setCollapsed(i < 2);
    m_pSections[i] = section;
    m_pBrowsers[i] = browser;
    connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
  }
  auto* gap = new QLabel(this);
  gap->setFixedHeight(10);
  m_pContentLayout->addWidget(gap);
  m_pGpsButton = new QPushButton(Tr("GPS auf Google Maps öffnen"), this);
  m_pGpsButton->setObjectName(QStringLiteral("exif_gps_button"));
  m_pGpsButton->setToolTip(GUI::ToolTip("HDRExifDockwidget", "tooltip GPS auf Google Maps öffnen"));
  m_pGpsButton->setFixedHeight(30);
  m_pContentLayout->addWidget(m_pGpsButton);
  connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
  resetSections();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::resetSections() {
  for (int i = 0; i < kSections; ++i) {
    const bool blocked = m_pSections[i]->blockSignals(true);
    m_pSections[i]->setCollapsed(i < 2);
    m_pSections[i]->blockSignals(blocked);
  }
}

void HDRExifDockwidget::showExposure(CExposure* exposure) {
  if (!exposure) {
    setWindowTitle(m_strTitle);
    m_bHasExifData = false;
    m_mapTitles.clear();
    m_mapHtml.clear();
    for (HDRCollapsible* s : m_pSections) s->hide();
    return;
  }
  setWindowTitle(m_strTitle + QStringLiteral(": ") + exposure->GetFileName());
  const CExposure::SExifTables tables = exposure->GetExifHtml();
  m_mapTitles = tables.titles;
  m_mapHtml = tables.html;
  m_bHasExifData = true;
  for (int n = 1; n <= kSections; ++n) {
    HDRCollapsible* section = m_pSections[n - 1];
    // Section 7 has no metadata model behind it.
    if (n != 7 && m_mapTitles.contains(n)) {
      section->setTitle(m_mapTitles.value(n));
      m_pBrowsers[n - 1]->setHtml(m_mapHtml.value(n));
      section->show();
    } else {
      section->hide();
    }
  }
  resizeContent();
}

int HDRExifDockwidget::SectionWidth() const {
  // A floating window the screen holds narrower than its width narrows its
  // tables with it (they scroll sideways themselves).
  if (!isFloating() || width() >= kWidth) return kSectionWidth;
  return std::max(kMinimumSectionWidth, width() - (kWidth - kSectionWidth));
}

void HDRExifDockwidget::resizeEvent(QResizeEvent* event) {
  IExifDock::resizeEvent(event);
  if (m_pSections[0] && m_pSections[0]->width() != SectionWidth()) resizeContent();
}

void HDRExifDockwidget::resizeContent() {
  if (!m_bHasExifData) return;
  const int k = GUI::IsLargeScreen() ? 1 : 0;
  int sum = 0;
  for (int i = 0; i < kSections; ++i) {
    HDRCollapsible* section = m_pSections[i];
    if (section->isHidden()) continue;
    int height = k ? 65 : 50;
    if (section->IsOpened()) {
      const int rows = int(m_mapHtml.value(i + 1).count(QLatin1String("<tr>"), Qt::CaseInsensitive));
      height = (k + 3) * (rows + 1) * 6 + 50;
    }
    section->setFixedHeight(height);
    section->setFixedWidth(SectionWidth());
    sum += height;
  }
  m_pContentWidget->setFixedWidth(m_pSections[0]->width() + 10);
  // Room for the gap and the map button below the sections, whatever the
  // spacing of the visible rows comes to.
  m_pContentLayout->invalidate();
  m_pContentWidget->setFixedHeight(std::max(sum + 50, m_pContentLayout->totalMinimumSize().height()));
  // A window narrowed for its screen keeps the width it was given.
  if (SectionWidth() == kSectionWidth) setMaximumWidth(m_pContentWidget->width());
}

void HDRExifDockwidget::showEvent(QShowEvent* event) {
  CExposure* m = master();
  m_pGpsButton->setVisible(m && !m->GetGPSLatitudeText().isEmpty() && !m->GetGPSLongitudeText().isEmpty());
  IExifDock::showEvent(event);
  resizeContent();
  if (!isVisible()) return;
  if (isFloating()) {
    setMinimumWidth(kWidth);
    setMaximumWidth(m_pContentWidget->width() + 20);
  } else {
    setFixedWidth(kWidth);
  }
}

QString HDRExifDockwidget::mapAddress() const {
  CExposure* m = master();
  if (!m) return QString();
  const QString latitudeSign = m->GetGPSLatitudeRef() == QLatin1String("S") ? QStringLiteral("-") : QString();
  const QString longitudeSign = m->GetGPSLongitudeRef() == QLatin1String("W") ? QStringLiteral("-") : QString();
  return m_strMapAddress + QStringLiteral("#map=17/") + latitudeSign + m->GetGPSLatitudeText() + QLatin1Char('/') +
         longitudeSign + m->GetGPSLongitudeText();
}

void HDRExifDockwidget::gpsButtonClicked() {
  const QString address = mapAddress();
  if (address.isEmpty()) return;
  if (m_pOpener) m_pOpener->openUrl(QUrl(address));
  if (MP_UI_GetLogging()) std::printf("OpenURL: %s\n", address.toLocal8Bit().constData());
}
