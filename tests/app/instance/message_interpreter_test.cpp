// The message interpreter over a recording stand-in for the window, and the
// reader of the filter plug-in's hand-over file.
#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>
#include <gtest/gtest.h>

#include "core/parameters.h"
#include "files/image_files.h"
#include "instance/hand_over_file.h"
#include "inputs/input_formats.h"
#include "instance/message_interpreter.h"

namespace {

// Records every call as one line; loads note the engine flags they ran with.
class CRecordingTarget final : public IMessageTarget {
 public:
  bool batchVisible = false, calculating = false, filterMode = false;
  bool keepWork = false;  // the answer to the discard question
  int discardAsked = 0;
  QStringList calls, lines;

  bool batchWindowVisible() const override { return batchVisible; }
  bool calculationRunning() const override { return calculating; }
  bool isFilterMode() const override { return filterMode; }
  void refuse(const QString& title, const QString& text) override { calls << "refuse " + title + ": " + text; }
  void showFilterModeMessage(int kind) override { calls << QStringLiteral("filter box %1").arg(kind); }
  bool autoRawDevelopmentOnImport() const override { return false; }
  void saveRawGroupStates() override {}
  void uncheckAllRawGroups() override {}
  void restoreRawGroupStates() override {}
  void activateAndRaise() override {}
  void setStartHandled() override {}
  bool keepUnsavedWork() override {
    ++discardAsked;
    if (keepWork) calls << QStringLiteral("kept");
    return keepWork;
  }
  void openProject(const QString& path) override { calls << "project " + path; }
  void loadImage(const QString& path) override { calls << "image " + path + Flags(); }
  void loadExposureLatitude(const QStringList& paths) override { calls << "series " + paths.join('|') + Flags(); }
  void addToCounter(const QString& counter, int value) override {
    calls << QStringLiteral("count %1 %2").arg(counter).arg(value);
  }
  void setPluginType(const QString& type) override { calls << "type " + type; }
  void takeHandOver(const SHandOver& h) override { calls << "take " + h.sourceApplication + " " + h.sourcePath; }
  void log(const QString& line) override { lines << line; }

  static QString Flags() {
    return QStringLiteral(" [raw %1 external %2 query %3]")
        .arg(MP_UI_GetRawDevelopmentOnLoad())
        .arg(MP_UI_GetExternalOpenActive())
        .arg(MP_UI_GetSaveProjectQuery());
  }
};

struct SMessageCase {
  const char* message;
  QStringList calls;
};

TEST(MessageInterpreter, OpensWhatTheMessageNames) {
  // Images load with the caller's discard question: the loader asks it once
  // its probe passed the files.
  const QString f = QStringLiteral(" [raw 0 external 1 query 1]");
  const SMessageCase cases[] = {
      {"", {}},
      {"-rawdevelopment /a/b.cr2", {"image /a/b.cr2 [raw 1 external 1 query 1]"}},
      {"C:\\p\\x.vexoProject", {"project C:/p/x.vexoProject"}},
      // Not taken for a project (the ending is case-sensitive): told.
      {"/p/x.VEXOPROJECT", {"refuse Fehler beim Laden: /p/x.VEXOPROJECT\nDie Datei wurde nicht gefunden."}},
      {"/a/B.JPG", {"image /a/B.JPG" + f}},
      {"/a/x.jpg /b/y y.JPG", {"series /a/x.jpg|/b/y y.JPG" + f}},
      // Two missing files with different endings are two paths (each
      // reported by the loader), not one.
      {"/a.jpg /b.tif", {"series /a.jpg|/b.tif" + f}},
      {"/a.tiff", {"image /a.tiff" + f}},
      {"/x.tif32", {"image /x.tif32" + f}},
      {"/x.srw", {"image /x.srw" + f}},
      // An ending inside a path cuts nothing.
      {"/f.jpg/g.jpg", {"image /f.jpg/g.jpg" + f}},
      {"/e/Vexo.ppm", {"image /e/Vexo.ppm" + f, "count m_iImagesFromPlugin 1"}},
      {"/a/readme.txt", {"refuse Fehler beim Laden: /a/readme.txt\nDie Datei wurde nicht gefunden."}},
  };
  MP_UI_SetRawDevelopmentOnLoad(0);
  MP_UI_SetExternalOpenActive(0);
  MP_UI_SetSaveProjectQuery(1);
  for (const SMessageCase& c : cases) {
    CRecordingTarget target;
    InterpretReceivedMessage(target, QString::fromUtf8(c.message), false);
    EXPECT_EQ(target.calls.join('\n').toStdString(), c.calls.join('\n').toStdString()) << c.message;
    EXPECT_TRUE(target.lines.last().startsWith(QStringLiteral("InterpretReceivedMessage: "))) << c.message;
    // The flags are the caller's again.
    EXPECT_EQ(MP_UI_GetRawDevelopmentOnLoad(), 0);
    EXPECT_EQ(MP_UI_GetExternalOpenActive(), 0);
    EXPECT_EQ(MP_UI_GetSaveProjectQuery(), 1);
  }
}

// Paths with blanks, endings inside names, several files and non-Latin
// names: a joined message is split again by the files that exist (longest
// first), and a list opens as the paths it holds.
TEST(MessageInterpreter, FindsThePathsOfAJoinedMessageByTheFilesThatExist) {
  QTemporaryDir dir;
  const QString d = dir.path();
  auto make = [&](const QString& name) {
    QDir().mkpath(QFileInfo(d + "/" + name).path());
    QFile f(d + "/" + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return d + "/" + name;
  };
  const QString trip = make(QStringLiteral("trip.jpg"));
  const QString copy = make(QStringLiteral("trip.jpg copies/photo.jpg"));
  const QString urlaub = make(QStringLiteral("Urlaub.jpg.jpg"));
  const QString umlaut = make(QStringLiteral("Übersee Bilder/Straße am Meer.JPG"));
  const QString cjk = make(QStringLiteral("写真 フォルダ/東京 夜景.tif"));
  const QString blanks = make(QStringLiteral("a  b/ c .png"));
  struct SCase {
    QStringList given;
    QStringList paths;
  };
  const SCase cases[] = {
      {{copy}, {copy}},
      {{trip, copy}, {trip, copy}},
      {{urlaub}, {urlaub}},
      {{urlaub, trip}, {urlaub, trip}},
      {{umlaut, cjk}, {umlaut, cjk}},
      {{blanks, cjk, trip}, {blanks, cjk, trip}},
      // A missing file is cut after its ending; the existing one is found.
      {{d + "/gone one.jpg", copy}, {d + "/gone one.jpg", copy}},
  };
  for (const SCase& c : cases) {
    const QString joined = c.given.join(' ');
    EXPECT_EQ(SplitMessageByFiles(joined).join('|').toStdString(), c.paths.join('|').toStdString());
    CRecordingTarget text, list;
    InterpretReceivedMessage(text, joined, false);
    InterpretReceivedArguments(list, c.given, false);
    const QString f = QStringLiteral(" [raw 0 external 1 query 1]");
    const QStringList expected{c.paths.size() == 1 ? "image " + c.paths[0] + f
                                                   : "series " + c.paths.join('|') + f};
    EXPECT_EQ(text.calls.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(list.calls.join('\n').toStdString(), expected.join('\n').toStdString());
  }
  // Backslashes are separators.
  EXPECT_EQ(SplitMessageByFiles(QString(copy).replace('/', '\\')), QStringList{copy});
}

// What a message cannot open is told, each with its cause; nothing is
// silently dropped.
TEST(MessageInterpreter, TellsWhyAPathDoesNotOpen) {
  QTemporaryDir dir;
  // An icon: a format the image library reads and the program does not open.
  const QString gif = dir.filePath(QStringLiteral("icon.ico"));
  QFile g(gif);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write(QByteArray("\0\0\1\0\1\0", 6));
  g.close();
  const QString folder = dir.filePath(QStringLiteral("Ordner mit Bildern"));
  QDir().mkpath(folder);
  const QString locked = dir.filePath(QStringLiteral("locked.jpg"));
  QFile l(locked);
  ASSERT_TRUE(l.open(QIODevice::WriteOnly));
  l.write("x");
  l.close();
  QFile::setPermissions(locked, QFileDevice::Permissions());
  struct SCase {
    QString path, reason;
  };
  const SCase cases[] = {
      {gif, QStringLiteral("Das Dateiformat wird nicht unterstützt.")},
      {folder, QStringLiteral("Ein Ordner kann nicht als Bild geöffnet werden.")},
      {dir.filePath(QStringLiteral("missing.jpg")), QStringLiteral("Die Datei wurde nicht gefunden.")},
      {locked, QStringLiteral("Die Datei kann nicht gelesen werden: keine Leseberechtigung.")},
  };
  for (const SCase& c : cases) {
    if (c.path == locked && ::geteuid() == 0) continue;  // root reads every file
    EXPECT_EQ(ImageOpenProblem(c.path), c.reason) << c.path.toStdString();
  }
  CRecordingTarget target;
  InterpretReceivedArguments(target, {gif, folder}, false);
  EXPECT_EQ(target.calls, QStringList{"refuse Fehler beim Laden: " + gif + "\n" + cases[0].reason + "\n\n" +
                                      folder + "\n" + cases[1].reason});
}

TEST(MessageInterpreter, RefusesWhileBusyWithoutTouchingAnything) {
  CRecordingTarget batch, calculation, filter;
  batch.batchVisible = true;
  calculation.calculating = true;
  filter.filterMode = true;
  InterpretReceivedMessage(batch, QStringLiteral("/a.jpg"), false);
  InterpretReceivedMessage(calculation, QStringLiteral("/a.jpg"), false);
  InterpretReceivedMessage(filter, QStringLiteral("/a.jpg"), true);
  EXPECT_EQ(batch.calls, QStringList{QStringLiteral("refuse Ladevorgang abgelehnt: Der Ladevorgang konnte nicht "
                                                    "während des Batch ausgeführt werden.")});
  EXPECT_EQ(calculation.calls, QStringList{QStringLiteral("refuse Ladevorgang abgelehnt: Während einer Berechnung "
                                                          "können keine neue Bilddaten geladen werden.")});
  EXPECT_EQ(filter.calls, QStringList{QStringLiteral("filter box 1")});
  EXPECT_TRUE(batch.lines.isEmpty() && calculation.lines.isEmpty() && filter.lines.isEmpty());
}

// A second start, a drop or a hand-over file asks once before its images
// replace the window's work; "Nein" opens nothing of the message. Projects
// ask in their own loader (the question is on for them), and nothing is
// asked while the engine's ask-to-save switch is off.
TEST(MessageInterpreter, AsksOnceBeforeAHandOverReplacesTheWorkAndLeavesImagesToTheLoaders) {
  QTemporaryDir dir;
  const QString lif = dir.filePath(QStringLiteral("Data.lif"));
  {
    QFile f(lif);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<General><SourceApplication>Photoshop</SourceApplication><PluginType>EXPORT</PluginType>"
        "<ImageCount>1</ImageCount><ImportPath>/i</ImportPath><Image0000>a.tif</Image0000></General>");
  }
  struct SCase {
    QStringList arguments;
    bool keep;
    int asked;
    QStringList calls;
  };
  const QString q = QStringLiteral(" [raw 0 external 1 query 0]");
  // Images go to the loaders with the question on: they ask once their
  // probe passed the files and before they decode, so a file they refuse
  // asks nothing. The interpreter itself does not ask for them.
  const QString asking = QStringLiteral(" [raw 0 external 1 query 1]");
  const SCase cases[] = {
      {{"/a/other.jpg"}, true, 0, {"image /a/other.jpg" + asking}},
      {{"/a/other.jpg"}, false, 0, {"image /a/other.jpg" + asking}},
      {{"/a/x.jpg", "/a/y.jpg"}, true, 0, {"series /a/x.jpg|/a/y.jpg" + asking}},
      {{"/a/x.jpg", "/a/y.jpg"}, false, 0, {"series /a/x.jpg|/a/y.jpg" + asking}},
      {{lif}, true, 1, {"kept"}},
      {{lif},
       false,
       1,
       {"count m_iLIFImports 1", "count m_iLIFImagesLoaded 1", "type EXPORT", "series /i/a.tif" + q,
        "take Photoshop "}},
      {{"/p/x.vexoProject"}, true, 0, {"project /p/x.vexoProject"}},
  };
  MP_UI_SetRawDevelopmentOnLoad(0);
  MP_UI_SetExternalOpenActive(0);
  for (const SCase& c : cases) {
    MP_UI_SetSaveProjectQuery(1);
    CRecordingTarget target;
    target.keepWork = c.keep;
    InterpretReceivedArguments(target, c.arguments, false);
    EXPECT_EQ(target.calls, c.calls) << c.arguments.join(' ').toStdString() << " keep " << c.keep;
    EXPECT_EQ(target.discardAsked, c.asked) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(MP_UI_GetSaveProjectQuery(), 1);
  }
  MP_UI_SetSaveProjectQuery(0);
  CRecordingTarget quiet;
  quiet.keepWork = true;
  InterpretReceivedArguments(quiet, {QStringLiteral("/a/other.jpg")}, false);
  EXPECT_EQ(quiet.discardAsked, 0);
  EXPECT_EQ(quiet.calls, QStringList{"image /a/other.jpg" + q});
  MP_UI_SetSaveProjectQuery(1);
}

class HandOver : public ::testing::Test {
 protected:
  QString write(const QByteArray& text, const QString& name = QStringLiteral("Data.lif")) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
  }
  QTemporaryDir dir;
};

// The file exactly as the plug-in writes it, for an exchange folder whose
// name holds the characters it escapes.
TEST_F(HandOver, ThePluginsFileGivesBackItsPathsExactly) {
  QFile golden(QStringLiteral(VEXO_PLUGIN_GOLDEN_DIR "/Data.lif"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  QByteArray text = golden.readAll();
  text.replace("@IMPORTPATH@", "/tmp/a&amp;b&lt;c&gt;d  e/vexofilter");
  const SHandOver h = ParseHandOver(text);
  EXPECT_FALSE(h.stoppedAtError);
  EXPECT_EQ(h.sourceApplication, QStringLiteral("Photoshop"));
  EXPECT_EQ(h.pluginType, QStringLiteral("EXPORT"));
  EXPECT_EQ(h.importPath, QStringLiteral("/tmp/a&b<c>d  e/vexofilter"));
  EXPECT_EQ(h.sourcePath, QString());
  EXPECT_EQ(h.paths, QStringList{QStringLiteral("/tmp/a&b<c>d  e/vexofilter/Vexo.ppm")});
}

TEST_F(HandOver, ElementsAreReadInOnePass) {
  struct SCase {
    const char* text;
    QStringList paths;
    QString sourcePath;
    bool error;
  };
  const SCase cases[] = {
      {"<General><ImageCount>3</ImageCount><ImportPath>/i</ImportPath><SourcePath>/s</SourcePath><ImageList>"
       "<Image0000>a.tif</Image0000><Image0001>b.tif</Image0001><Image0002>c.tif</Image0002><Image0003>d.tif</Image0003>"
       "</ImageList></General>",
       {"/i/a.tif", "/i/b.tif", "/i/c.tif"},
       "/s/",
       false},
      // ImageCount read after the images: only the first is known then.
      {"<General><ImportPath>/i</ImportPath><Image0000>a</Image0000><Image0001>b</Image0001>"
       "<ImageCount>2</ImageCount></General>",
       {"/i/a"},
       "",
       false},
      {"<General><ImportPath>/i</ImportPath><Image0000>x &#38; y &amp; z</Image0000></General>",
       {"/i/x & y & z"},
       "",
       false},
      // A huge count is only an upper bound; an index is read from the name.
      {"<General><ImageCount>2147483647</ImageCount><ImportPath>/i</ImportPath><ImageABCD>x</ImageABCD>"
       "<Image0001>b</Image0001><Image001>c</Image001></General>",
       {"/i/b"},
       "",
       false},
      // A malformed file keeps what was read before the fault.
      {"<General><ImportPath>/i</ImportPath><Image0000>a</Image0000><Image0001 b</General>", {"/i/a"}, "", true},
  };
  for (const SCase& c : cases) {
    const SHandOver h = ParseHandOver(QByteArray(c.text));
    EXPECT_EQ(h.paths, c.paths) << c.text;
    EXPECT_EQ(h.sourcePath, c.sourcePath) << c.text;
    EXPECT_EQ(h.stoppedAtError, c.error) << c.text;
  }
}

TEST_F(HandOver, AcceptedAtStartRefusedLaterWhenItIsAFilter) {
  const QString path = write(
      "<General><SourceApplication>Photoshop</SourceApplication><PluginType>FILTER</PluginType>"
      "<ImportPath>/i</ImportPath><Image0000>a.tif</Image0000></General>");
  CRecordingTarget later, start;
  InterpretReceivedMessage(later, path, false);
  EXPECT_EQ(later.calls, QStringList{QStringLiteral("filter box 4")});
  InterpretReceivedMessage(start, path, true);
  EXPECT_EQ(start.calls, (QStringList{"count m_iLIFImports 1", "count m_iLIFImagesLoaded 1", "type FILTER",
                                      "series /i/a.tif [raw 0 external 1 query 0]", "take Photoshop "}));
  // An unreadable file gives an empty list, and the loader asks for files.
  CRecordingTarget missing;
  InterpretReceivedMessage(missing, dir.filePath(QStringLiteral("none.lif")), false);
  EXPECT_TRUE(missing.calls.contains(QStringLiteral("series  [raw 0 external 1 query 0]")));
  EXPECT_TRUE(missing.lines.contains(QStringLiteral("Invalid token found")));
}

// The plug-in writes its PFM top row first, against the format. The
// program's image loader reads PFM rows in just that order (its own PFM
// writer writes them so too), so the plug-in's file is opened the right way
// up without a copy; a test image that differs top to bottom and left to
// right shows it.
TEST_F(HandOver, ThePluginsFloatImageOpensTheRightWayUp) {
  QByteArray pfm("PF\n2\n3\n-1\n");
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x)
      for (int c = 0; c < 3; ++c) {
        const float v = 1.0f + float(y * 10 + x * 3) + float(c) * 0.25f;
        pfm.append(reinterpret_cast<const char*>(&v), 4);
      }
  const QString path = write(pfm, QStringLiteral("Vexo.pfm"));
  FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_EQ(FreeImage_GetWidth(bitmap), 2u);
  ASSERT_EQ(FreeImage_GetHeight(bitmap), 3u);
  // Row y of the image is scan line h - 1 - y, as everywhere in the
  // program (the result writer stores rows so).
  for (int y = 0; y < 3; ++y) {
    const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, 2 - y));
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(row[x].red, 1.0f + float(y * 10 + x * 3)) << x << "," << y;
      EXPECT_EQ(row[x].blue, 1.5f + float(y * 10 + x * 3)) << x << "," << y;
    }
  }
  FreeImage_Unload(bitmap);
}

}  // namespace

// One list of what opens: every ending the open dialog offers (a JPEG 2000
// among them) opens from the command line too, and the command line opens
// nothing the dialog does not list.
TEST(MessageInterpreter, TheCommandLineOpensWhatTheDialogLists) {
  const QString filters = InputDialogFilters();
  QStringList offered;
  for (const QString& filter : filters.split(QStringLiteral(";;"))) {
    const qsizetype open = filter.indexOf(QLatin1Char('(')), close = filter.lastIndexOf(QLatin1Char(')'));
    ASSERT_TRUE(open > 0 && close > open) << filter.toStdString();
    for (const QString& pattern : filter.mid(open + 1, close - open - 1).split(QLatin1Char(' ')))
      offered << pattern.mid(1);  // without the "*"
  }
  EXPECT_TRUE(offered.contains(QStringLiteral(".jp2")));
  offered.removeDuplicates();
  EXPECT_EQ(offered, InputEndings());
  QTemporaryDir dir;
  for (const QString& ending : InputEndings()) {
    const QString path = dir.filePath(QStringLiteral("picture") + ending.toUpper());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    CRecordingTarget target;
    InterpretReceivedArguments(target, {path}, false);
    ASSERT_FALSE(target.calls.isEmpty()) << ending.toStdString();
    EXPECT_TRUE(target.calls.front().startsWith(QStringLiteral("image ") + path)) << ending.toStdString();
    EXPECT_NE(ImageOpenProblem(path).toStdString(), "Das Dateiformat wird nicht unterstützt.")
        << ending.toStdString();
  }
  EXPECT_FALSE(HasInputEnding(QStringLiteral("/a/notes.txt")));
}
