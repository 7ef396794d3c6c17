// The window's exports and hand-offs: printing into a PDF file (orientation,
// margins, preview mode restored), sending the result to an editor and to a
// sibling program (a stand-in that records its arguments), the filter
// plug-in's export target, the synthetic series road, and the guards of an
// empty sibling list and a missing decoder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTransform>
#include <QSettings>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "export/send_to.h"
#include "files/sr_render_options.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "mainwindow/series_link.h"
#include "instance/hand_over_file.h"
#include "mw_fixture.h"
#include "stub_editor.h"
#include "windows/options/options_window.h"
#include "window_lookup.h"

using namespace mwtest;

namespace {

// Every content stream of a PDF, inflated.
QByteArray PdfContent(const QByteArray& pdf) {
  QByteArray out;
  qsizetype at = 0;
  while ((at = pdf.indexOf("stream", at)) >= 0) {
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
      at += 6;
      continue;
    }
    qsizetype begin = at + 6;
    while (begin < pdf.size() && (pdf[begin] == '\r' || pdf[begin] == '\n')) ++begin;
    const qsizetype end = pdf.indexOf("endstream", begin);
    if (end < 0) break;
    QByteArray packed(4, '\0');
    qToBigEndian<quint32>(quint32(64 << 20), packed.data());
    const QByteArray inflated = qUncompress(packed + pdf.mid(begin, end - begin));
    out += inflated.isEmpty() ? pdf.mid(begin, end - begin) : inflated;
    out += '\n';
    at = end + 9;
  }
  return out;
}

// The panel's render settings with a memory need that never asks: the
// question depends on the machine's free memory, not on what is tested here.
class SmallRenderOptions : public CFreshSROptions {
 public:
  double memoryEstimateMB(int, int) const override { return 0.0; }
};

}  // namespace

class MainWindowExport : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    m_record = workPath(QStringLiteral("starts.txt"));
    m_editor = std::make_unique<CStubEditor>(m_record);
    ASSERT_TRUE(m_editor->ready()) << std::strerror(errno);
    // The program's own export folder lies in the user's cache folder:
    // every test gets one of its own.
    m_previousCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(workPath(QStringLiteral("cache"))));
    QDir(QDir::homePath() + QStringLiteral("/LumoraData")).removeRecursively();
  }
  void TearDown() override {
    m_editor.reset();
    QDir(QDir::homePath() + QStringLiteral("/LumoraData")).removeRecursively();
    if (m_previousCache.isEmpty()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", m_previousCache);
    MainWindowTest::TearDown();
  }
  static QString SendFolder() { return SendToExportFolder(); }
  HDRMainWindow& build() {
    HDRMainWindow& w = MainWindowTest::build();
    CWorkspaceParts::stage(w.workspace()).setRenderOptions(std::make_unique<SmallRenderOptions>());
    return w;
  }
  // The next prompt is a question box: the button with the text is clicked.
  void clickLater(const QString& text) {
    prompt.queueWindow([text](QDialog& d) {
      for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
        if (b->text() == text) b->click();
    });
  }
  HDROptionsWindow& options() {
    return *dynamic_cast<HDROptionsWindow*>(CWorkspaceParts::dialogs(window.workspace()).optionsWindow());
  }
  // The stand-in as editor 1, exports beside the source image.
  void useStubEditor() {
    options().m_pExternalEditorEdit[0]->setText(QStringLiteral(VEXO_RECORD_ARGUMENTS));
    options().setExternalEditorIndex(0);
  }
  QString m_record;
  std::unique_ptr<CStubEditor> m_editor;
  QByteArray m_previousCache;
};

TEST_F(MainWindowExport, PrintsLandscapeWithFivePercentMarginsAndRestoresThePreviewMode) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  IImageStage& stage = CWorkspaceParts::stage(w.workspace());
  QPushButton* previewMode = stage.preview()->m_pPreviewModeButton;
  previewMode->setChecked(true);
  const QString pdf = workPath(QStringLiteral("print.pdf"));
  bool asked = false;
  CWorkspaceParts::exportController(w.workspace()).setPrinterChooser([&](QPrinter& printer) {
    asked = true;
    // The print dialog comes after the render, which ran at full size.
    EXPECT_FALSE(previewMode->isChecked());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return true;
  });
  CWorkspaceParts::exportController(w.workspace()).printResultImage();
  ASSERT_TRUE(asked);
  EXPECT_TRUE(previewMode->isChecked());
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  const QRegularExpressionMatch page = box.match(QString::fromLatin1(bytes));
  ASSERT_TRUE(page.hasMatch());
  const double pw = page.captured(1).toDouble(), ph = page.captured(2).toDouble();
  EXPECT_GT(pw, ph) << "landscape";
  // The image's placement: the page's matrix (the first "cm") and the two
  // before the image's "Do" (window to viewport, image square to window).
  const QString content = QString::fromLatin1(PdfContent(bytes));
  const QRegularExpression cm(
      QStringLiteral("([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) cm"));
  const qsizetype draw = content.indexOf(QRegularExpression(QStringLiteral("/Im[0-9]+ +Do")));
  ASSERT_GT(draw, 0);
  QList<QTransform> matrices;
  for (auto it = cm.globalMatch(content.left(draw)); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    matrices << QTransform(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble());
  }
  ASSERT_GE(matrices.size(), 3);
  const QTransform toPage = matrices[matrices.size() - 1] * matrices[matrices.size() - 2] * matrices.front();
  const QRectF placed = toPage.mapRect(QRectF(0, 0, 1, 1));
  // The 4:3 picture fills the page height; 90 % of the scaled size, centred,
  // 5 % of it on every side.
  EXPECT_NEAR(placed.height(), ph * 0.9, 1.0);
  EXPECT_NEAR(placed.width(), ph * 4.0 / 3.0 * 0.9, 1.0);
  EXPECT_NEAR(placed.center().x(), pw / 2, 1.0);
  EXPECT_NEAR(placed.center().y(), ph / 2, 1.0);
  EXPECT_NEAR(placed.top(), ph * 0.05, 1.0);
  EXPECT_NEAR(placed.left(), (pw - ph * 4.0 / 3.0) / 2 + ph * 4.0 / 3.0 * 0.05, 1.0);
}

TEST_F(MainWindowExport, CancelledPrintDialogPrintsNothing) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(48, 64)));
  CWorkspaceParts::exportController(w.workspace()).setPrinterChooser([](QPrinter& printer) {
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    return false;
  });
  CWorkspaceParts::exportController(w.workspace()).printResultImage();
  EXPECT_EQ(prompt.asked().size(), 0u);
}

TEST_F(MainWindowExport, SendToEditorHandsOverTheNativePathAndNeverOverwrites) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  useStubEditor();
  CWorkspaceParts::handOff(w.workspace()).sendResultImageToNo(0);
  QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  // Beside the source, with the options' suffix and export format.
  const QString first = QDir::toNativeSeparators(workPath(QStringLiteral("photo_VEXO.jpg")));
  EXPECT_EQ(starts[0], QStringList{first});
  EXPECT_TRUE(QFile::exists(first));
  CWorkspaceParts::handOff(w.workspace()).sendResultImageToNo(0);
  starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 2);
  ASSERT_EQ(starts[1].size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("photo_VEXO_\\d{8}_\\d{6}\\.jpg$")).match(starts[1][0]).hasMatch())
      << starts[1][0].toStdString();
  EXPECT_TRUE(QFile::exists(starts[1][0]));
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iImagesExported")), 2);
}

TEST_F(MainWindowExport, ExportThatWroteNothingStartsNoEditor) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  useStubEditor();
  // An ending the writer does not know writes nothing, and the user is told.
  prompt.queueYes();
  CWorkspaceParts::handOff(w.workspace())
      .saveResultImageAndSendTo(QStringLiteral(VEXO_RECORD_ARGUMENTS), false, QStringLiteral(".bmp"));
  EXPECT_TRUE(FinishedStarts(m_record).isEmpty());
  ASSERT_FALSE(prompt.asked().empty());
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eError);
}

TEST_F(MainWindowExport, FilterModeExportTargetMustBeABareNameInTheExchangeFolder) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  QDir().mkpath(workPath(QStringLiteral("exchange")));
  // The host's hand-over names the exchange folder and a file that escapes it.
  SHandOver handOver;
  handOver.sourceApplication = w.workspace().session().importApplication();
  handOver.pluginType = QStringLiteral("FILTER");
  handOver.exportPath = workPath(QStringLiteral("exchange"));
  handOver.exportImage = QStringLiteral("../escaped.tif");
  w.workspace().session().setPluginType(handOver.pluginType);
  w.workspace().session().takeHandOver(handOver);
  w.show();
  prompt.queueYes();
  CWorkspaceParts::handOff(w.workspace()).sendResultImageTo();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("escaped.tif"))));
  EXPECT_TRUE(w.isVisible());
  // A bare name is written into the exchange folder and the window closes.
  handOver.exportImage = QStringLiteral("Export.tif");
  w.workspace().session().takeHandOver(handOver);
  CWorkspaceParts::handOff(w.workspace()).sendResultImageTo();
  EXPECT_TRUE(QFile::exists(workPath(QStringLiteral("exchange/Export.tif"))));
  EXPECT_FALSE(w.isVisible());
  // The menu's editor actions refuse in filter mode.
  prompt.queueYes();
  CWorkspaceParts::handOff(w.workspace()).sendResultImageToNoAction(0);
  EXPECT_EQ(prompt.asked().size(), 2u);
}

TEST_F(MainWindowExport, SiblingProgramsAreFoundAndAnEmptyListSendsNothing) {
  {
    HDRMainWindow& w = build();
    ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
    EXPECT_TRUE(CWorkspaceParts::handOff(w.workspace()).siblingPrograms().isEmpty());
    EXPECT_EQ(CWorkspaceParts::handOff(w.workspace()).siblingBox()->currentIndex(), -1);
    CWorkspaceParts::handOff(w.workspace()).sendResultImageToLumora();
    EXPECT_EQ(prompt.asked().size(), 0u);
    EXPECT_FALSE(QDir(SendFolder()).exists() && !QDir(SendFolder()).isEmpty());
    dropWindow();
  }
  const QFileInfo stub(QStringLiteral(VEXO_RECORD_ARGUMENTS));
  QDir().mkpath(QDir::homePath() + QStringLiteral("/LumoraData"));
  {
    QSettings ini(QDir::homePath() + QStringLiteral("/LumoraData/Stub.ini"), QSettings::IniFormat);
    ini.setValue("Application", stub.absoluteFilePath());
    ini.setValue("Path", stub.absolutePath());
    ini.setValue("Display_Name", stub.fileName());
    ini.setValue("Version_Family", 12);
    ini.setValue("Version_Version", 1);
    QSettings self(QDir::homePath() + QStringLiteral("/LumoraData/Self.ini"), QSettings::IniFormat);
    self.setValue("Application", stub.absoluteFilePath());
    self.setValue("Path", stub.absolutePath());
    self.setValue("Display_Name", stub.fileName());
    self.setValue("Version_Family", 13);
    self.setValue("Version_Version", 3);
  }
  HDRMainWindow& w = build();
  EXPECT_EQ(CWorkspaceParts::handOff(w.workspace()).siblingPrograms(), QStringList{stub.fileName()});
  EXPECT_EQ(CWorkspaceParts::handOff(w.workspace()).siblingBox()->count(), 1);
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  CWorkspaceParts::handOff(w.workspace()).sendResultImageToLumora();
  const QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  ASSERT_EQ(starts[0].size(), 1);
  EXPECT_TRUE(QFile::exists(starts[0][0]));
  // The choice is stored and selected again at the next start.
  CWorkspaceParts::handOff(w.workspace()).siblingChosen(0);
  EXPECT_EQ(QSettings(w.workspace().userFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
                .value(QStringLiteral("Selected"))
                .toString(),
            stub.fileName());
}

TEST_F(MainWindowExport, SyntheticSeriesWritesNumberedFilesAndOpensThemInTheEditor) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  useStubEditor();
  clickLater(QStringLiteral("Drei"));
  clickLater(QStringLiteral("(-2 .. 0 EV .. +2)"));
  clickLater(QStringLiteral("Gamma Korrektur"));
  prompt.queueYes();  // open in the editor
  const QString path = workPath(QStringLiteral("series.tif"));
  CWorkspaceParts::handOff(w.workspace()).createExposureSeries(path);
  QStringList expected;
  for (int i = 1; i <= 3; ++i) {
    const QString file = workPath(QString::asprintf("series_%02d.tif", i));
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    expected << QDir::toNativeSeparators(file);
  }
  const QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0], expected);
  // Cancelling the first question changes nothing.
  prompt.queueWindow([](QDialog& d) { static_cast<QMessageBox&>(d).reject(); });
  CWorkspaceParts::handOff(w.workspace()).createExposureSeries(workPath(QStringLiteral("other.tif")));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("other_01.tif"))));
}

TEST_F(MainWindowExport, VideoImportWithoutTheDecoderIsReported) {
  HDRMainWindow& w = build();
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "/nonexistent");
  prompt.queueYes();
  CWorkspaceParts::open(w.workspace()).loadVideoExposureLatitudeFromAction();
  qputenv("PATH", path);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
  EXPECT_TRUE(prompt.asked()[0].strText.contains(QStringLiteral("ffmpeg")));
}

TEST_F(MainWindowExport, WebAnimationWritesFourteenFramesAndTheEscapedPage) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  QString opened;
  CWorkspaceParts::handOff(w.workspace()).setLocalFileOpener([&opened](const QString& path) { opened = path; });
  QDir().mkpath(workPath(QStringLiteral("web")));
  prompt.queueText(workPath(QStringLiteral("web")));
  CWorkspaceParts::handOff(w.workspace())
      .saveWebAnimation(90, QStringLiteral("A&B"), QStringLiteral("<b>Title</b>"));
  ASSERT_TRUE(opened.endsWith(QStringLiteral("/Web.html"))) << opened.toStdString();
  const QString folder = QFileInfo(opened).absolutePath();
  EXPECT_EQ(QDir(folder + QStringLiteral("/ImageSequence")).entryList(QDir::Files).size(), 14);
  QFile page(opened);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray html = page.readAll();
  EXPECT_TRUE(html.contains("&lt;b&gt;Title&lt;/b&gt; - A&amp;B</br>"));
  EXPECT_FALSE(html.contains("<b>Title"));
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iWebAnimCreated")), 1);
  // A cancelled folder dialog writes and counts nothing.
  opened.clear();
  prompt.queueNo();
  CWorkspaceParts::handOff(w.workspace()).saveWebAnimation(90, QString(), QString());
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iWebAnimCreated")), 1);
}

TEST_F(MainWindowExport, AnimationMovieIsReadByFfprobeAndItsFramesAreRemoved) {
  const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
  if (ffprobe.isEmpty()) GTEST_SKIP() << "ffprobe is not installed";
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  QString opened;
  CWorkspaceParts::handOff(w.workspace()).setLocalFileOpener([&opened](const QString& path) { opened = path; });
  prompt.queueText(workPath(QStringLiteral("clip")));
  CWorkspaceParts::handOff(w.workspace()).saveAnimationVideo(90, QStringLiteral("Jane"), QString());
  EXPECT_EQ(opened, workPath(QStringLiteral("clip.mov")));
  EXPECT_TRUE(QDir(w.workspace().userFolder()).entryList({QStringLiteral("00*.jpg")}, QDir::Files).isEmpty());
  QProcess probe;
  probe.start(ffprobe, {"-v", "error", "-show_streams", "-of", "json", opened});
  ASSERT_TRUE(probe.waitForFinished(60000));
  const QJsonObject stream =
      QJsonDocument::fromJson(probe.readAllStandardOutput()).object()["streams"].toArray().at(0).toObject();
  EXPECT_EQ(stream["width"].toInt(), 800);
  EXPECT_EQ(stream["height"].toInt(), 600);
  EXPECT_EQ(stream["nb_frames"].toString(), QStringLiteral("14"));
  EXPECT_DOUBLE_EQ(stream["duration"].toString().toDouble(), 14.0);
}

TEST_F(MainWindowExport, VideoImportLoadsAFrameAndASecondImportRunsThrough) {
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  const QString clip = workPath(QStringLiteral("clip.mp4"));
  QProcess make;
  make.setStandardInputFile(QProcess::nullDevice());
  make.start(ffmpeg, {"-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=duration=3:size=64x48:rate=10", "-pix_fmt",
                      "yuv420p", clip});
  ASSERT_TRUE(make.waitForFinished(60000));
  ASSERT_EQ(make.exitCode(), 0);
  HDRMainWindow& w = build();
  for (int run = 0; run < 2; ++run) {
    if (run == 0) clickLater(QStringLiteral("Akzeptieren"));  // the warning comes once a run
    prompt.queueText(clip);
    clickLater(QStringLiteral("ohne Bildvorbereitung"));
    clickLater(QStringLiteral("PNG"));
    clickLater(QStringLiteral("Jedes 10-te Bild"));
    CWorkspaceParts::open(w.workspace()).loadVideoExposureLatitudeFromAction();
    EXPECT_EQ(prompt.pending(), 0u) << "run " << run;
    EXPECT_EQ(QDir(workPath(QStringLiteral("clip_mp4_png"))).entryList(QDir::Files).size(), 30);
    ASSERT_NE(w.workspace().series(), nullptr) << "run " << run;
    EXPECT_TRUE(w.workspace().session().videoLoaded());
  }
}

TEST_F(MainWindowExport, BatchStartsShowTheInformationOnceAndSetTheWindowMode) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  prompt.queueYes();                                       // the information box, first start only
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);  // the batch window
  CWorkspaceParts::open(w.workspace()).batchProcessing();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Stapelverarbeitung Infobox Text bei erstem Aufruf"));
  EXPECT_EQ(winlookup::BatchWindow(w)->m_iBrowserMode, 0);
  EXPECT_FALSE(winlookup::BatchWindow(w)->m_bPresetSelectorHidden);
  // Nothing picked: an empty project without the save-project action.
  EXPECT_EQ(w.workspace().series(), nullptr);
  EXPECT_FALSE(winlookup::Action(w, "saveProjectAct")->isEnabled());
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  CWorkspaceParts::open(w.workspace()).batchProcessing();
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  CWorkspaceParts::open(w.workspace()).batchProcessingHDR32();
  EXPECT_TRUE(winlookup::BatchWindow(w)->m_bPresetSelectorHidden);
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  CWorkspaceParts::open(w.workspace()).browseSeries();
  EXPECT_EQ(winlookup::BatchWindow(w)->m_iBrowserMode, 1);
  EXPECT_FALSE(winlookup::BatchWindow(w)->m_bPresetSelectorHidden);
  EXPECT_EQ(prompt.asked().size(), 5u);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iBatchProcessingOpened")), 3);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iImageBrowserOpened")), 1);
  // Filter mode refuses them with their boxes.
  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  prompt.queueYes();
  prompt.queueYes();
  CWorkspaceParts::open(w.workspace()).batchProcessingHDR32();
  CWorkspaceParts::open(w.workspace()).browseSeries();
  EXPECT_EQ(prompt.asked().size(), 7u);
}

TEST_F(MainWindowExport, ExportedSeriesGoesToTheEditorAndFilterModeRefusesIt) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  useStubEditor();
  CWorkspaceParts::handOff(w.workspace()).exportExposureSeries(workPath(QStringLiteral("export.tiff")));
  const QString first = workPath(QStringLiteral("export_01.tiff"));
  ASSERT_TRUE(QFile::exists(first));
  const QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0], QStringList{QDir::toNativeSeparators(first)});
  // A name the saver does not write: nothing exists, so no editor starts.
  prompt.queueYes();
  CWorkspaceParts::handOff(w.workspace()).exportExposureSeries(workPath(QStringLiteral("export.png")));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("export_01.png"))));
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Es wurde keine Datei geschrieben."));
  EXPECT_EQ(FinishedStarts(m_record).size(), 1);
  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  prompt.queueYes();
  CWorkspaceParts::handOff(w.workspace()).exportExposureSeries(workPath(QStringLiteral("filter.tiff")));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("filter_01.tiff"))));
  EXPECT_EQ(FinishedStarts(m_record).size(), 1);
}

// The series export's numbered files: one that exists (here the opened
// photo itself) is replaced only after a yes; the dialog proposes the
// photo's name and asks about the name chosen.
TEST_F(MainWindowExport, SeriesExportAsksBeforeItReplacesANumberedFile) {
  HDRMainWindow& w = build();
  const QString source = workPath(QStringLiteral("photo_01.tiff"));
  ASSERT_TRUE(QFile::copy(photo(64, 48), source));
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(source));
  useStubEditor();
  auto bytes = [&] {
    QFile f(source);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  ASSERT_FALSE(before.isEmpty());
  prompt.queueText(workPath(QStringLiteral("photo.tiff")));
  prompt.queueNo();
  CWorkspaceParts::handOff(w.workspace()).exportExposureSeries();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eSaveFile);
  EXPECT_EQ(QFileInfo(prompt.asked()[0].strValue).fileName(), QStringLiteral("photo_01"));
  EXPECT_EQ(prompt.asked()[1].eKind, GUI::EPromptKind::eQuestion);
  EXPECT_TRUE(prompt.asked()[1].strText.contains(QLatin1String("photo_01.tiff")))
      << prompt.asked()[1].strText.toStdString();
  EXPECT_EQ(bytes(), before);
  EXPECT_TRUE(FinishedStarts(m_record).isEmpty());
  // "Ja" writes it.
  prompt.queueYes();
  CWorkspaceParts::handOff(w.workspace()).exportExposureSeries(workPath(QStringLiteral("photo.tiff")));
  EXPECT_NE(bytes(), before);
  EXPECT_EQ(FinishedStarts(m_record).size(), 1);
}

TEST_F(MainWindowExport, SignificanceCheckOfASingleWeightedImageFindsNothingToRemove) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  clickLater(QStringLiteral("Gewichtsbasiert"));
  prompt.queueYes();
  CWorkspaceParts::open(w.workspace()).removeUnusedExposures();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[1].strTitle, QStringLiteral("Keine ungenutzten Bilder gefunden"));
  // The only image is the result's reference: its weight map is full.
  EXPECT_TRUE(
      log.filter(QRegularExpression(QStringLiteral("^Nr: 001 - 65535.00 \\| 65535.00 - 65535.00/  655.35 - ")))
          .size() == 1)
      << log.join('\n').toStdString();
  EXPECT_EQ(w.workspace().series()->exposureCount(), 1);
  // Cancelling the method question measures nothing.
  log.clear();
  clickLater(QStringLiteral("Abbrechen"));
  CWorkspaceParts::open(w.workspace()).removeUnusedExposures();
  EXPECT_TRUE(log.filter(QRegularExpression(QStringLiteral("^Nr: "))).isEmpty());
}

TEST_F(MainWindowExport, SmallSavesProposeTheirNamesAndKeepTheirCodes) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  QString name;
  EXPECT_EQ(CWorkspaceParts::exportController(w.workspace()).saveTextureAsImage(name, 799), -10);
  EXPECT_EQ(CWorkspaceParts::exportController(w.workspace()).saveTextureAsImage(name, 864), -10);
  EXPECT_EQ(prompt.asked().size(), 0u);
  prompt.queueNo();
  EXPECT_EQ(CWorkspaceParts::exportController(w.workspace()).saveTextureAsImage(name, 805), -8);
  EXPECT_TRUE(prompt.asked().back().strValue.endsWith(QStringLiteral("/Texture_005")));
  // The mask: base name + "_mask", written as grey.
  const std::vector<uint16_t> mask(64 * 48, 30000);
  const QString maskFile = workPath(QStringLiteral("mask.tiff"));
  prompt.queueText(maskFile);
  CWorkspaceParts::exportController(w.workspace()).saveMaskImage(64, 48, mask.data());
  EXPECT_TRUE(prompt.asked().back().strValue.endsWith(QStringLiteral("/photo_mask")));
  EXPECT_TRUE(QFile::exists(maskFile));
  // The composing warning: "Abbrechen" returns -99 and asks again next time;
  // "Akzeptieren" is not asked again in the run.
  const std::vector<uint16_t> image(8 * 8 * 3, 20000);
  name.clear();
  clickLater(QStringLiteral("Abbrechen"));
  EXPECT_EQ(CWorkspaceParts::exportController(w.workspace()).saveComposingImage(name, image.data(), 8, 8), -99);
  clickLater(QStringLiteral("Akzeptieren"));
  name = workPath(QStringLiteral("composing.jpg"));
  EXPECT_EQ(CWorkspaceParts::exportController(w.workspace()).saveComposingImage(name, image.data(), 8, 8), 0);
  EXPECT_TRUE(QFile::exists(name));
  const size_t asked = prompt.asked().size();
  name = workPath(QStringLiteral("composing2.jpg"));
  EXPECT_EQ(CWorkspaceParts::exportController(w.workspace()).saveComposingImage(name, image.data(), 8, 8), 0);
  EXPECT_EQ(prompt.asked().size(), asked);
  // The batch thread's render and save: the enlargement is written.
  int sw = 0, sh = 0;
  uint16_t* source = CWorkspaceParts::stages(w.workspace()).display.resultImageData(&sw, &sh);
  const QString rendered = workPath(QStringLiteral("batch.tiff"));
  CWorkspaceParts::exportController(w.workspace())
      .renderAndSaveResult(rendered, source, 100, false, sw, sh, QString(), nullptr);
  EXPECT_TRUE(QFile::exists(rendered));
}
