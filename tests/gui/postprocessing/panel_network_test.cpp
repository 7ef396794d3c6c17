// The network panel: the names it builds and checks, the option groups and
// what the refresh shows, a training run with its stop rule, sequence and
// engine log, the database with its browser, and the export's suffix.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/taskpool.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "network/nn_current.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "panel_fixture.h"
#include "postprocessing/panel_network.h"
#include "util/desktop_utils.h"

namespace {

using panel_test::PanelTest;

QString Tr(const char* text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }

// A network of 5 x 5 colour inputs, one colour output, precision step 28
// and hidden-layer rule 0; the other options as given.
void Configure(int step = 28, int extended = 0, int dx = 1, uint64_t conv = 0, int convChannels = 1,
               int averages = 0, int grid = 0, int fourier = 0, int position = 0) {
  MP_NN_Configure(5, 5, dx, dx, step, 1, 3, 3, 1, 1, position, fourier, extended, 0, 0, grid, averages, conv,
                  convChannels, -1, -1, -1, -1, -1, 1);
}

TEST(NNNames, TheBuiltNameFollowsTheNetworksOptions) {
  const QString none = Tr("NN name");
  struct {
    int step, extended, dx;
    uint64_t conv;
    int convChannels, averages, grid, fourier, position;
    QString expected;
  } const cases[] = {
      {28, 0, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_20") + Tr("NN _L")},
      {56, 1, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_40") + Tr("NN _E")},
      {113, -5, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_80") + Tr("NN _LF+")},
      {226, -1, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_160") + Tr("NN _T")},
      {452, 3, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_320") + Tr("NN _E3")},
      {14140, 0, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_9998") + Tr("NN _L")},
      {20, 0, 1, 0, 1, 0, 0, 0, 0, none + QStringLiteral("_5x5CC_14") + Tr("NN _L")},
      {28, 0, 2, 0, 1, 0, 4, 2, 1, none + QStringLiteral("_5x5CC_20_G4_F2_Pos") + Tr("NN _L") + Tr("NN _A")},
      {28, 0, 3, 0, 1, 1 | 8 | 64, 0, 0, 0,
       none + QStringLiteral("_5x5CC_20") + Tr("NN _L") + QStringLiteral("_LBC") + Tr("NN _A+")},
      // Bits 0 and 2 of the blur group give 13, bit 1 alone 2, all nine 123456789.
      {28, 0, 1, 0b101, 3, 0, 0, 0, 0,
       none + QStringLiteral("_5x5CC_20") + Tr("NN _L") + Tr("NN _C%1").arg(13) + QStringLiteral("c")},
      {28, 0, 1, (uint64_t(1) << 13) | (uint64_t(1) << 41), 1, 0, 0, 0, 0,
       none + QStringLiteral("_5x5CC_20") + Tr("NN _L") + Tr("NN _T%1").arg(2) + Tr("NN _PS%1").arg(2)},
      {28, 0, 1, 0x1FF | (uint64_t(0xF) << 20) | (uint64_t(1) << 32), 1, 0, 0, 0, 0,
       none + QStringLiteral("_5x5CC_20") + Tr("NN _L") + Tr("NN _C%1").arg(123456789) + Tr("NN _G%1").arg(1234) +
           Tr("NN _P%1").arg(1)},
  };
  for (const auto& c : cases) {
    Configure(c.step, c.extended, c.dx, c.conv, c.convChannels, c.averages, c.grid, c.fourier, c.position);
    EXPECT_EQ(NNBuiltName(), c.expected) << c.step << " " << c.extended;
  }
  MP_NN_Reset();
}

TEST(NNNames, EnteredNamesSequenceAndExportPathsAreMadeSafe) {
  struct {
    const char* entered;
    const char* name;
  } const names[] = {{"Sky", "Sky"}, {"  Portrait v2 ", "Portrait v2"},
                     {"", ""},       {"  ", ""},
                     {".", ""},      {"..", ""},
                     {"../up", ""},  {"a/b", ""},
                     {"a\\b", ""},   {"v1.2", "v1.2"}};
  for (const auto& c : names)
    EXPECT_EQ(CheckedNNDatabaseName(QString::fromUtf8(c.entered)), QString::fromUtf8(c.name)) << c.entered;
  // Only a final suffix takes the pass count.
  struct {
    const char* chosen;
    const char* written;
  } const sequences[] = {{"/r/seq.jpg", "/r/seq_00012.jpg"},
                         {"/r/a.tif.d/seq.tif", "/r/a.tif.d/seq_00012.tif"},
                         {"/r/x.jpg/seq.jpg", "/r/x.jpg/seq_00012.jpg"},
                         {"/r/seq.tiff", "/r/seq.tiff"},
                         {"/r/seq", "/r/seq"}};
  for (const auto& c : sequences)
    EXPECT_EQ(NNSequencePath(QString::fromUtf8(c.chosen), 12), QString::fromUtf8(c.written)) << c.chosen;
  struct {
    const char* chosen;
    const char* path;
  } const exports[] = {{"/n/Sky.xai", "/n/Sky.xai"},
                       {"/n/Sky.ai", "/n/Sky.ai"},
                       {"/n/Sky", "/n/Sky.xai"},
                       {"/n/Sky.dat", "/n/Sky.dat.xai"}};
  for (const auto& c : exports) EXPECT_EQ(NNExportPath(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.path));
}

class NNPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    SetNNDatabasePath(dir.path());
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    GUI::InitIconTheme();
    MakeDock();
    panel = dock->nnPanel();
  }
  void TearDown() override {
    dock.reset();
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    QFile::remove(UserFolderPath() + QStringLiteral("nndatabasepath.ini"));
    PanelTest::TearDown();
  }
  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  // A training pair: a smooth colour ramp and a brighter copy of it.
  void TrainingPair(int w = 48, int h = 36) {
    MP_NN_AllocTrainImages(w, h);
    uint16_t* s = MP_NN_GetTrainSourceImage();
    uint16_t* d = MP_NN_GetTrainDestImage();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(y) * w + x) * 3 + c;
          s[i] = uint16_t(8000 + x * 700 + y * 300 + c * 2000);
          d[i] = uint16_t(std::min(65535, int(s[i]) * 5 / 4));
        }
  }
  // A pair learnt within a few passes: flat grey before, black after.
  void FlatPair(int w = 48, int h = 36) {
    MP_NN_AllocTrainImages(w, h);
    std::fill_n(MP_NN_GetTrainSourceImage(), size_t(w) * h * 3, uint16_t(30000));
    std::fill_n(MP_NN_GetTrainDestImage(), size_t(w) * h * 3, uint16_t(0));
  }
  void Click(const char* member) { QTest::mouseClick(panel->button(member), Qt::LeftButton); }
  void Train() {
    testing::internal::CaptureStdout();
    panel->TrainNNButtonClicked();
    testing::internal::GetCapturedStdout();
  }

  QTemporaryDir dir;
  CNNPanel* panel = nullptr;
};

TEST_F(NNPanelTest, TheRefreshShowsTheListAndTheNetworksControlsOnly) {
  ASSERT_NE(panel, nullptr);
  QGroupBox* box = panel->m_pNNGroupBox;
  // Start state: the defaults of the options.
  EXPECT_EQ(panel->GetNNSize(), 2);
  EXPECT_EQ(panel->GetNNDestSize(), 1);
  EXPECT_EQ(panel->GetNNPrecision(), 56);
  EXPECT_EQ(panel->GetNNExtendedLayer(), -1);
  EXPECT_EQ(panel->m_pNNIterSpinBox->value(), 10.0);
  EXPECT_TRUE(panel->m_pNNActiveButton->isChecked());
  EXPECT_EQ(panel->m_pNNComboBox->itemText(0), Tr("NN none selected"));
  // No network: only the list, its browser and folder buttons.
  EXPECT_TRUE(panel->m_pNNComboBox->isVisibleTo(box));
  EXPECT_TRUE(panel->m_pNNDatabaseBrowserButton->isVisibleTo(box));
  EXPECT_TRUE(panel->m_pNNSetDatabaseFolderButton->isVisibleTo(box));
  EXPECT_FALSE(panel->m_pNNResetButton->isEnabled());
  EXPECT_FALSE(panel->m_pNNActiveButton->isEnabled());
  EXPECT_FALSE(panel->m_pNNIntensitySlider->isVisibleTo(box));
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{panel->m_pNNTrainButton, panel->m_pNNImportButton, panel->m_pNNExportButton,
                                       panel->m_pNNIterSpinBox, panel->button("m_pNNSize5Button")})
    EXPECT_FALSE(hidden->isVisibleTo(box));
  // Every button says what it is: a text or an icon.
  const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
  EXPECT_GT(buttons.size(), 120);
  for (QPushButton* b : buttons)
    EXPECT_TRUE(!b->text().isEmpty() || !b->icon().isNull()) << b->toolTip().toStdString();
  // A network brings its switch, intensity and protected areas.
  Configure();
  panel->UpdateNNArea();
  EXPECT_TRUE(panel->m_pNNResetButton->isEnabled());
  EXPECT_TRUE(panel->m_pNNIntensitySlider->isVisibleTo(box));
  EXPECT_TRUE(panel->m_pNNProtectComboBox->isVisibleTo(box));
  EXPECT_TRUE(dock->IsNNActive());
  QTest::mouseClick(panel->m_pNNActiveButton, Qt::LeftButton);
  EXPECT_FALSE(dock->IsNNActive());
  // The precision buttons need training images larger than their step.
  MP_NN_AllocTrainImages(100, 60);
  panel->UpdateNNArea();
  const char* const enabled[] = {"m_pNNPrecision20Button", "m_pNNPrecision40Button"};
  const char* const disabled[] = {"m_pNNPrecision80Button", "m_pNNPrecision160Button", "m_pNNPrecision320Button"};
  for (const char* m : enabled) EXPECT_TRUE(panel->button(m)->isEnabled()) << m;
  for (const char* m : disabled) EXPECT_FALSE(panel->button(m)->isEnabled()) << m;
  EXPECT_TRUE(panel->button("m_pNNPrecisionMaxButton")->isEnabled());
}

TEST_F(NNPanelTest, OptionGroupsKeepOrDeleteTheNetworkAsTheyShould) {
  Configure();
  // The chosen size again keeps the network; another deletes it and recomputes.
  Click("m_pNNSize2Button");
  EXPECT_TRUE(panel->button("m_pNNSize2Button")->isChecked());
  EXPECT_GT(MP_NN_GetNeuronCount(), 0);
  const int before = updates;
  Click("m_pNNSize7Button");
  EXPECT_EQ(panel->GetNNSize(), 7);
  EXPECT_FALSE(panel->button("m_pNNSize2Button")->isChecked());
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);
  EXPECT_EQ(updates, before + 1);
  // A channel button deletes it at every click, on or off.
  for (int i = 0; i < 2; ++i) {
    Configure();
    QTest::mouseClick(panel->m_pNNSizeChannelButton, Qt::LeftButton);
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0) << i;
  }
  // Grid: at most one, a second click leaves none; the network stays.
  Configure();
  Click("m_pNNGrid4Button");
  Click("m_pNNGrid8Button");
  EXPECT_EQ(panel->GetNNGridSize(), 8);
  EXPECT_FALSE(panel->button("m_pNNGrid4Button")->isChecked());
  Click("m_pNNGrid8Button");
  EXPECT_EQ(panel->GetNNGridSize(), 0);
  EXPECT_GT(MP_NN_GetNeuronCount(), 0);
  // Free toggles add their bits.
  Click("m_pNNConvolutionBlur1Button");
  Click("m_pNNConvolutionBlur3Button");
  Click("m_pNNConvolutionPoolingScale2Button");
  EXPECT_EQ(panel->GetNNConvolutionMask(), 0b101u | (uint64_t(1) << 41));
  // Saving images turns image updates on; image updates off turn saving off.
  QTest::mouseClick(panel->m_pNNAutoSaveImageButton, Qt::LeftButton);
  EXPECT_TRUE(panel->m_pNNAutoUpdateImageButton->isChecked());
  QTest::mouseClick(panel->m_pNNAutoUpdateImageButton, Qt::LeftButton);
  EXPECT_FALSE(panel->m_pNNAutoSaveImageButton->isChecked());
  // The iteration buttons set the pass count.
  Click("m_pNNIter25Button");
  EXPECT_EQ(panel->m_pNNIterSpinBox->value(), 25.0);
}

TEST_F(NNPanelTest, TenPassesStopWhenAPassNoLongerImproves) {
  // Without training images the run only says so.
  panel->TrainNNButtonClicked();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked().back().strTitle, Tr("NN keine Bilder geladen"));
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);

  // With the step decay at 0 the weight step drops to 0 after the first pass
  // that changes the error little, so the next pass gains nothing.
  FlatPair();
  GUI::SetDoubleSpinBoxValue(panel->m_pNNIterSpinBox, 10, false);
  panel->m_pNNEtaMulSpinBox->setValue(0.0);
  panel->m_pNNCheckOverfittingButton->setChecked(false);  // only the improvement check
  MP_UI_SetLogging(0);
  Train();
  ASSERT_GT(MP_NN_GetNeuronCount(), 0);
  EXPECT_EQ(MP_NN_GetSx(), 2);  // the panel's options made the network
  EXPECT_EQ(MP_NN_GetStep(), 56);
  EXPECT_EQ(MP_UI_GetLogging(), 0);  // the engine log as it was
  // The pair stops improving long before the tenth pass.
  EXPECT_GE(MP_NN_GetIter(), 2);
  EXPECT_LT(MP_NN_GetIter(), 10);
  EXPECT_EQ(panel->m_eLastStop, CNNPanel::ETrainStop::eImprovement);
  EXPECT_EQ(prompt.asked().back().strTitle, Tr("NN Improvement check title"));
  // With the check off a run does all its passes and continues the count.
  const int done = MP_NN_GetIter();
  panel->m_pNNCheckImprovementButton->setChecked(false);
  MP_UI_SetLogging(1);
  Train();
  EXPECT_EQ(MP_NN_GetIter(), done + 10);
  EXPECT_EQ(panel->m_eLastStop, CNNPanel::ETrainStop::eDone);
  EXPECT_EQ(MP_UI_GetLogging(), 1);
  MP_UI_SetLogging(0);
}

TEST_F(NNPanelTest, TheTrainingImagesGoToTheCompareWindowAtTheirSize) {
  // Without training images there is nothing to compare.
  panel->m_pNNCompareTrainImagesButton->click();  // hidden on the panel
  EXPECT_TRUE(services.compares.empty());
  TrainingPair(48, 36);
  panel->m_pNNCompareTrainImagesButton->click();
  ASSERT_EQ(services.compares.size(), 1u);
  const SImageCompare& c = services.compares.back();
  EXPECT_EQ(c.pLeft, MP_NN_GetTrainSourceImage());
  EXPECT_EQ(c.pRight, MP_NN_GetTrainDestImage());
  EXPECT_EQ(c.iWidth, 48);
  EXPECT_EQ(c.iHeight, 36);
  EXPECT_EQ(c.strTitle, Tr("NN Trainingsbilder Vergleichsansicht"));
  EXPECT_EQ(c.strLeft, Tr("NN Trainingsbild Vorher"));
  EXPECT_EQ(c.strRight, Tr("NN Trainingsbild Nachher"));
}

TEST(NNStopRules, ImprovementAndOverfittingThresholds) {
  // The improvement stop: a gain below 2e-6 / s^1.5.
  struct {
    float a0, a1;
    int subdivide;
    bool stops;
  } const gains[] = {{0.5f, 0.5f, 1, true},  {0.5f, 0.5000015f, 1, true},  {0.5f, 0.50001f, 1, false},
                     {0.5f, 0.49f, 1, true}, {0.5f, 0.5000015f, 4, false}, {-31621.0f, 0.2f, 1, false}};
  for (const auto& c : gains)
    EXPECT_EQ(NNImprovementStops(c.a0, c.a1, c.subdivide), c.stops) << c.a1 << " " << c.subdivide;
  // The overfitting stop: training above the check, which fell twice by more than 2e-5 / iter^0.25.
  struct {
    float a1, ao, ao1, ao2;
    int iter;
    bool stops;
  } const checks[] = {{0.9f, 0.8f, 0.81f, 0.82f, 1, true},          {0.7f, 0.8f, 0.81f, 0.82f, 1, false},
                      {0.9f, 0.8f, 0.81f, 0.80f, 1, false},         {0.9f, 0.8f, 0.800001f, 0.800002f, 1, false},
                      {0.9f, 0.8f, 0.800005f, 0.80001f, 16, false}, {0.9f, 0.8f, 0.80002f, 0.80004f, 16, true}};
  for (const auto& c : checks)
    EXPECT_EQ(NNOverfittingStops(c.a1, c.ao, c.ao1, c.ao2, c.iter), c.stops) << c.ao1 << " " << c.iter;
}

TEST_F(NNPanelTest, TheImageSequenceNamesEachPassAndACancelledDialogRestartsTheTiles) {
  TrainingPair();
  GUI::SetDoubleSpinBoxValue(panel->m_pNNIterSpinBox, 2, false);
  panel->m_pNNCheckImprovementButton->setChecked(false);
  panel->m_pNNCheckOverfittingButton->setChecked(false);
  QTest::mouseClick(panel->m_pNNAutoSaveImageButton, Qt::LeftButton);
  // Cancelled: nothing trained, the tiles run again.
  const int tiles = host.previews, stops = host.timerStops;
  prompt.queueNo();
  Train();
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);
  EXPECT_GT(host.timerStops, stops);
  EXPECT_EQ(host.previews, tiles + 1);
  // Chosen: one file per pass, numbered by the network's pass count.
  const QString chosen = dir.filePath(QStringLiteral("run.jpg/seq.jpg"));
  QDir().mkpath(dir.filePath(QStringLiteral("run.jpg")));
  prompt.queueText(chosen);
  Train();
  EXPECT_EQ(MP_NN_GetIter(), 2);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("run.jpg/seq_00001.jpg"))));
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("run.jpg/seq_00002.jpg"))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("run_00001.jpg/seq.jpg"))));
  // The same sequence again: its pictures are replaced only after a yes.
  QFile first(dir.filePath(QStringLiteral("run.jpg/seq_00001.jpg")));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  const QByteArray kept = first.readAll();
  first.close();
  MP_NN_Reset();
  const size_t before = prompt.asked().size();
  prompt.queueText(chosen);
  prompt.queueNo();
  Train();
  ASSERT_EQ(prompt.asked().size(), before + 2);
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eQuestion);
  EXPECT_TRUE(prompt.asked().back().strText.contains(QLatin1String("seq_00002.jpg")));
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), kept);
  EXPECT_EQ(NNSequenceFilesPresent(dir.filePath(QStringLiteral("run.jpg/other.jpg"))), QStringList());
}

TEST_F(NNPanelTest, TheBrowserShowsNonePlusEveryNetworkAndLoadsTheChosenOne) {
  for (const char* name : {"Sky", "Portrait", "Street"}) {
    Configure();
    ASSERT_TRUE(dock->ExportNNToPath(Folder() + QLatin1String(name) + QStringLiteral(".xai"), true));
  }
  MP_NN_Reset();
  panel->FillNNComboBox();
  ASSERT_EQ(panel->m_iNNEntries, 3);
  options.security = false;
  services.browserResult = 2;  // the second network in the list
  testing::internal::CaptureStdout();
  QTest::mouseClick(panel->m_pNNDatabaseBrowserButton, Qt::LeftButton);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(services.browserPreviews, 4);
  EXPECT_EQ(services.browserNames, (QStringList{Tr("NN none selected"), QStringLiteral("Portrait"),
                                                QStringLiteral("Sky"), QStringLiteral("Street")}));
  EXPECT_EQ(panel->m_pNNComboBox->currentText(), QStringLiteral("Sky"));
  EXPECT_EQ(MP_NN_GetSx(), 5);
  // Choosing "none" keeps the loaded network.
  panel->m_pNNComboBox->setCurrentIndex(0);
  EXPECT_GT(MP_NN_GetNeuronCount(), 0);
}

TEST_F(NNPanelTest, StoringUnderANameRefusesNamesThatLeaveTheFolder) {
  Configure();
  for (const char* name : {"", "  ", "..", "../outside", "a/b"}) {
    prompt.queueText(QString::fromUtf8(name));
    prompt.queueYes();
    panel->NNAddDatabaseButtonClicked();
    EXPECT_EQ(prompt.pending(), 0u) << name;
    EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eInformation) << name;
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/../outside.xai")));
  // The proposal is the built name; an accepted name is stored and chosen.
  prompt.queueText(QStringLiteral(" Sky "));
  panel->NNAddDatabaseButtonClicked();
  EXPECT_EQ(prompt.asked().back().strValue, NNBuiltName());
  EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("Sky.xai")));
  EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("Sky.dat")));
  EXPECT_EQ(panel->m_pNNComboBox->currentText(), QStringLiteral("Sky"));
  // Deleting removes its files and no other.
  QFile other(Folder() + QStringLiteral("Sky.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  prompt.queueYes();
  panel->NNDelDatabaseButtonClicked();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Sky.txt")});
}

TEST_F(NNPanelTest, AnExportedNameWithoutItsSuffixGetsItAndComesBack) {
  TrainingPair(20, 10);
  Configure();
  const QString chosen = dir.filePath(QStringLiteral("mine"));
  prompt.queueText(chosen);
  panel->ExportNNButtonClicked();
  EXPECT_FALSE(QFile::exists(chosen));
  ASSERT_TRUE(QFile::exists(chosen + QStringLiteral(".xai")));
  EXPECT_EQ(QFileInfo(chosen + QStringLiteral(".dat")).size(),
            qint64(12 * 20 * 10) + 4 * (qint64(MP_NN_GetWeightCount1()) + MP_NN_GetWeightCount2() +
                                        MP_NN_GetWeightCount3() + MP_NN_GetWeightCount4()));
  MP_NN_Reset();
  panel->m_pNNSubdivideSpinBox->setValue(7);
  prompt.queueText(chosen + QStringLiteral(".xai"));
  panel->ImportNNButtonClicked();
  EXPECT_EQ(MP_NN_GetSx(), 5);
  EXPECT_EQ(panel->m_pNNSubdivideSpinBox->value(), 1.0);  // the file's value
  EXPECT_EQ(MP_NN_GetImageWidth(), 20);
}

}  // namespace
