#pragma once
// TEMPORARY stand-ins for the driver frame and the local-adjustment areas,
// which another branch is building; removed when they land. Everything else
// comes from the engine's own headers.

#include <cstdint>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"

void MP_PrepareGeometry(int width, int height, int row, MP_Params* params);
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                   MP_Params* params);
void MP_calcGeometryMethodBlend(const float* c, float* e, float opacity);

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
