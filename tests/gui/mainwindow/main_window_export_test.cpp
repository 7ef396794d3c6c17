// The window's exports that need the whole program: the sibling programs
// found at the start, listed in the tool bar's box and stored as chosen,
// and the batch window's starts from the menu with the information shown
// once. The export and hand-off controllers' own behaviour is tested on
// their part fixture (export_part_test.cpp).

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstring>

#include "kit/combobox.h"
#include "mainwindow/main_window_menus.h"
#include "mainwindow/series_link.h"
#include "export/send_to.h"
#include "window_input.h"
#include "mw_fixture.h"
#include "stub_editor.h"
#include "window_lookup.h"

using namespace mwtest;

namespace {

QStringList BoxItems(const GUI::CComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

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
  QString m_record;
  std::unique_ptr<CStubEditor> m_editor;
  QByteArray m_previousCache;
};

TEST_F(MainWindowExport, SiblingProgramsAreFoundAndAnEmptyListSendsNothing) {
  {
    HDRMainWindow& w = build();
    ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
    ASSERT_NE(w.menus().siblingBox(), nullptr);
    EXPECT_TRUE(BoxItems(*w.menus().siblingBox()).isEmpty());
    EXPECT_EQ(w.menus().siblingBox()->currentIndex(), -1);
    ASSERT_TRUE(Triggered(w, "sendResultImageToLumoraAct"));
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
  GUI::CComboBox* box = w.menus().siblingBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(BoxItems(*box), QStringList{stub.fileName()});
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
  ASSERT_TRUE(Triggered(w, "sendResultImageToLumoraAct"));
  const QList<QStringList> starts = FinishedStarts(m_record);
  ASSERT_EQ(starts.size(), 1);
  ASSERT_EQ(starts[0].size(), 1);
  EXPECT_TRUE(QFile::exists(starts[0][0]));
  // The choice in the box is stored and selected again at the next start.
  box->setCurrentIndex(-1);
  box->setCurrentIndex(0);
  EXPECT_EQ(QSettings(w.workspace().userFolder() + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat)
                .value(QStringLiteral("Selected"))
                .toString(),
            stub.fileName());
}

TEST_F(MainWindowExport, BatchStartsShowTheInformationOnceAndSetTheWindowMode) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(DroppedAndOpened(w, photo(64, 48)));
  prompt.queueYes();                                       // the information box, first start only
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);  // the batch window
  ASSERT_TRUE(Triggered(w, "batchProcessingAct"));
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Stapelverarbeitung Infobox Text bei erstem Aufruf"));
  EXPECT_EQ(winlookup::BatchWindow(w)->m_iBrowserMode, 0);
  EXPECT_FALSE(winlookup::BatchWindow(w)->m_bPresetSelectorHidden);
  // Nothing picked: an empty project without the save-project action.
  EXPECT_EQ(w.workspace().series(), nullptr);
  EXPECT_FALSE(winlookup::Action(w, "saveProjectAct")->isEnabled());
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  ASSERT_TRUE(Triggered(w, "batchProcessingAct"));
  // No menu entry leads to the HDR-32 batch: the open controller's call.
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  CWorkspaceParts::open(w.workspace()).batchProcessingHDR32();
  EXPECT_TRUE(winlookup::BatchWindow(w)->m_bPresetSelectorHidden);
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);
  ASSERT_TRUE(Triggered(w, "imageBrowserAct"));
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
  ASSERT_TRUE(Triggered(w, "imageBrowserAct"));
  EXPECT_EQ(prompt.asked().size(), 7u);
}
