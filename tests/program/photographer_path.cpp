// What a photographer makes is kept on the program as shipped:
// - photo_metadata: a TIFF camera photo shows its exposure as the camera
//   wrote it (1/125 s, f/5.6) and the saved result carries it; a name typed
//   without an ending is saved with the chosen type's ending, an unknown
//   ending is refused in the dialog, which stays open; the result has the
//   photo's 72 dpi, then the 240 dpi typed into the enlargement panel; in a
//   second start a 72-dpi JPEG's result says 72 dpi, not 300.
// - second_start: a second start naming another photo asks before it
//   replaces unsaved work; "Nein" keeps it, "Ja" opens the other photo.
// - fit_zoom: fitting the preview (Ctrl+0) makes the enlargement smaller;
//   the panel's megapixel row, the compare window's title and the saved
//   file all show that size.
// - drop_open: a photo dropped onto the empty window opens.
// - preview_zoom_pan: the main preview zooms (shortcuts, wheel), pans (drag)
//   and fits again, each step showing other pixels.
// - effect_off: a preset's effects switched off and on in the chain.
// - save_png: the result as a 16-bit PNG with the preview's colours.
#include <FreeImage.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QMimeData>
#include <QUrl>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "windows/exposure/exposure_dock.h"
#include "kit/collapsible.h"
#include "kit/spinbox.h"
#include "windows/exif/exif_dock.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "windows/presets/presets_dock.h"
#include "mainwindow/series_link.h"
#include "postprocessing/sr_panel.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/pp_list_widgets.h"
#include "postprocessing/pp_operator.h"
#include "windows/preview/image_preview.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

// Tags of a file as exiftool reads them, numbers unformatted.
QJsonObject ExifNumbers(const QString& path, const QStringList& tags) {
  QStringList args{QStringLiteral("-j"), QStringLiteral("-n")};
  for (const QString& t : tags) args << QStringLiteral("-") + t;
  QProcess p;
  p.start(QStringLiteral("exiftool"), args << path);
  p.waitForFinished(30000);
  return QJsonDocument::fromJson(p.readAllStandardOutput()).array().at(0).toObject();
}

// A 640 x 480 TIFF at 72 dpi with the camera's exposure written by exiftool.
bool WriteCameraTiff(const QString& path) {
  FIBITMAP* b = FreeImage_Allocate(640, 480, 24);
  if (!b) return false;
  for (int y = 0; y < 480; ++y) {
    BYTE* row = FreeImage_GetScanLine(b, y);
    for (int x = 0; x < 640; ++x) {
      row[3 * x + FI_RGBA_RED] = BYTE(x * 255 / 640);
      row[3 * x + FI_RGBA_GREEN] = BYTE(y * 255 / 480);
      row[3 * x + FI_RGBA_BLUE] = BYTE(90 + ((x / 16 + y / 16) % 2) * 80);
    }
  }
  FreeImage_SetDotsPerMeterX(b, 2835);
  FreeImage_SetDotsPerMeterY(b, 2835);
  const bool saved = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
  FreeImage_Unload(b);
  return saved && QProcess::execute(QStringLiteral("exiftool"),
                                    {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                     QStringLiteral("-Make=VexoTestCam"), QStringLiteral("-Model=Model 7"),
                                     QStringLiteral("-ExposureTime=1/125"), QStringLiteral("-FNumber=5.6"),
                                     QStringLiteral("-ExposureCompensation=-0.7"), path}) == 0;
}

QImage Gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90 + ((x / 24 + y / 24) % 2) * 80));
  return image;
}

CSRPanel* Panel(HDRMainWindow& w) {
  auto* panel = w.findChild<CSRPanel*>();
  Check(panel != nullptr, QStringLiteral("no enlargement panel"));
  return panel;
}

// --- photo_metadata ---------------------------------------------------------------------

QStringList MetadataArguments(int session) {
  if (session == 1) {
    const QString tiff = Work(QStringLiteral("camera.tif"));
    Check(WriteCameraTiff(tiff), QStringLiteral("the TIFF photo could not be written"));
    return {tiff};
  }
  QImage image = Gradient(640, 480);
  image.setDotsPerMeterX(2835);
  image.setDotsPerMeterY(2835);
  const QString jpeg = Work(QStringLiteral("camera72.jpg"));
  Check(testsupport::WriteCameraJpeg(image, jpeg, 92) &&
            testsupport::ExifTag(jpeg, QStringLiteral("XResolution")) == QLatin1String("72"),
        QStringLiteral("the 72-dpi JPEG could not be written"));
  return {jpeg};
}

void MetadataSessionOne(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the TIFF photo opens"))) return;
  auto* dock = w.findChild<HDRExifDockwidget*>(QStringLiteral("m_pExifDock"));
  if (!Check(dock != nullptr, QStringLiteral("the program has no EXIF dock"))) return;
  ClickMenu(w, "showExifAct");
  if (!WaitFor([&] { return dock->isVisible(); }, QStringLiteral("the EXIF dock opens"))) return;
  (void)QTest::qWaitFor([&] { return dock->m_pBrowsers[1]->toPlainText().contains(QLatin1String("F5.6")); }, 5000);
  Shot(QStringLiteral("tiff_exif"));
  const QString exposure = dock->m_pBrowsers[1]->toPlainText();
  for (const char* shown : {"1/125 sec", "F5.6"})
    Check(exposure.contains(QLatin1String(shown)),
          QStringLiteral("the EXIF dock does not show %1: %2").arg(QLatin1String(shown), exposure.left(500)));
  Check(!exposure.contains(QLatin1String("124 sec")) && !exposure.contains(QLatin1String("F5.8")),
        QStringLiteral("the EXIF dock shows the misread exposure: ") + exposure.left(500));
  ClickMenu(w, "showExifAct");
  WaitFor([&] { return !dock->isVisible(); }, QStringLiteral("the EXIF dock closes"), 10000);

  // TIFF 16-Bit chosen, "photo_result" typed without an ending.
  const QString first = Work(QStringLiteral("photo_result.tiff"));
  if (!SaveResult(w, user,
                  SaveAs(QStringLiteral("TIFF 16-Bit (*.tiff)"), QString(), Work(QStringLiteral("photo_result"))),
                  first))
    return;
  Check(!QFileInfo::exists(Work(QStringLiteral("photo_result"))),
        QStringLiteral("a file without ending was written"));
  const QJsonObject tags =
      ExifNumbers(first, {QStringLiteral("ExposureTime"), QStringLiteral("FNumber"),
                          QStringLiteral("ExposureCompensation"), QStringLiteral("XResolution")});
  Check(tags.value(QStringLiteral("ExposureTime")).toDouble() == 0.008,
        QStringLiteral("the result's ExposureTime is %1")
            .arg(tags.value(QStringLiteral("ExposureTime")).toDouble()));
  Check(tags.value(QStringLiteral("FNumber")).toDouble() == 5.6,
        QStringLiteral("the result's FNumber is %1").arg(tags.value(QStringLiteral("FNumber")).toDouble()));
  Check(tags.value(QStringLiteral("ExposureCompensation")).toDouble() == -0.7,
        QStringLiteral("the result's exposure compensation is %1")
            .arg(tags.value(QStringLiteral("ExposureCompensation")).toDouble()));
  Check(tags.value(QStringLiteral("XResolution")).toInt() == 72,
        QStringLiteral("the result's resolution is %1 dpi, not the photo's 72")
            .arg(tags.value(QStringLiteral("XResolution")).toDouble()));

  // 240 dpi typed into the panel's resolution box (behind its "+" button).
  CSRPanel* panel = Panel(w);
  if (!panel) return;
  if (!panel->m_pSRSourceDpiSpinBox->isVisible()) ClickInScrollArea(panel->m_pSRFormatPlusButton);
  if (!WaitFor([&] { return panel->m_pSRSourceDpiSpinBox->isVisible(); },
               QStringLiteral("the resolution box shows"), 10000))
    return;
  Check(panel->m_pSRSourceDpiSpinBox->value() == 72,
        QStringLiteral("the resolution box shows %1 dpi for a 72-dpi photo")
            .arg(panel->m_pSRSourceDpiSpinBox->value()));
  ClickInScrollArea(panel->m_pSRSourceDpiSpinBox);
  Key(panel->m_pSRSourceDpiSpinBox, Qt::Key_A, Qt::ControlModifier);
  Type(panel->m_pSRSourceDpiSpinBox, QStringLiteral("240"));
  Key(panel->m_pSRSourceDpiSpinBox, Qt::Key_Return);
  WaitFor([&] { return panel->m_pSRSourceDpiSpinBox->value() == 240; }, QStringLiteral("the typed 240 dpi"),
          10000);
  Shot(QStringLiteral("dpi_typed"));

  // An unknown ending refused in the open dialog, then a bare name.
  const QString second = Work(QStringLiteral("second.tiff"));
  if (!SaveResult(w, user, SaveAs(QString(), Work(QStringLiteral("second.xyz")), Work(QStringLiteral("second"))),
                  second))
    return;
  Check(!QFileInfo::exists(Work(QStringLiteral("second.xyz"))), QStringLiteral("the refused name was written"));
  const int dpi =
      ExifNumbers(second, {QStringLiteral("XResolution")}).value(QStringLiteral("XResolution")).toInt();
  Check(dpi == 240, QStringLiteral("the result's resolution is %1 dpi, not the typed 240").arg(dpi));
}

void MetadataSessionTwo(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the 72-dpi JPEG opens"))) return;
  const QString result = Work(QStringLiteral("jpeg_result.jpg"));
  if (!SaveResult(w, user, SaveAs(QString(), QString(), result), result)) return;
  const QJsonObject tags =
      ExifNumbers(result, {QStringLiteral("XResolution"), QStringLiteral("ExposureTime"), QStringLiteral("Make")});
  Check(tags.value(QStringLiteral("XResolution")).toInt() == 72,
        QStringLiteral("the JPEG result says %1 dpi, not the photo's 72")
            .arg(tags.value(QStringLiteral("XResolution")).toDouble()));
  Check(tags.value(QStringLiteral("ExposureTime")).toDouble() == 0.004,
        QStringLiteral("the JPEG result lost its exposure"));
  Check(tags.value(QStringLiteral("Make")).toString() == QLatin1String("VexoTestCam"),
        QStringLiteral("the JPEG result lost its camera"));
}

// CTest: Program.TiffExifResolutionAndANameWithoutEndingSurviveTheSavedResult photo_metadata SESSIONS 2
VEXO_USER_PATH({QStringLiteral("photo_metadata"), &MetadataArguments,
                [](HDRMainWindow& w, CUser& user, int session) {
                  if (session == 1) MetadataSessionOne(w, user);
                  else MetadataSessionTwo(w, user);
                },
                nullptr});

// --- second_start -----------------------------------------------------------------------

QStringList SecondStartArguments(int) {
  Check(testsupport::WriteCameraJpeg(Gradient(640, 480), Work(QStringLiteral("first.jpg")), 90) &&
            testsupport::WriteCameraJpeg(Gradient(480, 640), Work(QStringLiteral("other.jpg")), 90),
        QStringLiteral("the photos could not be written"));
  WriteTextAsPhoto(QStringLiteral("notes.jpg"));
  return {Work(QStringLiteral("first.jpg"))};
}

// A text file named ".jpg" handed over first: the loader's probe refuses it
// and no question comes (one would fail the run as a window nobody
// expected). Then the discard question, answered with the button of the
// given role.
void SecondStart(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return MasterName(w) == QLatin1String("first.jpg"); },
               QStringLiteral("the first photo opens")))
    return;
  HDRPresetsDockWidget* dock = PresetsDockWithTiles(w);
  if (!dock) return;
  HDRPresetGroupBox* tile = ClickCategoryTile(dock, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return;
  if (!WaitFor([&] { return winlookup::Action(w, "saveProjectAct")->isEnabled(); },
               QStringLiteral("the change is unsaved work")))
    return;
  Shot(QStringLiteral("unsaved_work"));

  // "Vexo notes.jpg" from a shell: refused in the progress window's log.
  {
    CProgressReportWatch report;
    if (!Check(StartProgramAgain({Work(QStringLiteral("notes.jpg"))}),
               QStringLiteral("the second start did not run")))
      return;
    if (!WaitFor([&] { return report.continued(); }, QStringLiteral("the handed-over text file is refused")))
      return;
    Check(report.log().contains(QStringLiteral("notes.jpg")),
          QStringLiteral("the refusal does not name the file: ") + report.log());
    Check(MasterName(w) == QLatin1String("first.jpg") && winlookup::Action(w, "saveProjectAct")->isEnabled() &&
              shownwork::CurrentChain(w) == tile->m_pPostProcessing,
          QStringLiteral("the refused hand-over changed the work"));
    Shot(QStringLiteral("refused_kept"));
  }

  // "Vexo other.jpg" from a shell: "Nein" keeps the work.
  user.expect(QStringLiteral("discard question"), AnswerDiscard(false));
  if (!Check(StartProgramAgain({Work(QStringLiteral("other.jpg"))}),
             QStringLiteral("the second start did not run")))
    return;
  if (!WaitFor([&] { return user.done(); }, QStringLiteral("the second start asks before it replaces the work")))
    return;
  // A fixed wait: the checks below are that the work is not replaced in it.
  QTest::qWait(1500);
  Check(MasterName(w) == QLatin1String("first.jpg"), QStringLiteral("the work was replaced by ") + MasterName(w));
  Check(
      winlookup::Action(w, "saveProjectAct")->isEnabled() && shownwork::CurrentChain(w) == tile->m_pPostProcessing,
      QStringLiteral("the unsaved change is gone"));
  Shot(QStringLiteral("work_kept"));

  // Again, and "Ja": the other photo opens.
  user.expect(QStringLiteral("discard question"), AnswerDiscard(true));
  if (!Check(StartProgramAgain({Work(QStringLiteral("other.jpg"))}),
             QStringLiteral("the second start did not run")))
    return;
  WaitFor([&] { return MasterName(w) == QLatin1String("other.jpg"); }, QStringLiteral("the other photo opens"));
  user.checkDone(QStringLiteral("the second start"));
  Check(w.workspace().series()->master()->m_iWidth == 480,
        QStringLiteral("the opened photo is not the 480-wide one"));
  Shot(QStringLiteral("other_opened"));
}

// CTest: Program.ASecondStartAsksBeforeItReplacesUnsavedWork second_start
VEXO_USER_PATH({QStringLiteral("second_start"), &SecondStartArguments, &SecondStart, nullptr});

// --- fit_zoom ---------------------------------------------------------------------------

QStringList FitArguments(int) {
  const QString photo = Work(QStringLiteral("large.jpg"));
  Check(testsupport::WriteCameraJpeg(Gradient(3000, 2000), photo, 85),
        QStringLiteral("the photo could not be written"));
  return {photo};
}

void FitZoom(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  CSRPanel* panel = Panel(w);
  if (!panel) return;
  SettledPreview(winlookup::Preview(w));
  w.activateWindow();
  (void)QTest::qWaitForWindowActive(&w);
  KeySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
              QKeySequence(QStringLiteral("Ctrl+0")));
  if (!WaitFor([&] { return panel->m_pSRDestWidthSpinBox->value() < 3000; },
               QStringLiteral("fitting the preview makes the target smaller"), 20000))
    return;
  // The fitted preview drawn, the target follows no more.
  SettledPreview(winlookup::Preview(w));
  const int tw = panel->m_pSRDestWidthSpinBox->value(), th = panel->m_pSRDestHeightSpinBox->value();
  ClickInScrollArea(panel->m_pSRDestMegapixelLabel);
  Shot(QStringLiteral("fitted"));
  Check(panel->m_pSRDestMegapixelLabel->isVisible() && panel->m_pSRSourceMegapixelLabel->isVisible(),
        QStringLiteral("the panel's megapixel row is hidden"));
  const double shownTarget =
      panel->m_pSRDestMegapixelLabel->text().trimmed().section(QLatin1Char(' '), 0, 0).toDouble();
  Check(std::abs(shownTarget - double(tw) * double(th) / 1e6) < 0.02,
        QStringLiteral("the target reads \"%1\" for %2 x %3")
            .arg(panel->m_pSRDestMegapixelLabel->text())
            .arg(tw)
            .arg(th));
  Check(panel->m_pSRSourceMegapixelLabel->text().trimmed().startsWith(QLatin1String("6.00")),
        QStringLiteral("the source reads ") + panel->m_pSRSourceMegapixelLabel->text());
  Check(!panel->m_pSRDestMegapixelLabel->text().contains(QLatin1String("SR ")),
        QStringLiteral("a translation key on the screen: ") + panel->m_pSRDestMegapixelLabel->text());

  QString title;
  const QString result = Work(QStringLiteral("fitted.jpg"));
  if (!SaveResult(w, user, SaveAs(QString(), QString(), result), result, &title)) return;
  const int percent = int(float(tw) / 3000.0f * 100.0f + 0.5f);
  Check(title.contains(QStringLiteral(": %1%").arg(percent)) &&
            title.contains(QStringLiteral("%1 x %2").arg(tw).arg(th)),
        QStringLiteral("the compare window's title does not show %1% and %2 x %3: %4")
            .arg(percent)
            .arg(tw)
            .arg(th)
            .arg(title));
  int width = 0, height = 0;
  if (FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(result).constData(), FIF_LOAD_NOPIXELS)) {
    width = int(FreeImage_GetWidth(b));
    height = int(FreeImage_GetHeight(b));
    FreeImage_Unload(b);
  }
  Check(width == tw && height == th, QStringLiteral("the saved result is %1 x %2, the panel said %3 x %4")
                                         .arg(width)
                                         .arg(height)
                                         .arg(tw)
                                         .arg(th));
}

// CTest: Program.FittingThePreviewShowsTheSmallerResultEverywhere fit_zoom
VEXO_USER_PATH({QStringLiteral("fit_zoom"), &FitArguments, &FitZoom, nullptr});

// --- drop_open --------------------------------------------------------------------------

// The program starts empty; a photo dragged from a file manager and dropped
// onto the window opens, and the preview shows it.
QStringList DropArguments(int) {
  Check(Gradient(900, 600).save(Work(QStringLiteral("dropped.png")), "PNG"),
        QStringLiteral("the photo could not be written"));
  return {};
}

void DropOpen(HDRMainWindow& w, CUser&, int) {
  if (!Check(!SeriesOpen(w), QStringLiteral("a series is open before the drop"))) return;
  const QString photo = Work(QStringLiteral("dropped.png"));
  // Onto whatever the empty window shows in its middle.
  QWidget* middle = w.childAt(w.rect().center());
  if (!DropFiles(middle ? middle : &w, {QUrl::fromLocalFile(photo)})) return;
  auto* preview = static_cast<QLabel*>(winlookup::Preview(w)->m_pPreviewLabel);
  if (!WaitFor(
          [&] {
            return SeriesOpen(w) &&
                   w.workspace().series()->master()->GetFileName() == QLatin1String("dropped.png") &&
                   w.workspace().series()->width() == 900 && w.workspace().series()->height() == 600;
          },
          QStringLiteral("the dropped photo opens")))
    return;
  // The gradient's red grows to the right: the preview shows the photo.
  auto red = [&](double x) {
    const QImage shown = preview->pixmap().toImage();
    return shown.isNull() ? -1 : qRed(shown.pixel(int(x * (shown.width() - 1)), shown.height() / 2));
  };
  WaitFor([&] { return red(0.9) > red(0.1) + 150; }, QStringLiteral("the preview shows the dropped photo"), 30000);
  Shot(QStringLiteral("dropped"));
}

// CTest: Program.APhotoDroppedOntoTheEmptyWindowOpens drop_open
VEXO_USER_PATH({QStringLiteral("drop_open"), &DropArguments, &DropOpen, nullptr});

// --- preview_zoom_pan -------------------------------------------------------------------

// The main preview zooms with the shortcuts and the wheel, pans with a drag,
// and fits again with its shortcut; each step shows other pixels.
QStringList ZoomArguments(int) {
  const QString photo = Work(QStringLiteral("wide.png"));
  Check(Gradient(3000, 2000).save(photo, "PNG"), QStringLiteral("the photo could not be written"));
  return {photo};
}

void PressZoomShortcut(HDRMainWindow& w, const char* name) {
  auto* shortcut = w.findChild<QShortcut*>(QLatin1String(name));
  if (!Check(shortcut && !shortcut->key().isEmpty(), QStringLiteral("no shortcut ") + QLatin1String(name))) return;
  w.activateWindow();
  (void)QTest::qWaitForWindowActive(&w);
  KeySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &w, shortcut->key());
}

void ZoomPan(HDRMainWindow& w, CUser&, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  HDRImagePreview* preview = winlookup::Preview(w);
  _QScrollArea* area = preview->m_pScrollArea;
  QLabel* label = preview->m_pPreviewLabel;
  if (!WaitFor([&] { return !label->pixmap().isNull(); }, QStringLiteral("the preview shows the photo"), 30000))
    return;
  PressZoomShortcut(w, "zoomFitToScreen");
  WaitFor(
      [&] { return label->width() <= area->viewport()->width() && label->height() <= area->viewport()->height(); },
      QStringLiteral("the photo fits the preview"), 10000);
  const float fitted = preview->zoomFactor();
  const QImage fittedView = area->viewport()->grab().toImage();
  Shot(QStringLiteral("fitted"));

  PressZoomShortcut(w, "zoomIn");
  if (!WaitFor([&] { return preview->zoomFactor() > fitted * 1.05f; },
               QStringLiteral("the zoom-in shortcut zooms"), 10000))
    return;
  const float zoomedIn = preview->zoomFactor();
  const QPoint centre = label->mapFrom(area->viewport(), area->viewport()->rect().center());
  Wheel(label, centre, 120);
  if (!WaitFor([&] { return preview->zoomFactor() > zoomedIn * 1.02f; }, QStringLiteral("the wheel zooms in"),
               10000))
    return;
  if (!WaitFor([&] { return area->horizontalScrollBar()->maximum() > 200; },
               QStringLiteral("the zoomed photo is wider than the preview"), 10000))
    return;
  const QImage zoomedView = area->viewport()->grab().toImage();
  Check(zoomedView != fittedView, QStringLiteral("zooming in left the preview's pixels as they were"));
  Shot(QStringLiteral("zoomed_in"));

  // A drag to the left and up shows the part right of and below.
  const int x0 = area->horizontalScrollBar()->value(), y0 = area->verticalScrollBar()->value();
  QWidget* viewport = area->viewport();
  const QPoint from = viewport->rect().center();
  Press(viewport, Qt::LeftButton, {}, from);
  for (int i = 1; i <= 10; ++i) MoveTo(viewport, from - QPoint(12 * i, 6 * i));
  Release(viewport, Qt::LeftButton, {}, from - QPoint(120, 60));
  if (!WaitFor([&] { return area->horizontalScrollBar()->value() > x0 + 60; },
               QStringLiteral("the drag pans the preview"), 10000))
    return;
  Check(area->verticalScrollBar()->maximum() == 0 || area->verticalScrollBar()->value() > y0,
        QStringLiteral("the drag up did not scroll down"));
  Check(viewport->grab().toImage() != zoomedView,
        QStringLiteral("panning left the preview's pixels as they were"));
  Shot(QStringLiteral("panned"));

  const float beforeOut = preview->zoomFactor();
  PressZoomShortcut(w, "zoomOut");
  WaitFor([&] { return preview->zoomFactor() < beforeOut * 0.98f; }, QStringLiteral("the zoom-out shortcut zooms"),
          10000);
  PressZoomShortcut(w, "zoomFitToScreen");
  WaitFor([&] { return std::abs(preview->zoomFactor() - fitted) < 1e-3f; },
          QStringLiteral("the fit shortcut fits the photo again"), 10000);
  Shot(QStringLiteral("fitted_again"));
}

// CTest: Program.ThePreviewZoomsWithShortcutsAndWheelPansWithADragAndFitsAgain preview_zoom_pan
VEXO_USER_PATH({QStringLiteral("preview_zoom_pan"), &ZoomArguments, &ZoomPan, nullptr});

// --- effect_off -------------------------------------------------------------------------

// The monochrome preset's tile greys the preview; in the expert mode each of
// its effects is switched off in the chain (the row's check box, with the
// space key) and the photo's red comes back; switched on again the preview
// is grey again. (The chain's rows come from presets: the catalogue section
// is shown in no mode, and a single row is removed by nothing.) The first
// session saves the photo as the editing project that the second starts on
// in the expert mode.
QStringList EffectArguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  photo.fill(qRgb(200, 40, 40));
  const QString path = Work(QStringLiteral("red.png"));
  Check(photo.save(path, "PNG"), QStringLiteral("the photo could not be written"));
  return {path};
}

// How far the middle of the picture the preview shows is from grey (0: grey).
int Saturation(HDRMainWindow& w) {
  const QImage shown = winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage();
  if (shown.isNull()) return -1;
  const QRgb c = shown.pixel(shown.width() / 2, shown.height() / 2);
  return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
}

// Clicks each row of the chain whose check state is not `wanted` and
// presses the space key on it.
void SwitchRows(_QListWidget* chain, Qt::CheckState wanted) {
  for (int i = 0; i < chain->count(); ++i) {
    QListWidgetItem* row = chain->item(i);
    if (row->isHidden() || row->checkState() == wanted) continue;
    chain->scrollToItem(row);
    // The dock scrolled to the row, as the user scrolls it.
    ClickInScrollArea(chain->viewport(), chain->visualItemRect(row).center());
    if (row->checkState() != wanted) Key(chain->viewport(), Qt::Key_Space);
  }
}

int RowsIn(_QListWidget* chain, Qt::CheckState state) {
  int n = 0;
  for (int i = 0; i < chain->count(); ++i)
    n += !chain->item(i)->isHidden() && chain->item(i)->checkState() == state;
  return n;
}

void EffectOff(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  if (!WaitFor([&] { return Saturation(w) > 100; }, QStringLiteral("the red photo in the preview"), 30000)) return;
  HDRPresetsDockWidget* presets = PresetsDockWithTiles(w);
  if (!presets) return;
  if (!Check(ClickCategoryTile(presets, QStringLiteral("monochrome")) != nullptr,
             QStringLiteral("no monochrome tile")))
    return;
  if (!WaitFor([&] { return Saturation(w) >= 0 && Saturation(w) < 10; }, QStringLiteral("the preview turns grey"),
               30000))
    return;
  Shot(QStringLiteral("monochrome"));

  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  _QListWidget* chain = dock->m_pOperatorStackList;
  if (!WaitFor([&] { return chain->isVisible() && RowsIn(chain, Qt::Checked) > 0; },
               QStringLiteral("the chain shows the preset's effects"), 10000))
    return;
  const int effects = RowsIn(chain, Qt::Checked);
  SwitchRows(chain, Qt::Unchecked);
  if (!WaitFor([&] { return RowsIn(chain, Qt::Checked) == 0; }, QStringLiteral("every effect is switched off"),
               5000))
    return;
  WaitFor([&] { return Saturation(w) > 100; }, QStringLiteral("switched off, the red comes back"), 30000);
  Shot(QStringLiteral("effects_off"));
  SwitchRows(chain, Qt::Checked);
  WaitFor([&] { return RowsIn(chain, Qt::Checked) >= effects && Saturation(w) >= 0 && Saturation(w) < 10; },
          QStringLiteral("switched on again, the preview is grey again"), 30000);
  Shot(QStringLiteral("effects_on"));
}

// CTest: Program.AnEffectSwitchedOffInTheChainLeavesThePreviewAndBackOn effect_off SESSIONS 2
VEXO_USER_PATH({QStringLiteral("effect_off"), &EffectArguments, &EffectOff, nullptr});

// --- save_png ---------------------------------------------------------------------------

// The result saved as a 16-bit PNG, the type chosen in the dialog and the
// name typed without an ending: the file has the panel's size and the
// preview's colours at the same places.
QStringList PngArguments(int) {
  // Smooth: the places compared need no exact match of a pixel's edge.
  QImage smooth(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      smooth.setPixel(x, y, qRgb(30 + x * 200 / 640, 40 + y * 180 / 480, 160 - x * 100 / 640));
  const QString photo = Work(QStringLiteral("for_png.png"));
  Check(smooth.save(photo, "PNG"), QStringLiteral("the photo could not be written"));
  return {photo};
}

void SavePng(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  CSRPanel* panel = Panel(w);
  if (!panel) return;
  int pw = 0, ph = 0;
  if (!WaitFor([&] { return shownwork::PostProcessingImage(w, &pw, &ph) != nullptr; },
               QStringLiteral("the post-processed preview"), 30000))
    return;
  const int tw = panel->m_pSRDestWidthSpinBox->value(), th = panel->m_pSRDestHeightSpinBox->value();
  const QString result = Work(QStringLiteral("result.png"));
  if (!SaveResult(w, user, SaveAs(QStringLiteral("PNG 16-Bit (*.png)"), QString(), Work(QStringLiteral("result"))),
                  result))
    return;
  const QImage saved(result);
  if (!Check(!saved.isNull(), QStringLiteral("the PNG cannot be read"))) return;
  Check(saved.width() == tw && saved.height() == th, QStringLiteral("the PNG is %1 x %2, the panel said %3 x %4")
                                                         .arg(saved.width())
                                                         .arg(saved.height())
                                                         .arg(tw)
                                                         .arg(th));
  Check(saved.depth() == 64,
        QStringLiteral("the PNG is not 16 bits a channel (%1 bits a pixel)").arg(saved.depth()));
  const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
  if (!Check(image != nullptr, QStringLiteral("the preview has gone"))) return;
  for (const QPointF at : {QPointF(0.2, 0.2), QPointF(0.8, 0.3), QPointF(0.5, 0.5), QPointF(0.3, 0.8)}) {
    const uint16_t* p = image + (size_t(at.y() * (ph - 1)) * pw + size_t(at.x() * (pw - 1))) * 3;
    const QRgba64 s = saved.pixelColor(int(at.x() * (tw - 1)), int(at.y() * (th - 1))).rgba64();
    const int d =
        std::max({std::abs(int(s.red()) - p[0]), std::abs(int(s.green()) - p[1]), std::abs(int(s.blue()) - p[2])});
    Check(d < 65535 / 12, QStringLiteral("at (%1, %2) the PNG has %3 %4 %5, the preview %6 %7 %8")
                              .arg(at.x())
                              .arg(at.y())
                              .arg(s.red())
                              .arg(s.green())
                              .arg(s.blue())
                              .arg(p[0])
                              .arg(p[1])
                              .arg(p[2]));
  }
}

// CTest: Program.TheResultSavedAsPngHasThePanelsSizeAndThePreviewsColours save_png
VEXO_USER_PATH({QStringLiteral("save_png"), &PngArguments, &SavePng, nullptr});

}  // namespace
