#pragma once
// Whole-image row jobs of the enlargement: clear, copy, mirror, flip and
// turns, for RGB48 images (3 x u16 per pixel) and for stack images
// (3 x u32 per pixel). Each launcher cuts the rows into bands of the engine
// task pool and waits.
//
// A job that finds the cancel request set when it starts does nothing. Once
// started, a job always finishes: bands that the pool no longer starts run
// on the calling thread, so an image is never left half mirrored or half
// copied.

#include <cstdint>

#include "core/taskpool.h"

void MP_SR_MT_ClearImage(uint16_t* image, int width, int height);
void MP_SR_MT_CopyImage(const uint16_t* src, uint16_t* dst, int width, int height);
void MP_SR_MT_CopyStack(const uint32_t* src, uint32_t* dst, int width, int height);
void MP_SR_MT_MirrorImage(uint16_t* image, int width, int height);
void MP_SR_MT_MirrorStack(uint32_t* image, int width, int height);
void MP_SR_MT_FlipImage(uint16_t* image, int width, int height);
void MP_SR_MT_FlipStack(uint32_t* image, int width, int height);
void MP_SR_MT_Rotate180Image(uint16_t* image, int width, int height);
void MP_SR_MT_Rotate180Stack(uint32_t* image, int width, int height);

// Quarter turns: afterwards the memory holds a picture `height` wide and
// `width` high. Return 1 when the image was turned, 0 when it was left as it
// was (null image, failed temporary allocation, cancel request).
int MP_SR_MT_RotateLeftImage(uint16_t* image, int width, int height);
int MP_SR_MT_RotateLeftStack(uint32_t* image, int width, int height);
int MP_SR_MT_RotateRightImage(uint16_t* image, int width, int height);
int MP_SR_MT_RotateRightStack(uint32_t* image, int width, int height);

// Mirror and flip that run even while the cancel request is set: the patch
// list builders undo the orientation of caller-owned pictures with them.
void MP_SR_MirrorImageAlways(uint16_t* image, int width, int height);
// Copy that runs even while the cancel request is set: the render puts its
// work image back with it.
void MP_SR_CopyImageAlways(const uint16_t* src, uint16_t* dst, int width, int height);
void MP_SR_FlipImageAlways(uint16_t* image, int width, int height);

// Task bodies.
void MP_SR_MT_ClearImageWorker(TaskFuncParams p);
void MP_SR_MT_CopyImageWorker(TaskFuncParams p);
void MP_SR_MT_CopyStackWorker(TaskFuncParams p);
void MP_SR_MT_MirrorImageWorker(TaskFuncParams p);
void MP_SR_MT_MirrorStackWorker(TaskFuncParams p);
void MP_SR_MT_FlipImageWorker(TaskFuncParams p);
void MP_SR_MT_FlipStackWorker(TaskFuncParams p);
void MP_SR_MT_Rotate180ImageWorker(TaskFuncParams p);
void MP_SR_MT_Rotate180StackWorker(TaskFuncParams p);
void MP_SR_MT_RotateLeftImageWorker(TaskFuncParams p);
void MP_SR_MT_RotateLeftStackWorker(TaskFuncParams p);
void MP_SR_MT_RotateRightImageWorker(TaskFuncParams p);
void MP_SR_MT_RotateRightStackWorker(TaskFuncParams p);

// Runs `worker` over [0, total) in `bands` bands (at most 128) of the task
// pool and waits; bands the pool did not start because of a cancel request
// run on the calling thread. `job` is handed to the worker as pJob.
void MP_SR_RunBandsToCompletion(MP_TaskFunc worker, void* job, uint32_t total, int bands);
