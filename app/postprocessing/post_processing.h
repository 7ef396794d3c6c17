#pragma once
// CPostProcessing: one post-processing preset (a named chain of pixel
// operators with their values), its preset file, and its run on one of the
// two program-wide result images with the film-type, intensity,
// micro-structure, network, stencil, colour-module and LUT stages around
// the chain.
//
// A run works in place on the normal result image (full run: the image the
// main window shows and saves) or on the alternate one (preview run: preset
// tiles, batch previews, the preview mode). One run at a time: the engine is
// not re-entrant, so a run started while another is active (from events the
// progress reports process) is refused.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

#include "postprocessing/pp_operator.h"
#include "services/pp_recipe.h"

struct MP_Params;

// How a run ended; saving refuses anything but Completed.
enum class EPPRunStatus {
  Completed,       // every step ran
  Cancelled,       // the cancel request stopped the chain
  OutOfMemory,     // a step or operator was skipped for lack of memory
  OperatorFailed,  // an operator reported another error (e.g. not available)
  NoBuffer,        // the result image does not exist: nothing ran
  Busy,            // another run is active: nothing ran
};

struct SPPRunResult {
  EPPRunStatus eStatus = EPPRunStatus::Completed;
  // Names of the operators and steps skipped for lack of memory, and of the
  // operators that failed otherwise.
  QStringList outOfMemory;
  QStringList failed;
  bool completed() const { return eStatus == EPPRunStatus::Completed; }
};

// Sets the engine's cells a run's operators and stages read from a recipe:
// a run does it when it starts; a caller whose series calculation comes
// first (the batch) does it before.
void PPSetEngineCells(const SPPRenderValues& values);

class CPostProcessing {
 public:
  CPostProcessing();
  virtual ~CPostProcessing();

  // --- Identity and settings --------------------------------------------------------
  void SetDisplayName(const QString& name) { m_strDisplayName = name; }
  void SetCategory(const QString& category) { m_strCategory = category; }
  void SetFilePath(const QString& path) { m_strFilePath = path; }
  void SetGreyScaleColor(float v) { m_fGreyScaleColor = v; }
  void SetGreyScaleSaturation(float v) { m_fGreyScaleSaturation = v; }
  void SetFilmType(int filmType) { m_iFilmType = filmType; }
  void SetStructureDetectionParameters(int mode, float value, float w1, float w2, float w3, float w4, bool flag,
                                       uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);

  // The display name translated in "PPPreset", or as stored for user presets.
  QString GetTranslatedDisplayName() const;
  QString GetDisplayTitle() const { return GetTranslatedDisplayName(); }

  // --- Preset file ------------------------------------------------------------------
  // Parameter group name of row k: "Parameter_0".."Parameter_9",
  // "Parameter_a".."Parameter_f"; empty from k = 16 on.
  static QString GetParameterKey(int k);

  // Reads m_strFilePath. True when the file was read and every operator and
  // value in it was accepted; refused operators (names that are no operator
  // of this program, or that the post-processing dock does not define) and
  // malformed values are dropped, each with a line in GetLoadProblems().
  // A value beyond its control's range (fractions 0..1; the layer row's
  // blend mode up to 83 and opacity up to 100; an area kind up to 2) is held
  // to the range's end with a line there too, and the load still succeeds.
  // A missing or unreadable file gives false with an empty stack.
  bool LoadPreset();
  // What the last load refused ("file: problem" lines).
  const QStringList& GetLoadProblems() const { return m_loadProblems; }
  // Appends the operators of another preset file; keeps identity, path and
  // time stamp. False when that file could not be read completely.
  bool AppendOperatorsFromFile(const QString& path);
  // Writes m_strFilePath, or `path` (keeping m_strFilePath), through a
  // temporary file that replaces the target only when everything was
  // written. False when the write failed (the old file is then untouched).
  bool SavePreset(bool asUser);
  bool SavePresetToPath(const QString& path, bool asUser);

  // Layer-mode code of operator k: 65535 without such an operator or
  // layer row; from the first value of its last layer row: 0 -> 0, 37 -> 2,
  // 38 -> 3, 39 -> 4, anything else -> 1.
  int GetOperatorLayerMode(int k) const;

  // --- Run --------------------------------------------------------------------------
  // Runs the chain with the recipe's values on the normal (full run) or
  // alternate (preview run) result image; width and height are the full
  // image's size. The recipe names the series (none: no depth map, no
  // masks of its adjustments); the engine's cells the operators read are
  // set from it first. The chain keeps the recipe's film type.
  SPPRunResult Process(const SPPRenderValues& values, int width, int height, bool preview);
  // True while a run is active.
  static bool IsProcessing();

  bool IsOperatorEffective(const SPPOperator& op) const;
  bool PreviousOperatorIsCPUOnly(int k) const;
  bool NextOperatorIsCPUOnly(int k) const;

  // Stages around the chain, each with the recipe's values.
  void ProcessFilmType(const SPPDockValues& dock, int fullWidth, int fullHeight, uint16_t* image, int width,
                       int height);
  void ProcessMicroStructure(const SPPRenderValues& values, int fullWidth, int fullHeight, bool preview,
                             uint16_t* image, int width, int height);
  void ProcessColorModule(const SPPWindowValues& window, uint16_t* image, int width, int height);
  void ProcessLUT(const SPPRenderValues& values, int width, int height, uint16_t* image);

  // --- Result images (class-wide) ---------------------------------------------------
  // Fills the normal or alternate slot from the source, at the wanted size
  // reduced to the source's aspect (copied at the source size, else scaled).
  // False, with a critical error shown and the slot left empty, when the
  // memory cannot be had; false while a run is active (nothing changes).
  static bool AllocImageBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int wantedWidth,
                               int wantedHeight, bool alternate);
  // Frees both slots (sizes stay as they were); nothing while a run is active.
  static void FreeImageBuffers();
  static uint16_t* GetImageBuffer();
  static void GetImageBufferSize(int* width, int* height);
  static uint16_t* GetAlternateImageBuffer();
  static void GetAlternateImageBufferSize(int* width, int* height);
  // Renders a slot at its own size; with measureFrameColor the frame colour
  // becomes the rendered image's border colour, else (46, 46, 46).
  static QImage ImageBufferToPixmap(bool measureFrameColor, bool alternate);
  static QImage ImageBufferToImage(int targetWidth, int targetHeight, bool switch1, bool switch2, bool switch3,
                                   bool switch4, bool switch5);

  // --- Members ----------------------------------------------------------------------
  QVector<SPPOperator> m_vOperators;
  QString m_strDisplayName;
  QString m_strCategory;
  QString m_strFilePath;
  bool m_bOperatorsOnly = false;
  // Change flags. m_bRecalcRequested: a one-shot render request of the main
  // window's refresh actions. m_bChanged: a value the pipeline reads was
  // edited (a full run clears it). m_bPanelChanged: set with m_bChanged by
  // the dock's panel slots and the real-time playback; the main window's
  // update clears it. m_bSliderPressed: the last edit came from a slider's
  // real-time playback; the main window's update clears it.
  bool m_bRecalcRequested = false;
  bool m_bChanged = false;
  bool m_bPanelChanged = false;
  bool m_bSliderPressed = false;
  bool m_bGreyScaleOnly = false;
  uint m_iTimeStamp = 0;  // seconds of UTC time, unsigned 32-bit as in the file
  float m_fGreyScaleColor = 0.0f;
  float m_fGreyScaleSaturation = 0.0f;
  int m_iStructureMode = 0;
  float m_fStructureValue = 0.0f;
  float m_afStructureWeights[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  uint32_t m_auiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  bool m_bStructureFlag = false;
  int m_iFilmType = 0;
  QString m_strSearchTagTranslated{QLatin1String("")};
  QString m_strSearchTag;

 private:
  struct RunState;
  bool WritePresetFile(const QString& path, bool asUser) const;
  int RunKernel(RunState& run, const char* name, uint16_t* source, MP_Params* params, int stepId, float base,
                float scale, bool upload, bool readBack);
  void RunToneMapping(RunState& run, const SPPOperator& op, MP_Params* P, const float (*R)[256], float base,
                      float span, bool before, bool after);
  void RunDeNoise(RunState& run, const SPPOperator& op, MP_Params* P, float base, float span, bool before,
                  bool after);
  void RunStageOperator(const char* name, MP_Params* P, uint16_t* image, int width, int height);

  QStringList m_loadProblems;
  RunState* m_pRun = nullptr;  // the active run's state (stages report into it)
};
