#include "pp_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/parameters.h"
#include "core/progress.h"
#include "framework/catalogue.h"
#include "framework/dispatcher.h"

namespace pptest {

RowsSnapshot Snapshot(const MP_Params* p) {
  RowsSnapshot s{};
  for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    for (int i = 0; i < 16; ++i) s[size_t(r)][size_t(i)] = p->p[r][i];
  return s;
}

int AddRed(int width, int height, uint16_t* src, uint16_t* dst, int amount) {
  const size_t n = size_t(width) * size_t(height);
  for (size_t i = 0; i < n; ++i) {
    const int r = std::min(65535, int(src[3 * i]) + amount);
    dst[3 * i] = uint16_t(r);
    dst[3 * i + 1] = src[3 * i + 1];
    dst[3 * i + 2] = src[3 * i + 2];
  }
  return 0;
}

// --- Driver registry ---------------------------------------------------------------

namespace {

constexpr int kSlots = 32;
FakeDriverRegistry* g_registry = nullptr;

template <int I>
int CommonDriver(int w, int h, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  return g_registry->Invoke(I, w, h, src, dst, p);
}
template <int I>
int PassCountDriver(int, int w, int h, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  return g_registry->Invoke(I, w, h, src, dst, p);
}

template <int... I>
constexpr std::array<MP_OperatorDriver, kSlots> CommonTable(std::integer_sequence<int, I...>) {
  return {&CommonDriver<I>...};
}
template <int... I>
constexpr std::array<MP_PassCountDriver, kSlots> PassCountTable(std::integer_sequence<int, I...>) {
  return {&PassCountDriver<I>...};
}
constexpr auto kCommon = CommonTable(std::make_integer_sequence<int, kSlots>());
constexpr auto kPassCount = PassCountTable(std::make_integer_sequence<int, kSlots>());

}  // namespace

FakeDriverRegistry::FakeDriverRegistry(std::initializer_list<const char*> names) {
  g_registry = this;
  int i = 0;
  for (const char* name : names) {
    EXPECT_LT(i, kSlots);
    const int index = MP_FindCatalogueIndex(name);
    EXPECT_GE(index, 0) << name;
    Slot slot;
    slot.name = name;
    slot.passCount = MP_OperatorCatalogue[index].form == MP_DriverForm::PassCount;
    if (slot.passCount) {
      slot.original = reinterpret_cast<void*>(MP_GetPassCountOperatorDriver(name));
      EXPECT_TRUE(MP_TryRegisterPassCountOperator(name, kPassCount[size_t(i)]));
    } else {
      slot.original = reinterpret_cast<void*>(MP_GetOperatorDriver(name));
      EXPECT_TRUE(MP_TryRegisterOperator(name, kCommon[size_t(i)]));
    }
    m_slots.push_back(slot);
    ++i;
  }
}

FakeDriverRegistry::~FakeDriverRegistry() {
  for (const Slot& s : m_slots) {
    if (s.passCount)
      MP_TryRegisterPassCountOperator(s.name.c_str(), reinterpret_cast<MP_PassCountDriver>(s.original));
    else MP_TryRegisterOperator(s.name.c_str(), reinterpret_cast<MP_OperatorDriver>(s.original));
  }
  g_registry = nullptr;
}

std::vector<std::string> FakeDriverRegistry::Names() const {
  std::vector<std::string> n;
  for (const DriverCall& c : calls) n.push_back(c.name);
  return n;
}

int FakeDriverRegistry::Invoke(int slot, int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params) {
  DriverCall c;
  c.name = m_slots[size_t(slot)].name;
  c.stepId = g_iProgressStepId;
  c.base = g_fProgressBase;
  c.scale = g_fProgressScale;
  c.panorama = MP_UI_GetPanoramaMode();
  c.lummin = params->lummin;
  c.lummax = params->lummax;
  c.depthWidth = params->depthmapwidth;
  c.depthHeight = params->depthmapheight;
  c.depthZero =
      params->depthmap && params->depthmap[0] == 0 && params->depthmap[1] == 0 && params->depthmap[2] == 0;
  c.sameBuffers = src == dst;
  c.rows = Snapshot(params);
  calls.push_back(c);
  if (body) return body(c.name, width, height, src, dst, params);
  return AddRed(width, height, src, dst, 1000);
}

// --- Kernel runner ---------------------------------------------------------------------

int RecordingRunner::executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                   uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel,
                                   MP_Params* params, int progressStepId, float progressBase, float progressScale,
                                   bool upload, bool readBack) {
  RunnerCall c;
  c.name = name;
  c.upload = upload;
  c.readBack = readBack;
  c.stepId = progressStepId;
  c.base = progressBase;
  c.scale = progressScale;
  c.inPlace = source == destination;
  c.rows = Snapshot(params);
  calls.push_back(c);
  return IPPKernelRunner::executeKernel(name, width, height, source, destination, srcBytesPerPixel,
                                        dstBytesPerPixel, params, progressStepId, progressBase, progressScale,
                                        upload, readBack);
}

std::vector<std::string> RecordingRunner::Names() const {
  std::vector<std::string> n;
  for (const RunnerCall& c : calls) n.push_back(c.name);
  return n;
}

// --- Progress ----------------------------------------------------------------------------

void RecordingScope::Message(const SMessage& message) {
  messages.push_back(message);
  if (onMessage) onMessage();
}

std::vector<std::pair<int, float>> RecordingScope::Values(int stepId) const {
  std::vector<std::pair<int, float>> v;
  for (const SMessage& m : messages)
    if (int(m.uiStepId) == stepId) v.emplace_back(int(m.uiStepId), m.fValue);
  return v;
}

// --- Windows ------------------------------------------------------------------------------

bool FakeDock::HasOperatorKernel(const QString& kernel) const {
  if (std::find(unknownKernels.begin(), unknownKernels.end(), kernel) != unknownKernels.end()) return false;
  return CNoWindowPostProcessingDock().HasOperatorKernel(kernel);
}

SPPDockValues FakeDock::RenderValues() const {
  SPPDockValues v;
  v.iFilmType = filmType;
  v.fFilmTypeIntensity = filmIntensity;
  v.fFilmTypeGrain = filmGrain;
  if (filmType >= 1) v.filmTypeRecord = filmRecord;
  v.fIntensity = ppIntensity;
  v.iNetworkMaskMode = networkMaskMode;
  v.iVirtualDetailMaskMode = detailMaskMode;
  v.uiVirtualDetailCategories = detailCategories;
  v.afVirtualDetailValues = detailValues;
  v.bLUTActive = lutActive;
  v.iLUTSize = lutSize;
  v.pLUT = lut.empty() ? nullptr : lut.data();
  v.pLUTAdjusted = lutCalc.empty() ? nullptr : lutCalc.data();
  v.iLUTLayerMode = lutLayerMode;
  v.bNNActive = nnActive;
  v.fNNIntensity = nnIntensity;
  return v;
}

SPPWindowValues FakeMainWindow::RenderValues() const {
  SPPWindowValues v;
  if (hasStencils) v.stencils = std::make_shared<SStencilList>(stencils);
  if (hasColorModule) v.colorModule = colorModule;
  return v;
}

SPPRenderValues Recipe() {
  SPPRenderValues v;
  v.dock = AppServices().postProcessingDock().RenderValues();
  if (const auto* window = dynamic_cast<const FakeMainWindow*>(AppServices().pMainWindow))
    v.window = window->RenderValues();
  const COptionsStore* settings = AppServices().pSettings;
  v.iMaskMode = SettingsOf(settings).vrMaskMode;
  if (settings) {
    ApplyLuminanceWeights(settings);
    std::array<float, 3> weights{};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    v.luminanceWeights = weights;
  }
  return v;
}

// --- Building stacks -----------------------------------------------------------------------

SPPOperator MakeOperator(const char* kernel, std::vector<Row> rows, bool active) {
  SPPOperator op;
  op.strKernel = QString::fromLatin1(kernel);
  op.strName = QString::fromLatin1(kernel).mid(12);
  op.uiKernelHash = PPKernelHash(op.strKernel);
  op.bActive = active;
  for (const Row& r : rows) {
    SPPParameter p;
    p.eType = r.kind;
    for (size_t i = 0; i < r.values.size(); ++i) p.pfValues[i] = r.values[i];
    op.vParameters.append(p);
  }
  return op;
}

Row Slider(float v) { return Row{ePP_SLIDER, {v}}; }
Row LayerRow(float mode, float opacity) { return Row{ePP_LAYER, {mode, opacity}}; }
Row GeometryRow() { return Row{ePP_GEO, {}}; }

std::vector<uint16_t> TestPicture(int width, int height) {
  std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint16_t* px = &p[(size_t(y) * size_t(width) + size_t(x)) * 3];
      px[0] = uint16_t(1000 + x * 40000 / std::max(width, 1));
      px[1] = uint16_t(2000 + y * 40000 / std::max(height, 1));
      px[2] = uint16_t(30000 + (x + y) * 100);
    }
  return p;
}

}  // namespace pptest
