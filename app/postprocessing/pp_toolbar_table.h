#pragma once
// The 37 tool-bar toggles of the post-processing dock, in the key order of
// "pptoolbar.ini": member (= key), theme icon, tooltip key, state when the
// file lacks the key, layout row and whether the finishing mode offers it.
// The first-start states are the defaults except five sections, which start
// off.

#include <QString>

#include <array>

struct SPPToolbarButton {
  const char* member;
  const char* icon;
  const char* tooltip;
  bool bDefault;
  int row;
  bool bFinishing;
};

inline constexpr int PP_TOOLBAR_BUTTONS = 37;

inline constexpr SPPToolbarButton kPPToolbarButtons[PP_TOOLBAR_BUTTONS] = {
    {"m_pToolbarRadarButton", "PPToolbar_Lupe", "tooltip PPToolbar Radar", false, 1, false},
    {"m_pToolbarPOIButton", "PointOfInterest", "tooltip PPToolbar PointOfInterest", false, 1, false},
    {"m_pToolbarSupersamplingButton", "PPToolbar_SuperSampling", "tooltip PPToolbar SuperSampling", false, 1,
     false},
    {"m_pToolbarHDRProfileButton", "PPToolbar_HDRProfile", "tooltip PPToolbar HDRProfile", false, 1, false},
    {"m_pToolbarHDRAlgorithmButton", "PPToolbar_HDRAlgorithmus", "tooltip PPToolbar HDRAlgorithm", false, 1,
     false},
    {"m_pToolbarSRButton", "PPToolbar_SuperResolution", "tooltip PPToolbar SuperResolution", true, 1, true},
    {"m_pToolbarExpertInfoButton", "PPToolbar_ExpertInfo", "tooltip PPToolbar ExpertInfo", false, 2, false},
    {"m_pToolbarSCAButton", "PPToolbar_SCA", "tooltip PPToolbar SCA", false, 1, false},
    {"m_pToolbarDenoiseButton", "PPToolbar_Denoise", "tooltip PPToolbar Denoise", false, 1, false},
    {"m_pToolbarTonemappingButton", "PPToolbar_TonemappingList", "tooltip PPToolbar Tonemappinglist", false, 2,
     false},
    {"m_pToolbarGreyConversionButton", "PPToolbar_BlackWhite", "tooltip PPToolbar GreyConversion", false, 1,
     false},
    {"m_pToolbarFilmtypesButton", "PPToolbar_Filmtype", "tooltip PPToolbar Filmtypes", false, 1, false},
    {"m_pToolbarMultipleTonemappingButton", "TMmu", "tooltip PPToolbar MultipleTonemapping", false, 1, false},
    {"m_pToolbarStructureButton", "Stru", "tooltip PPToolbar Structure", false, 1, false},
    {"m_pToolbarDocumentsButton", "PPToolbar_Document", "tooltip PPToolbar Documents", false, 1, false},
    {"m_pToolbarEmotionsButton", "PPToolbar_Emotion", "tooltip PPToolbar Emotion", false, 1, false},
    {"m_pToolbarWeatherButton", "PPToolbar_Weather", "tooltip PPToolbar Weather", false, 1, false},
    {"m_pToolbarUnderwaterButton", "PPToolbar_Underwater", "tooltip PPToolbar Underwater", false, 1, false},
    {"m_pToolbarSharpenButton", "PPToolbar_Sharpen", "tooltip PPToolbar Sharpen", false, 1, false},
    {"m_pToolbarHSLBlendButton", "PPToolbar_XColor", "tooltip PPToolbar XColor", false, 1, false},
    {"m_pToolbarOptimizerButton", "PPToolbar_Optimize", "tooltip PPToolbar Optimizer", false, 1, false},
    {"m_pToolbarColortonesButton", "PPToolbar_Colortones", "tooltip PPToolbar ColorTones", false, 1, false},
    {"m_pToolbarVirtualDetailButton", "PPToolbar_VirtualDetail", "tooltip PPToolbar VirtualDetail", true, 1, true},
    {"m_pToolbarGrainButton", "PPToolbar_Grain", "tooltip PPToolbar Grain", false, 1, false},
    {"m_pToolbarSelectivePainterButton", "SP_open", "tooltip PPToolbar SelectivePainter", false, 1, false},
    {"m_pToolbarColorModuleButton", "CM_open", "tooltip PPToolbar ColorModule", true, 1, true},
    {"m_pToolbarLUTButton", "PPToolbar_LUT", "tooltip PPToolbar LUT", true, 1, true},
    {"m_pToolbarNeuralNetworkButton", "PPToolbar_KI", "tooltip PPToolbar NeuralNetwork", true, 1, true},
    {"m_pToolbarStencilPainterButton", "PPToolbar_Sensorfehler", "tooltip PPToolbar StencilPainter", true, 1,
     true},
    {"m_pToolbarFocusPeakingButton", "FocusPeaking", "tooltip PPToolbar FocusPeaking", false, 1, false},
    {"m_pToolbarMeasureModuleButton", "MM_Open", "tooltip PPToolbar MeasureModule", false, 1, false},
    {"m_pToolbarWebAnimButton", "AnimWeb", "tooltip PPToolbar WebAnim", false, 1, false},
    {"m_pToolbarVRMLButton", "PPToolbar_VRML", "tooltip PPToolbar VRML", false, 1, false},
    {"m_pToolbarWatermarkButton", "PPToolbar_Watermark", "tooltip PPToolbar Watermark", false, 1, false},
    {"m_pToolbarEffectListButton", "PPToolbar_EffectList", "tooltip PPToolbar EffectList", true, 2, false},
    {"m_pToolbarChoosenEffectsButton", "PPToolbar_ChoosenEffects", "tooltip PPToolbar ChoosenEffects", true, 2,
     false},
    {"m_pToolbarEffectParamsButton", "PPToolbar_Parameter", "tooltip PPToolbar EffectParams", true, 2, false},
};

// Left to right in the two tool-bar rows (indices into the table above).
inline constexpr int kPPToolbarLayoutOrder[PP_TOOLBAR_BUTTONS] = {0,  1,  2,  3,  4,  5,  7,  8,  10, 11, 12,
                                                                  15, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23,
                                                                  24, 25, 26, 27, 28, 29, 30, 31, 32, 33,  // row 1
                                                                  6,  9,  34, 35, 36};                     // row 2

struct SPPToolbarStates {
  std::array<bool, PP_TOOLBAR_BUTTONS> checked{};
};

// Reads the file; a key the file lacks (or cannot be read) takes its default.
SPPToolbarStates ReadPPToolbarStates(const QString& path);
