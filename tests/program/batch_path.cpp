// Batch processing and the image-data browser on the program as shipped.
// Extras › "Stapelverarbeitung...": the first start's information box, then
// a folder of 20 JPEGs typed as the source, a preset chosen, the target
// typed, start: 20 results that decode at the photos' size, a name taken
// before getting "_0". Datei › "Bilddaten-Browser...": a double-click on a
// series' preview opens it in the main window.
// Apart, as a shipped-window test: the fusion-only start on 5 brackets of
// three, which no menu calls and whose automatic assignment sits in a box the
// window keeps hidden: 5 float ".hdr" files that read back.
#include <FreeImage.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kit/combobox.h"
#include "windows/batch/batch_window.h"
#include "windows/exposure/exposure_dock.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "support/workspace_parts.h"
#include "mainwindow/series_link.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "windows/presets/presets_dock.h"
#include "gui/mainwindow/window_lookup.h"
#include "postprocessing/post_processing.h"
#include "series/exposure_series.h"

namespace {

using namespace userpath;

constexpr int kWidth = 480, kHeight = 320;

void WritePhoto(const QString& path, int seed, float gain = 1.0f) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      auto c = [gain](int v) { return std::min(255, int(float(v) * gain)); };
      image.setPixel(
          x, y,
          qRgb(c((x * 200 / kWidth + seed * 37) % 200 + 20), c((y * 200 / kHeight + seed * 53) % 200 + 20),
               c(((x / 24 + y / 24 + seed) % 2) * 100 + 60)));
    }
  Check(image.save(path, "JPG", 92), QStringLiteral("could not write ") + path);
}

QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

bool WaitForSeries(HDRBatchWindow& w, size_t count) {
  if (!WaitFor([&] { return !w.m_bLoading && w.m_bPreviewsDone; }, QStringLiteral("the folder is scanned"),
               120000))
    return false;
  QStringList sizes;
  for (HDRBatchExposureWidget* s : w.m_pSeriesWidgets) sizes << QString::number(s ? s->exposureCount() : 0);
  return Check(w.m_pSeriesWidgets.size() == count,
               QStringLiteral("%1 series expected, found: %2").arg(count).arg(sizes.join(QLatin1Char(' '))));
}

void CheckDecodes(const QString& path, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE type) {
  FIBITMAP* image = FreeImage_Load(format, QFile::encodeName(path).constData(), 0);
  if (!Check(image != nullptr, QStringLiteral("unreadable: ") + path)) return;
  Check(FreeImage_GetImageType(image) == type, QStringLiteral("pixel type of ") + path);
  Check(FreeImage_GetWidth(image) == kWidth && FreeImage_GetHeight(image) == kHeight,
        QStringLiteral("%1 is %2 x %3").arg(path).arg(FreeImage_GetWidth(image)).arg(FreeImage_GetHeight(image)));
  FreeImage_Unload(image);
}

// Runs the folder of 20 photos; returns the presets dock tile the run used.
int RunFolder(HDRMainWindow& w, CUser& user) {
  const QString in = Work(QStringLiteral("photos")), out = Work(QStringLiteral("results"));
  int tile = -1;  // the presets dock's tile the batch runs
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    Check(bw->windowTitle() == QCoreApplication::translate("HDRBatchWindow", "Stapelverarbeitung"),
          QStringLiteral("title ") + bw->windowTitle());
    Shot(QStringLiteral("batch_opened"));
    TypeInto(bw->m_pSourcePathLineEdit, in);
    if (!WaitForSeries(*bw, 20)) {
      bw->close();
      return;
    }
    Check(bw->m_pPresetComboBox->count() > 1, QStringLiteral("the presets dock's tiles are not offered"));
    ChooseItem(bw->m_pPresetComboBox, 1);
    tile = bw->m_pPresetComboBox->currentData().toInt();
    WaitFor([&] { return bw->m_bPreviewsDone; }, QStringLiteral("the previews follow the preset"), 120000);
    TypeInto(bw->m_pTargetPathLineEdit, out);
    Shot(QStringLiteral("batch_ready"));
    Click(bw->m_pStartButton);
    WaitFor([&] { return !bw->runActive() && Files(out).size() == 21; },
            QStringLiteral("the run writes 20 results"), 240000);
    Shot(QStringLiteral("batch_done"));
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung"));
  const QStringList results = Files(out);
  Check(results.contains(QStringLiteral("IMG_1_0.jpg")),
        QStringLiteral("no IMG_1_0.jpg beside the older IMG_1.jpg"));
  for (int i = 2; i <= 20; ++i)
    Check(results.contains(QStringLiteral("IMG_%1.jpg").arg(i)), QStringLiteral("IMG_%1.jpg missing").arg(i));
  for (const QString& name : results)
    if (name != QStringLiteral("IMG_1.jpg")) CheckDecodes(out + QLatin1Char('/') + name, FIF_JPEG, FIT_BITMAP);
  return tile;
}

void RunBrackets(HDRMainWindow& w, CUser& user) {
  const QString in = Work(QStringLiteral("brackets")), out = Work(QStringLiteral("fused"));
  user.expect(QStringLiteral("fusion-only batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    Check(bw->m_pPresetComboBox->isHidden(), QStringLiteral("the preset selector is shown in fusion-only mode"));
    Check(bw->m_pFormatComboBox->currentData().toString() == QStringLiteral(".hdr"),
          QStringLiteral("the fusion format is ") + bw->m_pFormatComboBox->currentData().toString());
    // A series of brackets needs the automatic assignment, the first entry,
    // chosen with the keyboard in the box the window keeps hidden.
    {
      const CPastTheScreen hidden(bw->m_pMatchModeComboBox);
      Key(bw->m_pMatchModeComboBox, Qt::Key_Home);
    }
    if (!Check(bw->m_pMatchModeComboBox->currentData().toInt() == 0,
               QStringLiteral("the automatic assignment is not chosen"))) {
      bw->close();
      return;
    }
    TypeInto(bw->m_pSourcePathLineEdit, in);
    if (!WaitForSeries(*bw, 5)) {
      bw->close();
      return;
    }
    for (HDRBatchExposureWidget* s : bw->m_pSeriesWidgets)
      Check(s && s->exposureCount() == 3, QStringLiteral("a series of %1 frames").arg(s ? s->exposureCount() : 0));
    TypeInto(bw->m_pTargetPathLineEdit, out);
    Click(bw->m_pStartButton);
    WaitFor([&] { return !bw->runActive() && Files(out).size() == 5; }, QStringLiteral("5 fused files"), 240000);
    Shot(QStringLiteral("fusion_done"));
    Click(bw->m_pCancelButton);
  });
  // The fusion-only start is on no menu: the program calls it.
  ProgramCalls(&w, "batchProcessingHDR32", [&w] { CWorkspaceParts::open(w.workspace()).batchProcessingHDR32(); });
  WaitFor([&] { return user.done(); }, QStringLiteral("the fusion-only run"), 300000);
  user.checkDone(QStringLiteral("fusion-only batch"));
  for (const QString& name : Files(out)) {
    Check(name.endsWith(QStringLiteral(".hdr")), QStringLiteral("not an .hdr file: ") + name);
    CheckDecodes(out + QLatin1Char('/') + name, FIF_HDR, FIT_RGBF);
  }
}

void Browse(HDRMainWindow& w, CUser& user) {
  const QString in = Work(QStringLiteral("photos"));
  QString picked;
  user.expect(QStringLiteral("image-data browser"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    Check(bw->windowTitle() == QCoreApplication::translate("HDRBatchWindow", "Bilddaten-Browser"),
          QStringLiteral("title ") + bw->windowTitle());
    Check(bw->m_pStartButton->isHidden() && !bw->m_pCloseBrowserButton->isHidden(),
          QStringLiteral("the browser shows the batch buttons"));
    TypeInto(bw->m_pSourcePathLineEdit, in);
    if (!WaitForSeries(*bw, 20)) {
      bw->close();
      return;
    }
    HDRBatchExposureWidget* series = bw->m_pSeriesWidgets.front();
    picked = series->title();
    bw->m_pImagesScrollArea->ensureWidgetVisible(series);
    QTest::qWait(200);
    Shot(QStringLiteral("browser_series"));
    DoubleClick(series->m_pPreviewLabel);
  });
  ClickMenu(w, "imageBrowserAct");
  user.checkDone(QStringLiteral("Datei › Bilddaten-Browser"));
  if (WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the picked series opens"), 60000))
    Check(QFileInfo(w.workspace().series()->master()->GetFileName()).completeBaseName() == picked,
          QStringLiteral("opened ") + w.workspace().series()->master()->GetFileName() +
              QStringLiteral(", picked ") + picked);
  Shot(QStringLiteral("browser_opened"));
}

// Three of the folder's results against their photos opened alone in the
// main window under the same preset.
void CompareWithPhotosAlone(HDRMainWindow& w, CUser& user, int tile) {
  const QString in = Work(QStringLiteral("photos")), out = Work(QStringLiteral("results"));
  auto* presets = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(presets && tile >= 0 && size_t(tile) < presets->m_pPresetGroupBoxes.size(),
             QStringLiteral("the batch's preset is no tile of the presets dock")))
    return;
  const QString category = presets->m_pPresetGroupBoxes[size_t(tile)]->m_pPostProcessing->m_strCategory;
  for (int i : {2, 11, 20}) {
    const QString photo = in + QStringLiteral("/IMG_%1.jpg").arg(i);
    if (!OpenThroughMenu(w, user, photo)) return;
    HDRPresetGroupBox* t = ClickCategoryTile(presets, category);
    if (!Check(t != nullptr, QStringLiteral("no tile ") + category)) return;
    if (!WaitFor([&] { return shownwork::CurrentChain(w) == t->m_pPostProcessing; },
                 QStringLiteral("the batch's preset applies to ") + photo))
      return;
    CheckMatchesPreview(w, out + QStringLiteral("/IMG_%1.jpg").arg(i));
  }
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  const int tile = RunFolder(w, user);
  Browse(w, user);
  CompareWithPhotosAlone(w, user, tile);
}

QStringList Arguments(int) {
  const QString photos = Work(QStringLiteral("photos")), results = Work(QStringLiteral("results"));
  for (const QString& d : {photos, results}) QDir().mkpath(d);
  for (int i = 1; i <= 20; ++i) WritePhoto(photos + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  WritePhoto(results + QStringLiteral("/IMG_1.jpg"), 99);
  return {};
}

// CTest: Program.BatchRunsAFolderAndTheBrowserOpensASeries batch TIMEOUT 900 ENV VEXO_SESSION_TIMEOUT=800
VEXO_USER_PATH({QStringLiteral("batch"), &Arguments, &Drive, nullptr});

QStringList ArgumentsBrackets(int) {
  const QString brackets = Work(QStringLiteral("brackets"));
  for (const QString& d : {brackets, Work(QStringLiteral("fused"))}) QDir().mkpath(d);
  for (int s = 1; s <= 5; ++s)
    for (int k = 0; k < 3; ++k)
      WritePhoto(brackets + QStringLiteral("/B%1_%2.jpg").arg(s).arg(k), s * 3, 0.5f + 0.5f * float(k));
  return {};
}

void DriveBrackets(HDRMainWindow& w, CUser& user, int) { RunBrackets(w, user); }

// CTest: ShippedWindow.TheFusionOnlyBatchFusesBracketsIntoFloatHdrFiles batch_fusion TIMEOUT 600
VEXO_SHIPPED_WINDOW({QStringLiteral("batch_fusion"), &ArgumentsBrackets, &DriveBrackets, nullptr});

// A folder of 20 files of which 3 cannot be read (empty, a JPEG cut to 40 %,
// text named ".jpg"): 17 series, and the window counts and names the 3.
const char* const kUnreadable[] = {"IMG_empty.jpg", "IMG_cut.jpg", "IMG_text.jpg"};

void DriveUnreadable(HDRMainWindow& w, CUser& user, int) {
  const QString in = Work(QStringLiteral("mixed"));
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    TypeInto(bw->m_pSourcePathLineEdit, in);
    if (WaitForSeries(*bw, 17)) {
      const QString title = bw->m_pImagesGroupBox->title();
      const QString count = QCoreApplication::translate("HDRBatchWindow", "(%1 nicht lesbar)").arg(3);
      Check(title.contains(QStringLiteral(": 17")) && title.contains(count),
            QStringLiteral("the images title reads ") + title);
      const QString status = bw->m_pStatusLabel->text();
      for (const char* name : kUnreadable)
        Check(status.contains(QLatin1String(name)),
              QStringLiteral("the status line does not name %1: %2").arg(name, status));
      Check(!status.contains(QLatin1String("IMG_1.jpg")), QStringLiteral("a readable file is named: ") + status);
      Shot(QStringLiteral("batch_unreadable"));
    }
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung with unreadable files"));
}

QStringList ArgumentsUnreadable(int) {
  const QString folder = Work(QStringLiteral("mixed"));
  QDir().mkpath(folder);
  for (int i = 1; i <= 17; ++i) WritePhoto(folder + QStringLiteral("/IMG_%1.jpg").arg(i), i);
  QFile(folder + QLatin1Char('/') + QLatin1String(kUnreadable[0])).open(QIODevice::WriteOnly);
  WritePhoto(folder + QStringLiteral("/whole.jpg"), 5);
  {
    QFile whole(folder + QStringLiteral("/whole.jpg"));
    whole.open(QIODevice::ReadOnly);
    const QByteArray bytes = whole.readAll();
    QFile cut(folder + QLatin1Char('/') + QLatin1String(kUnreadable[1]));
    cut.open(QIODevice::WriteOnly);
    cut.write(bytes.left(bytes.size() * 2 / 5));
  }
  QFile::remove(folder + QStringLiteral("/whole.jpg"));
  QFile text(folder + QLatin1Char('/') + QLatin1String(kUnreadable[2]));
  text.open(QIODevice::WriteOnly);
  text.write("These are my notes, not a photograph.\n");
  return {};
}

// CTest: Program.BatchCountsAndNamesTheFilesItCannotRead batch_unreadable TIMEOUT 600
VEXO_USER_PATH({QStringLiteral("batch_unreadable"), &ArgumentsUnreadable, &DriveUnreadable, nullptr});

}  // namespace
