#pragma once
// The full-resolution enlargement that saving, printing and batch saving
// use: the picture is doubled by example-based super-resolution as often as
// the factor needs, enhanced before, between and after the doublings, and
// resampled once to the exact target size. The result stays in the engine
// (MP_SR_GetResultImage) until MP_SR_FreeMemory.
//
// Outcome: MP_SUCCESS; MP_CANCELLED when the user's cancel request stopped
// it (the result image is incomplete); MP_OUTOFMEMORY when a buffer the
// render needs could not be allocated (no usable result); MP_ZEROPOINTER for
// a missing picture and MP_NORESOLUTION for a size or factor that gives no
// picture. The caller's picture, the training images and the material
// textures are the same after the render as before, in every case.

#include <cstdint>
#include <string>

#include "superresolution/sr_settings.h"

int MP_SR_Zoom(float zoom, float contrast, float tone, float saturation, float artifacts, float sharpen,
               int sharpenlocal, int sharpenodrv, float maskedgrain, int maskedgraintx, float grain,
               int grainspace, int mode, int SRpclen, int SRpcbit, int SRpcmp, int deepSearch, int patchtype,
               int SRpfcd, float SRpfcf, int denoisealias, float SRpdnv, int qualityalias, int gammaalias,
               int gammaadaptive, int gammaaliasps, int symalias, int multiexp, int subpixel, int SRmse, int SReq,
               int SRbc, int SRpr, int SRpmthd, int SRpmal, int searchtype, int colornorm, int softness,
               int SRrefl, int SRrskp, int SRpapr, int SRpgpd, int patchMetric, int searchMetric,
               float patchStepping, int materials, int SRbps, int SRbpgs, int SRbpvh, int distanceMinimum,
               int SRbppw, int SRbpbw, int SRbpbm, int SRbpty, uint16_t* image, int width, int height,
               int progressId, int sequenceMem, int recalcTable, int splitView);

// The same with the arguments in one record.
int MP_SR_ZoomWith(const SRZoomArgs& args);

// Doublings for the corrected factor z: 1 up to 2, k for 2^(k-1) < z <= 2^k
// (at most 16), plus `subpixel` when z > 1.
int MP_SR_DoublingCount(float z, int subpixel);
// Target size of the corrected factor.
void MP_SR_TargetSize(float z, int w0, int h0, int* width, int* height);

// Copies the second row and column onto the outermost ones, which the
// matching never writes.
void MP_SR_FillBorder(uint16_t* image, int W, int H);

// The timing table of the last render.
std::string MP_SR_FormatTimingTable();
