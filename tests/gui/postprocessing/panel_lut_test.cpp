// The LUT panel: the database folder's listing, choosing an entry, storing
// the loaded LUT under a checked name, deleting an entry, and what the panel
// shows with and without a LUT.

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "operators/colour/lut.h"
#include "util/desktop_utils.h"

#include <QTest>

namespace {

using panel_test::PanelTest;

void Write(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// A 2-point LUT that swaps red and blue.
const QByteArray kSwap = "TITLE \"Swap\"\nLUT_3D_SIZE 2\n0 0 0\n0 0 1\n0 1 0\n0 1 1\n1 0 0\n1 0 1\n1 1 0\n1 1 1\n";

class LUTPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    QString folder = dir.path();
    HDRPostProcessingDockWidget::SetLUTDatabasePath(folder);
    MakeDock();
    panel = dock->lutPanel();
    lut = dock->lutState();
  }
  void TearDown() override {
    QFile::remove(UserFolderPath() + QStringLiteral("lutdatabasepath.ini"));
    PanelTest::TearDown();
  }
  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  void Choose(const QString& name) {
    testing::internal::CaptureStdout();
    lut->m_pLUTComboBox->setCurrentIndex(lut->m_pLUTComboBox->findText(name));
    testing::internal::GetCapturedStdout();
  }

  QTemporaryDir dir;
  CLUTPanel* panel = nullptr;
  CLUTState* lut = nullptr;
};

TEST(LUTDatabase, ListsInCharacterOrderWithEveryCubeRemoved) {
  QTemporaryDir dir;
  for (const char* name : {"b.cube", "A.cube", "a.CUBE", "x.cube.cube", "a.cube.b.cube", "notes.txt"})
    Write(dir.filePath(QLatin1String(name)), "LUT_3D_SIZE 2\n");
  QDir(dir.path()).mkdir(QStringLiteral("folder.cube"));
  EXPECT_EQ(ListLUTDatabase(dir.path()),
            (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("a.b"), QStringLiteral("b"),
                         QStringLiteral("x")}));
  EXPECT_TRUE(ListLUTDatabase(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(LUTDatabase, NamesThatCannotNameAFileOfTheFolderAreRefused) {
  struct {
    const char* entered;
    const char* name;
  } const cases[] = {{"Warm", "Warm"}, {"  Film look ", "Film look"},
                     {"", ""},         {"   ", ""},
                     {"..", ""},       {".", ""},
                     {"a/b", ""},      {"../up", ""},
                     {"a\\b", ""},     {"v1.2", "v1.2"}};
  for (const auto& c : cases)
    EXPECT_EQ(CheckedLUTDatabaseName(QString::fromUtf8(c.entered)), QString::fromUtf8(c.name)) << c.entered;
}

TEST_F(LUTPanelTest, ChoosingAnEntryLoadsItAndThePanelFollows) {
  Write(Folder() + QStringLiteral("Swap.cube"), kSwap);
  Write(Folder() + QStringLiteral("Broken.cube"), "LUT_3D_SIZE 65\n");
  panel->FillLUTComboBox();
  ASSERT_EQ(lut->m_pLUTComboBox->count(), 4);
  EXPECT_EQ(lut->m_pLUTComboBox->currentIndex(), 0);
  EXPECT_FALSE(panel->m_pLUTResetButton->isEnabled());
  EXPECT_FALSE(lut->m_pLUTActiveButton->isEnabled());
  EXPECT_FALSE(panel->m_pLUTAddDatabaseButton->isVisibleTo(panel->m_pLUTGroupBox));
  EXPECT_TRUE(panel->m_pLUTSetDatabaseFolderButton->isVisibleTo(panel->m_pLUTGroupBox));

  const int before = updates;
  Choose(QStringLiteral("Swap"));
  EXPECT_EQ(dock->GetLUTSize(), 2);
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("Swap"));
  EXPECT_FLOAT_EQ(dock->GetLUTData()[3 * 1 + 2], 1.0f);  // red in, blue out
  EXPECT_EQ(updates, before + 1);
  EXPECT_TRUE(panel->m_pLUTResetButton->isEnabled());
  EXPECT_TRUE(panel->m_pLUTAddDatabaseButton->isVisibleTo(panel->m_pLUTGroupBox));
  EXPECT_TRUE(panel->m_pLUTDelDatabaseButton->isEnabled());
  EXPECT_TRUE(lut->m_pLUTIntensitySlider->isVisibleTo(panel->m_pLUTGroupBox));
  EXPECT_FALSE(panel->m_pLUTSetDatabaseFolderButton->isVisibleTo(panel->m_pLUTGroupBox));

  // A file that is not loadable leaves no LUT and says nothing.
  Choose(QStringLiteral("Broken"));
  EXPECT_EQ(dock->GetLUTSize(), 0);
  EXPECT_TRUE(prompt.asked().empty());
  Choose(QStringLiteral("Swap"));
  QTest::mouseClick(panel->m_pLUTResetButton, Qt::LeftButton);
  EXPECT_EQ(dock->GetLUTSize(), 0);
}

TEST_F(LUTPanelTest, StoringUnderANameChecksTheNameAndKeepsTheAdjustedLUT) {
  Write(Folder() + QStringLiteral("Swap.cube"), kSwap);
  panel->FillLUTComboBox();
  Choose(QStringLiteral("Swap"));
  lut->m_pLUTIntensitySlider->setRelativeValue(0.0f);  // no effect: the identity
  // Refused names write nothing and say so.
  for (const char* name : {"", "  ", "../outside", "a/b"}) {
    prompt.queueText(QString::fromUtf8(name));
    prompt.queueYes();
    QTest::mouseClick(panel->m_pLUTAddDatabaseButton, Qt::LeftButton);
    EXPECT_EQ(prompt.pending(), 0u) << name;
    EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eInformation) << name;
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Swap.cube")});
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/../outside.cube")));

  prompt.queueText(QStringLiteral(" Neutral "));
  QTest::mouseClick(panel->m_pLUTAddDatabaseButton, Qt::LeftButton);
  ASSERT_TRUE(QFile::exists(Folder() + QStringLiteral("Neutral.cube")));
  EXPECT_EQ(lut->m_pLUTComboBox->currentText(), QStringLiteral("Neutral"));
  EXPECT_EQ(dock->GetLUTSize(), 2);  // the panel keeps its LUT
  // The stored file holds the adjusted table: at intensity 0 the identity.
  float table[2 * 2 * 2 * 3] = {};
  int size = 0;
  ASSERT_TRUE(MP_ReadCubeLUTFile((Folder() + QStringLiteral("Neutral.cube")).toLocal8Bit().constData(), table,
                                 &size, nullptr, 0));
  EXPECT_EQ(size, 2);
  EXPECT_NEAR(table[3 * 1 + 0], 1.0f, 1e-5);
  EXPECT_NEAR(table[3 * 1 + 2], 0.0f, 1e-5);

  // Deleting asks first (the security query is on) and removes the file only.
  prompt.queueYes();
  QTest::mouseClick(panel->m_pLUTDelDatabaseButton, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("Neutral.cube")));
  EXPECT_EQ(lut->m_pLUTComboBox->currentIndex(), 0);
  EXPECT_EQ(lut->m_pLUTComboBox->count(), 3);
  EXPECT_EQ(dock->GetLUTSize(), 2);
}

TEST_F(LUTPanelTest, ALoadedFileThatIsRefusedIsReported) {
  Write(Folder() + QStringLiteral("big.cube"), "LUT_3D_SIZE 65\n");
  prompt.queueText(Folder() + QStringLiteral("big.cube"));
  prompt.queueYes();
  testing::internal::CaptureStdout();
  QTest::mouseClick(panel->m_pLUTLoadFromFileButton, Qt::LeftButton);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[1].eKind, GUI::EPromptKind::eInformation);
  EXPECT_TRUE(prompt.asked()[1].strText.contains(QLatin1String("65")));
  EXPECT_EQ(dock->GetLUTSize(), 0);
}

}  // namespace
