#pragma once
// Fakes for the pipeline tests: a recording driver registry at the name
// dispatcher (test drivers registered under catalogue names, the real ones
// restored afterwards), a recording kernel runner that hands every call on
// to the real one, a progress scope, and the dock, main window and options
// window as the tests set them.

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "colormodule/cm_effects.h"
#include "core/colormath.h"
#include "mp_params.h"
#include "postprocessing/post_processing.h"
#include "options/options_store.h"
#include "services/pp_services.h"
#include "progress/progress.h"
#include "services/app_services.h"
#include "support/fresh_app_hosts.h"

namespace pptest {

// The first values of a block's rows as a call saw them.
using RowsSnapshot = std::array<std::array<float, 16>, MP_MAX_PARAMETER>;
RowsSnapshot Snapshot(const MP_Params* p);

// --- Driver registry ---------------------------------------------------------------

struct DriverCall {
  std::string name;
  int stepId = 0;
  float base = 0.0f;
  float scale = 0.0f;
  int panorama = 0;
  float lummin = 0.0f;
  float lummax = 0.0f;
  int depthWidth = 0;
  int depthHeight = 0;
  bool depthZero = false;
  bool sameBuffers = false;
  RowsSnapshot rows{};
};

// The body a test driver runs (after its call was recorded). The default
// adds 1000 to every red value (in place or from source to destination).
using DriverBody = std::function<int(const std::string& name, int width, int height, uint16_t* src, uint16_t* dst,
                                     MP_Params* params)>;
int AddRed(int width, int height, uint16_t* src, uint16_t* dst, int amount);

class FakeDriverRegistry {
 public:
  explicit FakeDriverRegistry(std::initializer_list<const char*> names);
  ~FakeDriverRegistry();
  FakeDriverRegistry(const FakeDriverRegistry&) = delete;
  FakeDriverRegistry& operator=(const FakeDriverRegistry&) = delete;

  std::vector<DriverCall> calls;
  DriverBody body;
  std::vector<std::string> Names() const;

  int Invoke(int slot, int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params);

 private:
  struct Slot {
    std::string name;
    void* original = nullptr;
    bool passCount = false;
  };
  std::vector<Slot> m_slots;
};

// --- Kernel runner ---------------------------------------------------------------------

struct RunnerCall {
  std::string name;
  bool upload = false;
  bool readBack = false;
  int stepId = 0;
  float base = 0.0f;
  float scale = 0.0f;
  bool inPlace = false;
  RowsSnapshot rows{};
};

class RecordingRunner : public IPPKernelRunner {
 public:
  int executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination,
                    int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int progressStepId,
                    float progressBase, float progressScale, bool upload, bool readBack) override;
  std::vector<RunnerCall> calls;
  std::vector<std::string> Names() const;
};

// --- Progress ----------------------------------------------------------------------------

class RecordingScope : public testsupport::CFreshProgressScope {
 public:
  void Message(const SMessage& message) override;
  std::vector<SMessage> messages;
  std::function<void()> onMessage;
  std::vector<std::pair<int, float>> Values(int stepId) const;
};

// --- Windows ------------------------------------------------------------------------------

class FakeDock : public IPostProcessingDockState {
 public:
  bool HasOperatorKernel(const QString& kernel) const override;
  // The fields below as the dock's part of a recipe.
  SPPDockValues RenderValues() const override;

  std::vector<QString> unknownKernels;  // names the dock does not define
  int filmType = 0;
  float filmIntensity = 1.0f;
  float filmGrain = 0.0f;
  std::array<float, PP_FILMTYPE_VALUES> filmRecord{};
  float ppIntensity = 0.5f;
  int networkMaskMode = 0;
  int detailMaskMode = 0;
  uint32_t detailCategories = 0;
  std::array<float, 8> detailValues{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  bool lutActive = false;
  int lutSize = 0;
  std::vector<float> lut;
  mutable std::vector<float> lutCalc;
  int lutLayerMode = 0;
  bool nnActive = false;
  float nnIntensity = 1.0f;
};

class FakeMainWindow : public IPostProcessingMainWindow {
 public:
  void centerPreviewOnce() override { events.push_back("center"); }
  void enableSaveAction() override { events.push_back("save"); }
  int incrementChangeCounter() override { return ++changes; }
  void deselectTimeline() override { events.push_back("deselect"); }
  void updateWindowTitle() override { events.push_back("title"); }
  void finishPreviewChange(bool changed) override { events.push_back(changed ? "finish:1" : "finish:0"); }
  void setPreviewChangePending(bool pending) override { events.push_back(pending ? "pending:1" : "pending:0"); }
  bool hasStatistics() const override { return statistics; }
  void addToCounter(const QString& counter, int value) override { counters.emplace_back(counter, value); }
  void showCriticalError(const QString& title, const QString& text) override { errors.emplace_back(title, text); }
  // The stencils and the colour module below as the window's part of a recipe.
  SPPWindowValues RenderValues() const;

  std::vector<std::string> events;
  int changes = 0;
  bool hasStencils = false;
  SStencilList stencils;
  bool hasColorModule = false;
  SCMCalcParams colorModule{};
  bool statistics = false;
  std::vector<std::pair<QString, int>> counters;
  std::vector<std::pair<QString, QString>> errors;
};

// Puts the engine's luminance weights back when a test ends.
class CLuminanceRestore {
 public:
  CLuminanceRestore() { MP_UI_GetLuminanceWeights(&m_w[0], &m_w[1], &m_w[2]); }
  ~CLuminanceRestore() { MP_UI_SetLuminanceWeights(m_w[0], m_w[1], m_w[2]); }
  CLuminanceRestore(const CLuminanceRestore&) = delete;
  CLuminanceRestore& operator=(const CLuminanceRestore&) = delete;

 private:
  float m_w[3] = {};
};

// The recipe of a run as the windows the test installed would give it: the
// installed dock's part (neutral without one), the installed fake main
// window's stencils and colour module, the installed settings' mask mode and
// luminance weights (the engine's normalised weights, as the program's).
SPPRenderValues Recipe();

// Settings whose mask mode and luminance weights differ from a fresh program's.
inline SOptionsValues MarkedSettings(int maskMode) {
  SOptionsValues v;
  v.vrMaskMode = maskMode;
  v.luminanceWeights = {0.2f, 0.3f, 0.5f};
  return v;
}

// --- Building stacks -----------------------------------------------------------------------

// One row: kind and its first values.
struct Row {
  int kind;
  std::vector<float> values;
};
SPPOperator MakeOperator(const char* kernel, std::vector<Row> rows, bool active = true);
// A slider row.
Row Slider(float v);
// A layer row: mode, opacity.
Row LayerRow(float mode = 0.0f, float opacity = 100.0f);
Row GeometryRow();

// An RGB48 test picture: smooth ramps per channel.
std::vector<uint16_t> TestPicture(int width, int height);

}  // namespace pptest
