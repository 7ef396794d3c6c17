// The image stacking workflow through the window's prompt: cancelling at any
// question, the options file, the default name and format of the saved
// master, the returned path, load-and-stack offering the result, and the
// temporary folder of the user's own.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "calibration/calibration_frames.h"
#include "core/align_params.h"
#include "core/colormath.h"
#include "core/taskpool.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "series/exposure_series.h"
#include "util/private_folder.h"

namespace mwtest {
namespace {

class ImageStacking : public MainWindowTest {
 protected:
  QString optionsFile() const { return QDir::homePath() + QStringLiteral("/Vexo/laststackingoptions.ini"); }
  QString formatFile() const { return QDir::homePath() + QStringLiteral("/Vexo/lastsaveformat.ini"); }

  // The next prompt is a question box: the button with the text is clicked
  // (nothing for an empty text: the box is closed).
  void click(const QString& text) {
    prompt.queueWindow([text](QDialog& d) {
      for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
        if (b->text() == text) b->click();
    });
  }
  // The next prompt is the frames' file dialog: the files are chosen.
  void choose(const QStringList& files, QString* caption = nullptr) {
    prompt.queueWindow(
        [files, caption](QDialog& d) {
          auto& dialog = dynamic_cast<QFileDialog&>(d);
          if (caption) *caption = dialog.windowTitle();
          dialog.setDirectory(QFileInfo(files.front()).absolutePath());
          QStringList names;
          for (const QString& f : files) names << QLatin1Char('"') + QFileInfo(f).fileName() + QLatin1Char('"');
          dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(names.join(QLatin1Char(' ')));
        },
        QDialog::Accepted);
  }
  QStringList frames(int n, const QString& stem = QStringLiteral("IMG_000")) {
    QStringList list;
    for (int i = 1; i <= n; ++i) list << photo(40, 30, stem + QString::number(i) + QStringLiteral(".png"));
    return list;
  }
  QStringList storedKeys() const { return QSettings(optionsFile(), QSettings::IniFormat).allKeys(); }
};

// What the engine holds that a run changes.
struct SEngineState {
  float weights[3] = {};
  int logging = 0;
  float minEquality = 0.0f, minImprovement = 0.0f;
  static SEngineState Now() {
    SEngineState s;
    MP_UI_GetLuminanceWeights(&s.weights[0], &s.weights[1], &s.weights[2]);
    s.logging = MP_UI_GetLogging();
    s.minEquality = MP_def_pic_min_equality;
    s.minImprovement = MP_align_minimum_improvement;
    return s;
  }
  bool operator==(const SEngineState& o) const {
    return std::equal(weights, weights + 3, o.weights) && logging == o.logging && minEquality == o.minEquality &&
           minImprovement == o.minImprovement;
  }
};

TEST_F(ImageStacking, ACancelAtAnyQuestionReturnsNothingAndLeavesTheEngineAsItWas) {
  HDRMainWindow& w = build();
  const QStringList files = frames(2);
  struct SCase {
    const char* name;
    bool storedOptions;
    std::function<void()> answers;
    QStringList keysAfter;
  };
  const SCase cases[] = {
      {"reuse question", true, [&] { click(QStringLiteral("Abbrechen")); }, {"sigmaclip"}},
      {"frame type", false, [&] { click(QStringLiteral("Abbrechen")); }, {}},
      {"new settings, then frame type",
       true,
       [&] {
         click(QStringLiteral("Neue Einstellungen"));
         click(QStringLiteral("Abbrechen"));
       },
       {}},
      {"file dialog",
       false,
       [&] {
         click(QStringLiteral("Lightframes"));
         prompt.queueNo();
       },
       {"darkflatlightmode"}},
      {"sharpness question closed",
       false,
       [&] {
         click(QStringLiteral("Lightframes"));
         choose(files);
         click(QString());
       },
       {"darkflatlightmode"}},
      {"sharpness limit",
       false,
       [&] {
         click(QStringLiteral("Lightframes"));
         choose(files);
         click(QStringLiteral("Schärfe prüfen"));
         click(QStringLiteral("Abbrechen"));
       },
       {"darkflatlightmode", "sharpnesscheckMode"}},
  };
  MP_UI_SetAlignQuality(4);
  MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
  // A file of the log's name that the program did not write stands beside the frames.
  const QString folder = QFileInfo(files.front()).absolutePath();
  {
    QFile notes(folder + QStringLiteral("/Stacking_log.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the photographer's notes\n");
  }
  for (const SCase& c : cases) {
    QFile::remove(optionsFile());
    if (c.storedOptions) QSettings(optionsFile(), QSettings::IniFormat).setValue(QStringLiteral("sigmaclip"), 3);
    c.answers();
    const SEngineState before = SEngineState::Now();
    EXPECT_TRUE(CWorkspaceParts::tools(w.workspace()).runImageStacking().isEmpty()) << c.name;
    EXPECT_EQ(prompt.pending(), 0u) << c.name;
    const SEngineState after = SEngineState::Now();
    EXPECT_TRUE(after == before) << c.name << " " << after.weights[0] << " " << after.logging << " "
                                 << after.minEquality;
    QStringList keys = storedKeys();
    keys.sort();
    EXPECT_EQ(keys, c.keysAfter) << c.name;
  }
  // The measurement that ran before the limit question logged its table
  // beside the frames, under the next name: the notes stay as they were.
  QFile log(folder + QStringLiteral("/Stacking_log (2).txt"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("Sharpness Average  : "));
  QFile notes(folder + QStringLiteral("/Stacking_log.txt"));
  ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
  EXPECT_EQ(notes.readAll(), QByteArray("the photographer's notes\n"));
}

TEST_F(ImageStacking, ADarkMasterIsNamedAfterItsFirstFrameAndTheTif32ComesBackAsTif) {
  HDRMainWindow& w = build();
  const QStringList files = frames(3);
  click(QStringLiteral("Darkframes"));
  QString caption;
  choose(files, &caption);
  const QString png = workPath(QStringLiteral("master.png")), tif32 = workPath(QStringLiteral("master.tif32"));
  prompt.queueText(png);
  click(QStringLiteral("Ja"));
  prompt.queueText(tif32);
  click(QStringLiteral("Nein"));
  const QString result = CWorkspaceParts::tools(w.workspace()).runImageStacking();
  EXPECT_EQ(caption, QStringLiteral("DARKframes auswählen"));
  EXPECT_EQ(result, workPath(QStringLiteral("master.tif")));
  std::vector<GUI::SPrompt> saves;
  for (const GUI::SPrompt& p : prompt.asked())
    if (p.eKind == GUI::EPromptKind::eSaveFile) saves.push_back(p);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_TRUE(saves[0].strValue.endsWith(QStringLiteral("/IMG_0001_plus_2_Masterdark")));
  EXPECT_EQ(saves[0].strSelectedFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
  EXPECT_EQ(saves[1].strSelectedFilter, QStringLiteral("PNG 16-Bit (*.png)"));
  EXPECT_EQ(saves[0].strTitle, QStringLiteral("gestapeltes Bild speichern"));
  EXPECT_EQ(QSettings(formatFile(), QSettings::IniFormat).value(QStringLiteral("lastSavedStackFormat")).toInt(),
            5);
  EXPECT_EQ(QSettings(optionsFile(), QSettings::IniFormat).value(QStringLiteral("darkflatlightmode")).toInt(), 2);
  // Both files exist, and the calibration loader reads the returned master.
  EXPECT_TRUE(QFileInfo::exists(png));
  clearCalibrationFrames();
  LoadDarkFrameFrom(result);
  EXPECT_EQ(CalibrationFrames().iDarkWidth, 40);
  EXPECT_EQ(CalibrationFrames().iDarkHeight, 30);
  clearCalibrationFrames();
}

TEST_F(ImageStacking, OnlyAWrittenFileIsReturned) {
  HDRMainWindow& w = build();
  const QStringList files = frames(2);
  // A cancelled save dialog still asks whether to save again; a write into
  // a missing folder fails.
  click(QStringLiteral("Flatframes"));
  choose(files);
  prompt.queueNo();
  click(QStringLiteral("Ja"));
  prompt.queueText(workPath(QStringLiteral("missing/flat.tiff")));
  click(QStringLiteral("Nein"));
  EXPECT_TRUE(CWorkspaceParts::tools(w.workspace()).runImageStacking().isEmpty());
  EXPECT_EQ(prompt.pending(), 0u);
  int questions = 0;
  for (const GUI::SPrompt& p : prompt.asked())
    questions += p.strTitle == QStringLiteral("Erneut speichern?") ? 1 : 0;
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("missing/flat.tiff"))));
}

TEST_F(ImageStacking, ReusedChoicesSkipTheirQuestions) {
  HDRMainWindow& w = build();
  const QStringList files = frames(2, QStringLiteral("light"));
  {
    QSettings o(optionsFile(), QSettings::IniFormat);
    o.setValue(QStringLiteral("darkflatlightmode"), 5);
    o.setValue(QStringLiteral("sharpnesscheckMode"), 0);
    o.setValue(QStringLiteral("alignMode"), 1);
  }
  click(QStringLiteral("Letzte Einstellungen"));
  QString caption;
  choose(files, &caption);
  prompt.queueText(workPath(QStringLiteral("light.tiff")));
  click(QStringLiteral("Nein"));
  EXPECT_EQ(CWorkspaceParts::tools(w.workspace()).runImageStacking(), workPath(QStringLiteral("light.tiff")));
  EXPECT_EQ(caption, QStringLiteral("LIGHTframes auswählen"));
  ASSERT_EQ(prompt.asked().size(), 4u);  // reuse, files, save, save again
  EXPECT_TRUE(prompt.asked()[2].strValue.endsWith(QStringLiteral("/light1_plus_1")));
  // The stored choices stay; the others are never written.
  EXPECT_EQ(QSettings(optionsFile(), QSettings::IniFormat).value(QStringLiteral("alignMode")).toInt(), 1);
}

TEST_F(ImageStacking, LoadAndStackKeepsTheBitmapSizeAndOffersTheStackedImage) {
  HDRMainWindow& w = build();
  w.show();
  const QStringList files = frames(2);
  MP_UI_SetAlignMTBSize(2);
  for (const char* answer : {"Nein", "Ja"}) {
    QFile::remove(optionsFile());
    click(QStringLiteral("Biasframes"));
    choose(files);
    prompt.queueText(workPath(QStringLiteral("bias.png")));
    click(QStringLiteral("Nein"));
    click(QString::fromUtf8(answer));
    CWorkspaceParts::open(w.workspace()).loadAndStackImages();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    EXPECT_EQ(prompt.asked().back().strText, QStringLiteral("Wollen Sie das gestapelte Ergebnisbild einladen?"));
  }
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("bias.png"));
  MP_UI_SetAlignMTBSize(4);
}

// The temporary folder is the user's own, made 0700 (before, a fixed name
// in the system's temporary folder that every user shares); a link in its
// place is left alone with what it leads to, as is a link at the old name,
// and the stacking still works.
TEST_F(ImageStacking, TheTemporaryFolderIsTheUsersOwnAndALinkInItsPlaceIsKept) {
  HDRMainWindow& w = build();
  const QStringList files = frames(2);
  const QString photos = workPath(QStringLiteral("photos"));
  ASSERT_TRUE(QDir().mkpath(photos));
  const QString mine = photos + QStringLiteral("/mine.jpg");
  QFile photo(mine);
  ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
  photo.write("photo");
  photo.close();
  QTemporaryDir shared;
  const QByteArray oldTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(shared.path()));
  ASSERT_TRUE(QFile::link(photos, shared.filePath(QStringLiteral("LumoraStacking"))));
  const QString own = UserPrivateFolder(QStringLiteral("LumoraStacking"));
  ASSERT_FALSE(own.isEmpty());
  const QByteArray ownPath = QFile::encodeName(QDir::cleanPath(own));
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "a link in its place" : "made");
    if (linked) {
      ASSERT_TRUE(QDir(own).removeRecursively());
      ASSERT_TRUE(QFile::link(photos, QDir::cleanPath(own)));
    }
    QFile::remove(optionsFile());
    click(QStringLiteral("Biasframes"));
    choose(files);
    const QString result = workPath(QStringLiteral("bias%1.png").arg(int(linked)));
    prompt.queueText(result);
    click(QStringLiteral("Nein"));
    EXPECT_EQ(CWorkspaceParts::tools(w.workspace()).runImageStacking(), result);
    struct stat info {};
    ASSERT_EQ(::lstat(ownPath.constData(), &info), 0);
    if (linked) {
      EXPECT_TRUE(S_ISLNK(info.st_mode));
    } else {
      EXPECT_TRUE(S_ISDIR(info.st_mode));
      EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_EQ(QDir(photos).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("mine.jpg")});
    EXPECT_TRUE(QFileInfo(shared.filePath(QStringLiteral("LumoraStacking"))).isSymLink());
  }
  if (oldTemp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", oldTemp);
}

}  // namespace
}  // namespace mwtest
