// The LUT panel's making of LUTs (neutral, from a photo and the photos of
// its folder, from the image difference, from Hald images), its exports, the
// section resets, the two browsers and the choice of the database folder.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "files/result_writer.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "network/nn_current.h"
#include "network/nn_model.h"
#include "operators/colour/lut.h"
#include "operators/colour/lut_create.h"
#include "panel_fixture.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/panel_virtual_detail.h"
#include "util/desktop_utils.h"

namespace {

using PPPanel::Tr;

// The fakes plus the HDR image and the series' recalculations.
class LUTServices : public panel_test::FakeServices {
 public:
  const uint16_t* getHDRImageData(int* w, int* h) override {
    *w = hdrWidth;
    *h = hdrHeight;
    return hdr.empty() ? nullptr : hdr.data();
  }
  void recalculateHDR(bool) override { ++recalculations; }
  std::vector<uint16_t> hdr;
  int hdrWidth = 0, hdrHeight = 0, recalculations = 0;
};

void WritePicture(const QString& path, QRgb colour) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "PNG"));
}

class LUTCreateTest : public panel_test::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    HDRPostProcessingDockWidget::SetLUTDatabasePath(folder);
    MakeDock(true, &lutServices);
    panel = dock->lutPanel();
    lut = dock->lutState();
  }
  void TearDown() override {
    QFile::remove(UserFolderPath() + QStringLiteral("lutdatabasepath.ini"));
    PanelTest::TearDown();
  }
  QString Db() const { return dir.filePath(QStringLiteral("db/")); }
  // Runs a slot with the engine's log lines kept off the test output.
  template <typename F>
  void Quiet(F&& f) {
    testing::internal::CaptureStdout();
    f();
    testing::internal::GetCapturedStdout();
  }
  // The next modal box: click the button with this text.
  void QueueBoxButton(const QString& text) {
    prompt.queueWindow([text](QDialog& d) {
      for (QAbstractButton* b : static_cast<QMessageBox&>(d).buttons())
        if (b->text() == text) return b->click();
    });
  }

  QTemporaryDir dir;
  LUTServices lutServices;
  CLUTPanel* panel = nullptr;
  CLUTState* lut = nullptr;
};

TEST_F(LUTCreateTest, ANewNeutralLUTAsksBeforeItReplacesOne) {
  Quiet([&] { panel->lutCreateNewButtonClicked(); });  // nothing loaded: no question
  EXPECT_TRUE(prompt.asked().empty());
  ASSERT_EQ(dock->GetLUTSize(), 32);
  EXPECT_EQ(dock->m_sLUTTitle, Tr("LUT Name create new"));
  EXPECT_FLOAT_EQ(dock->GetLUTData()[3 * (5 + 32 * 7 + 32 * 32 * 31) + 1], 7.0f / 31.0f);
  lut->m_pLUTIntensitySlider->setRelativeValue(0.2f);
  prompt.queueNo();
  panel->lutCreateNewButtonClicked();
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eQuestion);
  EXPECT_NEAR(lut->m_pLUTIntensitySlider->relativeValue(), 0.2f, 1e-3f);  // declined: nothing changed
}

TEST_F(LUTCreateTest, APhotosLUTStepsThroughItsFolderKeepingTheAdjustments) {
  const QString photos = dir.filePath(QStringLiteral("photos/"));
  QDir().mkpath(photos);
  WritePicture(photos + QStringLiteral("a.png"), qRgb(200, 40, 40));
  WritePicture(photos + QStringLiteral("b.PNG"), qRgb(40, 200, 40));
  WritePicture(photos + QStringLiteral("c.png"), qRgb(40, 40, 200));
  WritePicture(photos + QStringLiteral("B.png"), qRgb(90, 90, 90));
  QFile(photos + QStringLiteral("notes.txt")).open(QIODevice::WriteOnly);
  EXPECT_EQ(LUTImageIndex(photos), (QStringList{QStringLiteral("B.png"), QStringLiteral("a.png"),
                                                QStringLiteral("b.PNG"), QStringLiteral("c.png")}));
  QFile::remove(photos + QStringLiteral("B.png"));

  prompt.queueText(photos + QStringLiteral("b.PNG"));
  Quiet([&] { QTest::mouseClick(panel->m_pLUTLoadFromImageButton, Qt::LeftButton); });
  ASSERT_EQ(dock->GetLUTSize(), 17);
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("b"));
  EXPECT_EQ(dock->m_sLUTImagePath, photos + QStringLiteral("b.PNG"));
  EXPECT_TRUE(panel->m_pLUTNextImageButton->isVisibleTo(panel->m_pLUTGroupBox));
  ASSERT_NE(dock->m_pLUTImageLabel->pixmap().height(), 0);
  EXPECT_LE(dock->m_pLUTImageLabel->pixmap().height(), 160);
  EXPECT_NEAR(dock->m_pLUTImageLabel->pixmap().width(), 2 * dock->m_pLUTImageLabel->pixmap().height(), 2);
  const float green = dock->GetLUTData()[3 * 8 + 1];  // a mid-grey entry pulled towards the photo

  lut->m_pLUTIntensitySlider->setRelativeValue(0.4f);
  const struct {
    void (CLUTPanel::*step)();
    const char* title;
  } steps[] = {{&CLUTPanel::lutNextImageButtonClicked, "c"},
               {&CLUTPanel::lutNextImageButtonClicked, "a"},  // around the end
               {&CLUTPanel::lutPrevImageButtonClicked, "c"}};
  for (const auto& s : steps) {
    Quiet([&] { (panel->*s.step)(); });
    EXPECT_EQ(dock->m_sLUTTitle, QLatin1String(s.title));
    EXPECT_NEAR(lut->m_pLUTIntensitySlider->relativeValue(), 0.4f, 1e-3f) << s.title;
  }
  EXPECT_NE(dock->GetLUTData()[3 * 8 + 1], green);

  // The size group: clicking the checked button changes nothing, another
  // one makes the LUT anew at its size.
  const int before = updates;
  QTest::mouseClick(lut->m_pLUTSize17Button, Qt::LeftButton);
  EXPECT_TRUE(lut->m_pLUTSize17Button->isChecked());
  EXPECT_EQ(updates, before);
  Quiet([&] { QTest::mouseClick(lut->m_pLUTSize64Button, Qt::LeftButton); });
  EXPECT_FALSE(lut->m_pLUTSize17Button->isChecked());
  EXPECT_EQ(dock->GetLUTSize(), 64);
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("c"));

  // No photo chosen after a reset: no LUT.
  prompt.queueNo();
  Quiet([&] { panel->lutLoadFromImageButtonClicked(); });
  EXPECT_EQ(dock->GetLUTSize(), 0);
  EXPECT_FALSE(panel->m_pLUTNextImageButton->isVisibleTo(panel->m_pLUTGroupBox));
  EXPECT_EQ(LUTTitleFromPath(QStringLiteral("C:\\x\\look.v2.jpg")), QStringLiteral("look.v2"));
  EXPECT_EQ(LUTTitleFromPath(QStringLiteral("/x/README")), QStringLiteral("README"));
  EXPECT_EQ(LUTTitleFromPath(QStringLiteral("/x/.jpg")), QString());
}

class LUTDifferenceTest : public LUTCreateTest {
 protected:
  void SetUp() override {
    LUTCreateTest::SetUp();
    // The result: the HDR image through a known LUT.
    constexpr int W = 256, H = 256;
    lutServices.hdr.resize(size_t(W) * H * 3);
    uint32_t s = 7;
    for (uint16_t& v : lutServices.hdr) v = uint16_t((s = s * 1664525u + 1013904223u) >> 16);
    lutServices.hdrWidth = W;
    lutServices.hdrHeight = H;
    std::vector<float> known(2 * 2 * 2 * 3);
    MP_LUTIdentity(2, known.data());
    for (float& x : known) x *= 0.5f;  // half as bright
    lutServices.image = lutServices.hdr;
    MP_calcLUTtoImage(W, H, 2, known.data(), 0, lutServices.image.data());
    lutServices.imageWidth = W;
    lutServices.imageHeight = H;
    auto* item = new QListWidgetItem(QStringLiteral("Operator"), dock->m_pOperatorStackList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    host.m_bPreviewMode = true;
  }
  void Run() {
    panel->m_bDifferenceInfoPending = true;
    QueueBoxButton(Tr("Weiter"));  // the notice, the first time in a run only
    Quiet([&] { panel->lutCreateFromImageDifferenceButtonClicked(); });
  }
};

TEST_F(LUTDifferenceTest, TheLUTTakesOverTheLookAndTheCorrectionsAreSwitchedOff) {
  // A network and virtual detail that the LUT's look replaces.
  MP_NN_Configure(2, 2, 1, 1, 0, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 1);
  dock->nnPanel()->UpdateNNArea();
  ASSERT_TRUE(dock->nnPanel()->m_pNNResetButton->isEnabled());
  CVirtualDetailPanel& detail = *dock->virtualDetailPanel();
  detail.m_pVirtualDetailCatButtons[2]->setChecked(true);
  detail.m_pVirtualDetailProtectComboBox->setCurrentIndex(2);
  detail.Slider(5)->setRelativeValue(0.3f);
  ASSERT_TRUE(dock->IsVirtualDetailActive());
  Run();
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);
  MP_NN_Reset();
  EXPECT_FALSE(dock->IsVirtualDetailActive());
  EXPECT_EQ(dock->GetVirtualDetailCategories(), 0u);
  EXPECT_EQ(dock->GetVirtualDetailMaskMode(), 0);
  EXPECT_EQ(dock->GetVirtualDetailValues(),
            (std::array<float, 8>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
  ASSERT_EQ(dock->GetLUTSize(), 64);
  EXPECT_EQ(dock->m_sLUTTitle, Tr("Dateiname LUT from Difference"));
  const float* grey = dock->GetLUTData() + 3 * (32 + 64 * 32 + 64 * 64 * 32);
  EXPECT_NEAR(grey[0], 0.5f * 32 / 63, 0.02f);  // half as bright
  EXPECT_EQ(dock->m_pOperatorStackList->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(lutServices.stencilClears, 1);
  EXPECT_EQ(lutServices.colorModuleClears, 1);
  EXPECT_EQ(lutServices.recalculations, 1);
  EXPECT_TRUE(host.isPreviewMode());  // back on after the full-size run
  EXPECT_EQ(host.toggles, 2);
}

TEST_F(LUTDifferenceTest, WithoutItsMemoryNothingChangesAndTheUserIsTold) {
  Quiet([&] { panel->lutCreateNewButtonClicked(); });  // a LUT that must survive
  panel->m_bDifferenceInfoPending = false;
  prompt.queueYes();                  // the notice that no LUT was made
  MP_LUTDifferenceSetMemoryLimit(1);  // no memory for the difference's tables
  testing::internal::CaptureStdout();
  panel->lutCreateFromImageDifferenceButtonClicked();
  testing::internal::GetCapturedStdout();
  MP_LUTDifferenceSetMemoryLimit(0);
  EXPECT_EQ(dock->GetLUTSize(), 32);
  EXPECT_EQ(dock->m_sLUTTitle, Tr("LUT Name create new"));
  EXPECT_EQ(dock->m_pOperatorStackList->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(lutServices.stencilClears + lutServices.colorModuleClears + lutServices.recalculations, 0);
  EXPECT_TRUE(host.isPreviewMode());
  ASSERT_FALSE(prompt.asked().empty());
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eInformation);
  EXPECT_EQ(prompt.asked().back().strText, Tr("LUT message difference without memory"));
}

TEST_F(LUTDifferenceTest, WithoutAnHDRImageNoLUTIsMadeAndTheChainStays) {
  lutServices.hdr.clear();
  Run();
  EXPECT_EQ(dock->GetLUTSize(), 0);
  EXPECT_EQ(dock->m_pOperatorStackList->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(lutServices.recalculations, 0);
  EXPECT_TRUE(host.isPreviewMode());
}

TEST_F(LUTCreateTest, HaldImagesGoOutAndComeBackAndFailuresAreReported) {
  // A two-point LUT that swaps red and blue, exported as a 64-point Hald.
  QFile cube(Db() + QStringLiteral("Swap.cube"));
  ASSERT_TRUE(cube.open(QIODevice::WriteOnly));
  cube.write("LUT_3D_SIZE 2\n0 0 0\n0 0 1\n0 1 0\n0 1 1\n1 0 0\n1 0 1\n1 1 0\n1 1 1\n");
  cube.close();
  panel->FillLUTComboBox();
  Quiet([&] { lut->m_pLUTComboBox->setCurrentIndex(2); });
  ASSERT_EQ(dock->GetLUTSize(), 2);
  const QString hald = dir.filePath(QStringLiteral("swap"));
  QueueBoxButton(Tr("64 Stuetzpunkte"));
  prompt.queue({true, hald, QStringLiteral("PNG 16-Bit (*.png)")});
  Quiet([&] { panel->lutSaveHaldButtonClicked(); });
  ASSERT_TRUE(QFile::exists(hald + QStringLiteral(".png")));
  EXPECT_EQ(QImage(hald + QStringLiteral(".png")).size(), QSize(512, 512));

  prompt.queueText(hald + QStringLiteral(".png"));
  Quiet([&] { panel->lutLoadFromHaldImageButtonClicked(); });
  ASSERT_EQ(dock->GetLUTSize(), 64);
  EXPECT_EQ(dock->m_sLUTTitle, Tr("LUT from Hald-64"));
  EXPECT_EQ(lut->m_pLUTComboBox->currentIndex(), 0);
  const float* red = dock->GetLUTData() + 3 * 63;  // pure red in, blue out
  EXPECT_NEAR(red[0], 0.0f, 1e-3f);
  EXPECT_NEAR(red[2], 1.0f, 1e-3f);

  // Not a Hald size: the box, and the LUT stays.
  const QString odd = dir.filePath(QStringLiteral("odd.png"));
  QImage(126, 126, QImage::Format_RGB32).save(odd, "PNG");
  prompt.queueText(odd);
  Quiet([&] { panel->lutLoadFromHaldImageButtonClicked(); });
  EXPECT_EQ(prompt.asked().back().strText, Tr("Es wurde kein gueltiges Hald Bild gefunden."));
  EXPECT_EQ(dock->GetLUTSize(), 64);

  // Cancelled size choice: nothing is asked further; a file that cannot be
  // written is reported.
  const size_t asked = prompt.asked().size();
  QueueBoxButton(Tr("Abbrechen"));
  panel->lutSaveHaldButtonClicked();
  EXPECT_EQ(prompt.asked().size(), asked + 1);
  QueueBoxButton(Tr("25 Stuetzpunkte"));
  prompt.queueText(dir.filePath(QStringLiteral("missing/folder/h.tif")));
  Quiet([&] { panel->lutSaveHaldButtonClicked(); });
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eInformation);
}

TEST_F(LUTCreateTest, TheCubeExportWritesTheAdjustedLUTOrSaysItCouldNot) {
  Quiet([&] { panel->lutCreateNewButtonClicked(); });
  lut->m_pLUTIntensitySlider->setRelativeValue(0.5f);
  const QString file = dir.filePath(QStringLiteral("look"));
  prompt.queueText(file);
  panel->lutSaveButtonClicked();
  EXPECT_EQ(prompt.asked().back().strValue.section(QLatin1Char('/'), -1), Tr("LUT Name create new"));
  ASSERT_TRUE(QFile::exists(file + QStringLiteral(".cube")));
  std::vector<float> table(64 * 64 * 64 * 3);
  int size = 0;
  ASSERT_TRUE(MP_ReadCubeLUTFile((file + QStringLiteral(".cube")).toLocal8Bit().constData(), table.data(), &size,
                                 nullptr, 0));
  EXPECT_EQ(size, 32);
  std::vector<float> expect(size_t(32) * 32 * 32 * 3);
  CalcAdjustedLUT(32, dock->GetLUTData(), expect.data(), dock->GetLUTAdjustments());
  for (size_t i = 0; i < expect.size(); i += 997) EXPECT_NEAR(table[i], expect[i], 1e-6f) << i;

  prompt.queueText(dir.filePath(QStringLiteral("missing/folder/look.cube")));
  panel->lutSaveButtonClicked();
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eInformation);
  EXPECT_TRUE(prompt.asked().back().strText.contains(QLatin1String("missing/folder")));
}

TEST_F(LUTCreateTest, SectionResetsPutTheirSlidersBackAndNothingElse) {
  Quiet([&] { panel->lutCreateNewButtonClicked(); });
  lut->m_pLUTBalanceRedSlider->setRelativeValue(0.9f);
  lut->m_pLUTProtectSkinSlider->setRelativeValue(0.7f);
  lut->m_pLUTColortoneColorspaceComboBox->setCurrentIndex(1);
  dock->UpdateLUTArea();
  EXPECT_TRUE(panel->m_pLUTResetBalanceButton->isEnabled());
  EXPECT_TRUE(panel->m_pLUTResetColortoneButton->isEnabled());
  EXPECT_FALSE(panel->m_pLUTResetParameterButton->isEnabled());
  EXPECT_FALSE(panel->m_pLUTResetBalanceButton->isVisibleTo(panel->m_pLUTGroupBox));
  const int before = updates;
  panel->lutResetBalanceButtonClicked();
  panel->lutResetColortoneButtonClicked();
  EXPECT_EQ(updates, before + 2);
  EXPECT_NEAR(lut->m_pLUTBalanceRedSlider->relativeValue(), 0.5f, 1e-3f);
  EXPECT_EQ(lut->m_pLUTColortoneColorspaceComboBox->currentIndex(), 0);
  EXPECT_NEAR(lut->m_pLUTProtectSkinSlider->relativeValue(), 0.7f, 1e-3f);
  EXPECT_FALSE(panel->m_pLUTResetBalanceButton->isEnabled());
  EXPECT_EQ(dock->GetLUTSize(), 32);
}

TEST_F(LUTCreateTest, TheBrowsersShowEveryEntryAndApplyThePickedOne) {
  // An empty database says so.
  prompt.queueYes();
  panel->lutBrowserButtonClicked();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, Tr("kein LUT vorhanden"));
  for (const char* name : {"Alpha", "Beta"}) {
    QFile f(Db() + QLatin1String(name) + QStringLiteral(".cube"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TITLE \"" + QByteArray(name) +
            "\"\nLUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
  }
  panel->FillLUTComboBox();
  lutServices.browserResult = 1;
  Quiet([&] { panel->lutBrowserButtonClicked(); });
  EXPECT_EQ(lutServices.browserNames, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
  EXPECT_EQ(lutServices.browserPreviews, 2);
  // No database LUT was in use: the first variant is the reference.
  EXPECT_EQ(lutServices.browserPreselected, 0);
  EXPECT_EQ(lut->m_pLUTComboBox->currentText(), QStringLiteral("Beta"));
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("Beta"));
  EXPECT_FALSE(host.isPreviewMode());  // as before the run

  // Without a choice the entry of before comes back; the loaded LUT is
  // only given up after the question.
  lutServices.browserResult = -1;
  prompt.queueYes();
  Quiet([&] { panel->lutBrowserButtonClicked(); });
  EXPECT_EQ(lutServices.browserPreselected, 1);
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("Beta"));

  // The layer browser: every named blend mode, the picked one applied.
  QStringList modes;
  for (int i = 0; i < lut->m_pLUTLayerComboBox->count(); ++i)
    if (!lut->m_pLUTLayerComboBox->itemText(i).isEmpty()) modes << lut->m_pLUTLayerComboBox->itemText(i);
  lutServices.browserResult = 2;
  Quiet([&] { panel->lutLayerBrowserButtonClicked(); });
  EXPECT_EQ(lutServices.browserNames, modes);
  EXPECT_EQ(lut->m_pLUTLayerComboBox->currentText(), modes[2]);
  EXPECT_EQ(dock->GetLUTSize(), 2);
}

TEST_F(LUTCreateTest, AChosenFolderCanGoBackToTheDefaultFolder) {
  // The stored folder is not the default: the choice box comes first.
  QueueBoxButton(QCoreApplication::translate("CExposureSeries", "Standardordner"));
  prompt.queueYes();  // the notice of the folder set
  panel->lutSetDatabaseFolderButtonClicked();
  EXPECT_EQ(HDRPostProcessingDockWidget::GetLUTDatabasePath(),
            HDRPostProcessingDockWidget::GetDefaultLUTDatabasePath());
  EXPECT_EQ(prompt.asked().back().strTitle, Tr("Pfad gesetzt"));
  // Now it is the default: straight to the folder dialog.
  prompt.queueNo();
  panel->lutSetDatabaseFolderButtonClicked();
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eFolder);
}

}  // namespace
