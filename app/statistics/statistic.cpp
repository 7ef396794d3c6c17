#include "statistics/statistic.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <climits>
#include <cstdio>

#include "runtime/product_info.h"
#include "core/settings_file.h"

namespace {

constexpr std::array<const char*, HDRStatistic::kCounterCount> kKeys = {"m_iProgramStarted",
                                                                        "m_iSCPImports",
                                                                        "m_iSCPImagesLoaded",
                                                                        "m_iSCPLogFilesSaved",
                                                                        "m_iSCPZoom100",
                                                                        "m_iSCPZoom200",
                                                                        "m_iSCPZoom300",
                                                                        "m_iSCPZoom400",
                                                                        "m_iSCPZoom500",
                                                                        "m_iSCPZoom600",
                                                                        "m_iSCPZoom700",
                                                                        "m_iSCPZoom800",
                                                                        "m_iSCPZoom900",
                                                                        "m_iSCPZoom1000",
                                                                        "m_iSCPQuality1",
                                                                        "m_iSCPQuality2",
                                                                        "m_iSCPQuality3",
                                                                        "m_iSCPQuality4",
                                                                        "m_iSCPQuality5",
                                                                        "m_iSCPQuality6",
                                                                        "m_iSCPQuality7",
                                                                        "m_iImagesSaved",
                                                                        "m_iExposureSeriesLoaded",
                                                                        "m_iSingleImagesLoaded",
                                                                        "m_iVideosLoaded",
                                                                        "m_iLIFImports",
                                                                        "m_iLIFImagesLoaded",
                                                                        "m_iProjectsLoaded",
                                                                        "m_iProjectsSaved",
                                                                        "m_iUndoLoaded",
                                                                        "m_iUndoSaved",
                                                                        "m_iImagesExported",
                                                                        "m_iExposureSeriesExported",
                                                                        "m_iPanoramaViewerOpened",
                                                                        "m_iHDRPainterOpened",
                                                                        "m_iImageBrowserOpened",
                                                                        "m_iBatchProcessingOpened",
                                                                        "m_iDragDropLoadProject",
                                                                        "m_iDragDropLoadImage",
                                                                        "m_iDragDropLoadVideo",
                                                                        "m_iDragDropLoadSeries",
                                                                        "m_iDragDropLoadFolder",
                                                                        "m_iImagesFromPlugin",
                                                                        "m_iBenchmarkOpened",
                                                                        "m_iHomepageOpened",
                                                                        "m_iHelpOpened",
                                                                        "m_iAboutOpened",
                                                                        "m_iOptionsOpened",
                                                                        "m_iWindowsResetted",
                                                                        "m_iHMirrorClicked",
                                                                        "m_iVMirrorClicked",
                                                                        "m_iRotateLeftClicked",
                                                                        "m_iRotateRightClicked",
                                                                        "m_iAlignScrollClicked",
                                                                        "m_iAlignRotateClicked",
                                                                        "m_iAlignZoomClicked",
                                                                        "m_iAlignDetailClicked",
                                                                        "m_iAlignMikroDetailClicked",
                                                                        "m_iPresetCombinerOpened",
                                                                        "m_iPresetGalleryCreated",
                                                                        "m_iPresetCreated",
                                                                        "m_iPresetDeleted",
                                                                        "m_iPresetsImported",
                                                                        "m_iPresetsExported",
                                                                        "m_iAddonImported",
                                                                        "m_iAddonDeleted",
                                                                        "m_iExifViewed",
                                                                        "m_iHistogramViewed",
                                                                        "m_iCompareWindowViewed",
                                                                        "m_iBorderPixelViewed",
                                                                        "m_iLuminanceMapViewed",
                                                                        "m_iLargestImageLoaded",
                                                                        "m_iExposureSeriesImagesLoaded",
                                                                        "m_iSeriesHighestImageAmount",
                                                                        "m_iAnimModeUsed",
                                                                        "m_iHDRDynamicHighUsed",
                                                                        "m_iHDRDynamicOptimalUsed",
                                                                        "m_iHDRDynamicCompressedUsed",
                                                                        "m_iHighestPPCalcTime",
                                                                        "m_iPresetRenamed",
                                                                        "m_iPresetResorted",
                                                                        "m_iRawDevMotiv0",
                                                                        "m_iRawDevMotiv1",
                                                                        "m_iRawDevMotiv2",
                                                                        "m_iRawDevMotiv3",
                                                                        "m_iRawDevMotiv4",
                                                                        "m_iRawDevMotiv5",
                                                                        "m_iRawDevMotiv6",
                                                                        "m_iRawDevMotiv7",
                                                                        "m_iRawDevMotiv8",
                                                                        "m_iRawDevMotiv9",
                                                                        "m_iWebAnimCreated",
                                                                        "m_iVideoCreated",
                                                                        "m_iVrmlCreated",
                                                                        "m_iRawWindowOpened",
                                                                        "m_iStencilWindowOpened",
                                                                        "m_iSelectivePaintWindowOpened",
                                                                        "m_iColorModuleOpened",
                                                                        "m_iHistoryBrowserOpened",
                                                                        "m_iOriginalImageCropOpened",
                                                                        "m_iSequencePlayerOpened",
                                                                        "m_iAnalyseExposureSeries",
                                                                        "m_iHDRstyleConfig",
                                                                        "m_iHDRstyleSaved"};

constexpr const char* kMaximumKeys[] = {"m_iLargestImageLoaded", "m_iSeriesHighestImageAmount",
                                        "m_iHighestPPCalcTime"};

int SaturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// One item of the statistic page: a value line, a header or blank lines.
enum class EPageItem { eValue, eHeader, eBlank, eMegapixels, eSeconds };
struct SPageItem {
  EPageItem kind;
  const char* caption;
  const char* key;
  int blankLines = 0;
};

constexpr SPageItem kPage[] = {
    {EPageItem::eValue, "Programmstarts", "m_iProgramStarted"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eHeader, "Laden & Speichern", nullptr},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Einzelbilder eingeladen", "m_iSingleImagesLoaded"},
    {EPageItem::eValue, "Ergebnisbilder gespeichert", "m_iImagesSaved"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Bestehende Projekte eingeladen", "m_iProjectsLoaded"},
    {EPageItem::eValue, "Neue Projekte angelegt", "m_iProjectsSaved"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eMegapixels, "Größte geladene Bilddatei (in Megapixel)", "m_iLargestImageLoaded"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "An Externe Programme übertragene Bilddateien", "m_iImagesExported"},
    {EPageItem::eValue, "Vom Plugin importierte Bilddateien", "m_iImagesFromPlugin"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Einzelbilder per Drag & Drop geladen", "m_iDragDropLoadImage"},
    {EPageItem::eValue, "Projekte per Drag & Drop geladen", "m_iDragDropLoadProject"},
    {EPageItem::eValue, "Ordner per Drag & Drop geladen", "m_iDragDropLoadFolder"},
    {EPageItem::eBlank, nullptr, nullptr, 2},
    {EPageItem::eHeader, "Post-Processing & Voreinstellungen", nullptr},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eSeconds, "Aufwendigste Berechnung (in Sekunden)", "m_iHighestPPCalcTime"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Voreinstellungen erzeugt", "m_iPresetCreated"},
    {EPageItem::eValue, "Voreinstellungen gelöscht", "m_iPresetDeleted"},
    {EPageItem::eValue, "Voreinstellungen umbenannt", "m_iPresetRenamed"},
    {EPageItem::eBlank, nullptr, nullptr, 3},
    {EPageItem::eHeader, "Modulnutzung", nullptr},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Bilddaten-Browser geöffnet", "m_iImageBrowserOpened"},
    {EPageItem::eValue, "Stapelverarbeitung geöffnet", "m_iBatchProcessingOpened"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "EXIF-Informationen geöffnet", "m_iExifViewed"},
    {EPageItem::eValue, "Histogramm geöffnet", "m_iHistogramViewed"},
    {EPageItem::eValue, "RAW-Entwicklung geöffnet", "m_iRawWindowOpened"},
    {EPageItem::eValue, "Kratzer & Sensorfehlerkorrektur geöffnet", "m_iStencilWindowOpened"},
    {EPageItem::eValue, "Farbmodul geöffnet", "m_iColorModuleOpened"},
    {EPageItem::eValue, "Verlaufs-Browser geöffnet", "m_iHistoryBrowserOpened"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Grenzpixelanzeige angesehen", "m_iBorderPixelViewed"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Einstellungen geöffnet", "m_iOptionsOpened"},
    {EPageItem::eValue, "Benchmark geöffnet", "m_iBenchmarkOpened"},
    {EPageItem::eValue, "Hilfe geöffnet", "m_iHelpOpened"},
    {EPageItem::eValue, "Homepage aufgerufen", "m_iHomepageOpened"},
    {EPageItem::eValue, "About Fenster angezeigt", "m_iAboutOpened"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Fenster zurückgesetzt", "m_iWindowsResetted"},
    {EPageItem::eBlank, nullptr, nullptr, 2},
    {EPageItem::eHeader, "Zusatzfunktionen", nullptr},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Eingangsbilddaten zugeschnitten", "m_iOriginalImageCropOpened"},
    {EPageItem::eBlank, nullptr, nullptr, 1},
    {EPageItem::eValue, "Belichtungsreihe horizontal gespiegelt", "m_iHMirrorClicked"},
    {EPageItem::eValue, "Belichtungsreihe vertikal gespiegelt", "m_iVMirrorClicked"},
    {EPageItem::eValue, "Belichtungsreihe nach links rotiert", "m_iRotateLeftClicked"},
    {EPageItem::eValue, "Belichtungsreihe nach rechts rotiert", "m_iRotateRightClicked"},
};

QString Tr(const char* text) { return QCoreApplication::translate("Statistic", text); }

}  // namespace

const std::array<const char*, HDRStatistic::kCounterCount>& HDRStatistic::Keys() { return kKeys; }

bool HDRStatistic::IsMaximumKey(const QString& key) {
  for (const char* k : kMaximumKeys)
    if (key == QLatin1String(k)) return true;
  return false;
}

HDRStatistic::HDRStatistic(const QString& userFolder) : m_strUserFolder(userFolder) {
  load();
  save();
}

HDRStatistic::~HDRStatistic() = default;

int HDRStatistic::indexOf(const QString& key) const {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    if (key == QLatin1String(kKeys[i])) return int(i);
  return -1;
}

int HDRStatistic::counter(const QString& key) const {
  const int i = indexOf(key);
  return i < 0 ? 0 : m_aiCounters[std::size_t(i)];
}

void HDRStatistic::AddToCounter(const QString& key, int value) {
  const int i = indexOf(key);
  if (i >= 0) {
    int& c = m_aiCounters[std::size_t(i)];
    if (IsMaximumKey(key)) {
      if (c >= value) return;
      c = value;
    } else {
      c = SaturatingAdd(c, value);
    }
  }
  save();
}

void HDRStatistic::load() {
  if (!QFileInfo(filePath()).isFile()) return;
  CReadOnlySettings file(filePath());
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const QString key = QLatin1String(kKeys[i]);
    if (file.contains(key)) m_aiCounters[i] = file.value(key).toInt();
  }
}

void HDRStatistic::save() {
  UpdateSettingsFile(filePath(), [&](QSettings& file) {
    file.setValue(QStringLiteral("Title"),
                  QStringLiteral("This values are generated for support and debug purposes."));
    file.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Vexo Lumora"));
    file.setValue(QStringLiteral("VERSION"), 300);
    file.setValue(QStringLiteral("VERSION_MAJOR"), 3);
    file.setValue(QStringLiteral("VERSION_MINOR"), 31);
    file.setValue(QStringLiteral("VERSION_BUILD"), 4132);
    for (std::size_t i = 0; i < kKeys.size(); ++i) file.setValue(QLatin1String(kKeys[i]), m_aiCounters[i]);
  });
}

const QString& HDRStatistic::createPage() {
  m_strHtml.clear();
  m_strHtml += QStringLiteral("<center><font size=\"5\">");
  m_strHtml += ProductName() + QLatin1Char(' ') + ProductEdition() + QStringLiteral(" - ") + ProductVersionText() +
               QStringLiteral(" - ") + Tr("Statistik") + QStringLiteral("<br/><br/></font><font size=\"4\">");
  char number[64];
  for (const SPageItem& item : kPage) {
    switch (item.kind) {
      case EPageItem::eBlank:
        for (int n = item.blankLines; n > 0; --n) m_strHtml += QStringLiteral("<br/>");
        break;
      case EPageItem::eHeader:
        m_strHtml += QStringLiteral("<b>") + Tr(item.caption) + QStringLiteral("</b><br/>");
        break;
      case EPageItem::eValue:
        m_strHtml += Tr(item.caption) + QStringLiteral(": ") + QString::number(counter(QLatin1String(item.key))) +
                     QStringLiteral("<br/>");
        break;
      case EPageItem::eMegapixels:
        std::snprintf(number, sizeof number, ": %6.2f",
                      double(float(counter(QLatin1String(item.key))) / 1000000.0f));
        m_strHtml += Tr(item.caption) + QLatin1String(number) + QStringLiteral("<br/>");
        break;
      case EPageItem::eSeconds:
        std::snprintf(number, sizeof number, ": %.2f", double(float(counter(QLatin1String(item.key))) / 1000.0f));
        m_strHtml += Tr(item.caption) + QLatin1String(number) + QStringLiteral("<br/>");
        break;
    }
  }
  m_strHtml += QStringLiteral("</font></center>");
  return m_strHtml;
}
