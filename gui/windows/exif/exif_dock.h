#pragma once
// The EXIF dock: the metadata of one exposure in eight collapsible sections
// (main and advanced EXIF information, GPS, maker notes, interoperability,
// IPTC, an unused one, GEOTIFF), each an HTML table the exposure builds from
// its file, and a button that opens a web map at the GPS position of the
// series' master exposure. It floats; the user cannot dock it.

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

#include "windows/exif/exif.h"

class HDRCollapsible;
class IUrlOpener;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public IExifDock {
  Q_OBJECT
 public:
  static constexpr int kSections = 8;
  // The map service's page; the position follows as "#map=17/lat/lon".
  static const char* const kDefaultMapAddress;

  HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  ~HDRExifDockwidget() override;

  void showExposure(CExposure* exposure) override;
  void resetSections() override;
  // The dock has no information text.
  void dockTitle(QString&) override {}

  // The master exposure of the main window's series, null without a series.
  void setMasterSource(std::function<CExposure*()> source) { m_masterSource = std::move(source); }
  // Where the map address goes (the desktop's browser unless replaced).
  void setUrlOpener(IUrlOpener* opener) { m_pOpener = opener; }
  // The address the map button opens for the master exposure, empty when
  // there is none.
  QString mapAddress() const;

  HDRCollapsible* m_pSections[kSections] = {};
  QTextBrowser* m_pBrowsers[kSections] = {};
  QPushButton* m_pGpsButton = nullptr;
  // The shown exposure's section titles and tables (model number -> text);
  // copies, so that an exposure freed later leaves nothing dangling.
  bool m_bHasExifData = false;
  QMap<int, QString> m_mapTitles;
  QMap<int, QString> m_mapHtml;
  // The map page, from "mapurl" of settings/link_vexo.ini (http or https),
  // else kDefaultMapAddress.
  QString m_strMapAddress;

 public Q_SLOTS:
  void resizeContent();
  void gpsButtonClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The tables' width: narrower on a screen that holds the window narrower.
  int SectionWidth() const;
  CExposure* master() const { return m_masterSource ? m_masterSource() : nullptr; }

  std::function<CExposure*()> m_masterSource;
  std::unique_ptr<IUrlOpener> m_pDesktopOpener;
  IUrlOpener* m_pOpener = nullptr;
};
