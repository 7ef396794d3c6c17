#pragma once
// Split views of the enlargement: the render's source picture beside the
// enlarged result in the same image, painted into the result image after the
// enlargement. A bright divider marks where source and result meet.
//
// Mode bits read here: 8 samples the source bilinearly instead of taking the
// nearest pixel, 16 lets the side view's split wander with the video time.

#include <cstdint>

#include "core/taskpool.h"

// Left part from the source, scaled up plainly.
void MP_SR_MT_SplitScreenSide(uint32_t mode);
// The middle half of the source beside the middle half of the result.
void MP_SR_MT_SplitScreenCentre(uint32_t mode);
// The source at its own size in the bottom-left corner.
void MP_SR_MT_SplitScreenInset(uint32_t mode);

void MP_SR_MT_SplitScreenSideWorker(TaskFuncParams p);
void MP_SR_MT_SplitScreenCentreWorker(TaskFuncParams p);
void MP_SR_MT_SplitScreenInsetWorker(TaskFuncParams p);

// Split column of the side view for a result `width` wide.
int64_t MP_SR_SplitColumn(uint32_t mode, int64_t width);
