// The shipped operator definitions against the engine: every definition
// gives exactly the parameter rows its operator reads (the layer row and the
// local-adjustment row where the operator expects them), its defaults pass the
// engine's parameter sanitiser unchanged, and a preset naming operators of
// every family the definitions cover loads with the dock in place and runs.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/buffers.h"
#include "framework/catalogue.h"
#include "framework/local_adjust.h"
#include "framework/param_sanitiser.h"
#include "mp_params.h"
#include "mp_types.h"
#include "postprocessing/post_processing.h"
#include "shipped_definitions.h"
#include "shipped_dock_fixture.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"

namespace {

bool InUnit(double v) { return v >= 0.0 && v <= 1.0; }

class OperatorRowsTest : public ShippedDockTest {};

}  // namespace

// One check per definition of the file: the rows before the local-adjustment
// row are the operator's own, the layer row comes last among them, and every
// default lies where the control and the engine take it.
TEST_F(OperatorRowsTest, EveryDefinitionGivesTheRowsItsOperatorReads) {
  const SPPDefinitionFile file = ShippedFile();
  ASSERT_FALSE(file.bParseError) << file.strError.toStdString() << " line " << file.iErrorLine;
  QStringList kernels;
  for (const SPPOperatorDefinition& def : file.operators) {
    const std::string kernel = def.strKernel.toStdString();
    SCOPED_TRACE(kernel);
    EXPECT_FALSE(kernels.contains(def.strKernel, Qt::CaseInsensitive)) << "defined twice";
    kernels << def.strKernel;
    EXPECT_GE(MP_FindCatalogueIndex(kernel), 0) << "not in the catalogue";
    EXPECT_NE(def.iType, PP_UNKNOWN_TYPE) << def.strType.toStdString();
    if (!def.bLoadable) continue;

    EXPECT_EQ(def.count(EPPControl::eCombo), 1);
    EXPECT_EQ(def.count(EPPControl::eGeometry), 1);
    const int ownRows = def.controls.size() - def.count(EPPControl::eGeometry);
    EXPECT_EQ(ownRows, MP_GetGeometryParameterIndex(kernel.c_str()))
        << "the local-adjustment row of the operator is not the row after the definition's own";
    EXPECT_LE(ownRows + 1, 11) << "the pipeline hands an operator at most eleven rows";

    for (const SPPControlDefinition& c : def.controls) {
      SCOPED_TRACE(c.strName.toStdString());
      switch (c.eKind) {
        case EPPControl::eSlider:
          EXPECT_LT(c.iMin, c.iMax);
          EXPECT_TRUE(InUnit(c.dDefault)) << c.dDefault;
          EXPECT_GE(c.iGrating, 0);
          break;
        case EPPControl::ePosition: EXPECT_TRUE(InUnit(c.fX) && InUnit(c.fY)); break;
        case EPPControl::eLine:
          EXPECT_TRUE(InUnit(c.fX1) && InUnit(c.fY1) && InUnit(c.fX2) && InUnit(c.fY2));
          break;
        case EPPControl::eColor: EXPECT_TRUE(InUnit(c.fR) && InUnit(c.fG) && InUnit(c.fB)); break;
        case EPPControl::eSpline:
          EXPECT_GE(c.iColorMode, 0);
          EXPECT_LE(c.iColorMode, 3);
          break;
        default: break;
      }
    }

    // The default rows, as the pipeline copies them into the block, leave
    // the sanitiser with nothing to change.
    const int k = dock->GetOperatorIndex(PPKernelHash(def.strKernel));
    ASSERT_GE(k, 0);
    const QVector<SPPParameter> rows = dock->defaultRows(k);
    ASSERT_EQ(rows.size(), def.controls.size());
    auto block = std::make_unique<MP_Params>();
    std::memset(block.get(), 0, sizeof(MP_Params));
    for (int r = 0; r < rows.size() && r < MP_MAX_PARAMETER; ++r)
      for (int j = 0; j < MP_MAX_PARAMETERSETS; ++j) block->p[r][j] = rows[r].pfValues[size_t(j)];
    auto before = std::make_unique<MP_Params>(*block);
    MP_SanitiseParams(block.get());
    EXPECT_EQ(std::memcmp(block->p, before->p, sizeof(block->p)), 0);
    for (int r = 0; r < rows.size(); ++r) {
      if (rows[r].eType == ePP_SLIDER) {
        EXPECT_TRUE(InUnit(rows[r].pfValues[0])) << "row " << r;
      }
      if (rows[r].eType == ePP_LAYER) {
        EXPECT_EQ(r, ownRows - 1) << "the layer row is the last own row";
      }
    }
  }
}

// A preset with an operator of each family the definitions cover is written,
// read back with the dock in place (nothing refused as a missing effect) and
// run on a small picture.
TEST_F(OperatorRowsTest, APresetWithAnOperatorOfEachFamilyLoadsAndRuns) {
  // One per family: tone mapping, sharpening, denoising, colour, lens,
  // painting, texture structures, network operators.
  const QStringList kernels = {
      QStringLiteral("MP_calcPixelTMmeandiff"),     QStringLiteral("MP_calcPixelUHDLumSharpen"),
      QStringLiteral("MP_calcPixelDeNoiseMedian"),  QStringLiteral("MP_calcPixelPastell"),
      QStringLiteral("MP_calcPixelFocus"),          QStringLiteral("MP_calcPixelComicPaint"),
      QStringLiteral("MP_calcPixelStructureLight"), QStringLiteral("MP_calcPixelDeNoiseAIQ1"),
  };

  CPostProcessing preset;
  SaveAndLoad(kernels, preset);
  if (HasFatalFailure()) return;

  constexpr int W = 48, H = 36;
  std::vector<uint16_t> picture = Picture(W, H);
  // The light structure's first texture, as the content catalogue loads it
  // for a definition that wants the slot (RGB48 texels).
  constexpr int kLightSlot = 110, kTex = 64;
  ASSERT_TRUE(MP_UI_GetTextureWanted(kLightSlot));
  ASSERT_EQ(MP_UI_AllocTexture(kLightSlot, kTex, kTex, 6, 0), MP_SUCCESS);
  auto* texels = static_cast<uint16_t*>(MP_UI_GetTexturePixels(kLightSlot));
  for (int i = 0; i < kTex * kTex * 3; ++i) texels[i] = uint16_t((i * 977) % 65536);
  struct Release {
    ~Release() { MP_UI_ReleaseTexture(kLightSlot); }
  } release;

  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
  const SPPRunResult result =
      preset.Process(DockRecipe(AppServices().postProcessingDock().RenderValues()), W, H, false);
  EXPECT_TRUE(result.completed()) << "skipped: " << result.outOfMemory.join(QLatin1Char(',')).toStdString()
                                  << " failed: " << result.failed.join(QLatin1Char(',')).toStdString();
  int w = 0, h = 0;
  CPostProcessing::GetImageBufferSize(&w, &h);
  ASSERT_EQ(w, W);
  ASSERT_EQ(h, H);
  const uint16_t* image = CPostProcessing::GetImageBuffer();
  ASSERT_NE(image, nullptr);
  EXPECT_NE(std::memcmp(image, picture.data(), picture.size() * sizeof(uint16_t)), 0)
      << "the operators at their defaults left the picture as it was";
}

// The file accounts for the whole catalogue: an operator has a loadable
// definition, a definition the reader skips (a later file version), or is
// named in the closing comment with the reason it has none.
TEST_F(OperatorRowsTest, EveryCatalogueOperatorIsDefinedOrListedWithoutADefinition) {
  QFile file(QStringLiteral(":/operators/PPOperators.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const SPPDefinitionFile defs = ReadOperatorDefinitions(bytes);
  const QString text = QString::fromUtf8(bytes);
  const int start = text.indexOf(QStringLiteral("<!-- Catalogue operators without a definition"));
  ASSERT_GE(start, 0);
  const int end = text.indexOf(QStringLiteral("-->"), start);
  ASSERT_GT(end, start);
  QSet<QString> listed;
  for (const QString& word :
       text.mid(start, end - start).split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), Qt::SkipEmptyParts))
    listed.insert(word);
  for (const MP_CatalogueEntry& e : MP_OperatorCatalogue) {
    const QString kernel = QString::fromLatin1(e.name.data(), qsizetype(e.name.size()));
    SCOPED_TRACE(kernel.toStdString());
    bool loadable = false, skipped = false;
    for (const SPPOperatorDefinition& def : defs.operators)
      if (def.strKernel == kernel) (def.bLoadable ? loadable : skipped) = true;
    const bool isListed = listed.contains(kernel.mid(int(MP_OPERATOR_PREFIX.size())));
    EXPECT_TRUE(loadable || skipped || isListed) << "neither defined nor listed";
    EXPECT_FALSE(loadable && isListed) << "listed as without a definition, but defined";
    EXPECT_EQ(dock->HasOperatorKernel(kernel), loadable);
  }
}
