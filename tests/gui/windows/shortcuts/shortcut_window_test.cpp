// The shortcut manager's three value forms and its table, and the shortcut
// page built from it.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "windows/common/shortcut_manager.h"
#include "windows/shortcuts/shortcut_window.h"

namespace {

class Shortcuts : public ::testing::Test {
 protected:
  QString path() const { return dir.path() + QStringLiteral("/shortcuts.ini"); }
  void set(const char* key, const char* value) {
    QSettings s(path(), QSettings::IniFormat);
    s.setValue(QLatin1String(key), QLatin1String(value));
  }
  QTemporaryDir dir;
};

TEST_F(Shortcuts, ValueForms) {
  struct SCase {
    const char* text;
    int mode;
    QKeySequence expected;
  } cases[] = {
      {"Qt::Key_Left", 0, QKeySequence(Qt::Key_Left)},
      {"Qt::Key_Left", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
      {"Qt::Key_Left", 2, QKeySequence(Qt::CTRL | Qt::Key_Left)},
      {"Left", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
      {"Left", 3, QKeySequence(Qt::Key_Left)},
      {"Qt::Key_Enter", 0, QKeySequence(Qt::Key_Enter)},
      {"Qt::Key_Nothing", 0, QKeySequence()},
      {"Qt::Key_Nothing", 2, QKeySequence(int(Qt::CTRL))},
      {"QKeySequence::Quit", 1, QKeySequence(QKeySequence::Quit)},
      {"QKeySequence::NoSuchKey", 0, QKeySequence()},
      {"", 0, QKeySequence()},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(CShortcutManager::Convert(QLatin1String(c.text), c.mode), c.expected) << c.text;
  // A lower-case prefix is no key name: it is parsed as text.
  EXPECT_NE(CShortcutManager::Convert(QStringLiteral("qt::Key_Left"), 0), QKeySequence(Qt::Key_Left));
}

TEST_F(Shortcuts, KeyNameGivesThreeShortcutsAndTheTableKeepsEachOnce) {
  set("CropWindow/moveLeft", "Qt::Key_Left");
  set("CropWindow/empty", "");
  QWidget parent;
  CShortcutManager manager(path());
  EXPECT_TRUE(manager.GetKeySequence(QStringLiteral("moveLeft"), 0).isEmpty()) << "no category chosen yet";
  manager.SetCategory(QStringLiteral("CropWindow"));
  for (int mode : {0, 1, 2}) ASSERT_NE(manager.CreateShortcut(&parent, QStringLiteral("moveLeft"), mode), nullptr);
  manager.GetKeySequence(QStringLiteral("moveLeft"), 0);
  EXPECT_EQ(manager.CreateShortcut(&parent, QStringLiteral("empty"), 0), nullptr);
  EXPECT_EQ(manager.CreateShortcut(&parent, QStringLiteral("missing"), 0), nullptr);
  ASSERT_EQ(manager.GetKeySequenceCount(QStringLiteral("CropWindow"), QStringLiteral("moveLeft")), 3);
  EXPECT_EQ(manager.GetKeySequenceAt(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 0),
            QKeySequence(Qt::Key_Left));
  EXPECT_EQ(manager.GetKeySequenceAt(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 1),
            QKeySequence(Qt::SHIFT | Qt::Key_Left));
  EXPECT_EQ(manager.GetKeySequenceAt(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 2),
            QKeySequence(Qt::CTRL | Qt::Key_Left));
  EXPECT_TRUE(manager.GetKeySequenceAt(QStringLiteral("CropWindow"), QStringLiteral("moveLeft"), 3).isEmpty());
  EXPECT_EQ(manager.GetKeySequenceCount(QStringLiteral("CropWindow"), QStringLiteral("empty")), 0);
  const QList<QShortcut*> made = parent.findChildren<QShortcut*>();
  ASSERT_EQ(made.size(), 3);
  for (QShortcut* s : made) EXPECT_EQ(s->context(), Qt::WindowShortcut);
}

TEST_F(Shortcuts, PageListsRegisteredKeysAndEveryHeading) {
  set("HistoryViewer/toPrev", "Qt::Key_Left");
  set("CropWindow/moveLeft", "Qt::Key_Left");
  CShortcutManager manager(path());
  manager.SetCategory(QStringLiteral("HistoryViewer"));
  for (int mode : {0, 1, 2}) manager.GetKeySequence(QStringLiteral("toPrev"), mode);
  manager.SetCategory(QStringLiteral("CropWindow"));
  manager.GetKeySequence(QStringLiteral("moveLeft"), 0);
  HDRShortcutWindow window(nullptr);
  window.createShortcutPage(nullptr);
  EXPECT_TRUE(window.m_strPage.isEmpty());
  window.createShortcutPage(&manager);
  const QString& page = window.m_strPage;
  EXPECT_EQ(page.count(QStringLiteral("<u>")), 7);
  EXPECT_TRUE(
      page.contains(QStringLiteral("[HistoryViewer]toPrev</font><br><font size=4><b>KEY_Left, "
                                   "KEY_Shift KEY_Left, KEY_Ctrl KEY_Left</b>")))
      << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("CropWindow"))) << "the crop window's keys are not on the page";
  EXPECT_TRUE(page.endsWith(QStringLiteral("<br>")));

  // Writing the page twice replaces the file.
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
  ASSERT_TRUE(window.writePageFile());
  ASSERT_TRUE(window.writePageFile());
  QFile file(HDRShortcutWindow::PageFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.count("<font face=Arial,Verdana>"), 1);
}

TEST(ShortcutWindow, KeyWordsAndBrowserSize) {
  // Whole key names only: "Space" does not reach into "Backspace".
  EXPECT_EQ(HDRShortcutWindow::KeyText(QKeySequence(Qt::Key_Backspace)), QStringLiteral("KEY_Backspace"));
  EXPECT_EQ(HDRShortcutWindow::KeyText(QKeySequence(Qt::CTRL | Qt::Key_Space)),
            QStringLiteral("KEY_Ctrl KEY_Space"));
  EXPECT_EQ(HDRShortcutWindow::KeyText(QKeySequence(Qt::Key_PageUp)), QStringLiteral("KEY_PgU"));
  EXPECT_EQ(HDRShortcutWindow::BrowserSize(1920, 1080), QSize(1344, 672));
  EXPECT_EQ(HDRShortcutWindow::BrowserSize(1920, 600), QSize(1151, 575));
}

}  // namespace
