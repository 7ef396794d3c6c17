// The window's project commands and saving the result: the written file is
// the enlargement of the shown result, the compare window and the dialog
// decide what is written, the remembered format, the preview-mode question
// before the render, and the project file's refusals.

#include <FreeImage.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "files/sr_render_options.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "window_input.h"
#include "kit/combobox.h"
#include "kit/spinbox.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "postprocessing/post_processing.h"
#include "project/project_file.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "windows/options/options_window.h"
#include "window_lookup.h"

using namespace mwtest;

namespace {

// Children with the window's own project loader and saver.
class OwnProjectChildren : public TestChildren {
 public:
  std::unique_ptr<IProjectFiles> createProjectFiles() override { return nullptr; }
};

std::vector<uint16_t> ReadTiff16(const QString& path, int* w, int* h) {
  const QByteArray p = QFile::encodeName(path);
  FIBITMAP* b = FreeImage_Load(FIF_TIFF, p.constData(), 0);
  if (!b) return {};
  *w = int(FreeImage_GetWidth(b));
  *h = int(FreeImage_GetHeight(b));
  std::vector<uint16_t> out(size_t(*w) * *h * 3);
  for (int y = 0; y < *h; ++y)
    std::memcpy(&out[size_t(y) * *w * 3], FreeImage_GetScanLine(b, *h - 1 - y), size_t(*w) * 6);
  FreeImage_Unload(b);
  return out;
}

// The enlargement of what the window shows, by the fresh panel's values at a
// factor of 2, with a monochrome render when asked.
std::vector<uint16_t> ExpectedEnlargement(int* w, int* h, bool mono = false) {
  int sw = 0, sh = 0;
  CPostProcessing::GetImageBufferSize(&sw, &sh);
  std::vector<uint16_t> source(CPostProcessing::GetImageBuffer(),
                               CPostProcessing::GetImageBuffer() + size_t(sw) * sh * 3);
  SRZoomArgs args = DefaultSRZoomArgs(source.data(), sw, sh, 2.0f);
  if (mono) args.mode = 1;
  EXPECT_EQ(MP_SR_ZoomWith(args), 0);
  uint32_t rw = 0, rh = 0;
  const uint16_t* r = MP_SR_GetResultImage(&rw, &rh);
  std::vector<uint16_t> out(r, r + size_t(rw) * rh * 3);
  *w = int(rw);
  *h = int(rh);
  MP_SR_FreeMemory();
  return out;
}

}  // namespace

class MainWindowFiles : public MainWindowTest {
 protected:
  HDRMainWindow& buildOwn() {
    auto children = std::make_unique<OwnProjectChildren>();
    kids = children.get();
    dropPolishRequests();
    window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"), std::move(children));
    return *window;
  }
  // The window's super-resolution panel.
  static CSRPanel& srPanel(HDRMainWindow& w) {
    return *dynamic_cast<HDRPostProcessingDockWidget&>(*winlookup::PostProcessingDock(w)).m_pSRPanel;
  }
  // Opens a photo and sets the panel to twice its width.
  static bool loadAtTwice(HDRMainWindow& w, const QString& path) {
    if (!DroppedAndOpened(w, path)) return false;
    CSRPanel& panel = srPanel(w);
    panel.m_pSRDestWidthSpinBox->setValue(2 * panel.m_pSRSourceWidthSpinBox->value());
    return true;
  }
  QString lastSavedFormat() const {
    return QSettings(window->workspace().userFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
        .value(QStringLiteral("lastSavedFormat"))
        .toString();
  }
};

// The render takes the panel's arguments: its target width and, here, its
// colour mode.
TEST_F(MainWindowFiles, SavedResultIsTheEnlargementOfTheShownResult) {
  HDRMainWindow& w = buildOwn();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
  CSRPanel& panel = srPanel(w);
  EXPECT_EQ(panel.m_pSRSourceWidthSpinBox->value(), 64);  // the panel follows the shown image at 100 %
  EXPECT_EQ(panel.m_pSRDestWidthSpinBox->value(), 64);
  panel.m_pSRDestWidthSpinBox->setValue(128);
  for (const bool mono : {false, true}) {
    if (mono) panel.m_pSRModeMonoButton->click();
    int ew = 0, eh = 0;
    const std::vector<uint16_t> expected = ExpectedEnlargement(&ew, &eh, mono);
    EXPECT_EQ(ew, 128);
    EXPECT_EQ(eh, 96);
    const QString path = workPath(mono ? QStringLiteral("mono.tiff") : QStringLiteral("result.tiff"));
    CWorkspaceParts::exportController(w.workspace()).saveResult(path);
    int fw = 0, fh = 0;
    EXPECT_EQ(ReadTiff16(path, &fw, &fh), expected) << mono;
    EXPECT_EQ(fw, 128);
    EXPECT_EQ(fh, 96);
  }
  EXPECT_EQ(prompt.asked().size(), 0u);
}

namespace {

// The master's output resolution in the window's save request of a TIFF.
int MasterDpi(const HDRMainWindow& w) {
  return CWorkspaceParts::exportController(w.workspace())
      .saveRequest(QStringLiteral("r.tiff"), QStringLiteral("master.jpg"))
      .masterDpi;
}

}  // namespace

// The saved result is marked with the resolution typed into the
// enlargement panel, through the window's own save request (the photo's own
// resolution is the export controller's, export_part_test.cpp).
TEST_F(MainWindowFiles, TheResultTakesTheResolutionTypedIntoThePanel) {
  HDRMainWindow& w = buildOwn();
  EXPECT_EQ(MasterDpi(w), 0);  // no series
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(qRgb(120, 80, 40));
  image.setDotsPerMeterX(2835);
  image.setDotsPerMeterY(2835);
  ASSERT_TRUE(image.save(workPath(QStringLiteral("photo72.jpg"))));
  ASSERT_TRUE(DroppedAndOpened(w, workPath(QStringLiteral("photo72.jpg"))));
  EXPECT_EQ(MasterDpi(w), 72);
  // 240 typed into the panel's resolution box.
  CSRPanel& panel = srPanel(w);
  panel.m_pSRSourceDpiSpinBox->setValue(240);
  EXPECT_EQ(MasterDpi(w), 240);
  const QString path = workPath(QStringLiteral("typed.tiff"));
  CWorkspaceParts::exportController(w.workspace()).saveResult(path);
  const QByteArray p = QFile::encodeName(path);
  FIBITMAP* b = FreeImage_Load(FIF_TIFF, p.constData(), FIF_LOAD_NOPIXELS);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(int(FreeImage_GetDotsPerMeterX(b) * 0.0254 + 0.5), 240);
  EXPECT_EQ(int(FreeImage_GetDotsPerMeterY(b) * 0.0254 + 0.5), 240);
  FreeImage_Unload(b);
}

TEST_F(MainWindowFiles, CompareWindowAndDialogDecideWhatIsWritten) {
  HDRMainWindow& w = buildOwn();
  const QString source = photo(64, 48);
  ASSERT_TRUE(loadAtTwice(w, source));
  // Discarding the enlargement: no dialog, no file, no remembered format.
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eModalWindow);
  EXPECT_TRUE(prompt.asked()[0].strTitle.contains(QStringLiteral(": 200%")))
      << prompt.asked()[0].strTitle.toStdString();
  EXPECT_TRUE(prompt.asked()[0].strTitle.contains(QStringLiteral("128 x 96")))
      << prompt.asked()[0].strTitle.toStdString();
  EXPECT_TRUE(lastSavedFormat().isEmpty());
  // Accepted, then the dialog cancelled: nothing written. The dialog
  // proposes the result's own name, never the photo's.
  prompt.queueWindow([](QDialog&) {}, QDialog::Accepted);
  prompt.queueNo();
  ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
  EXPECT_TRUE(lastSavedFormat().isEmpty());
  ASSERT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eSaveFile);
  EXPECT_EQ(prompt.asked().back().strFilters,
            QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG "
                           "16-Bit (*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)"));
  EXPECT_EQ(QFileInfo(prompt.asked().back().strValue).fileName(),
            QFileInfo(source).completeBaseName() + QStringLiteral("_VEXO"));
  // Accepted and named: written, and the format is remembered; the next
  // dialog opens on it.
  const QString path = workPath(QStringLiteral("named.TIFF"));
  prompt.queueWindow([](QDialog&) {}, QDialog::Accepted);
  prompt.queueText(path);
  ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(lastSavedFormat(), QStringLiteral("2"));
  prompt.queueWindow([](QDialog&) {}, QDialog::Accepted);
  prompt.queueNo();
  ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eSaveFile);
  EXPECT_EQ(prompt.asked().back().strSelectedFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
  // A name the writer does not know writes nothing, leaves the format and
  // tells the user why.
  prompt.queueYes();
  CWorkspaceParts::exportController(w.workspace()).saveResult(workPath(QStringLiteral("x.bmp")));
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eError);
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("x.bmp"))));
  EXPECT_EQ(lastSavedFormat(), QStringLiteral("2"));
}

// The options' results folder, when set, is where the dialog starts, and the
// choice made there does not replace the remembered folder; with neither (a
// fresh home) the dialog starts in the photo's folder.
TEST_F(MainWindowFiles, ResultsFolderOfTheOptionsReplacesTheRememberedFolder) {
  HDRMainWindow& w = buildOwn();
  ASSERT_TRUE(QDir().mkpath(workPath(QStringLiteral("shots"))));
  const QString photoFile = photo(64, 48, QStringLiteral("shots/photo.png"));
  ASSERT_TRUE(loadAtTwice(w, photoFile));
  auto* options = dynamic_cast<HDROptionsWindow*>(winlookup::OptionsWindow(w));
  ASSERT_NE(options, nullptr);
  const QString shots = QFileInfo(photoFile).absolutePath();
  const QString remembered = workPath(QStringLiteral("remembered"));
  const QString results = workPath(QStringLiteral("results"));
  ASSERT_TRUE(QDir().mkpath(remembered) && QDir().mkpath(results));
  const struct {
    bool remember, useResults;
    QString start, chosen, rememberedAfter;
  } cases[] = {
      {false, false, shots, shots + QStringLiteral("/a.tiff"), shots},
      {true, false, remembered, remembered + QStringLiteral("/b.tiff"), remembered},
      {true, true, results, results + QStringLiteral("/c.tiff"), remembered},
  };
  for (const auto& c : cases) {
    const std::string where = c.chosen.toStdString();
    if (c.remember)
      CWorkspaceParts::dialogs(w.workspace())
          .rememberDialogPath(remembered, QStringLiteral("lastDialogPath"), false);
    options->m_pStandardPathEdit[3]->setText(c.useResults ? results : QString());
    prompt.queueWindow([](QDialog&) {}, QDialog::Accepted);
    prompt.queueText(c.chosen);
    ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
    EXPECT_TRUE(QFile::exists(c.chosen)) << where;
    EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eSaveFile);
    EXPECT_EQ(prompt.asked().back().strValue, c.start + QStringLiteral("/photo_VEXO")) << where;
    EXPECT_EQ(QDir(CWorkspaceParts::dialogs(w.workspace()).lastDialogPath(QStringLiteral("lastDialogPath"))),
              QDir(c.rememberedAfter))
        << where;
  }
}

// The preview-mode question comes before the render, so "Ja" renders the
// full-size picture.
TEST_F(MainWindowFiles, PreviewQuestionComesBeforeTheRender) {
  HDRMainWindow& w = buildOwn();
  ASSERT_TRUE(loadAtTwice(w, photo(64, 48)));
  w.workspace().session().runtime().m_bPreviewMode = true;
  const float factor = MP_UI_GetScalingFactor();
  MP_UI_SetScalingFactor(0.5f);
  const QString path = workPath(QStringLiteral("full.tiff"));
  prompt.queueYes();
  prompt.queueWindow([](QDialog&) {}, QDialog::Accepted);  // the compare window
  prompt.queueText(path);
  EXPECT_TRUE(Triggered(w, "saveResultImageAct"));
  MP_UI_SetScalingFactor(factor);
  EXPECT_EQ(prompt.pending(), 0u);
  ASSERT_GE(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Preview-Modus! Neu berechnen?"));
  int fw = 0, fh = 0;
  ReadTiff16(path, &fw, &fh);
  EXPECT_EQ(fw, 128);
  EXPECT_EQ(fh, 96);
}

TEST_F(MainWindowFiles, ProjectFileIsWrittenAndForeignProjectsAreRefused) {
  HDRMainWindow& w = buildOwn();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
  const QString path = workPath(QStringLiteral("p.vexoProject"));
  ASSERT_TRUE(SavedProjectAs(w, prompt, path));
  {
    QSettings s(path, QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Version")).toInt(), 300);
    EXPECT_EQ(s.value(QStringLiteral("SaveMode")).toInt(), 8);
    EXPECT_TRUE(s.value(QStringLiteral("PostProcessing")).toBool());
  }
  EXPECT_TRUE(QFileInfo(workPath(QStringLiteral("p.vexodata"))).isDir());
  EXPECT_FALSE(winlookup::Action(w, "saveProjectAct")->isEnabled());

  // A newer version is refused with its message before the current work is
  // reset: the open picture and its project stay.
  QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("VersionBuild"), 4133);
  prompt.queueYes();
  w.workspace().project().openProject(path);
  ASSERT_FALSE(prompt.asked().empty());
  EXPECT_EQ(prompt.asked().back().strText, path + QStringLiteral("\nProjektversion ist nicht kompatibel."));
  EXPECT_EQ(w.workspace().project().projectPath(), path);
  EXPECT_TRUE(w.workspace().series());
  // Without its data folder the project is incomplete.
  QDir(workPath(QStringLiteral("p.vexodata"))).removeRecursively();
  prompt.queueYes();
  w.workspace().project().openProject(path);
  EXPECT_EQ(prompt.asked().back().strText,
            workPath(QStringLiteral("p.vexodata")) + QStringLiteral("\nProjektdateien unvollständig."));
  EXPECT_TRUE(w.workspace().series());
}

namespace {

std::map<QString, QByteArray> FilesBelow(const QString& root) {
  std::map<QString, QByteArray> out;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    f.open(QIODevice::ReadOnly);
    out[f.fileName()] = f.readAll();
  }
  return out;
}

void Overwrite(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A damaged project never opens an empty window without a word: the user is
// told why, in the project's or the series section's words, and the files
// stay as they were. Damage the checks see before the load (everything but
// a compressed piece cut inside) keeps the open picture.
TEST_F(MainWindowFiles, ADamagedProjectIsToldAndNeverChanged) {
  const QString readError = QStringLiteral("\nDateifehler: Eine Datei konnte nicht gelesen werden");
  struct SCase {
    const char* name;
    std::function<void(const QString& project, const QString& data)> damage;
    QString text;  // the message after the file it names
    QString file;  // the file the message names ("": the project)
  };
  const QString incomplete = QStringLiteral("\nProjektdateien unvollständig.");
  const bool compressed = MP_UI_GetCompressData() != 0;
  const SCase cases[] = {
      {"truncated project file",
       [](const QString& project, const QString&) {
         const QByteArray bytes = Bytes(project);
         const qsizetype at = bytes.indexOf("Size=");
         ASSERT_GT(at, 0);
         Overwrite(project, bytes.left(bytes.indexOf('\n', at) + 1));
       },
       readError, QString()},
      {"random bytes",
       [](const QString& project, const QString&) {
         QByteArray noise(4000, '\0');
         for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
         Overwrite(project, noise);
       },
       incomplete, QString()},
      {"missing image file", [](const QString&, const QString& data) { QFile::remove(data + "/CMap0000.dat"); },
       QStringLiteral("\nDie Datei wurde nicht gefunden."), QStringLiteral("/CMap0000.dat")},
      {"image piece cut in half",
       [](const QString&, const QString& data) {
         const QByteArray bytes = Bytes(data + "/CMap0000.dat");
         Overwrite(data + "/CMap0000.dat", bytes.left(bytes.size() / 2));
       },
       // Compressed, only the load sees the cut; otherwise the file is too short.
       // Either way the message names the piece.
       compressed ? readError
                  : QStringLiteral("\nDie Datei ist kürzer, als das Projektbild mit 64 x 48 Pixeln verlangt."),
       QStringLiteral("/CMap0000.dat")},
      {"negative height",
       [](const QString& project, const QString&) {
         QSettings(project, QSettings::IniFormat).setValue(QStringLiteral("ExposureSeries/Height"), -48);
       },
       QStringLiteral("\nDas Projektbild hat die ungültige Größe 64 x -48 Pixel."), QString()},
      {"unknown version",
       [](const QString& project, const QString&) {
         QSettings(project, QSettings::IniFormat).setValue(QStringLiteral("Version"), 999);
       },
       QStringLiteral("\nProjektdateien sind nicht kompatibel."), QString()},
  };
  HDRMainWindow& w = buildOwn();
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48, QStringLiteral("%1.png").arg(c.name))));
    const QString project = workPath(QStringLiteral("%1.vexoProject").arg(c.name));
    ASSERT_TRUE(SavedProjectAs(w, prompt, project));
    const QString data = workPath(QStringLiteral("%1.vexodata").arg(c.name));
    c.damage(project, data);
    const auto before = FilesBelow(workPath(QString()));
    prompt.queueYes();
    w.workspace().project().openProject(project);
    ASSERT_FALSE(prompt.asked().empty());
    const QString expected = (c.file.isEmpty() ? project : data + c.file) + c.text;
    EXPECT_EQ(prompt.asked().back().strText, expected);
    EXPECT_EQ(prompt.pending(), 0u);
    EXPECT_EQ(FilesBelow(workPath(QString())), before);
    // The pre-checks read a compressed piece's length only, so a cut inside
    // it shows when the project loads, after the reset.
    const bool seenBefore = !(MP_UI_GetCompressData() && QString::fromLatin1(c.name).contains("cut"));
    if (seenBefore) {
      EXPECT_TRUE(w.workspace().series());
      EXPECT_EQ(w.workspace().project().projectPath(), project);
    } else {
      EXPECT_TRUE(w.workspace().project().projectPath().isEmpty());
    }
  }
}

// A project whose sections hold no picture is told, not opened empty.
TEST_F(MainWindowFiles, AProjectWithoutAPictureIsTold) {
  HDRMainWindow& w = buildOwn();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
  const QString path = workPath(QStringLiteral("q.vexoProject"));
  ASSERT_TRUE(SavedProjectAs(w, prompt, path));
  {
    QSettings s(path, QSettings::IniFormat);
    for (const QString& group : s.childGroups())
      if (group.startsWith(QLatin1String("Exposure"))) s.remove(group);
  }
  const size_t before = prompt.asked().size();
  prompt.queueYes();
  w.workspace().project().openProject(path);
  ASSERT_EQ(prompt.asked().size(), before + 1);
  EXPECT_EQ(prompt.asked().back().strText, path + QStringLiteral("\nProjektdateien unvollständig."));
  // Refused before the reset: the picture open before stays open.
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(w.workspace().series()->exposureCount(), 1);
}

// The three example actions follow the start page in the file menu and open
// the example of their number from the program folder. Unsaved work is asked
// about first; an open example is never overwritten and needs no question
// before it is closed.
TEST_F(MainWindowFiles, ExampleProjectsOpenFromTheFileMenuAndAreNeverOverwritten) {
  HDRMainWindow& w = buildOwn();
  const QList<QAction*> menu = winlookup::Child<QMenu>(w, QStringLiteral("m_pFileMenu"))->actions();
  ASSERT_GE(menu.size(), 5);
  EXPECT_EQ(menu[0], winlookup::Action(w, "newProjectAct"));
  EXPECT_EQ(menu[1], winlookup::Action(w, "example1Act"));
  EXPECT_EQ(menu[2], winlookup::Action(w, "example2Act"));
  EXPECT_EQ(menu[3], winlookup::Action(w, "example3Act"));
  EXPECT_EQ(winlookup::Action(w, "example2Act")->text(), QStringLiteral("Beispiel laden"));

  // Example 2 in the program folder (the working folder), written by the window.
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48, QStringLiteral("example.png"))));
  ASSERT_TRUE(QDir().mkpath(workPath(QStringLiteral("examples/vexo"))));
  const QString example = workPath(QStringLiteral("examples/vexo/2.vexoProject"));
  ASSERT_TRUE(SavedProjectAs(w, prompt, example));
  const QByteArray written = Bytes(example);
  ASSERT_FALSE(written.isEmpty());

  // Another photo with unsaved changes: "Nein" keeps it.
  ASSERT_TRUE(DroppedAndOpened(w, photo(80, 60, QStringLiteral("other.png"))));
  MP_UI_SetSaveProjectQuery(1);
  winlookup::Action(w, "saveProjectAct")->setEnabled(true);
  w.workspace().session().noteChange();
  const size_t asked = prompt.asked().size();
  prompt.queueNo();
  winlookup::Action(w, "example2Act")->trigger();
  ASSERT_EQ(prompt.asked().size(), asked + 1);
  EXPECT_EQ(prompt.asked().back().strText,
            QStringLiteral("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"));
  EXPECT_FALSE(w.workspace().session().exampleProjectOpen());
  ASSERT_TRUE(w.workspace().series() && w.workspace().series()->master());
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("other.png"));

  // "Ja" opens the example, marked as one.
  prompt.queueYes();
  winlookup::Action(w, "example2Act")->trigger();
  EXPECT_EQ(w.workspace().project().projectPath(), example);
  EXPECT_TRUE(w.workspace().session().exampleProjectOpen());
  ASSERT_TRUE(w.workspace().series() && w.workspace().series()->master());
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("example.png"));

  // Saving it is refused and writes nothing.
  winlookup::Action(w, "saveProjectAct")->setEnabled(true);
  prompt.queueYes();
  w.workspace().project().saveProject();
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("Projekt überschreiben nicht nöglich"));
  EXPECT_EQ(prompt.asked().back().strText, QStringLiteral("Beispielprojekte können nicht überschrieben werden."));
  EXPECT_EQ(Bytes(example), written);

  // Example 1 is missing: no question about the open example, only the
  // refusal; the open example stays, marked. The mark ends with the reset.
  const size_t before = prompt.asked().size();
  prompt.queueYes();
  winlookup::Action(w, "example1Act")->trigger();
  ASSERT_EQ(prompt.asked().size(), before + 1);
  EXPECT_EQ(prompt.asked().back().strText, workPath(QStringLiteral("examples/vexo/1.vexoProject")) +
                                               QStringLiteral("\nProjektdateien unvollständig."));
  EXPECT_EQ(w.workspace().project().projectPath(), example);
  EXPECT_TRUE(w.workspace().session().exampleProjectOpen());
  // Datei › Startseite closes it without a question.
  ASSERT_TRUE(Triggered(w, "newProjectAct"));
  EXPECT_EQ(prompt.asked().size(), before + 1);
  EXPECT_FALSE(w.workspace().session().exampleProjectOpen());
}
