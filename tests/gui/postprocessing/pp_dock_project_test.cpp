// The post-processing dock's project section: every key and both side files
// round-trip, a project without the section loads the documented defaults,
// loading is repeatable, and the side files of an earlier save in the same
// data folder do not come back.

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

#include <unistd.h>

#include "core/parameters.h"
#include "kit/collapsible.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/spinbox.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "panel_fixture.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/panel_structure.h"
#include "postprocessing/panel_tones.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/panel_virtual_detail.h"
#include "util/desktop_utils.h"
#include "windows/stencil/stencil_painter.h"

namespace {

using panel_test::PanelTest;

class PainterServices : public panel_test::FakeServices {
 public:
  CStencilPainter* stencilPainter() const override { return painter; }
  void setPresetsIntensity(float relative) override { presetsIntensity = relative; }
  CStencilPainter* painter = nullptr;
  float presetsIntensity = -1.0f;
};

class DockProjectTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    MakeDock(true, &painterServices);
    painterServices.painter = &painter;
    project = dir.filePath(QStringLiteral("p.ini"));
    data = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
  }
  void TearDown() override {
    MP_NN_Reset();
    PanelTest::TearDown();
  }
  bool Save() {
    QSettings ini(project, QSettings::IniFormat);
    ini.clear();
    testing::internal::CaptureStdout();
    const bool ok = IProject::SaveAllProjects(ini, data);
    testing::internal::GetCapturedStdout();
    return ok;
  }
  void Load() {
    QSettings ini(project, QSettings::IniFormat);
    testing::internal::CaptureStdout();
    IProject::LoadAllProjects(ini, data);
    testing::internal::GetCapturedStdout();
  }
  CLUTState& lut() { return *dock->lutState(); }
  // A 3-point LUT that is not the identity.
  void LoadTestLUT() {
    dock->ResetLUT();
    lut().m_iLUTSize = 3;
    dock->m_sLUTTitle = QStringLiteral("Warm look");
    for (int i = 0; i < 27 * 3; ++i) lut().m_pLUTData[size_t(i)] = float(i % 7) / 7.0f - 0.125f;
  }

  PainterServices painterServices;
  CStencilPainter painter{nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>()};
  QTemporaryDir dir;
  QString project, data;
};

TEST_F(DockProjectTest, EveryPanelKeyAndTheLUTFileComeBack) {
  dock->m_pFilterGeometryButton->setChecked(false);
  dock->m_pFilterAIButton->setChecked(false);
  dock->m_pFilterPanoramaButton->setChecked(true);
  dock->m_pPanoramaModeCheckBox->setChecked(true);
  dock->m_pRadiusDisplayButton->setChecked(true);
  dock->m_pPPIntensitySlider->setRelativeValue(0.8f);
  dock->m_pTonemappingCollapsible->setCollapsed(false);  // the argument is the open state
  dock->m_pPostProcessCollapsible->setCollapsed(true);
  CGreyConversionPanel& grey = *dock->greyConversionPanel();
  grey.m_pGreyScaleColorSlider->setRelativeValue(0.25f);
  grey.m_pGreyScaleIntensitySlider->setRelativeValue(0.75f);
  CVirtualDetailPanel& vd = *dock->virtualDetailPanel();
  vd.m_pVirtualDetailCatButtons[2]->setChecked(true);
  vd.m_pVirtualDetailProtectComboBox->setCurrentIndex(2);
  vd.Slider(5)->setRelativeValue(0.3f);
  dock->toolWindowPanels()->m_pStencilActiveButton->setChecked(false);
  SStencil stencil;
  stencil.fRadiusRel = 0.04f;
  stencil.fPntDstPosRel = QPointF(0.25, 0.75);
  stencil.bFindBestMatch = false;
  painter.SetStencil(0, stencil);
  painter.SetStencil(1, SStencil());
  LoadTestLUT();
  lut().m_pLUTActiveButton->setChecked(false);
  lut().m_pLUTSize17Button->setChecked(false);
  lut().m_pLUTSize64Button->setChecked(true);
  lut().m_pLUTType3Button->setChecked(true);
  lut().m_pLUTColortoneContrastButton->setChecked(true);
  lut().m_pLUTBalanceButton->setChecked(true);
  lut().m_pLUTColortoneColorspaceComboBox->setCurrentIndex(1);
  lut().m_pLUTLayerComboBox->setCurrentIndex(3);
  const ELUTSlider moved[] = {ELUTSlider::Intensity, ELUTSlider::BalanceLightRybHue, ELUTSlider::ColortoneBlueV,
                              ELUTSlider::ProtectOrganic};
  for (ELUTSlider s : moved) lut().slider(s)->setRelativeValue(0.2f);
  std::vector<float> table(lut().m_pLUTData.get(), lut().m_pLUTData.get() + 27 * 3);
  ASSERT_TRUE(Save());
  ASSERT_TRUE(QFile::exists(data + QStringLiteral("/lut.cube")));

  // A fresh dock, as in a newly started program.
  painter.Clear();
  MakeDock(true, &painterServices);
  Load();
  EXPECT_TRUE(dock->m_pFilterEnhanceButton->isChecked());
  EXPECT_FALSE(dock->m_pFilterGeometryButton->isChecked());
  EXPECT_FALSE(dock->m_pFilterAIButton->isChecked());
  EXPECT_TRUE(dock->m_pFilterMaskButton->isChecked());
  EXPECT_TRUE(dock->m_pFilterPanoramaButton->isChecked());
  EXPECT_TRUE(dock->m_pPanoramaModeCheckBox->isChecked());
  EXPECT_TRUE(dock->m_pRadiusDisplayButton->isChecked());
  EXPECT_FALSE(dock->m_pTonemappingCollapsible->IsOpened());
  EXPECT_TRUE(dock->m_pPostProcessCollapsible->IsOpened());
  EXPECT_NEAR(dock->m_pPPIntensitySlider->relativeValue(), 0.8f, 1e-3);
  EXPECT_NEAR(painterServices.presetsIntensity, 0.8f, 1e-3);
  EXPECT_NEAR(dock->greyConversionPanel()->m_pGreyScaleColorSlider->relativeValue(), 0.25f, 1e-3);
  EXPECT_NEAR(dock->greyConversionPanel()->m_pGreyScaleIntensitySlider->relativeValue(), 0.75f, 1e-3);
  for (auto& tile : painterServices.tiles) EXPECT_NEAR(tile->m_fGreyScaleColor, 0.25f, 1e-3);
  CVirtualDetailPanel& vd2 = *dock->virtualDetailPanel();
  EXPECT_TRUE(vd2.m_pVirtualDetailCatButtons[2]->isChecked());
  EXPECT_EQ(vd2.m_pVirtualDetailProtectComboBox->currentIndex(), 2);
  EXPECT_NEAR(vd2.Slider(5)->relativeValue(), 0.3f, 1e-3);
  EXPECT_FALSE(dock->toolWindowPanels()->m_pStencilActiveButton->isChecked());
  EXPECT_FALSE(dock->RenderValues().bStencilActive);
  ASSERT_EQ(painter.GetStencilCount(), 2u);
  EXPECT_FLOAT_EQ(painter.GetStencil(0).fRadiusRel, 0.04f);
  EXPECT_EQ(painter.GetStencil(0).fPntDstPosRel, QPointF(0.25, 0.75));
  EXPECT_FALSE(painter.GetStencil(0).bFindBestMatch);
  // The LUT: switch off although the reset before the keys switched it on.
  EXPECT_FALSE(lut().m_pLUTActiveButton->isChecked());
  EXPECT_TRUE(lut().m_pLUTSize64Button->isChecked());
  EXPECT_FALSE(lut().m_pLUTSize17Button->isChecked());
  EXPECT_TRUE(lut().m_pLUTType3Button->isChecked());
  EXPECT_TRUE(lut().m_pLUTColortoneContrastButton->isChecked());
  EXPECT_TRUE(lut().m_pLUTBalanceButton->isChecked());
  EXPECT_EQ(lut().m_pLUTColortoneColorspaceComboBox->currentIndex(), 1);
  EXPECT_EQ(lut().m_pLUTLayerComboBox->currentIndex(), 3);
  for (int i = 0; i < PP_LUT_SLIDERS; ++i) {
    const bool wasMoved = std::find(std::begin(moved), std::end(moved), ELUTSlider(i)) != std::end(moved);
    EXPECT_NEAR(lut().slider(ELUTSlider(i))->relativeValue(),
                wasMoved ? 0.2f : DefaultLUTSliderValues()[size_t(i)], 2e-3)
        << i;
  }
  EXPECT_EQ(dock->GetLUTSize(), 3);
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("Warm look"));
  for (size_t i = 0; i < table.size(); ++i) EXPECT_NEAR(lut().m_pLUTData[i], table[i], 1e-6) << i;
}

TEST_F(DockProjectTest, AProjectWithoutTheSectionLoadsTheDocumentedDefaults) {
  painter.SetStencil(0, SStencil());
  LoadTestLUT();
  dock->m_pPPIntensitySlider->setRelativeValue(0.9f);
  dock->m_pPanoramaModeCheckBox->setChecked(true);
  dock->greyConversionPanel()->m_pGreyScaleIntensitySlider->setRelativeValue(0.6f);
  dock->lutState()->slider(ELUTSlider::Contrast)->setRelativeValue(0.9f);
  {
    QSettings ini(project, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Other/key"), 1);
    // One grey key alone restores neither.
    ini.setValue(QStringLiteral("PostProcessingDock/GreyScaleColor"), 0.1f);
  }
  // Loading twice gives the same state: the filters are set, not toggled.
  for (int pass = 0; pass < 2; ++pass) {
    Load();
    for (QPushButton* b :
         {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton, dock->m_pFilterExposureButton,
          dock->m_pFilterColorizeButton, dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton,
          dock->m_pFilterPanoramaButton})
      EXPECT_FALSE(b->isChecked()) << pass;
    EXPECT_TRUE(dock->m_pFilterMaskButton->isChecked()) << pass;
    EXPECT_TRUE(dock->m_pFilterAIButton->isChecked()) << pass;
  }
  EXPECT_FALSE(dock->m_pTonemappingCollapsible->IsOpened());
  EXPECT_FALSE(dock->m_pPostProcessCollapsible->IsOpened());
  EXPECT_FALSE(dock->m_pPanoramaModeCheckBox->isChecked());
  EXPECT_FLOAT_EQ(dock->greyConversionPanel()->m_pGreyScaleColorSlider->relativeValue(), 0.5f);
  EXPECT_FLOAT_EQ(dock->greyConversionPanel()->m_pGreyScaleIntensitySlider->relativeValue(), 0.0f);
  EXPECT_FLOAT_EQ(dock->m_pPPIntensitySlider->relativeValue(), 0.5f);
  EXPECT_EQ(dock->RenderValues().iFilmTypePrePost, 1);
  EXPECT_EQ(dock->RenderValues().iTonemappingMultipleMode, 0);
  EXPECT_EQ(dock->structurePanel()->GetStructureType(), 0);
  EXPECT_EQ(painter.GetStencilCount(), 0u);
  EXPECT_EQ(dock->GetLUTSize(), 0);
  EXPECT_TRUE(lut().m_pLUTActiveButton->isChecked());
  EXPECT_FLOAT_EQ(lut().slider(ELUTSlider::Contrast)->relativeValue(), 0.5f);
  EXPECT_EQ(MP_NN_GetSx(), 0);
}

TEST_F(DockProjectTest, SideFilesOfAnEarlierSaveDoNotComeBack) {
  const QString network = data + QStringLiteral("/network.xai");
  // A network is saved beside the project and comes back.
  MP_NN_Configure(2, 2, 1, 1, 0, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 1);
  ASSERT_TRUE(Save());
  ASSERT_TRUE(QFile::exists(network));
  MP_NN_Reset();
  Load();
  EXPECT_EQ(MP_NN_GetSx(), 2);
  // An earlier save in the same data folder left a network behind.
  for (const QString& path : {network, MP_NN_DataPathFor(network)}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sx=5\nsy=5\n");
  }
  MP_NN_Reset();
  ASSERT_TRUE(Save());
  EXPECT_FALSE(QFile::exists(network));
  EXPECT_FALSE(QFile::exists(MP_NN_DataPathFor(network)));
  Load();
  EXPECT_EQ(MP_NN_GetSx(), 0);
  // Without a LUT the file holds the header only and loads as no LUT.
  QFile cube(data + QStringLiteral("/lut.cube"));
  ASSERT_TRUE(cube.open(QIODevice::ReadOnly));
  EXPECT_TRUE(cube.readAll().contains("LUT_3D_SIZE 0\n"));
  EXPECT_EQ(dock->GetLUTSize(), 0);
}

TEST_F(DockProjectTest, ANetworkExportedWithoutItsSuffixKeepsDescriptionAndDataApart) {
  MP_NN_Configure(2, 2, 1, 1, 0, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 1);
  const QString path = dir.filePath(QStringLiteral("mynet"));
  ASSERT_TRUE(dock->ExportNNToPath(path, true));
  EXPECT_TRUE(QFile::exists(path + QStringLiteral(".xai")));
  EXPECT_TRUE(QFile::exists(MP_NN_DataPathFor(path + QStringLiteral(".xai"))));
  MP_NN_Reset();
  ASSERT_TRUE(dock->ImportNNFromPath(path + QStringLiteral(".xai"), false));
  EXPECT_EQ(MP_NN_GetSx(), 2);
}

TEST_F(DockProjectTest, AnUnwritableLUTFileFailsTheSaveAndKeepsTheOldFile) {
  LoadTestLUT();
  EXPECT_FALSE(dock->SaveLUTToFile(dir.filePath(QStringLiteral("missing/x.cube")), lut().m_pLUTData.get()));
  EXPECT_FALSE(dock->SaveLUTToFile(dir.path(), lut().m_pLUTData.get()));
  // A write that cannot finish leaves the previous file as it was (a folder
  // without write access; an administrator may write anyway).
  const QString folder = dir.filePath(QStringLiteral("locked"));
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/keep.cube");
  ASSERT_TRUE(dock->SaveLUTToFile(path, lut().m_pLUTData.get()));
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  lut().m_iLUTSize = 2;
  const bool written = dock->SaveLUTToFile(path, lut().m_pLUTData.get());
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (geteuid() != 0) {
    EXPECT_FALSE(written);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("LUT_3D_SIZE 3\n"));
  }
  // The project save reports the failure.
  data = dir.filePath(QStringLiteral("no-such-folder"));
  EXPECT_FALSE(Save());
}

TEST_F(DockProjectTest, TheLUTFileHasItsFixedFormAndRejectedFilesChangeNothing) {
  LoadTestLUT();
  lut().m_iLUTSize = 2;
  lut().m_pLUTData[0] = 1.5f;
  lut().m_pLUTData[1] = -0.25f;
  const QString path = dir.filePath(QStringLiteral("a.cube"));
  ASSERT_TRUE(dock->SaveLUTToFile(path, lut().m_pLUTData.get()));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines.size(), 11 + 8 + 1);
  EXPECT_TRUE(lines[0].startsWith("#Created by "));
  EXPECT_EQ(lines[1], "TITLE \"Warm look\"");
  EXPECT_EQ(lines[4], "LUT_3D_SIZE 2");
  EXPECT_EQ(lines[7], "DOMAIN_MIN 0.0 0.0 0.0");
  EXPECT_EQ(lines[11].left(19), "1.500000 -0.250000 ");
  struct {
    const char* text;
    int size;  // the state after the load; 2 is the LUT loaded before
  } const cases[] = {
      {"LUT_3D_SIZE 1\n0 0 0\n", 2},         {"LUT_3D_SIZE 65\n0 0 0\n", 2}, {"lut_3d_size 4\n", 2}, {"", 2},
      {"TITLE \"T\"\nLUT_3D_SIZE 64\n", 64},
  };
  for (const auto& c : cases) {
    const QString p = dir.filePath(QStringLiteral("case.cube"));
    QFile w(p);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
    w.write(c.text);
    w.close();
    lut().m_iLUTSize = 2;
    testing::internal::CaptureStdout();
    dock->LoadLUTFromFile(p, lut().m_pLUTData.get(), false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(dock->GetLUTSize(), c.size) << c.text;
  }
  EXPECT_EQ(dock->m_sLUTTitle, QStringLiteral("T"));
}

}  // namespace

namespace {

TEST_F(DockProjectTest, TheNetworkPanelsKeysAndItsNetworkComeBack) {
  CNNPanel& nn = *dock->nnPanel();
  QTemporaryDir database;
  SetNNDatabasePath(database.path());
  MP_NN_Configure(3, 3, 1, 1, 28, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 1);
  ASSERT_TRUE(dock->ExportNNToPath(database.filePath(QStringLiteral("Sky.xai")), true));
  nn.FillNNComboBox();
  nn.SelectNNComboBoxEntry(QStringLiteral("Sky"));
  ASSERT_EQ(nn.m_pNNComboBox->currentIndex(), 2);
  nn.m_pNNActiveButton->setChecked(false);
  nn.m_pNNAutoUpdateUIButton->setChecked(false);
  nn.m_pNNAutoUpdateImageButton->setChecked(true);
  nn.m_pNNAutoSaveImageButton->setChecked(true);
  nn.m_pNNCheckImprovementButton->setChecked(false);
  nn.m_pNNCheckOverfittingButton->setChecked(false);
  nn.m_pNNIntensitySlider->setRelativeValue(0.3f);
  nn.m_pNNProtectComboBox->setCurrentIndex(3);
  // Two buttons of one group stored on come back both on.
  for (const char* on : {"m_pNNSize7Button", "m_pNNGrid4Button", "m_pNNGrid6Button", "m_pNNExtendedLayer5Button",
                         "m_pNNConvolutionGradient2Button", "m_pNNAveragesRBButton"})
    nn.button(on)->setChecked(true);
  nn.m_pNNIterSpinBox->setValue(25);
  nn.m_pNNSubdivideSpinBox->setValue(3);
  nn.m_pNNTrainImageGridSizeWidthSpinBox->setValue(2);
  nn.m_pNNTrainImageGridSizeHeightSpinBox->setValue(4);
  ASSERT_TRUE(Save());
  EXPECT_TRUE(QFile::exists(data + QStringLiteral("/network.xai")));
  {
    QSettings ini(project, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("PostProcessingDock/m_pNNComboBox")).toInt(), 2);
    EXPECT_TRUE(ini.contains(QStringLiteral("PostProcessingDock/m_pNNCheckOverfittingButton")));
    EXPECT_FALSE(ini.contains(QStringLiteral("PostProcessingDock/m_pNNSpecialExtendedButton")));
  }

  nn.ResetNN();
  nn.m_pNNActiveButton->setChecked(true);
  nn.m_pNNComboBox->setCurrentIndex(0);
  ASSERT_EQ(MP_NN_GetNeuronCount(), 0);
  Load();
  EXPECT_EQ(nn.m_pNNComboBox->currentIndex(), 2);
  EXPECT_FALSE(nn.m_pNNActiveButton->isChecked());
  EXPECT_FALSE(dock->IsNNActive());
  EXPECT_FALSE(nn.m_pNNAutoUpdateUIButton->isChecked());
  EXPECT_TRUE(nn.m_pNNAutoUpdateImageButton->isChecked());
  EXPECT_TRUE(nn.m_pNNAutoSaveImageButton->isChecked());
  EXPECT_FALSE(nn.m_pNNCheckImprovementButton->isChecked());
  EXPECT_FALSE(nn.m_pNNCheckOverfittingButton->isChecked());
  EXPECT_NEAR(dock->GetNNIntensity(), 0.3f, 0.011f);
  EXPECT_EQ(nn.m_pNNProtectComboBox->currentIndex(), 3);
  EXPECT_EQ(dock->GetNetworkMaskMode(), nn.m_pNNProtectComboBox->itemData(3).toInt());
  for (const char* on : {"m_pNNSize7Button", "m_pNNSize2Button", "m_pNNGrid4Button", "m_pNNGrid6Button",
                         "m_pNNExtendedLayer5Button", "m_pNNExtendedLayer1Button",
                         "m_pNNConvolutionGradient2Button", "m_pNNAveragesRBButton"})
    EXPECT_TRUE(nn.button(on)->isChecked()) << on;
  EXPECT_EQ(nn.m_pNNIterSpinBox->value(), 25.0);
  EXPECT_EQ(nn.m_pNNTrainImageGridSizeWidthSpinBox->value(), 2.0);
  EXPECT_EQ(nn.m_pNNTrainImageGridSizeHeightSpinBox->value(), 4.0);
  // The network of network.xai, with its own subdivide value.
  EXPECT_EQ(MP_NN_GetSx(), 3);
  EXPECT_EQ(nn.m_pNNSubdivideSpinBox->value(), 1.0);
  EXPECT_TRUE(nn.m_pNNIntensitySlider->isVisibleTo(nn.m_pNNGroupBox));

  // A project of an earlier version: the key that set layer rule 1, and the
  // buttons that a missing key turns off.
  {
    QSettings ini(project, QSettings::IniFormat);
    ini.clear();
    ini.setValue(QStringLiteral("PostProcessingDock/m_pNNSpecialExtendedButton"), true);
  }
  nn.button("m_pNNExtendedLayer3Button")->setChecked(false);
  Load();
  EXPECT_TRUE(nn.button("m_pNNExtendedLayer3Button")->isChecked());
  EXPECT_FALSE(nn.button("m_pNNExtendedLayer5Button")->isChecked());
  EXPECT_FALSE(nn.button("m_pNNConvolutionGradient2Button")->isChecked());
  EXPECT_TRUE(nn.button("m_pNNAveragesRBButton")->isChecked());  // kept
  EXPECT_EQ(nn.m_pNNComboBox->currentIndex(), 0);
  QFile::remove(UserFolderPath() + QStringLiteral("nndatabasepath.ini"));
}

}  // namespace
