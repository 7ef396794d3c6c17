#pragma once
// The colour module's engine side: colour layers select colours of an RGB48
// image by a hue window, a saturation window, a value threshold and a
// softness, and move the selected colours towards a destination hue,
// saturation and value with saturation and value contrast, layer after layer.
// Selection is computed once per layer for every cell of the 128-level RGB
// cube (the selection table); each pixel reads the weight of its cell.

#include <cstdint>

inline constexpr int MP_CM_LAYER_SLOTS = 10;

// The colour module's parameter record: slot i belongs to layer i of the
// colour-adjust window's list; slots of inactive layers stay cleared.
struct SCMCalcParams {
  int32_t width;
  int32_t height;
  uint16_t* source;
  uint16_t* destination;
  int32_t active[MP_CM_LAYER_SLOTS];
  float hueMin[MP_CM_LAYER_SLOTS];
  float hueMax[MP_CM_LAYER_SLOTS];
  float satMin[MP_CM_LAYER_SLOTS];
  float satMax[MP_CM_LAYER_SLOTS];
  float srcVal[MP_CM_LAYER_SLOTS];
  float softness[MP_CM_LAYER_SLOTS];
  int32_t inverted[MP_CM_LAYER_SLOTS];
  float dstHue[MP_CM_LAYER_SLOTS];
  float dstSat[MP_CM_LAYER_SLOTS];
  float dstVal[MP_CM_LAYER_SLOTS];
  float dstSatContrast[MP_CM_LAYER_SLOTS];
  float dstValContrast[MP_CM_LAYER_SLOTS];
  uint32_t calcMode;  // 0 none, 1 external, 2 result, 3 mask; not read by the engine
};

// Value table: entry v = 1 - t^4 with t = (threshold - v/65535) / max(0.001,
// threshold) where the threshold is above v/65535, else 1.
extern float MP_CM_ValueTable[65536];
// Selection table: one weight 0..65535 per cube cell, index (r*128 + g)*128 + b.
extern uint16_t MP_CM_SelectionTable[128 * 128 * 128];

void MP_CM_CreateValueTable(float threshold);
// Expects the value table to be filled for the same threshold.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float threshold, float softness,
                          int inverted);

// Applies every active slot to the record's image (later slots work on the
// result of the earlier ones). Without an active slot a separate destination
// receives a copy of the source. 0, or MP_ZEROPOINTER (-2) when the record,
// its source or its destination is null.
int MP_UI_CalcCMEffects(const SCMCalcParams* params);

// The weight 0..1 that a layer gives one colour, computed exactly without the
// tables (the colour fields of the window). With `debug` the inputs are
// logged.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float threshold, float softness, int inverted, int debug);

// The selection weight of every pixel of an RGB48 image as a 16-bit grey mask
// (inversion included). 0, or MP_ZEROPOINTER for a null source or mask.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float threshold,
                                      float softness, int inverted, const uint16_t* source, uint16_t* destination,
                                      int width, int height);
// 0 where a pixel's saturation and value lie in the ranges (it can be
// picked), 65535 elsewhere. 0, or MP_ZEROPOINTER for a null source or mask.
int MP_CM_CreateGrey16MaskByPickablilty(float satLow, float satHigh, float valLow, float valHigh,
                                        const uint16_t* source, uint16_t* destination, int width, int height);
