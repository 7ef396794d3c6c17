// A file whose decoder dies, loops or allocates without end is refused, and
// the program lives: on the command line, through File › load single image…
// with a changed photo open, in the image browser's listing of a folder
// that holds it, in the batch window's source folder, when a second start
// hands it over, alone or as a series of two, and when a plug-in starts the
// program with its exchange file naming it, and as the dark frame the RAW
// development window names for the next load. Each path once with a file that kills the RAW
// library when the image library asks for its type (a little-endian TIFF
// with a Canon make and a DNG version, tests/support/raw_crasher.h), and
// once each with a decode helper told to abort, to loop and to allocate
// without end (VEXO_DECODE_HELPER_FAULT) on an ordinary photo (on the
// command line also to abort once a JPEG's first rows came through). Over changed
// work the photo is a PNG, whose header the helper reads for the loader's
// probe: the refusal comes before the discard question, which is not asked.
//
// path       work before                     act                            checked after the refusal
// start      none (the file is the start's)  start with the file            a photo then opens through the menu
// load       photo changed with a preset     File › load single image…      photo, chain, change, preview kept
// browser    none                            image browser on the folder    the rest listed; a photo then opens
// batch      none                            batch window on the folder     the rest rendered; a photo opens
// hand-over  photo changed with a preset     a second start with the file   photo, chain, change, preview kept
// series     photo changed with a preset     a second start with two files  photo, chain, change, preview kept
// plug-in    none (the file is the start's)  start with Data.lif naming it  a photo then opens through the menu
// RAW frame  none                            Extras › RAW-Entwicklung: the  the photo opens without the frame
//                                            dark frame chosen, the window  (the killer), a photo then opens
//                                            before a load; File › load     through the menu (a fault: the
//                                            single image… of a photo       helper refuses the photo too)
// The RAW development window's other decodes and the RAW module work on
// pictures already decoded; a calibration frame is decoded only inside a
// load, after the open work was given up on the user's yes, so that path
// starts with no work open.
// The refusal is seen in the progress report (start, load, hand-over, RAW
// frame) or in
// the images title and the status line (browser, batch).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <array>

#include "gui/mainwindow/window_lookup.h"
#include "mainwindow/main_window.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/workspace.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"
#include "support/process_memory.h"
#include "support/raw_crasher.h"
#include "support/shown_work.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets_dock.h"
#include "kit/pushbutton.h"
#include "windows/rawdevelopment/raw_development_window.h"

// Ends the decode helpers at rest: a helper reads how to fail when it
// starts, and one at rest would take the next decode. Weak, for a program
// that keeps no helpers (nothing to end there).
void StopDecodeHelpers() __attribute__((weak));

namespace {

using namespace userpath;

enum class EWhere { eStart, eLoad, eBrowser, eBatch, eHandOver, eSeries, ePlugin, eRawFrame };
// The killer file, or an ordinary photo with the helper told to fail so.
// eAbortInRows: a JPEG's helper dies once its first rows are in the
// program's buffer (the header read soundly).
enum class EFault { eKiller, eAbort, eLoop, eAllocate, eAbortInRows };

struct SCase {
  const char* scenario;
  EWhere where;
  EFault fault;
};

// The killer files carry the endings users give such files; the photos of
// the fault runs are plain JPEGs.
constexpr std::array<SCase, 33> kCases = {{
    {"decode_start", EWhere::eStart, EFault::eKiller},
    {"decode_start_abort", EWhere::eStart, EFault::eAbort},
    {"decode_start_loop", EWhere::eStart, EFault::eLoop},
    {"decode_start_allocate", EWhere::eStart, EFault::eAllocate},
    {"decode_start_abort_in_rows", EWhere::eStart, EFault::eAbortInRows},
    {"decode_load", EWhere::eLoad, EFault::eKiller},
    {"decode_load_abort", EWhere::eLoad, EFault::eAbort},
    {"decode_load_loop", EWhere::eLoad, EFault::eLoop},
    {"decode_load_allocate", EWhere::eLoad, EFault::eAllocate},
    {"decode_browser", EWhere::eBrowser, EFault::eKiller},
    {"decode_browser_abort", EWhere::eBrowser, EFault::eAbort},
    {"decode_browser_loop", EWhere::eBrowser, EFault::eLoop},
    {"decode_browser_allocate", EWhere::eBrowser, EFault::eAllocate},
    {"decode_batch", EWhere::eBatch, EFault::eKiller},
    {"decode_batch_abort", EWhere::eBatch, EFault::eAbort},
    {"decode_batch_loop", EWhere::eBatch, EFault::eLoop},
    {"decode_batch_allocate", EWhere::eBatch, EFault::eAllocate},
    {"decode_hand_over", EWhere::eHandOver, EFault::eKiller},
    {"decode_hand_over_abort", EWhere::eHandOver, EFault::eAbort},
    {"decode_hand_over_loop", EWhere::eHandOver, EFault::eLoop},
    {"decode_hand_over_allocate", EWhere::eHandOver, EFault::eAllocate},
    {"decode_series", EWhere::eSeries, EFault::eKiller},
    {"decode_series_abort", EWhere::eSeries, EFault::eAbort},
    {"decode_series_loop", EWhere::eSeries, EFault::eLoop},
    {"decode_series_allocate", EWhere::eSeries, EFault::eAllocate},
    {"decode_plugin", EWhere::ePlugin, EFault::eKiller},
    {"decode_plugin_abort", EWhere::ePlugin, EFault::eAbort},
    {"decode_plugin_loop", EWhere::ePlugin, EFault::eLoop},
    {"decode_plugin_allocate", EWhere::ePlugin, EFault::eAllocate},
    {"decode_raw_frame", EWhere::eRawFrame, EFault::eKiller},
    {"decode_raw_frame_abort", EWhere::eRawFrame, EFault::eAbort},
    {"decode_raw_frame_loop", EWhere::eRawFrame, EFault::eLoop},
    {"decode_raw_frame_allocate", EWhere::eRawFrame, EFault::eAllocate},
}};

const SCase& CaseOf(const QString& scenario) {
  for (const SCase& c : kCases)
    if (scenario == QLatin1String(c.scenario)) return c;
  return kCases.front();
}
const SCase& Current() { return CaseOf(Run().scenario); }

// The file the path refuses: the killer file, or an ordinary photo.
bool OverChangedWork(const SCase& c) {
  return c.where == EWhere::eLoad || c.where == EWhere::eHandOver || c.where == EWhere::eSeries;
}

QString Refused(const SCase& c) {
  if (c.fault != EFault::eKiller)
    return OverChangedWork(c) ? QStringLiteral("other.png") : QStringLiteral("other.jpg");
  switch (c.where) {
    case EWhere::eStart: return QStringLiteral("IMG_0466.jpg");
    case EWhere::eLoad: return QStringLiteral("IMG_0466.tif");
    case EWhere::eBrowser: return QStringLiteral("IMG_0466.dng");
    case EWhere::eBatch: return QStringLiteral("IMG_0466.jpg");
    case EWhere::eHandOver: return QStringLiteral("IMG_0466.cr2");
    case EWhere::eSeries: return QStringLiteral("IMG_0466.nef");
    case EWhere::ePlugin: return QStringLiteral("IMG_0466.ppm");
    case EWhere::eRawFrame: return QStringLiteral("IMG_0466.dng");
  }
  return {};
}

// The series' second file, refused as the first.
QString SecondRefused(const SCase& c) {
  return c.fault == EFault::eKiller ? QStringLiteral("IMG_0800.dng") : QStringLiteral("another.png");
}

// The reason the refusal names: for the killer file any (the image
// library's type probe, a refusal by content or the helper's end), for a
// fault the helper's (for an endless allocation under the address checker
// any: there the helper has no address-space limit).
QString Reason(EFault fault) {
  switch (fault) {
    case EFault::eKiller: return {};
    case EFault::eAbort: return QStringLiteral("its decoder stopped");
    case EFault::eLoop: return QStringLiteral("it took longer than");
    case EFault::eAllocate:
      return testsupport::kAddressLimitHolds ? QStringLiteral("it needs more memory than the program allows")
                                             : QString();
    case EFault::eAbortInRows: return QStringLiteral("its decoder stopped");
  }
  return {};
}

// The helper is told how to fail before the step that decodes (the photo
// the work starts with is decoded as always), and told no more after it.
void TellTheHelper(EFault fault) {
  const char* kinds[] = {"", "abort", "loop", "allocate", "abort-in-rows"};
  if (fault == EFault::eKiller) qunsetenv("VEXO_DECODE_HELPER_FAULT");
  else qputenv("VEXO_DECODE_HELPER_FAULT", kinds[int(fault)]);
  if (&StopDecodeHelpers != nullptr) StopDecodeHelpers();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
               QStringLiteral("could not write ") + path);
}

void WriteRefusedAs(const SCase& c, const QString& path, std::size_t killerSeed) {
  if (c.fault != EFault::eKiller) {
    const bool written = path.endsWith(QLatin1String(".png"))
                             ? StripedGradient(480, 320).save(path, "PNG")
                             : testsupport::WriteCameraJpeg(StripedGradient(480, 320), path, 90);
    Check(written, QStringLiteral("could not write ") + path);
    return;
  }
  const std::vector<unsigned char> killer = rawcrasher::KillerFile(killerSeed);
  WriteBytes(path, QByteArray(reinterpret_cast<const char*>(killer.data()), qsizetype(killer.size())));
}

void WriteRefused(const SCase& c, const QString& folder) {
  WriteRefusedAs(c, folder + QLatin1Char('/') + Refused(c), 0);
  if (c.where == EWhere::eSeries) WriteRefusedAs(c, folder + QLatin1Char('/') + SecondRefused(c), 1);
}

// The exchange file of the export plug-in naming the refused picture as the
// image it handed over.
QString WriteHandOverFile(const SCase& c) {
  const QString lif = Work(QStringLiteral("Data.lif"));
  WriteBytes(lif, QStringLiteral(
                      "<?xml version=\"1.0\"?>\n<General>\n<SourceApplication>Lightroom</SourceApplication>\n"
                      "<PluginType>EXPORT</PluginType>\n<ImageCount>1</ImageCount>\n<ImportPath>%1</ImportPath>\n"
                      "<SourcePath>NA</SourcePath>\n<ImageList>\n<Image0000>%2</Image0000>\n</ImageList>\n"
                      "</General>\n")
                      .arg(QFileInfo(lif).absolutePath(), Refused(c))
                      .toUtf8());
  return lif;
}

// A plain photo of its own pattern, without camera metadata (each is a
// series of its own in the batch window).
void WritePlainPhoto(const QString& path, int seed) {
  QImage image(320, 240, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y,
                     qRgb((x + seed * 37) % 200 + 20, (y + seed * 53) % 200 + 20, ((x / 24 + seed) % 2) * 100));
  Check(image.save(path, "JPG", 92), QStringLiteral("could not write ") + path);
}

// The readable photos of the browser's and the batch's folder (none in a
// fault run: the helper refuses every decode there).
int ReadableInFolder(const SCase& c) { return c.fault == EFault::eKiller ? 3 : 0; }
int RefusedInFolder(const SCase& c) { return c.fault == EFault::eKiller ? 1 : 2; }

// What the progress window reported while the program started.
struct SStartReport {
  bool continued = false;
  QString log;
};
SStartReport g_start;

QString LogOf(QWidget* progress) {
  QWidget* log = progress->findChild<QWidget*>(QStringLiteral("progress_log"));
  if (auto* t = qobject_cast<QTextEdit*>(log)) return t->toPlainText();
  if (auto* t = qobject_cast<QPlainTextEdit*>(log)) return t->toPlainText();
  return {};
}

// The start's load runs inside the window's construction, before the driver
// takes over: a watch from the application object on reads the report and
// continues, as the user does.
void WatchTheStart() {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    QWidget* progress = VisibleTopLevel("HDRProgressWindow");
    auto* proceed = progress ? progress->findChild<QPushButton*>(QStringLiteral("progress_continue")) : nullptr;
    if (!proceed || !proceed->isVisible() || !proceed->isEnabled()) return;
    g_start.continued = true;
    g_start.log = LogOf(progress);
    Shot(QStringLiteral("start_reported"));
    Click(proceed);
    poll->deleteLater();
  });
  poll->start(100);
}

// The refusal names the file with a reason after it (a line that only says
// which file is read is none), for a fault the helper's.
void CheckNamed(const QString& text, const SCase& c, const QString& where) {
  bool named = false;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const qsizetype at = line.indexOf(Refused(c));
    named = named || (at >= 0 && line.mid(at + Refused(c).size()).trimmed().size() > 3);
  }
  Check(named, QStringLiteral("%1 does not name %2 with a reason: %3").arg(where, Refused(c), text));
  const QString reason = Reason(c.fault);
  Check(reason.isEmpty() || text.contains(reason),
        QStringLiteral("%1 does not say \"%2\": %3").arg(where, reason, text));
}

QStringList Arguments(int) {
  const SCase& c = Current();
  // A loop is stopped after ten seconds rather than the program's two
  // minutes: the refusal is the same (so is an endless allocation where
  // only the time limit ends it).
  if (c.fault == EFault::eLoop || (c.fault == EFault::eAllocate && !testsupport::kAddressLimitHolds))
    qputenv("VEXO_DECODE_HELPER_SECONDS", "10");
  switch (c.where) {
    case EWhere::eStart:
    case EWhere::ePlugin:
      WriteRefused(c, Work(QString()));
      WritePlainPhoto(Work(QStringLiteral("photo.jpg")), 1);
      TellTheHelper(c.fault);
      qAddPreRoutine(&WatchTheStart);
      return {c.where == EWhere::ePlugin ? WriteHandOverFile(c) : Work(Refused(c))};
    case EWhere::eLoad:
    case EWhere::eHandOver:
    case EWhere::eSeries:
      WriteRefused(c, Work(QString()));
      Check(testsupport::WriteCameraJpeg(StripedGradient(640, 480), Work(QStringLiteral("photo.jpg")), 90),
            QStringLiteral("the photo could not be written"));
      return {Work(QStringLiteral("photo.jpg"))};
    case EWhere::eRawFrame:
      WriteRefused(c, Work(QString()));
      WritePlainPhoto(Work(QStringLiteral("photo.jpg")), 1);
      TellTheHelper(EFault::eKiller);
      return {};
    case EWhere::eBrowser:
    case EWhere::eBatch: {
      const QString folder = Work(QStringLiteral("folder"));
      QDir().mkpath(folder);
      for (int i = 1; i <= ReadableInFolder(c); ++i)
        WritePlainPhoto(folder + QStringLiteral("/IMG_%1.jpg").arg(i), i);
      WriteRefused(c, folder);
      if (c.fault != EFault::eKiller) WritePlainPhoto(folder + QStringLiteral("/another.jpg"), 7);
      WritePlainPhoto(Work(QStringLiteral("photo.jpg")), 1);
      TellTheHelper(c.fault);
      return {};
    }
  }
  return {};
}

// The program lives and opens a photo afterwards, as if nothing had come.
void OpensAPhotoAfterwards(HDRMainWindow& w, CUser& user) {
  TellTheHelper(EFault::eKiller);
  Check(w.isVisible(), QStringLiteral("the main window is gone"));
  if (OpenThroughMenu(w, user, Work(QStringLiteral("photo.jpg"))))
    Check(MasterName(w) == QLatin1String("photo.jpg"), QStringLiteral("opened ") + MasterName(w));
}

// --- start ------------------------------------------------------------------------------

void DriveStart(HDRMainWindow& w, CUser& user, const SCase& c) {
  // The loop runs into the helper's time limit first.
  if (!WaitFor([] { return g_start.continued; }, QStringLiteral("the start reports the refused file"), 180000))
    return;
  CheckNamed(g_start.log, c, QStringLiteral("the start's report"));
  Check(!SeriesOpen(w), QStringLiteral("the start opened %1").arg(MasterName(w)));
  Shot(QStringLiteral("start_refused"));
  OpensAPhotoAfterwards(w, user);
}

// --- load and hand-over -----------------------------------------------------------------

// The photo of the start, changed with a preset tile; the preview it shows.
struct SChangedWork {
  HDRPresetGroupBox* tile = nullptr;
  QImage preview;
};

bool ChangeThePhoto(HDRMainWindow& w, SChangedWork* work) {
  if (!WaitFor([&] { return MasterName(w) == QLatin1String("photo.jpg"); }, QStringLiteral("the photo opens")))
    return false;
  HDRPresetsDockWidget* dock = PresetsDockWithTiles(w);
  if (!dock) return false;
  work->tile = ClickCategoryTile(dock, QStringLiteral("monochrome"));
  if (!Check(work->tile != nullptr, QStringLiteral("no monochrome tile"))) return false;
  if (!WaitFor([&] { return UnsavedChange(w); }, QStringLiteral("the change is unsaved work"))) return false;
  work->preview = SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("changed_photo"));
  return true;
}

void CheckWorkKept(HDRMainWindow& w, const SChangedWork& work) {
  Check(w.isVisible(), QStringLiteral("the main window is gone"));
  Check(MasterName(w) == QLatin1String("photo.jpg"), QStringLiteral("the photo was replaced by ") + MasterName(w));
  Check(UnsavedChange(w) && shownwork::CurrentChain(w) == work.tile->m_pPostProcessing,
        QStringLiteral("the unsaved change or its chain is gone"));
  const QImage after = SettledPreview(winlookup::Preview(w));
  Check(!work.preview.isNull() && after == work.preview, QStringLiteral("the preview changed with the refusal"));
  Shot(QStringLiteral("work_kept"));
}

void DriveLoadOrHandOver(HDRMainWindow& w, CUser& user, const SCase& c) {
  SChangedWork work;
  if (!ChangeThePhoto(w, &work)) return;
  TellTheHelper(c.fault);
  // The refusal comes in the progress window's log, with no question on a
  // load (one would fail the run as a window nobody expected).
  CProgressReportWatch report;
  const QString refused = Work(Refused(c));
  if (c.where == EWhere::eLoad) {
    user.expect(QStringLiteral("open dialog"), TypeFileName(refused));
    ClickMenu(w, "loadImageAct");
    user.checkDone(QStringLiteral("File › load single image…"));
  } else {
    // A second start's files are probed before anything is asked: a file
    // the probe refuses asks nothing.
    QStringList handed{refused};
    if (c.where == EWhere::eSeries) handed << Work(SecondRefused(c));
    if (!Check(StartProgramAgain(handed), QStringLiteral("the second start did not run"))) return;
  }
  if (!WaitFor([&] { return report.continued(); }, QStringLiteral("the refusal is reported"), 180000)) return;
  if (c.where != EWhere::eLoad) user.checkDone(QStringLiteral("the second start"));
  CheckNamed(report.log(), c, QStringLiteral("the report"));
  TellTheHelper(EFault::eKiller);
  CheckWorkKept(w, work);
}

// --- RAW development window's calibration frame -----------------------------------------

HDRRAWDevelopmentWindow* RawWindowShown(QWidget* modal) {
  auto* window = qobject_cast<HDRRAWDevelopmentWindow*>(modal);
  if (!Check(window != nullptr,
             QStringLiteral("the RAW development window expected, got ") + modal->metaObject()->className())) {
    modal->close();
    return nullptr;
  }
  WaitShown(window);
  return window;
}

void DriveRawFrame(HDRMainWindow& w, CUser& user, const SCase& c) {
  const QString frame = Work(Refused(c)), photo = Work(QStringLiteral("photo.jpg"));
  // The calibration frames switched on, the dark frame chosen through its
  // button's dialog, the window asked for before every load.
  user.expect(QStringLiteral("RAW development window"), [&](QWidget* modal) {
    HDRRAWDevelopmentWindow* rw = RawWindowShown(modal);
    if (!rw) return;
    QGroupBox* frames = rw->m_pFramesGroupBox;
    if (!frames->isChecked()) {
      TabTo(frames);
      Key(frames, Qt::Key_Space);
    }
    Check(frames->isChecked(), QStringLiteral("the calibration frames are not switched on"));
    // The frame's dialog opens inside this step: a watch of its own answers it.
    AnswerModalWhenShown([&](QWidget* dialog) {
      if (!qobject_cast<QFileDialog*>(dialog)) return false;
      Shot(QStringLiteral("dark_frame_dialog"));
      TypeFileName(frame)(dialog);
      return true;
    });
    Click(rw->m_pFramesDarkButton);
    Check(QDir::fromNativeSeparators(rw->m_pFramesDarkLineEdit->text()) == frame,
          QStringLiteral("the dark frame reads ") + rw->m_pFramesDarkLineEdit->text());
    if (!rw->m_pShowAgainCheckBox->isChecked()) ClickCentre(rw->m_pShowAgainCheckBox);
    Shot(QStringLiteral("dark_frame_chosen"));
    ClickCentre(rw->m_pConfirmButton);
  });
  ClickMenu(w, "rawDevelopmentAct");
  user.checkDone(QStringLiteral("Extras › RAW-Entwicklung"));
  // The load: the window comes after the photo passed the probe and before
  // anything is decoded; the helper is told how to fail there, and the
  // window is asked for no more.
  CProgressReportWatch report;
  user.expect(QStringLiteral("open dialog"), TypeFileName(photo));
  user.expect(QStringLiteral("RAW development window before the load"), [&](QWidget* modal) {
    HDRRAWDevelopmentWindow* rw = RawWindowShown(modal);
    if (!rw) return;
    TellTheHelper(c.fault);
    if (rw->m_pShowAgainCheckBox->isChecked()) ClickCentre(rw->m_pShowAgainCheckBox);
    ClickCentre(rw->m_pConfirmButton);
  });
  ClickMenu(w, "loadImageAct");
  if (!WaitFor([&] { return report.continued(); }, QStringLiteral("the refused frame is reported"), 180000))
    return;
  user.checkDone(QStringLiteral("File › load single image…"));
  CheckNamed(report.log(), c, QStringLiteral("the report"));
  TellTheHelper(EFault::eKiller);
  Check(w.isVisible(), QStringLiteral("the main window is gone"));
  if (c.fault == EFault::eKiller)
    WaitFor([&] { return MasterName(w) == QLatin1String("photo.jpg"); },
            QStringLiteral("the photo opens without the frame"));
  else OpensAPhotoAfterwards(w, user);
  Shot(QStringLiteral("frame_refused"));
}

// --- browser and batch ------------------------------------------------------------------

// The window's listing of the folder: the refused files counted and named,
// the rest listed as series.
bool ListsTheFolder(HDRBatchWindow& bw, const SCase& c) {
  TypeInto(bw.m_pSourcePathLineEdit, Work(QStringLiteral("folder")));
  if (!WaitFor([&] { return !bw.m_bLoading && bw.m_bPreviewsDone; }, QStringLiteral("the folder is listed"),
               240000))
    return false;
  const int readable = ReadableInFolder(c), refused = RefusedInFolder(c);
  Check(int(bw.m_pSeriesWidgets.size()) == readable,
        QStringLiteral("%1 series listed, %2 expected").arg(bw.m_pSeriesWidgets.size()).arg(readable));
  const QString title = bw.m_pImagesGroupBox->title();
  const QString count = QCoreApplication::translate("HDRBatchWindow", "(%1 nicht lesbar)").arg(refused);
  Check(title.contains(count), QStringLiteral("the images title reads ") + title);
  Check(bw.m_pStatusLabel->text().contains(Refused(c)),
        QStringLiteral("the status line does not name %1: %2").arg(Refused(c), bw.m_pStatusLabel->text()));
  Check(!bw.m_pStatusLabel->text().contains(QStringLiteral("IMG_1.jpg")),
        QStringLiteral("a readable file is named: ") + bw.m_pStatusLabel->text());
  Shot(QStringLiteral("folder_listed"));
  return true;
}

void DriveBrowser(HDRMainWindow& w, CUser& user, const SCase& c) {
  user.expect(QStringLiteral("image browser"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    ListsTheFolder(*bw, c);
    Click(bw->m_pCloseBrowserButton);
  });
  ClickMenu(w, "imageBrowserAct");
  user.checkDone(QStringLiteral("File › image browser"));
  OpensAPhotoAfterwards(w, user);
}

void DriveBatch(HDRMainWindow& w, CUser& user, const SCase& c) {
  const QString out = Work(QStringLiteral("results"));
  QDir().mkpath(out);
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    if (ListsTheFolder(*bw, c) && ReadableInFolder(c) > 0) {
      // The run goes on over the rest, under the first preset offered.
      if (bw->m_pPresetComboBox->count() > 1) ChooseItem(bw->m_pPresetComboBox, 1);
      TypeInto(bw->m_pTargetPathLineEdit, out);
      Click(bw->m_pStartButton);
      WaitFor(
          [&] {
            int results = 0;
            for (const QString& name : QDir(out).entryList(QDir::Files))
              results += name.startsWith(QLatin1String("IMG_")) && !name.startsWith(QLatin1String("IMG_0466"));
            return !bw->runActive() && results == ReadableInFolder(c);
          },
          QStringLiteral("the run renders the readable photos"), 240000);
      Shot(QStringLiteral("batch_done"));
    }
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung"));
  OpensAPhotoAfterwards(w, user);
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  const SCase& c = Current();
  switch (c.where) {
    case EWhere::eStart:
    case EWhere::ePlugin: DriveStart(w, user, c); break;
    case EWhere::eLoad:
    case EWhere::eHandOver:
    case EWhere::eSeries: DriveLoadOrHandOver(w, user, c); break;
    case EWhere::eBrowser: DriveBrowser(w, user, c); break;
    case EWhere::eBatch: DriveBatch(w, user, c); break;
    case EWhere::eRawFrame: DriveRawFrame(w, user, c); break;
  }
}

bool RegisterCases() {
  for (const SCase& c : kCases) RegisterScenario({QLatin1String(c.scenario), &Arguments, &Drive, nullptr});
  return true;
}
[[maybe_unused]] const bool g_registered = RegisterCases();

}  // namespace

// CTest: Program.TheProgramLives.AKillerFileOnTheCommandLine decode_start
// CTest: Program.TheProgramLives.ADecoderAbortOnTheCommandLine decode_start_abort
// CTest: Program.TheProgramLives.ADecoderLoopOnTheCommandLine decode_start_loop
// CTest: Program.TheProgramLives.ADecoderAllocationOnTheCommandLine decode_start_allocate
// CTest: Program.TheProgramLives.ADecoderAbortInAJpegsRowsOnTheCommandLine decode_start_abort_in_rows
// CTest: Program.TheProgramLives.AKillerFileLoadedOverChangedWork decode_load
// CTest: Program.TheProgramLives.ADecoderAbortLoadedOverChangedWork decode_load_abort
// CTest: Program.TheProgramLives.ADecoderLoopLoadedOverChangedWork decode_load_loop
// CTest: Program.TheProgramLives.ADecoderAllocationLoadedOverChangedWork decode_load_allocate
// CTest: Program.TheProgramLives.AKillerFileInTheImageBrowsersFolder decode_browser
// CTest: Program.TheProgramLives.ADecoderAbortInTheImageBrowsersFolder decode_browser_abort
// CTest: Program.TheProgramLives.ADecoderLoopInTheImageBrowsersFolder decode_browser_loop
// CTest: Program.TheProgramLives.ADecoderAllocationInTheImageBrowsersFolder decode_browser_allocate
// CTest: Program.TheProgramLives.AKillerFileInTheBatchSourceFolder decode_batch TIMEOUT 600 ENV
// CTest+ VEXO_SESSION_TIMEOUT=500
// CTest: Program.TheProgramLives.ADecoderAbortInTheBatchSourceFolder decode_batch_abort
// CTest: Program.TheProgramLives.ADecoderLoopInTheBatchSourceFolder decode_batch_loop
// CTest: Program.TheProgramLives.ADecoderAllocationInTheBatchSourceFolder decode_batch_allocate
// CTest: Program.TheProgramLives.AKillerFileHandedOverByASecondStart decode_hand_over
// CTest: Program.TheProgramLives.ADecoderAbortHandedOverByASecondStart decode_hand_over_abort
// CTest: Program.TheProgramLives.ADecoderLoopHandedOverByASecondStart decode_hand_over_loop
// CTest: Program.TheProgramLives.ADecoderAllocationHandedOverByASecondStart decode_hand_over_allocate
// CTest: Program.TheProgramLives.AKillerSeriesHandedOverByASecondStart decode_series
// CTest: Program.TheProgramLives.ADecoderAbortOnASeriesHandedOver decode_series_abort
// CTest: Program.TheProgramLives.ADecoderLoopOnASeriesHandedOver decode_series_loop
// CTest: Program.TheProgramLives.ADecoderAllocationOnASeriesHandedOver decode_series_allocate
// CTest: Program.TheProgramLives.AKillerFileHandedOverByAPlugin decode_plugin
// CTest: Program.TheProgramLives.ADecoderAbortOnAPluginsPicture decode_plugin_abort
// CTest: Program.TheProgramLives.ADecoderLoopOnAPluginsPicture decode_plugin_loop
// CTest: Program.TheProgramLives.ADecoderAllocationOnAPluginsPicture decode_plugin_allocate
// CTest: Program.TheProgramLives.AKillerFileAsTheRawWindowsDarkFrame decode_raw_frame
// CTest: Program.TheProgramLives.ADecoderAbortOnTheRawWindowsDarkFrame decode_raw_frame_abort
// CTest: Program.TheProgramLives.ADecoderLoopOnTheRawWindowsDarkFrame decode_raw_frame_loop
// CTest: Program.TheProgramLives.ADecoderAllocationOnTheRawWindowsDarkFrame decode_raw_frame_allocate
