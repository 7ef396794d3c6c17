// The presets dock: discovery, the tile click, the preview scheduler, the
// filter, copies and imports that never overwrite, the project section, the
// browser's question, the gallery and the end of a program without presets.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

#include "support/fresh_gui_hosts.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/presets/presets_dock.h"
#include "postprocessing/post_processing.h"
#include "presets/preset_files.h"

namespace {

// A host with recorders and a hook into the preview renders.
class FakeHost : public testsupport::CFreshPresetsHost {
 public:
  QString userFolder() const override { return m_strUser; }
  bool isAddonLoaded(int slot) const override { return addons.contains(slot); }
  QString addonPresets(int slot) const override { return addons.value(slot); }
  bool previewSource(SPreviewSource*) const override {
    if (onPreview) onPreview();
    ++previews;
    return false;
  }
  void addToCounter(const QString& counter, int value) override { counts[counter] += value; }
  const uint16_t* currentImage(int* w, int* h) const override {
    *w = 2;
    *h = 1;
    return image;
  }
  bool writeImage(const QString& path, const uint16_t*, int, int) override {
    written << path;
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
  }
  int runBrowser(const std::vector<SBrowserPreview>& p, const QStringList& names, int) override {
    browserPreviews = int(p.size());
    browserNames = names;
    return browserAnswer;
  }
  bool openUrl(const QUrl& url) override {
    opened << url;
    return true;
  }
  QString m_strUser;
  QMap<int, QString> addons;
  std::function<void()> onPreview;
  mutable int previews = 0;
  QMap<QString, int> counts;
  QStringList written;
  QList<QUrl> opened;
  int browserPreviews = -1;
  QStringList browserNames;
  int browserAnswer = -1;
  uint16_t image[6] = {0xFF00, 0x8000, 0x0100, 0x1234, 0x5678, 0x9ABC};
};

QString WritePreset(const QString& path, const QString& name, const QString& category, uint stamp,
                    const QString& kernel = QStringLiteral("MP_calcPixelSharpen")) {
  QSettings s(path, QSettings::IniFormat);
  s.setValue("TimeStamp", stamp);
  s.setValue("DisplayName", name);
  s.setValue("Category", category);
  s.setValue("Operator_000000/Kernel", kernel);
  s.setValue("Operator_000000/bActive", true);
  s.setValue("Operator_000000/Parameter_0/eType", 0);
  s.setValue("Operator_000000/Parameter_0/pfValues/size", 1);
  s.setValue("Operator_000000/Parameter_0/pfValues/1/uiValue", 500);
  s.sync();
  return path;
}

class PresetsDockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    QDir().mkpath(QStringLiteral("settings"));
    host.m_strUser = work.path() + QStringLiteral("/Vexo/");
    QDir().mkpath(host.m_strUser);
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind) << ": " << p.strText.toStdString();
    };
    gui.services.pPrompt = &prompt;
  }
  void TearDown() override {
    dock.reset();
    QDir::setCurrent(previous);
  }
  QString system(const char* file, const char* name, const char* category, uint stamp = 100) {
    return WritePreset(work.path() + QStringLiteral("/settings/") + QLatin1String(file), QLatin1String(name),
                       QLatin1String(category), stamp);
  }
  QString user(const char* file, const char* name, uint stamp) {
    return WritePreset(host.m_strUser + QLatin1String(file), QLatin1String(name), QStringLiteral("user"), stamp);
  }
  HDRPresetsDockWidget& build() {
    dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(),
                                                  host);
    return *dock;
  }
  // The standard set: two system presets and two user presets.
  HDRPresetsDockWidget& buildStandard() {
    system("vexopp_v3_b.ini", "Zwei", "landscape", 2);
    system("vexopp_v3_a.ini", "Eins", "natural", 1);
    user("vexopp_vu_000001.ini", "Mein B", 2000);
    user("vexopp_vu_000000.ini", "Mein A", 1000);
    return build();
  }
  QStringList titles() const {
    QStringList t;
    for (HDRPresetGroupBox* tile : dock->m_pPresetGroupBoxes) t << tile->title();
    return t;
  }

  QTemporaryDir work;
  QString previous;
  FakeHost host;
  GUI::CScriptedPrompt prompt;
  GUI::CScopedGuiServices gui;
  std::unique_ptr<HDRPresetsDockWidget> dock;
};

}  // namespace

TEST_F(PresetsDockTest, TilesComeInSystemAddonUserOrderEachByFileName) {
  system("vexopp_v3_b.ini", "Zwei", "natural");
  system("vexopp_v3_a.ini", "Eins", "natural");
  system("vexopp_v2_old.ini", "Alt", "natural");  // an older generation: not listed
  user("vexopp_vu_000000.ini", "Aaa Benutzer", 5);
  QDir().mkpath(host.m_strUser + QStringLiteral("Addons/settings"));
  WritePreset(host.m_strUser + QStringLiteral("Addons/settings/pp_va_x_1.ini"), "Addon", "artistic", 9);
  host.addons = {{3, QStringLiteral("pp_va_x_")}, {7, QStringLiteral("pp_va_x_")}, {8, QString()}};
  build();
  EXPECT_EQ(titles(), (QStringList{"Eins", "Zwei", "Addon", "Aaa Benutzer"}));
  EXPECT_FALSE(dock->m_pPresetGroupBoxes[0]->m_bEditable);
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[3]->m_bUserPreset);
  // A later tile takes the first tile's size.
  HDRPresetGroupBox* later =
      dock->addPresetGroupBox(user("vexopp_vu_000009.ini", "A much longer title here", 9), true);
  EXPECT_EQ(later->size(), dock->m_pPresetGroupBoxes[0]->size());
}

TEST(PresetsDockGrid, AFloatingGridHasAtLeastOneColumn) {
  EXPECT_EQ(HDRPresetsDockWidget::FloatingColumns(100, 400), 1);
  EXPECT_EQ(HDRPresetsDockWidget::FloatingColumns(0, 0), 1);
  EXPECT_EQ(HDRPresetsDockWidget::FloatingColumns(int(2.5 * 408), 400), 2);
}

TEST_F(PresetsDockTest, AClickAppliesThePresetAndHighlightsTheTile) {
  buildStandard();
  std::vector<std::pair<CPostProcessing*, HDRPresetGroupBox*>> applied;
  QObject::connect(dock.get(),
                   qOverload<CPostProcessing*, HDRPresetGroupBox*>(&IPresetsDock::updatePostProcessing),
                   [&](CPostProcessing* p, HDRPresetGroupBox* t) { applied.emplace_back(p, t); });
  dock->m_pPresetGroupBoxes[0]->setSelected(true);
  HDRPresetGroupBox* tile = dock->m_pPresetGroupBoxes[2];
  QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].first, tile->m_pPostProcessing);
  EXPECT_EQ(applied[0].second, tile);
  EXPECT_TRUE(tile->isSelected());
  EXPECT_FALSE(dock->m_pPresetGroupBoxes[0]->isSelected());
  EXPECT_EQ(dock->getSelectedPresetGroupBox(), tile);
}

TEST_F(PresetsDockTest, TheSelectedPreviewComesFirstThenTheFilteredCategory) {
  buildStandard();
  dock->show();
  std::vector<std::pair<HDRPresetGroupBox*, bool>> rendered;
  QObject::connect(
      dock.get(), qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&IPresetsDock::updatePostProcessing),
      [&](CPostProcessing*, HDRPresetGroupBox* t, bool tileOnly) { rendered.emplace_back(t, tileOnly); });
  dock->m_pPresetGroupBoxes[1]->m_bCalculatedState = true;
  dock->updatePreviews(true);
  ASSERT_EQ(rendered.size(), 2u);
  EXPECT_EQ(rendered[0].first, dock->m_pPresetGroupBoxes[1]);
  EXPECT_EQ(rendered[1].first, dock->m_pPresetGroupBoxes[1]);
  EXPECT_TRUE(rendered[0].second);
  EXPECT_FALSE(rendered[1].second);
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[1]->isSelected());
  EXPECT_TRUE(dock->isPreviewTimerActive());
  EXPECT_EQ(dock->previewInterval(), 20);

  // "Benutzer" checked: a firing renders the next user preset, then the
  // next of any category.
  for (_QPushButton* b : dock->m_pFilterButtons) b->setChecked(b == dock->m_pFilterButtons[1]);
  const auto& tiles = dock->m_pPresetGroupBoxes;
  auto calculated = [&] {
    std::vector<bool> v;
    for (HDRPresetGroupBox* t : tiles) v.push_back(t->m_bPreviewCalculated);
    return v;
  };
  dock->createOnePreview();
  EXPECT_EQ(calculated(), (std::vector<bool>{true, true, true, false}));
  dock->createOnePreview();
  EXPECT_EQ(calculated(), (std::vector<bool>{true, true, true, true}));

  // Hidden: nothing is rendered, the timer keeps running.
  dock->hide();
  for (HDRPresetGroupBox* t : tiles) t->m_bPreviewCalculated = false;
  const int before = host.previews;
  dock->createOnePreview();
  EXPECT_EQ(host.previews, before);
}

TEST_F(PresetsDockTest, APreviewTakesNoUserInputAndAStopInsideItDoesNotWait) {
  buildStandard();
  dock->show();
  int applied = 0;
  QObject::connect(dock.get(),
                   qOverload<CPostProcessing*, HDRPresetGroupBox*>(&IPresetsDock::updatePostProcessing),
                   [&] { ++applied; });
  qint64 stopMs = -1;
  host.onPreview = [&] {
    // A click reaching the program during the preview (its progress
    // processes events) and a stop asked for from there.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(dock->m_pPresetGroupBoxes[3]->m_pLabel, &press);
    QElapsedTimer t;
    t.start();
    dock->stopPreviewTimer();
    stopMs = t.elapsed();
  };
  dock->startPreviewTimer(20);
  dock->createOnePreview();
  EXPECT_EQ(applied, 0);
  EXPECT_GE(stopMs, 0);
  EXPECT_LT(stopMs, 100);
  EXPECT_FALSE(dock->isPreviewTimerActive());
  EXPECT_EQ(dock->previewsRunning(), 0);
  // Outside a preview the click applies again.
  host.onPreview = nullptr;
  QTest::mouseClick(dock->m_pPresetGroupBoxes[3]->m_pLabel, Qt::LeftButton);
  EXPECT_EQ(applied, 1);
}

TEST_F(PresetsDockTest, ACopyGetsTheNextFreeNumberAndAStampOfItsOwn) {
  buildStandard();
  // The last name in text order holds no number; 000001 exists.
  QFile odd(host.m_strUser + QStringLiteral("vexopp_vu_x.ini"));
  ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
  odd.close();
  const QByteArray before = [&] {
    QFile f(host.m_strUser + QStringLiteral("vexopp_vu_000001.ini"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  HDRPresetGroupBox* source = dock->m_pPresetGroupBoxes[0];
  const uint sourceStamp = source->m_pPostProcessing->m_iTimeStamp;
  dock->copyPresetClicked(source, QStringLiteral("Kopie 1"));
  dock->copyPresetClicked(source, QStringLiteral("Kopie 2"));
  ASSERT_EQ(dock->m_pPresetGroupBoxes.size(), 6u);
  HDRPresetGroupBox* a = dock->m_pPresetGroupBoxes[4];
  HDRPresetGroupBox* b = dock->m_pPresetGroupBoxes[5];
  EXPECT_EQ(a->m_pPostProcessing->m_strFilePath, host.m_strUser + QStringLiteral("vexopp_vu_000002.ini"));
  EXPECT_EQ(b->m_pPostProcessing->m_strFilePath, host.m_strUser + QStringLiteral("vexopp_vu_000003.ini"));
  EXPECT_EQ(a->title(), QStringLiteral("Kopie 1"));
  EXPECT_EQ(a->m_pPostProcessing->m_strCategory, QStringLiteral("user"));
  EXPECT_NE(a->m_pPostProcessing->m_iTimeStamp, b->m_pPostProcessing->m_iTimeStamp);
  EXPECT_NE(a->m_pPostProcessing->m_iTimeStamp, 0u);
  EXPECT_EQ(source->m_pPostProcessing->m_iTimeStamp, sourceStamp);
  EXPECT_TRUE(b->isSelected());
  EXPECT_FALSE(QFile::exists(host.m_strUser + QStringLiteral("temp.ini")));
  QFile f(host.m_strUser + QStringLiteral("vexopp_vu_000001.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

TEST_F(PresetsDockTest, ImportCopiesAcceptedFilesAndReportsTheOthers) {
  buildStandard();
  // Filter "Landschaft": the import switches it to "Benutzer".
  dock->m_pFilterButtons[4]->click();
  QDir().mkpath(work.path() + QStringLiteral("/in"));
  const QString good = WritePreset(work.path() + QStringLiteral("/in/good.ini"), QStringLiteral("Neu"),
                                   QStringLiteral("user"), 4242);
  const QString bad = work.path() + QStringLiteral("/in/bad.ini");
  {
    QSettings s(bad, QSettings::IniFormat);
    s.setValue("DisplayName", "x");
    s.setValue("Category", "y");
  }
  const QString report = dock->importFiles({good, bad});
  EXPECT_EQ(report, QStringLiteral("<font color=\"#5fbf5f\">Importierte Presets:<br/> - good.ini</font><br/><br/>"
                                   "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - bad.ini</font>"));
  ASSERT_EQ(dock->m_pPresetGroupBoxes.size(), 5u);
  HDRPresetGroupBox* tile = dock->m_pPresetGroupBoxes.back();
  EXPECT_EQ(tile->m_pPostProcessing->m_strFilePath, host.m_strUser + QStringLiteral("vexopp_vu_000002.ini"));
  EXPECT_TRUE(tile->isSelected());
  EXPECT_TRUE(dock->m_pFilterButtons[1]->isChecked());
  EXPECT_EQ(host.counts.value("m_iPresetsImported"), 1);
  // The same file again is already present; nothing is written.
  EXPECT_TRUE(dock->importFiles({good}).contains(QStringLiteral("Bereits vorhandene Presets:<br/> - good.ini")));
  EXPECT_EQ(dock->m_pPresetGroupBoxes.size(), 5u);
}

TEST_F(PresetsDockTest, TheProjectKeepsModifiedPresetsAndTheFilter) {
  buildStandard();
  QTemporaryDir data;
  HDRPresetGroupBox* system = dock->m_pPresetGroupBoxes[0];
  HDRPresetGroupBox* mine = dock->m_pPresetGroupBoxes[3];
  system->m_pPostProcessing->m_vOperators[0].vParameters[0].pfValues[0] = 0.25f;
  dock->enableTileEditing(system);
  mine->m_pPostProcessing->m_vOperators[0].vParameters[0].pfValues[0] = 0.75f;
  dock->enableTileEditing(mine);
  mine->setSelected(true);
  dock->m_pFilterButtons[1]->click();
  const QString projectPath = data.path() + QStringLiteral("/p.ini");
  {
    QSettings project(projectPath, QSettings::IniFormat);
    dock->SaveProject(project, data.path());
    dock->SaveProject(project, data.path());  // twice: one copy each
  }
  EXPECT_EQ(QDir(data.path()).entryList({"vexopp_*.ini"}, QDir::Files).size(), 2);
  // The files themselves are untouched.
  build();
  EXPECT_FALSE(dock->m_pPresetGroupBoxes[0]->isModified());
  QSettings project(projectPath, QSettings::IniFormat);
  dock->LoadProject(project, data.path());
  EXPECT_FLOAT_EQ(dock->m_pPresetGroupBoxes[0]->m_pPostProcessing->m_vOperators[0].vParameters[0].pfValues[0],
                  0.25f);
  EXPECT_FLOAT_EQ(dock->m_pPresetGroupBoxes[3]->m_pPostProcessing->m_vOperators[0].vParameters[0].pfValues[0],
                  0.75f);
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[0]->isModified());
  EXPECT_FALSE(dock->m_pPresetGroupBoxes[1]->isModified());
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[3]->m_bCalculatedState);
  EXPECT_TRUE(dock->m_pFilterButtons[1]->isChecked());
  EXPECT_FALSE(dock->m_pFilterButtons[0]->isChecked());
  EXPECT_FALSE(dock->m_pPresetGroupBoxes[0]->m_bVisibleState);
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[3]->m_bVisibleState);
}

TEST_F(PresetsDockTest, AProjectWithoutTheDocksKeysShowsAll) {
  buildStandard();
  QTemporaryDir data;
  QSettings project(data.path() + QStringLiteral("/empty.ini"), QSettings::IniFormat);
  dock->LoadProject(project, data.path());
  EXPECT_TRUE(dock->m_pFilterButtons[0]->isChecked());
  for (HDRPresetGroupBox* tile : dock->m_pPresetGroupBoxes) EXPECT_TRUE(tile->m_bVisibleState);
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[0]->m_bCalculatedState);
  EXPECT_EQ(dock->getActiveFilterLabel(), QStringLiteral("Alle"));
}

TEST_F(PresetsDockTest, DeletingTheLastUserPresetUnderBenutzerShowsAll) {
  system("vexopp_v3_a.ini", "Eins", "natural", 1);
  user("vexopp_vu_000000.ini", "Mein", 7);
  build();
  dock->m_pFilterButtons[1]->click();
  HDRPresetGroupBox* mine = dock->m_pPresetGroupBoxes[1];
  prompt.queueYes();
  mine->deleteClicked();
  EXPECT_EQ(dock->m_pPresetGroupBoxes.size(), 1u);
  EXPECT_FALSE(QFile::exists(host.m_strUser + QStringLiteral("vexopp_vu_000000.ini")));
  EXPECT_TRUE(dock->m_pFilterButtons[0]->isChecked());
  EXPECT_FALSE(dock->m_pFilterButtons[1]->isChecked());
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[0]->m_bVisibleState);
  EXPECT_EQ(dock->m_pFilterButtons[0]->text(), QStringLiteral("Alle: 1"));
}

TEST_F(PresetsDockTest, TheBrowserAsksAboveOneHundredPreviews) {
  system("vexopp_v3_a.ini", "Eins", "natural", 1);
  for (int i = 0; i < 100; ++i)
    WritePreset(host.m_strUser + QStringLiteral("vexopp_vu_%1.ini").arg(i, 6, 10, QLatin1Char('0')),
                QStringLiteral("U%1").arg(i), QStringLiteral("user"), uint(10 + i));
  build();
  // 101 visible: the question; "Nein" computes nothing.
  prompt.queueNo();
  dock->presetBrowserButtonClicked();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Viele Bilder zur Berechnung"));
  EXPECT_EQ(host.browserPreviews, -1);
  // 100 visible: no question.
  dock->m_pFilterButtons[1]->click();
  host.browserAnswer = 2;
  dock->presetBrowserButtonClicked();
  EXPECT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(host.browserPreviews, 100);
  EXPECT_EQ(host.browserNames.value(2), QStringLiteral("U2"));
  EXPECT_TRUE(dock->m_pPresetGroupBoxes[3]->isSelected());
}

TEST_F(PresetsDockTest, TheGalleryWritesImagesAndAPageAndOpensIt) {
  system("vexopp_v3_a.ini", "Eins", "natural", 1);
  system("vexopp_v3_b.ini", "a/b <i>", "natural", 2);
  build();
  QTemporaryDir target;
  prompt.queueNo();  // no preview size
  prompt.queueText(target.path());
  dock->galleryButtonClicked();
  EXPECT_EQ(host.counts.value("m_iPresetGalleryCreated"), 1);
  ASSERT_EQ(host.written.size(), 3);
  EXPECT_TRUE(host.written[2].endsWith(QStringLiteral("/images/Alle/002_a_b _i_.jpg")));
  ASSERT_EQ(host.opened.size(), 1);
  const QString page = host.opened[0].toLocalFile();
  EXPECT_TRUE(page.endsWith(QStringLiteral("/Alle.html")));
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(f.readAll());
  EXPECT_EQ(html.count(QStringLiteral("<table ")), 1);
  EXPECT_TRUE(html.contains(QStringLiteral("002_a_b%20_i_.jpg")));
  EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
}

// The child process of the test below: a dock without system presets.
TEST(PresetsDockChild, DISABLED_NoSystemPresets) {
  QTemporaryDir empty;
  QDir::setCurrent(empty.path());
  GUI::CScriptedPrompt prompt;
  prompt.onUnscripted = [](const GUI::SPrompt& p) {
    std::cout << "PROMPT " << GUI::PromptKindName(p.eKind) << " " << p.strTitle.toStdString() << ": "
              << p.strText.toStdString() << std::endl;
  };
  GUI::CScopedGuiServices gui;
  gui.services.pPrompt = &prompt;
  testsupport::CFreshPresetsHost host;
  HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), host);
  std::cout << "NOT ENDED" << std::endl;
}

TEST(PresetsDockExit, WithoutSystemPresetsTheProgramEndsWithMinusOne) {
  QProcess child;
  // The child runs the one test whatever share or order this run was given.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER", "GTEST_SHUFFLE"})
    env.remove(QLatin1String(name));
  // The child ends through exit(), past the removal of its home and other
  // temporary folders: they lie in this one, which goes with the test.
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  env.insert(QStringLiteral("TMPDIR"), temporary.path());
  child.setProcessEnvironment(env);
  child.setProgram(QCoreApplication::applicationFilePath());
  child.setArguments({QStringLiteral("--gtest_filter=PresetsDockChild.DISABLED_NoSystemPresets"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
  child.start();
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 255) << out.toStdString();
  EXPECT_TRUE(out.contains(
      QStringLiteral("PROMPT eError Critical error: No post-processing presets found! Please reinstall...")))
      << out.toStdString();
  EXPECT_FALSE(out.contains(QStringLiteral("NOT ENDED")));
}
