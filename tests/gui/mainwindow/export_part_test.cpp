// The export and hand-off controllers built on their part fixture: printing
// into a PDF file (orientation, margins, preview mode restored), sending the
// result to an editor, the filter plug-in's export target, the synthetic and
// the exported series, the web animation and the movie, the small saves of
// the other windows and the photo's resolution in the saved result; the open
// controller's video import and significance check on the same parts.

#include <FreeImage.h>

#include <QDir>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTransform>
#include <QtEndian>

#include <cerrno>
#include <vector>

#include "export_fixture.h"
#include "mainwindow/series_link.h"
#include "util/folder_access.h"
#include "windows/preview/image_preview.h"

using namespace mwtest;

namespace {

// Every content stream of a PDF, inflated.
QByteArray PdfStreams(const QByteArray& pdf) {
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

// The next prompt is a question box: the button with the text is clicked.
void ClickButtonLater(GUI::CScriptedPrompt& prompt, const QString& text) {
  prompt.queueWindow([text](QDialog& d) {
    for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
      if (b->text() == text) b->click();
  });
}

class ExportParts : public ExportPartTest {
 protected:
  void clickLater(const QString& text) { ClickButtonLater(prompt, text); }
};

TEST_F(ExportParts, PrintsLandscapeWithFivePercentMarginsAndRestoresThePreviewMode) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  QPushButton* previewMode = stage->preview()->m_pPreviewModeButton;
  previewMode->setChecked(true);
  const QString pdf = workPath(QStringLiteral("print.pdf"));
  bool asked = false;
  exports->setPrinterChooser([&](QPrinter& printer) {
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
  exports->printResultImage();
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
  const QString content = QString::fromLatin1(PdfStreams(bytes));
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

TEST_F(ExportParts, CancelledPrintDialogPrintsNothing) {
  ASSERT_TRUE(open->loadImage(photo(48, 64)));
  exports->setPrinterChooser([](QPrinter& printer) {
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    return false;
  });
  exports->printResultImage();
  EXPECT_EQ(prompt.asked().size(), 0u);
}

TEST_F(ExportParts, SendToEditorHandsOverTheNativePathAndNeverOverwrites) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  useStubEditor();
  handOff->sendResultImageToNo(0);
  QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  // Beside the source, with the options' suffix and export format.
  const QString first = QDir::toNativeSeparators(workPath(QStringLiteral("photo_VEXO.jpg")));
  EXPECT_EQ(starts[0], QStringList{first});
  EXPECT_TRUE(QFile::exists(first));
  handOff->sendResultImageToNo(0);
  starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 2);
  ASSERT_EQ(starts[1].size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("photo_VEXO_\\d{8}_\\d{6}\\.jpg$")).match(starts[1][0]).hasMatch())
      << starts[1][0].toStdString();
  EXPECT_TRUE(QFile::exists(starts[1][0]));
  EXPECT_EQ(count("m_iImagesExported"), 2);
}

TEST_F(ExportParts, ExportThatWroteNothingStartsNoEditor) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  useStubEditor();
  // An ending the writer does not know writes nothing, and the user is told.
  prompt.queueYes();
  handOff->saveResultImageAndSendTo(QStringLiteral(VEXO_RECORD_ARGUMENTS), false, QStringLiteral(".bmp"));
  EXPECT_TRUE(FinishedStarts(m_record).isEmpty());
  ASSERT_FALSE(prompt.asked().empty());
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eError);
}

TEST_F(ExportParts, FilterModeExportTargetMustBeABareNameInTheExchangeFolder) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  QDir().mkpath(workPath(QStringLiteral("exchange")));
  // The host's hand-over names the exchange folder and a file that escapes it.
  handOver(workPath(QStringLiteral("exchange")), QStringLiteral("../escaped.tif"));
  prompt.queueYes();
  handOff->sendResultImageTo();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("escaped.tif"))));
  EXPECT_EQ(shell.iClosed, 0);
  // A bare name is written into the exchange folder and the window closes.
  handOver(workPath(QStringLiteral("exchange")), QStringLiteral("Export.tif"));
  handOff->sendResultImageTo();
  EXPECT_TRUE(QFile::exists(workPath(QStringLiteral("exchange/Export.tif"))));
  EXPECT_EQ(shell.iClosed, 1);
  // The menu's editor actions refuse in filter mode.
  prompt.queueYes();
  handOff->sendResultImageToNoAction(0);
  EXPECT_EQ(prompt.asked().size(), 2u);
}

TEST_F(ExportParts, SyntheticSeriesWritesNumberedFilesAndOpensThemInTheEditor) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  useStubEditor();
  clickLater(QStringLiteral("Drei"));
  clickLater(QStringLiteral("(-2 .. 0 EV .. +2)"));
  clickLater(QStringLiteral("Gamma Korrektur"));
  prompt.queueYes();  // open in the editor
  const QString path = workPath(QStringLiteral("series.tif"));
  handOff->createExposureSeries(path);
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
  handOff->createExposureSeries(workPath(QStringLiteral("other.tif")));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("other_01.tif"))));
}

TEST_F(ExportParts, VideoImportWithoutTheDecoderIsReported) {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", "/nonexistent");
  prompt.queueYes();
  open->loadVideoExposureLatitudeFromAction();
  qputenv("PATH", path);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
  EXPECT_TRUE(prompt.asked()[0].strText.contains(QStringLiteral("ffmpeg")));
}

TEST_F(ExportParts, WebAnimationWritesFourteenFramesAndTheEscapedPage) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  QString opened;
  handOff->setLocalFileOpener([&opened](const QString& path) { opened = path; });
  QDir().mkpath(workPath(QStringLiteral("web")));
  prompt.queueText(workPath(QStringLiteral("web")));
  handOff->saveWebAnimation(90, QStringLiteral("A&B"), QStringLiteral("<b>Title</b>"));
  ASSERT_TRUE(opened.endsWith(QStringLiteral("/Web.html"))) << opened.toStdString();
  const QString folder = QFileInfo(opened).absolutePath();
  EXPECT_EQ(QDir(folder + QStringLiteral("/ImageSequence")).entryList(QDir::Files).size(), 14);
  QFile page(opened);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray html = page.readAll();
  EXPECT_TRUE(html.contains("&lt;b&gt;Title&lt;/b&gt; - A&amp;B</br>"));
  EXPECT_FALSE(html.contains("<b>Title"));
  EXPECT_EQ(count("m_iWebAnimCreated"), 1);
  // A cancelled folder dialog writes and counts nothing.
  opened.clear();
  prompt.queueNo();
  handOff->saveWebAnimation(90, QString(), QString());
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(count("m_iWebAnimCreated"), 1);
}

TEST_F(ExportParts, AnimationMovieIsReadByFfprobeAndItsFramesAreRemoved) {
  const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
  if (ffprobe.isEmpty()) GTEST_SKIP() << "ffprobe is not installed";
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  QString opened;
  handOff->setLocalFileOpener([&opened](const QString& path) { opened = path; });
  prompt.queueText(workPath(QStringLiteral("clip")));
  handOff->saveAnimationVideo(90, QStringLiteral("Jane"), QString());
  EXPECT_EQ(opened, workPath(QStringLiteral("clip.mov")));
  EXPECT_TRUE(QDir(userFolder()).entryList({QStringLiteral("00*.jpg")}, QDir::Files).isEmpty());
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

TEST_F(ExportParts, VideoImportLoadsAFrameAndASecondImportRunsThrough) {
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  const QString clip = workPath(QStringLiteral("clip.mp4"));
  QProcess make;
  make.setStandardInputFile(QProcess::nullDevice());
  make.start(ffmpeg, {"-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=duration=3:size=64x48:rate=10", "-pix_fmt",
                      "yuv420p", clip});
  ASSERT_TRUE(make.waitForFinished(60000));
  ASSERT_EQ(make.exitCode(), 0);
  for (int run = 0; run < 2; ++run) {
    if (run == 0) clickLater(QStringLiteral("Akzeptieren"));  // the warning comes once a run
    prompt.queueText(clip);
    clickLater(QStringLiteral("ohne Bildvorbereitung"));
    clickLater(QStringLiteral("PNG"));
    clickLater(QStringLiteral("Jedes 10-te Bild"));
    open->loadVideoExposureLatitudeFromAction();
    EXPECT_EQ(prompt.pending(), 0u) << "run " << run;
    EXPECT_EQ(QDir(workPath(QStringLiteral("clip_mp4_png"))).entryList(QDir::Files).size(), 30);
    ASSERT_NE(shell.series, nullptr) << "run " << run;
    EXPECT_TRUE(shell.videoLoaded());
  }
}

TEST_F(ExportParts, ExportedSeriesGoesToTheEditorAndFilterModeRefusesIt) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  useStubEditor();
  handOff->exportExposureSeries(workPath(QStringLiteral("export.tiff")));
  const QString first = workPath(QStringLiteral("export_01.tiff"));
  ASSERT_TRUE(QFile::exists(first));
  const QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0], QStringList{QDir::toNativeSeparators(first)});
  // A name the saver does not write: nothing exists, so no editor starts.
  prompt.queueYes();
  handOff->exportExposureSeries(workPath(QStringLiteral("export.png")));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("export_01.png"))));
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Es wurde keine Datei geschrieben."));
  EXPECT_EQ(FinishedStarts(m_record).size(), 1);
  shell.bFilter = true;
  prompt.queueYes();
  handOff->exportExposureSeries(workPath(QStringLiteral("filter.tiff")));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("filter_01.tiff"))));
  EXPECT_EQ(FinishedStarts(m_record).size(), 1);
}

// The series export's numbered files: one that exists (here the opened
// photo itself) is replaced only after a yes; the dialog proposes the
// photo's name and asks about the name chosen.
TEST_F(ExportParts, SeriesExportAsksBeforeItReplacesANumberedFile) {
  const QString source = workPath(QStringLiteral("photo_01.tiff"));
  ASSERT_TRUE(QFile::copy(photo(64, 48), source));
  ASSERT_TRUE(open->loadImage(source));
  useStubEditor();
  auto bytes = [&] {
    QFile f(source);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  ASSERT_FALSE(before.isEmpty());
  prompt.queueText(workPath(QStringLiteral("photo.tiff")));
  prompt.queueNo();
  handOff->exportExposureSeries();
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
  handOff->exportExposureSeries(workPath(QStringLiteral("photo.tiff")));
  EXPECT_NE(bytes(), before);
  EXPECT_EQ(FinishedStarts(m_record).size(), 1);
}

TEST_F(ExportParts, SignificanceCheckOfASingleWeightedImageFindsNothingToRemove) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  clickLater(QStringLiteral("Gewichtsbasiert"));
  prompt.queueYes();
  open->removeUnusedExposures();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[1].strTitle, QStringLiteral("Keine ungenutzten Bilder gefunden"));
  // The only image is the result's reference: its weight map is full.
  EXPECT_TRUE(
      log.filter(QRegularExpression(QStringLiteral("^Nr: 001 - 65535.00 \\| 65535.00 - 65535.00/  655.35 - ")))
          .size() == 1)
      << log.join('\n').toStdString();
  EXPECT_EQ(shell.series->exposureCount(), 1);
  // Cancelling the method question measures nothing.
  log.clear();
  clickLater(QStringLiteral("Abbrechen"));
  open->removeUnusedExposures();
  EXPECT_TRUE(log.filter(QRegularExpression(QStringLiteral("^Nr: "))).isEmpty());
}

TEST_F(ExportParts, SmallSavesProposeTheirNamesAndKeepTheirCodes) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  QString name;
  EXPECT_EQ(exports->saveTextureAsImage(name, 799), -10);
  EXPECT_EQ(exports->saveTextureAsImage(name, 864), -10);
  EXPECT_EQ(prompt.asked().size(), 0u);
  prompt.queueNo();
  EXPECT_EQ(exports->saveTextureAsImage(name, 805), -8);
  EXPECT_TRUE(prompt.asked().back().strValue.endsWith(QStringLiteral("/Texture_005")));
  // The mask: base name + "_mask", written as grey.
  const std::vector<uint16_t> mask(64 * 48, 30000);
  const QString maskFile = workPath(QStringLiteral("mask.tiff"));
  prompt.queueText(maskFile);
  exports->saveMaskImage(64, 48, mask.data());
  EXPECT_TRUE(prompt.asked().back().strValue.endsWith(QStringLiteral("/photo_mask")));
  EXPECT_TRUE(QFile::exists(maskFile));
  // The composing warning: "Abbrechen" returns -99 and asks again next time;
  // "Akzeptieren" is not asked again in the run.
  const std::vector<uint16_t> image(8 * 8 * 3, 20000);
  name.clear();
  clickLater(QStringLiteral("Abbrechen"));
  EXPECT_EQ(exports->saveComposingImage(name, image.data(), 8, 8), -99);
  clickLater(QStringLiteral("Akzeptieren"));
  name = workPath(QStringLiteral("composing.jpg"));
  EXPECT_EQ(exports->saveComposingImage(name, image.data(), 8, 8), 0);
  EXPECT_TRUE(QFile::exists(name));
  const size_t asked = prompt.asked().size();
  name = workPath(QStringLiteral("composing2.jpg"));
  EXPECT_EQ(exports->saveComposingImage(name, image.data(), 8, 8), 0);
  EXPECT_EQ(prompt.asked().size(), asked);
  // The batch thread's render and save: the enlargement is written.
  int sw = 0, sh = 0;
  uint16_t* source = display->resultImageData(&sw, &sh);
  const QString rendered = workPath(QStringLiteral("batch.tiff"));
  exports->renderAndSaveResult(rendered, source, 100, false, sw, sh, QString(), nullptr);
  EXPECT_TRUE(QFile::exists(rendered));
}

// The saved result is marked with the photo's resolution through the
// controller's own save request; only a format that takes the master's
// metadata takes it.
TEST_F(ExportParts, TheResultTakesThePhotosResolution) {
  struct SCase {
    const char* name;
    int dpm;  // the photo's dots per metre
    int dpi;  // what the result says
  };
  const SCase cases[] = {{"photo72.jpg", 2835, 72}, {"photo96.png", 3780, 96}, {"photo300.jpg", 11811, 300}};
  const auto masterDpi = [this](const char* result, const QString& master) {
    return exports->saveRequest(QLatin1String(result), master).masterDpi;
  };
  EXPECT_EQ(masterDpi("r.tiff", QStringLiteral("master.jpg")), 0);  // no series
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(120, 80, 40));
    image.setDotsPerMeterX(c.dpm);
    image.setDotsPerMeterY(c.dpm);
    ASSERT_TRUE(image.save(workPath(QLatin1String(c.name))));
    ASSERT_TRUE(open->loadImage(workPath(QLatin1String(c.name))));
    EXPECT_EQ(masterDpi("r.tiff", QStringLiteral("master.jpg")), c.dpi);
    EXPECT_EQ(masterDpi("r.ppm", QStringLiteral("master.jpg")), 0);
    EXPECT_EQ(masterDpi("r.tiff", QString()), 0);
    const QString path = workPath(QStringLiteral("r.tiff"));
    exports->saveResult(path);
    const QByteArray p = QFile::encodeName(path);
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, p.constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(int(FreeImage_GetDotsPerMeterX(b) * 0.0254 + 0.5), c.dpi);
    FreeImage_Unload(b);
  }
  EXPECT_EQ(prompt.asked().size(), 0u);
}

// A save with a given name reports the writer's failure once, with the
// system's reason, as the save dialog's does.
TEST_F(ExportParts, ASaveWithAGivenNameReportsItsFailureOnce) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  ASSERT_TRUE(QFile(workPath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
  const QString target = workPath(QStringLiteral("plain/direct.jpg"));
  prompt.queueYes();
  exports->saveResult(target);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eError);
  EXPECT_EQ(prompt.asked().back().strText,
            QStringLiteral("Dateifehler: %1 konnte nicht erstellt werden").arg(target) + QStringLiteral(" - ") +
                WriteFailureReason(ENOTDIR, workPath(QStringLiteral("plain"))));
  EXPECT_FALSE(QFileInfo::exists(target));
}

// The result goes back only to a host application of the three the
// hand-off knows: without one nothing is asked, written or started.
TEST_F(ExportParts, SendingBackWithoutAHostApplicationDoesNothing) {
  ASSERT_TRUE(open->loadImage(photo(64, 48)));
  useStubEditor();
  ASSERT_EQ(shell.importApplication(), QStringLiteral("none"));
  handOff->sendResultToHostApplication();
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_TRUE(FinishedStarts(m_record).isEmpty());
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("photo_VEXO.jpg"))));
}

}  // namespace
