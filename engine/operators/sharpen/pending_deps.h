#pragma once
// TEMPORARY stand-ins for engine services that other branches are building
// (scratch buffer and start-up tables, spline tables, layer blend, areas,
// image copy, driver-frame stages, registry lookup). Removed when they land.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"
#include "mp_types.h"

void* MP_GetScratchBuffer(uint64_t bytes);

extern float MP_SqrtTable[65536];
extern int32_t MP_SqrtIntTable[65536];
extern float MP_CbrtTable[65536];
extern float MP_Pow02Table[262144];
extern float MP_CurveTable[65536];
extern float MP_SharedFloatTable[65536];
void MP_PendingEnsureTables();

int MP_UI_GetPrecalcSmooth();
int MP_UI_GetPanoramaMode();

void MP_CalcSplineLUT(int first, int end, float* table, float x0, float x1, float x2, float x3,
                      float x4, float x5, float y0, float y1, float y2, float y3, float y4,
                      float y5);

void MP_PrepareGeometry(int width, int height, int row, MP_Params* params);
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                   MP_Params* params);
void MP_calcLayerMethodOpacity(const float* c, float* e, int mode, float opacity);
void MP_calcGeometryMethodBlend(const float* c, float* e, float opacity);

void MP_MT_CopyImage(const uint16_t* src, uint16_t* dst, int width, int height);

MP_OperatorDriver MP_PendingFindOperator(const char* name);

// Driver-frame stages: single pass of `bands` row bands; multi-pass with
// divisor D and a progress period (0 none, else every n-th pass); table
// stage over `entries` entries.
void MP_FrameSinglePass(MP_TaskFunc worker, TaskFuncParams tmpl, int height, int bands);
void MP_FrameMultiPass(MP_TaskFunc worker, TaskFuncParams tmpl, int height, int bands,
                       int divisor, int progressPeriod);
void MP_FrameTableStage(MP_TaskFunc worker, TaskFuncParams tmpl, int entries, int tasks);

// Per-pixel blending of the driver frame for a pixel whose area opacity is
// above 0: layer mode and opacity, clamp, then the area mix.
inline void MP_FrameBlendResult(const float* c0, float* e, int layerMode, float layerOpacity,
                                float areaOpacity) {
  MP_calcLayerMethodOpacity(c0, e, layerMode, layerOpacity);
  if (areaOpacity < 1.0f) MP_calcGeometryMethodBlend(c0, e, areaOpacity);
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);
