// The exposure stage and the panorama viewer on the program as shipped.
// Session 1: started on an equirectangular photo, the tool bar's stage switch
// shows the "HDR Algorithmen" dock; choosing its HDR preset hands the fusion
// operator to the series, which is recalculated once and shown anew. The
// tool bar's "Panorama Viewer" opens the viewer; dragging turns the picture.
// Session 2: started with a hand-over file naming a host application, the
// dock shows its export button, and a click hands the result to the host
// (the stand-in editor that records its arguments).
#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "core/buffers.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "util/desktop_utils.h"
#include "windows/panorama/panorama_view.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo(int session) { return Work(QStringLiteral("panorama%1.jpg").arg(session)); }
QString Record() { return Work(QStringLiteral("host_arguments.txt")); }

// Longitude in red, latitude in green, a grid in blue: every turn of the
// view shows other colours.
void WritePhoto(const QString& path) {
  QImage photo(1600, 800, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(x * 255 / 1599, y * 255 / 799, ((x / 50 + y / 50) % 2) * 200));
  Check(photo.save(path, "JPG", 92), QStringLiteral("the photo could not be written"));
}

HDROperatorDockWidget* ShowExposureStage(HDRMainWindow& w) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return nullptr;
  if (!WaitFor([&] { return winlookup::Action(w, "editExposureLatitudeAct")->isEnabled(); },
               QStringLiteral("the exposure stage can be chosen"), 20000))
    return nullptr;
  ClickToolButton(w, "editExposureLatitudeAct");
  auto* dock = dynamic_cast<HDROperatorDockWidget*>(winlookup::OperatorDock(w));
  if (!Check(dock != nullptr, QStringLiteral("the HDR operator dock is not the program's"))) return nullptr;
  if (!WaitFor([&] { return dock->isVisible() && winlookup::Action(w, "editExposureLatitudeAct")->isChecked(); },
               QStringLiteral("the exposure stage shows the HDR dock"), 20000))
    return nullptr;
  Check(dock->windowTitle().contains(QCoreApplication::translate("HDRMainWindow", "HDR Algorithmen")),
        QStringLiteral("the dock's title is ") + dock->windowTitle());
  Check(dock->m_pPresetComboBox->isVisible(), QStringLiteral("the HDR presets are not shown"));
  Check(!winlookup::PresetsDock(w)->isVisible(), QStringLiteral("the presets dock is still shown"));
  Shot(QStringLiteral("exposure_stage"));
  return dock;
}

void ChoosePreset(HDRMainWindow& w, HDROperatorDockWidget& dock) {
  int updates = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&dock, &IHDROperatorDock::operatorUpdated, [&updates] { ++updates; });
  // The engine's scratch buffer goes with every HDR calculation.
  Check(MP_GetScratchBuffer(64) != nullptr, QStringLiteral("no scratch buffer"));
  const qint64 before = winlookup::Preview(w)->m_pPreviewLabel->pixmap().cacheKey();
  GUI::CComboBox* combo = dock.m_pPresetComboBox;
  Click(combo);
  if (!WaitFor([combo] { return combo->view()->isVisible(); }, QStringLiteral("the preset list opens"), 10000))
    return;
  // A release right after the list opens belongs to the opening click.
  QTest::qWait(QApplication::doubleClickInterval() + 200);
  Shot(QStringLiteral("preset_list"));
  QAbstractItemView* list = combo->view();
  Click(list->viewport(), Qt::LeftButton, {}, list->visualRect(combo->model()->index(0, 0)).center());
  WaitFor([&] { return updates >= 1 && !list->isVisible(); }, QStringLiteral("the preset is applied"), 20000);
  // A fixed wait: the check below is that no second recalculation comes in it.
  QTest::qWait(500);
  QObject::disconnect(counting);
  Check(updates == 1, QStringLiteral("the dock asked %1 times for a recalculation").arg(updates));
  Check(combo->currentIndex() == 0, QStringLiteral("the preset is not the current entry"));
  Check(MP_GetScratchBufferSize() == 0, QStringLiteral("the series was not recalculated"));
  const CExposureSeries& series = w.workspace().series()->exposureSeries();
  Check(series.m_strName == QStringLiteral("MP_calcPixelHDRaverage"),
        QStringLiteral("the series' fusion kernel is ") + series.m_strName);
  Check(std::abs(series.m_fParams[2][0] - 0.2f) < 0.011f,
        QStringLiteral("the series' noise reduction is %1").arg(series.m_fParams[2][0]));
  Check(winlookup::Preview(w)->m_pPreviewLabel->pixmap().cacheKey() != before,
        QStringLiteral("the preview was not shown anew"));
  Shot(QStringLiteral("preset_applied"));
}

void DragPanorama(HDRMainWindow& w, CUser& user) {
  user.expect(QStringLiteral("panorama viewer"), [](QWidget* modal) {
    auto* view = qobject_cast<HDRPanoramaView*>(modal);
    if (!Check(view != nullptr,
               QStringLiteral("the panorama viewer expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    WaitShown(view);
    QLabel* label = view->m_pImageLabel;
    WaitFor([label] { return !label->pixmap().isNull(); }, QStringLiteral("the panorama is shown"), 20000);
    // Let the opening drift settle a little, then take the picture.
    QTest::qWait(800);
    const QImage before = label->pixmap().toImage();
    Shot(QStringLiteral("panorama_opened"));
    QWidget* port = view->m_pScrollArea->viewport();
    const QPoint centre = port->rect().center();
    Press(port, Qt::LeftButton, {}, centre);
    for (int i = 1; i <= 10; ++i) {
      MoveTo(port, centre + QPoint(-25 * i, 8 * i));
      QTest::qWait(40);
    }
    WaitFor([&] { return label->pixmap().toImage() != before; }, QStringLiteral("dragging turns the picture"),
            20000);
    Release(port, Qt::LeftButton, {}, centre + QPoint(-250, 80));
    Check(view->m_fYawSpeed != 0.0f || view->m_fPitchSpeed != 0.0f, QStringLiteral("the drag set no speed"));
    Shot(QStringLiteral("panorama_dragged"));
    Click(view->m_pExitButton);
  });
  ClickToolButton(w, "panoramaViewAct");
  user.checkDone(QStringLiteral("Panorama Viewer"));
  auto* view = qobject_cast<HDRPanoramaView*>(winlookup::ToolWindow(w, "panorama_window"));
  Check(view && !view->isVisible() && !view->m_pTimer,
        QStringLiteral("the viewer is still open or its timer runs"));
}

void HandOver(HDRMainWindow& w, HDROperatorDockWidget& dock) {
  Check(!dock.m_pExportLRButton->isHidden(), QStringLiteral("the Lightroom export button is hidden"));
  Check(dock.m_pExportPSButton->isHidden() && dock.m_pExportCancelButton->isHidden(),
        QStringLiteral("export buttons of another host or mode are shown"));
  Shot(QStringLiteral("export_button"));
  ClickInScrollArea(dock.m_pExportLRButton);
  QStringList lines;
  WaitFor(
      [&] {
        QFile f(Record());
        if (!f.open(QIODevice::ReadOnly)) return false;
        lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.contains(QStringLiteral("--"));
      },
      QStringLiteral("the host program is started"), 60000);
  if (!Check(lines.size() == 2, QStringLiteral("the host got: ") + lines.join(QLatin1Char('|')))) return;
  Check(QFileInfo(QDir::fromNativeSeparators(lines[0])).isFile(),
        QStringLiteral("no file handed over: ") + lines[0]);
  (void)w;
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  HDROperatorDockWidget* dock = ShowExposureStage(w);
  if (!dock) return;
  if (session == 1) {
    ChoosePreset(w, *dock);
    DragPanorama(w, user);
  } else {
    HandOver(w, *dock);
  }
}

QStringList Arguments(int session) {
  WritePhoto(Photo(session));
  if (session == 1) return {Photo(session)};
  // The host's editor entry of the options, and the hand-over file.
  QDir().mkpath(UserFolderPath());
  {
    QSettings options(UserFolderPath() + QStringLiteral("options.ini"), QSettings::IniFormat);
    options.setValue(QStringLiteral("external/editor_lr4"), QStringLiteral(VEXO_RECORD_ARGUMENTS));
  }
  qputenv("VEXO_RECORD_ARGUMENTS", QFile::encodeName(Record()));
  QFile::remove(Record());
  const QString lif = Work(QStringLiteral("Data.lif"));
  QFile f(lif);
  Check(f.open(QIODevice::WriteOnly), QStringLiteral("the hand-over file could not be written"));
  f.write(QStringLiteral(
              "<?xml version=\"1.0\"?>\n<General>\n<SourceApplication>Lightroom</SourceApplication>\n"
              "<PluginType>EXPORT</PluginType>\n<ImageCount>1</ImageCount>\n<ImportPath>%1</ImportPath>\n"
              "<SourcePath>NA</SourcePath>\n<ImageList>\n<Image0000>%2</Image0000>\n</ImageList>\n</General>\n")
              .arg(QFileInfo(Photo(session)).absolutePath(), QFileInfo(Photo(session)).fileName())
              .toUtf8());
  return {lif};
}

// CTest: Program.ExposureStageHDRDockAndPanoramaViewer hdr_dock SESSIONS 2
VEXO_USER_PATH({QStringLiteral("hdr_dock"), &Arguments, &Drive, nullptr});

}  // namespace
