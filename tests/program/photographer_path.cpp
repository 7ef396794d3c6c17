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
#include <FreeImage.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "windows/exposure/exposure_dock.h"
#include "gui/mainwindow/preset_tile_click.h"
#include "kit/spinbox.h"
#include "windows/exif/exif_dock.h"
#include "mainwindow/main_window.h"
#include "windows/presets/presets_dock.h"
#include "mainwindow/series_link.h"
#include "postprocessing/sr_panel.h"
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

// The compare window of the render: its title (to check) and its Accept button.
CUser::Step AcceptCompare(QString* title) {
  return [title](QWidget* modal) {
    if (!Check(modal->objectName() == QLatin1String("super_resolution_compare_window"),
               QStringLiteral("the compare window expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(modal);
    QTest::qWait(300);
    if (title) *title = modal->windowTitle();
    Shot(QStringLiteral("compare_window"));
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window has no Accept button"))) {
      modal->close();
      return;
    }
    QTest::mouseClick(accept, Qt::LeftButton);
  };
}

// Types the name into the file dialog's field and presses Return once.
void TypeAndReturn(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!Check(edit != nullptr, QStringLiteral("the file dialog has no name field"))) return;
  for (int attempt = 0; attempt < 4 && edit->text() != name; ++attempt) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, name);
    QTest::qWait(150);
  }
  if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Picks the file type in the dialog's type box with the mouse and the keys.
void ChooseFileType(QFileDialog* dialog, const QString& type) {
  auto* box = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!Check(box != nullptr, QStringLiteral("the file dialog has no type box"))) return;
  const int wanted = box->findText(type);
  if (!Check(wanted >= 0, QStringLiteral("the type box has no ") + type)) return;
  QTest::mouseClick(box, Qt::LeftButton);
  if (!WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, QStringLiteral("the type list opens"),
               5000))
    return;
  QAbstractItemView* list = box->view();
  (void)QTest::qWaitForWindowExposed(list->window());
  QTest::qWait(200);
  const QRect item = list->visualRect(box->model()->index(wanted, 0));
  // The list takes no click in its first moments: the user points at the
  // entry, waits and presses Return on it if the click was not taken.
  QTest::mouseMove(list->viewport(), item.center());
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  QTest::qWait(300);
  if (list->isVisible()) QTest::keyClick(list, Qt::Key_Return);
  QTest::qWait(300);
  Check(box->currentText() == type, QStringLiteral("the type box shows ") + box->currentText());
  Check(dialog->selectedNameFilter() == type,
        QStringLiteral("the dialog's type is ") + dialog->selectedNameFilter());
}

// The save dialog: optionally a type chosen; a name with an unknown ending
// first (refused in a box while the dialog stays open), then `name`.
CUser::Step SaveAs(const QString& type, const QString& refused, const QString& name) {
  return [type, refused, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!Check(dialog != nullptr,
               QStringLiteral("the save dialog expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    Check(QTest::qWaitForWindowActive(dialog), QStringLiteral("the save dialog never became active"));
    QTest::qWait(300);
    if (!type.isEmpty()) ChooseFileType(dialog, type);
    if (!refused.isEmpty()) {
      // The refusal runs inside the dialog's Return: it is answered by a
      // watch of its own while the key is still being handled.
      auto refusal = std::make_shared<QString>();
      auto seen = std::make_shared<bool>(false);
      AnswerModalWhenShown([refusal, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        *seen = true;
        *refusal = box->text();
        Shot(QStringLiteral("unknown_ending_refused"));
        Check(box->buttons().size() == 1, QStringLiteral("the refusal has more than one button"));
        if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        return true;
      });
      TypeAndReturn(dialog, refused);
      WaitFor([seen] { return *seen; }, QStringLiteral("the refusal of ") + refused, 10000);
      Check(refusal->contains(QFileInfo(refused).suffix()), QStringLiteral("the refusal reads: ") + *refusal);
      QTest::qWait(300);
      if (!Check(dialog->isVisible(), QStringLiteral("the save dialog closed on an unknown ending"))) return;
    }
    TypeAndReturn(dialog, name);
    QTest::qWait(500);
    // After the refusal the dialog's button may no longer be the default
    // one that takes Return: the user clicks it.
    if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* save = buttons->button(QDialogButtonBox::Save)) QTest::mouseClick(save, Qt::LeftButton);
    if (!WaitFor([&] { return !dialog->isVisible(); }, QStringLiteral("the save dialog takes ") + name, 10000))
      dialog->reject();
  };
}

// Datei › "Ergebnisbild speichern...", the compare window accepted, the
// dialog answered by `dialog`; waits for `written`.
bool SaveResult(HDRMainWindow& w, CUser& user, CUser::Step dialog, const QString& written,
                QString* title = nullptr) {
  user.expect(QStringLiteral("compare window"), AcceptCompare(title));
  user.expect(QStringLiteral("save dialog"), std::move(dialog));
  ClickMenu(w, "saveResultImageAct");
  const bool ok =
      WaitFor([&] { return QFileInfo(written).isFile(); }, QStringLiteral("the result ") + written, 120000);
  user.checkDone(QStringLiteral("saving ") + QFileInfo(written).fileName());
  QTest::qWait(300);
  return ok;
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
  QTest::qWait(400);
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
  QTest::keyClick(panel->m_pSRSourceDpiSpinBox, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(panel->m_pSRSourceDpiSpinBox, QStringLiteral("240"));
  QTest::keyClick(panel->m_pSRSourceDpiSpinBox, Qt::Key_Return);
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
  return {Work(QStringLiteral("first.jpg"))};
}

// The discard question, answered with the button of the given role.
CUser::Step AnswerDiscard(bool discard) {
  return [discard](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr,
               QStringLiteral("the discard question expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(box);
    QTest::qWait(200);
    Shot(discard ? QStringLiteral("discard_yes") : QStringLiteral("discard_no"));
    const QString question =
        QCoreApplication::translate("HDRMainWindow", "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    Check(box->text() == question, QStringLiteral("the question reads: ") + box->text());
    for (QAbstractButton* b : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(b);
      const bool yes = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
      if (yes == discard) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    Fail(QStringLiteral("the discard question lacks a button"));
    box->reject();
  };
}

QString MasterName(HDRMainWindow& w) { return SeriesOpen(w) ? w.series()->master()->GetFileName() : QString(); }

void SecondStart(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return MasterName(w) == QLatin1String("first.jpg"); },
               QStringLiteral("the first photo opens")))
    return;
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return;
  if (!WaitFor([&] { return dock->isVisible() && !dock->m_pPresetGroupBoxes.empty(); },
               QStringLiteral("the presets dock with its tiles")))
    return;
  HDRPresetGroupBox* tile = ClickPresetTile(dock, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return;
  if (!WaitFor([&] { return winlookup::Action(w, "saveProjectAct")->isEnabled(); },
               QStringLiteral("the change is unsaved work")))
    return;
  Shot(QStringLiteral("unsaved_work"));

  // "Vexo other.jpg" from a shell: "Nein" keeps the work.
  user.expect(QStringLiteral("discard question"), AnswerDiscard(false));
  if (!Check(StartProgramAgain({Work(QStringLiteral("other.jpg"))}),
             QStringLiteral("the second start did not run")))
    return;
  if (!WaitFor([&] { return user.done(); }, QStringLiteral("the second start asks before it replaces the work")))
    return;
  QTest::qWait(1500);
  Check(MasterName(w) == QLatin1String("first.jpg"), QStringLiteral("the work was replaced by ") + MasterName(w));
  Check(winlookup::Action(w, "saveProjectAct")->isEnabled() &&
            w.processing().currentChain() == tile->m_pPostProcessing,
        QStringLiteral("the unsaved change is gone"));
  Shot(QStringLiteral("work_kept"));

  // Again, and "Ja": the other photo opens.
  user.expect(QStringLiteral("discard question"), AnswerDiscard(true));
  if (!Check(StartProgramAgain({Work(QStringLiteral("other.jpg"))}),
             QStringLiteral("the second start did not run")))
    return;
  WaitFor([&] { return MasterName(w) == QLatin1String("other.jpg"); }, QStringLiteral("the other photo opens"));
  user.checkDone(QStringLiteral("the second start"));
  Check(w.series()->master()->m_iWidth == 480, QStringLiteral("the opened photo is not the 480-wide one"));
  Shot(QStringLiteral("other_opened"));
}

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
  QTest::qWait(500);
  w.activateWindow();
  (void)QTest::qWaitForWindowActive(&w);
  QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                     QKeySequence(QStringLiteral("Ctrl+0")));
  if (!WaitFor([&] { return panel->m_pSRDestWidthSpinBox->value() < 3000; },
               QStringLiteral("fitting the preview makes the target smaller"), 20000))
    return;
  QTest::qWait(500);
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

VEXO_USER_PATH({QStringLiteral("fit_zoom"), &FitArguments, &FitZoom, nullptr});

}  // namespace
