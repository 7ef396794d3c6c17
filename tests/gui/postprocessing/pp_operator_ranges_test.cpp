// The shipped definitions against the engine's operators: every loadable
// definition names a registered operator, every value its controls can hand
// to the engine lies within the ranges the parameter sanitiser keeps, and a
// preset with one operator of each family that only presets, film types and
// calling code reached before loads with the dock in place and runs.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/app_services.h"
#include "core/buffers.h"
#include "framework/blend_modes.h"
#include "framework/dispatcher.h"
#include "framework/local_adjust.h"
#include "framework/operator_args.h"
#include "framework/param_sanitiser.h"
#include "kit/hdrslider.h"
#include "mp_params.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "shipped_definitions.h"
#include "shipped_dock_fixture.h"
#include "startup/engine_startup.h"

namespace {

class OperatorRangesTest : public ShippedDockTest {};

// The values a control hands on at one end of its range (low) or the other:
// sliders their relative position, pickers their fractions, the layer row the
// first or the last blend mode with opacity 0 or 100.
void FillRow(const SPPControlDefinition& c, bool high, float* v) {
  const float f = high ? 1.0f : 0.0f;
  switch (c.eKind) {
    case EPPControl::eSlider: v[0] = f; break;
    case EPPControl::ePosition: v[0] = v[1] = f; break;
    case EPPControl::eLine:
      for (int i = 0; i < 4; ++i) v[i] = f;
      break;
    case EPPControl::eSpline:
      for (int i = 0; i < 12; ++i) v[i] = f;
      break;
    case EPPControl::eColor:
      for (int i = 0; i < 5; ++i) v[i] = f;
      break;
    case EPPControl::eCombo: {
      int last = 0;
      for (int mode : MP_BLEND_MODE_DOCK_ORDER) last = std::max(last, mode);
      v[0] = high ? float(last) : 0.0f;
      v[1] = high ? 100.0f : 0.0f;
      break;
    }
    default: break;
  }
}

}  // namespace

// Each loadable definition: its operator has a driver, and at both ends of
// every control's range the rows pass the sanitiser (with the operator's
// argument table) unchanged, so nothing a user sets is silently replaced
// where the rows enter the engine.
TEST_F(OperatorRangesTest, EveryDefinitionNamesARegisteredOperatorWithinTheSanitiserRanges) {
  const SPPDefinitionFile file = ShippedFile();
  ASSERT_FALSE(file.bParseError) << file.strError.toStdString();
  int loadable = 0;
  for (const SPPOperatorDefinition& def : file.operators) {
    if (!def.bLoadable) continue;
    ++loadable;
    const std::string kernel = def.strKernel.toStdString();
    SCOPED_TRACE(kernel);
    EXPECT_EQ(MP_IsOperatorAvailable(kernel.c_str()), 1) << "no registered driver";
    for (const SPPControlDefinition& c : def.controls)
      if (c.eKind == EPPControl::eSlider && c.bTexture) {
        EXPECT_GE(c.iMin, 0);
        EXPECT_LT(c.iMax, MP_TEXTURE_SLOTS) << "texture slots beyond the table";
      }

    // The rows in the order the pipeline copies them: kinds in their fixed
    // order, the geometry row last (its points are the areas', not the file's).
    std::vector<const SPPControlDefinition*> rows;
    for (EPPControl kind : {EPPControl::eSlider, EPPControl::ePosition, EPPControl::eLine, EPPControl::eSpline,
                            EPPControl::eColor, EPPControl::eCombo})
      for (const SPPControlDefinition& c : def.controls)
        if (c.eKind == kind) rows.push_back(&c);
    ASSERT_LT(rows.size(), size_t(MP_MAX_PARAMETER));
    for (bool high : {false, true}) {
      auto block = std::make_unique<MP_Params>();
      std::memset(block.get(), 0, sizeof(MP_Params));
      for (size_t r = 0; r < rows.size(); ++r) FillRow(*rows[r], high, block->p[r]);
      auto before = std::make_unique<MP_Params>(*block);
      MP_SanitiseParams(block.get(), MP_GetOperatorArgs(kernel.c_str()));
      EXPECT_EQ(std::memcmp(block->p, before->p, sizeof(block->p)), 0) << (high ? "upper" : "lower") << " ends";
    }
  }
  EXPECT_EQ(loadable, dock->m_slOperatorKernels.size());
}

namespace {

// The controls of a definition in the order the pipeline copies them into
// the value rows: kinds in their fixed order, the geometry row last.
std::vector<const SPPControlDefinition*> RowsOf(const SPPOperatorDefinition& def) {
  std::vector<const SPPControlDefinition*> rows;
  for (EPPControl kind : {EPPControl::eSlider, EPPControl::ePosition, EPPControl::eLine, EPPControl::eSpline,
                          EPPControl::eColor, EPPControl::eCombo, EPPControl::eGeometry})
    for (const SPPControlDefinition& c : def.controls)
      if (c.eKind == kind) rows.push_back(&c);
  return rows;
}

const MP_Arg* ArgAt(MP_ArgTable table, int row, int column) {
  for (const MP_Arg& a : table)
    if (a.row == row && column >= a.column && column < a.column + a.cells) return &a;
  return nullptr;
}

}  // namespace

// Where the definition file defines an operator, its controls and the
// operator's argument table agree row by row: a slider is a one-cell
// argument whose range holds 0..1, with the slider's label, scale, unit and
// start value, a point or a line are position cells with its start
// coordinates, a curve is a curve row, a colour three colour cells, the
// combo the layer mode and opacity, and the geometry the areas; the table
// declares no row the definition lacks.
TEST_F(OperatorRangesTest, EveryDefinitionAgreesWithItsArgumentTable) {
  const SPPDefinitionFile file = ShippedFile();
  ASSERT_GT(file.operators.size(), 100u);
  for (const SPPOperatorDefinition& def : file.operators) {
    if (!def.bLoadable) continue;
    const std::string kernel = def.strKernel.toStdString();
    SCOPED_TRACE(kernel);
    ASSERT_TRUE(MP_HasOperatorArgs(kernel.c_str()));
    const MP_ArgTable table = MP_GetOperatorArgs(kernel.c_str());
    const std::vector<const SPPControlDefinition*> rows = RowsOf(def);
    for (const MP_Arg& a : table)
      EXPECT_LT(size_t(a.row), rows.size()) << "a row the definition lacks: " << a.name;
    for (size_t r = 0; r < rows.size(); ++r) {
      const SPPControlDefinition& c = *rows[r];
      const int row = int(r);
      SCOPED_TRACE("row " + std::to_string(row));
      auto expect = [&](int column, MP_ArgKind kind, float start) {
        const MP_Arg* a = ArgAt(table, row, column);
        ASSERT_NE(a, nullptr) << "no argument at column " << column;
        EXPECT_EQ(a->kind, kind) << a->name;
        EXPECT_EQ(a->start, start) << a->name;
      };
      switch (c.eKind) {
        case EPPControl::eSlider: {
          const MP_Arg* a = ArgAt(table, row, 0);
          ASSERT_NE(a, nullptr);
          EXPECT_EQ(a->cells, 1);
          EXPECT_LE(a->lo, 0.0f);  // the slider's ends lie within; callers in the engine may pass more
          EXPECT_GE(a->hi, 1.0f);
          EXPECT_TRUE(a->kind != MP_ArgKind::Curve && a->kind != MP_ArgKind::Areas &&
                      a->kind != MP_ArgKind::Position && a->kind != MP_ArgKind::Colour);
          EXPECT_EQ(QString::fromUtf8(a->name.data(), qsizetype(a->name.size())), c.strName);
          EXPECT_EQ(QString::fromUtf8(a->unit.data(), qsizetype(a->unit.size())), c.strUnit.trimmed());
          EXPECT_EQ(a->shownLo, float(c.iMin));
          EXPECT_EQ(a->shownHi, float(c.iMax));
          EXPECT_EQ(a->start, float(c.dDefault));
          break;
        }
        case EPPControl::ePosition:
          expect(0, MP_ArgKind::Position, c.fX);
          expect(1, MP_ArgKind::Position, c.fY);
          break;
        case EPPControl::eLine:
          expect(0, MP_ArgKind::Position, c.fX1);
          expect(1, MP_ArgKind::Position, c.fY1);
          expect(2, MP_ArgKind::Position, c.fX2);
          expect(3, MP_ArgKind::Position, c.fY2);
          break;
        case EPPControl::eSpline: {
          const MP_Arg* a = ArgAt(table, row, 0);
          ASSERT_NE(a, nullptr);
          EXPECT_EQ(a->kind, MP_ArgKind::Curve);
          EXPECT_EQ(a->cells, 12);
          break;
        }
        case EPPControl::eColor:
          expect(2, MP_ArgKind::Colour, c.fR);  // the picker's values 2, 3, 4
          expect(3, MP_ArgKind::Colour, c.fG);
          expect(4, MP_ArgKind::Colour, c.fB);
          break;
        case EPPControl::eCombo:
          expect(0, MP_ArgKind::Choice, 0.0f);
          expect(1, MP_ArgKind::Percent, 100.0f);
          break;
        case EPPControl::eGeometry: expect(0, MP_ArgKind::Areas, 0.0f); break;
      }
    }
  }
}

// The file holds only what is the dock's own: no slider of an operator with
// an argument table writes a label or a unit (the dock takes them, the
// scale and the start from the table), and no slider writes end texts.
TEST_F(OperatorRangesTest, TheFileLeavesLabelsUnitsScalesAndStartsToTheTables) {
  QFile raw(QStringLiteral(":/operators/PPOperators.xml"));
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(raw.readAll());
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("<slider[^>]*\\s(low|high)="))), 0);
  const SPPDefinitionFile file = ShippedFileAsWritten();
  int sliders = 0;
  for (const SPPOperatorDefinition& def : file.operators) {
    if (MP_GetOperatorArgs(def.strKernel.toLatin1().constData()).empty()) continue;
    for (const SPPControlDefinition& c : def.controls) {
      if (c.eKind != EPPControl::eSlider) continue;
      ++sliders;
      EXPECT_TRUE(c.strName.isEmpty() && c.strUnit.isEmpty()) << def.strKernel.toStdString();
      EXPECT_EQ(c.dDefault, 0.0) << def.strKernel.toStdString();
    }
  }
  EXPECT_GT(sliders, 1000);
}

// The dock's sliders of operators whose definitions used to show stand-in
// labels, scales and starts, and of a film-type and a tool operator: each
// slider shows its table's label, unit, scale and start.
TEST_F(OperatorRangesTest, TheDockShowsTheTablesLabelsScalesAndStarts) {
  struct SSlider {
    const char* name;
    const char* unit;
    int min, max;
    float start;
  };
  const struct {
    const char* kernel;
    std::vector<SSlider> sliders;
  } cases[] = {
      {"MP_calcPixelDilate", {{"Radius", "%", 0, 100, 0.1f}, {"Schärfe", "%", 0, 100, 0.75f}}},
      {"MP_calcPixelErode", {{"Radius", "%", 0, 100, 0.1f}, {"Schärfe", "%", 0, 100, 0.75f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kernel);
    const int k = dock->GetOperatorIndex(PPKernelHash(QString::fromLatin1(c.kernel)));
    ASSERT_GE(k, 0);
    const SOperatorWidgets& w = dock->operatorWidgets(k);
    ASSERT_GE(w.vpSlider.size(), qsizetype(c.sliders.size()));
    const MP_ArgTable table = MP_GetOperatorArgs(c.kernel);
    for (size_t i = 0; i < c.sliders.size(); ++i) {
      const SSlider& e = c.sliders[i];
      const HDRSlider* s = w.vpSlider[qsizetype(i)];
      EXPECT_EQ(s->getName(), QString::fromUtf8(e.name)) << i;
      EXPECT_EQ(s->getUnit(), QString::fromUtf8(e.unit)) << i;
      EXPECT_EQ(s->minimum(), e.min) << i;
      EXPECT_EQ(s->maximum(), e.max) << i;
      EXPECT_NEAR(s->relativeDefaultValue(), e.start, 0.01f) << i;
      EXPECT_NEAR(dock->defaultRows(k)[qsizetype(i)].pfValues[0], e.start, 0.01f) << i;
      const MP_Arg* a = ArgAt(table, int(i), 0);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->start, e.start) << i;
    }
  }
}

namespace {

// A definition of `kernel` with one control per argument of its table, in
// the kinds' row order, as a definition file would hold it.
QByteArray DefinitionFromTable(const char* kernel, MP_ArgTable table) {
  QByteArray controls;
  QByteArray tail;
  for (const MP_Arg& a : table) {
    if (a.kind == MP_ArgKind::Position && a.column == 0) controls += "<position visible=\"1\"/>";
    else if (a.kind == MP_ArgKind::Curve) controls += "<spline visible=\"1\"/>";
    else if (a.kind == MP_ArgKind::Areas) tail += "<geometry visible=\"1\"/>";
    else if (a.id == "layerMode") controls += "<combo visible=\"1\"/>";
    else if (a.column == 0 && a.cells == 1 && a.kind != MP_ArgKind::Position && a.kind != MP_ArgKind::Colour)
      controls = "<slider visible=\"1\"/>" + controls;  // sliders come first
  }
  return "<operators><operator visible=\"1\" name=\"x\" kernel=\"" + QByteArray(kernel) + "\" type=\"enhance\">" +
         controls + tail + "</operator></operators>";
}

}  // namespace

// The six operators whose rows disagreed (four whose layer and areas rows
// lay one row after the geometry-row table's, two the table lacked): a
// definition written for them takes its sliders and points from the
// argument table, and its areas control sits at the row the pipeline and
// the kernel runner take from the geometry-row table, directly after the
// layer combo.
TEST_F(OperatorRangesTest, TheSixOperatorsWhoseRowsDisagreedCanBeDefined) {
  for (const char* kernel :
       {"MP_calcPixelSoftAstroDetail", "MP_calcPixelStructureStone", "MP_calcPixelBokehBlur",
        "MP_calcPixelBokehLight", "MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage"}) {
    SCOPED_TRACE(kernel);
    const MP_ArgTable table = MP_GetOperatorArgs(kernel);
    ASSERT_FALSE(table.empty());
    SPPDefinitionFile file = ReadOperatorDefinitions(DefinitionFromTable(kernel, table));
    ASSERT_FALSE(file.bParseError) << file.strError.toStdString();
    ASSERT_EQ(file.operators.size(), 1);
    PPApplyArgumentTables(file);
    const QVector<SPPControlDefinition*> rows = PPControlsByRow(file.operators[0]);
    int geometryRow = -1, comboRow = -1;
    for (int r = 0; r < rows.size(); ++r) {
      const SPPControlDefinition& c = *rows[r];
      if (c.eKind == EPPControl::eGeometry) geometryRow = r;
      if (c.eKind == EPPControl::eCombo) comboRow = r;
      if (c.eKind == EPPControl::eSlider) {
        const MP_Arg* a = ArgAt(table, r, 0);
        ASSERT_NE(a, nullptr) << r;
        EXPECT_EQ(c.strName.toStdString(), std::string(a->name));
        EXPECT_EQ(float(c.dDefault), a->start);
      }
      if (c.eKind == EPPControl::ePosition) {
        EXPECT_EQ(c.fX, ArgAt(table, r, 0)->start);
        EXPECT_EQ(c.fY, ArgAt(table, r, 1)->start);
      }
    }
    EXPECT_EQ(geometryRow, MP_GetGeometryParameterIndex(kernel));
    if (comboRow >= 0) {
      EXPECT_EQ(comboRow + 1, geometryRow);
    }
  }
}

// One operator of each family that no definition covered before, in one
// preset: it is written, read back without a missing effect and run on a
// small picture, with a texture in the first slot of every texture control
// and the two system textures its operators read.
TEST_F(OperatorRangesTest, APresetWithAnOperatorOfEachFurtherFamilyLoadsAndRuns) {
  const char* const kKernels[] = {
      // tone mapping, sharpening, denoising, enhance
      "TMiterAI01",
      "GradientSharpen",
      "LocalKernelSharpen",
      "GradientHDSharpen",
      "DeNoiseHD",
      "MaskDeNoiseLumHD",
      "DeNoiseColor",
      "DeNoiseFlatten",
      "Enhance",
      // smoothing and local contrast
      "ImageSmooth",
      "GaussAura",
      "ImageBloom",
      "BalanceChroma",
      "ColorSmooth",
      "LocalContour",
      "MaskLocalContrast",
      // colour and exposure
      "OriginalBlend",
      "BWcorrection",
      "BleachBypass",
      "ColorHarmonic",
      "ColorLightShadow",
      "LocalWhitebalance",
      "DirBlur",
      "LightTuner",
      "WeighedRGB",
      "Sepia",
      "HalfWeighedBW",
      // tools and tonal
      "SoftContour",
      "DitherFS",
      "HighlightProtect",
      "HSL",
      "HueShift",
      "Doppler",
      "percentbwpoint",
      "CenterLight",
      "TiltShift",
      // looks, artistic and geometry
      "StyleHolga",
      "Aging",
      "Border",
      "Bubble",
      "C64",
      "Cubify",
      "Flags",
      "Halftone",
      "ThemeMosaik",
      "Polygonize",
      "Popart",
      "Posterize",
      "UnderWater",
      "Warp",
      "ChromaticMove",
      "Twirl",
      "AddFrame",
      "Trapez",
      "Perspective",
      "Horizon",
      // light, nature, paint and structures
      "Yeartime",
      "Fire",
      "Flash",
      "LensFlare",
      "Moon",
      "Rain",
      "Regenbogen",
      "SoftKirlian",
      "Painting",
      "StructureCloth",
      "StructureDouble",
      "StructureFilmframe",
      "LightBorder",
      "LightWindow",
      "StructureMetal",
      "StructureVignette",
      // masks
      "MaskExpVignette",
  };
  QStringList kernels;
  for (const char* k : kKernels) kernels << QStringLiteral("MP_calcPixel") + QLatin1String(k);

  // The texture slots the definitions want, each with a small RGB48 texture.
  std::set<int> textureSlots;
  const SPPDefinitionFile file = ShippedFile();
  for (const SPPOperatorDefinition& def : file.operators)
    if (kernels.contains(def.strKernel))
      for (const SPPControlDefinition& c : def.controls)
        if (c.eKind == EPPControl::eSlider && c.bTexture) textureSlots.insert(c.iMin);
  constexpr int kTex = 64;
  for (int slot : textureSlots) {
    ASSERT_TRUE(MP_UI_GetTextureWanted(slot)) << slot;
    ASSERT_EQ(MP_UI_AllocTexture(slot, kTex, kTex, 6, 0), MP_SUCCESS);
    auto* texels = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
    for (int i = 0; i < kTex * kTex * 3; ++i) texels[i] = uint16_t((i * 977 + slot) % 65536);
  }
  // The system textures the content catalogue loads for two of them: the
  // moon picture (slot 1, RGB24) and the cube sheet (slot 3, RGB48, one row
  // of sprites per cube size).
  struct SSystemTexture {
    int slot, width, height, bytes;
  };
  for (const SSystemTexture& s : {SSystemTexture{1, 24, 24, 3}, SSystemTexture{3, 20, 160, 6}}) {
    ASSERT_EQ(MP_UI_AllocTexture(s.slot, s.width, s.height, s.bytes, 0), MP_SUCCESS);
    auto* bytes = static_cast<uint8_t*>(MP_UI_GetTexturePixels(s.slot));
    for (int i = 0; i < s.width * s.height * s.bytes; ++i) bytes[i] = uint8_t((i * 37 + s.slot) % 251);
    textureSlots.insert(s.slot);
  }
  struct Release {
    std::set<int>& textureSlots;
    ~Release() {
      for (int slot : textureSlots) MP_UI_ReleaseTexture(slot);
    }
  } release{textureSlots};

  CPostProcessing preset;
  SaveAndLoad(kernels, preset);
  if (HasFatalFailure()) return;

  constexpr int W = 48, H = 36;
  std::vector<uint16_t> picture = Picture(W, H);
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
