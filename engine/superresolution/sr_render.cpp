#include "superresolution/sr_render.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/buffers.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "mp_types.h"
#include "superresolution/sr_bigpattern.h"
#include "superresolution/sr_colornorm.h"
#include "superresolution/sr_enhance.h"
#include "superresolution/sr_geometry.h"
#include "superresolution/sr_grain.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_passes.h"
#include "superresolution/sr_patchlist.h"
#include "superresolution/sr_resample.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_slots.h"
#include "superresolution/sr_splitscreen.h"
#include "superresolution/sr_stack.h"
#include "superresolution/sr_tables.h"
#include "superresolution/sr_timing.h"

namespace {

constexpr const char* kDashes48 = "------------------------------------------------\r\n";
constexpr const char* kDashes47 = "-----------------------------------------------\r\n";
constexpr double kSharpenPixelLimit = 715827881.0;

inline int Pow2(int v, int maxExp) { return 1 << (v < 0 ? 0 : (v > maxExp ? maxExp : v)); }

bool ListReady() {
  const PatchList& l = g_patchList;
  return MP_SR_PatchSlotCount() > 0 && l.patchLow && l.patchHigh && l.patchCount && l.patchClassKey &&
         l.patchClassMembers;
}

bool Cancelled() { return MP_UI_GetCancelRequest() != 0; }

// The images of one doubling, turned together between symmetry passes.
struct Level {
  uint16_t* work;
  int w, h;
  uint16_t* result;
  int W, H;
  uint32_t* stack;
  int* targetW;
  int* targetH;
};

void TransformAll(Level& L, void (*image)(uint16_t*, int, int), void (*stack)(uint32_t*, int, int)) {
  image(L.work, L.w, L.h);
  image(L.result, L.W, L.H);
  if (L.stack) stack(L.stack, L.W, L.H);
}

void SwapSizes(Level& L) {
  std::swap(L.w, L.h);
  std::swap(L.W, L.H);
  std::swap(*L.targetW, *L.targetH);
  MP_SR_SetResultSize(L.W, L.H);
}

// Quarter turn of all three images; false (nothing turned) when one of them
// could not be turned.
bool TurnRight(Level& L) {
  if (!MP_SR_MT_RotateRightImage(L.result, L.W, L.H)) return false;
  const bool work = MP_SR_MT_RotateRightImage(L.work, L.w, L.h) != 0;
  const bool stack = work && (L.stack == nullptr || MP_SR_MT_RotateRightStack(L.stack, L.W, L.H) != 0);
  if (!work || !stack) {
    MP_SR_MT_RotateLeftImage(L.result, L.H, L.W);
    if (work) MP_SR_MT_RotateLeftImage(L.work, L.h, L.w);
    return false;
  }
  SwapSizes(L);
  return true;
}

void TurnLeft(Level& L) {
  MP_SR_MT_RotateLeftImage(L.result, L.W, L.H);
  MP_SR_MT_RotateLeftImage(L.work, L.w, L.h);
  if (L.stack) MP_SR_MT_RotateLeftStack(L.stack, L.W, L.H);
  SwapSizes(L);
}

std::string FormatTable() {
  std::string out = kDashes48;
  double total = 0.0;
  for (double ms : SRTimingCounters) total += ms;
  char line[160];
  for (int i = 0; i < SR_TIMER_COUNT; ++i) {
    const double pct = total > 0.0 ? 100.0 * SRTimingCounters[i] / total : 0.0;
    std::snprintf(line, sizeof line, "%11.4f ms (%5.1f) %s \r\n", SRTimingCounters[i], pct, SRTimerLabels[i]);
    out += line;
  }
  out += kDashes47;
  std::snprintf(line, sizeof line, "%11.4f ms (%5.1f) Gesamt              \r\n", total, 100.0);
  out += line;
  out += kDashes47;
  return out;
}

}  // namespace

int MP_SR_DoublingCount(float z, int subpixel) {
  if (!(z > 1.0f)) return 1;
  int k = 1;
  while (k < 16 && z > float(1 << k)) ++k;
  return k + (subpixel > 0 ? subpixel : 0);
}

void MP_SR_TargetSize(float z, int w0, int h0, int* width, int* height) {
  *width = MP_SR_ScaledSide(z, w0);
  *height = MP_SR_ScaledSide(z, h0);
}

void MP_SR_FillBorder(uint16_t* im, int W, int H) {
  if (im == nullptr || W < 2 || H < 2) return;
  const int64_t row = int64_t(W) * 3;
  for (int64_t y = 1; y < H - 1; ++y) {
    uint16_t* r = im + y * row;
    std::memcpy(r, r + 3, 6);
    std::memcpy(r + (W - 1) * 3, r + (W - 2) * 3, 6);
  }
  std::memcpy(im, im + row, size_t(row) * 2);
  std::memcpy(im + (H - 1) * row, im + (H - 2) * row, size_t(row) * 2);
}

std::string MP_SR_FormatTimingTable() { return FormatTable(); }

int MP_SR_ZoomWith(const SRZoomArgs& a) {
  // 1. Timers and the corrected factor.
  MP_SR_ResetTimingCounters();
  if (a.image == nullptr) return MP_ZEROPOINTER;
  const int w0 = a.width, h0 = a.height;
  if (w0 <= 0 || h0 <= 0 || !MP_SR_ZoomInRange(a.zoom)) return MP_NORESOLUTION;
  const float z = MP_SR_CorrectZoom(a.zoom, w0, h0);
  int targetW = 0, targetH = 0;
  MP_SR_TargetSize(z, w0, h0, &targetW, &targetH);
  if (targetW < 1 || targetH < 1 || !MP_SR_ZoomInRange(z)) return MP_NORESOLUTION;
  MP_Log("SR_zoom %f", double(a.zoom));
  MP_Log(" corrected to %f \r\n", double(z));

  // 2. Settings.
  MP_SR_TakeSettings(a);
  const float saturation = g_SR.saturation;
  float sharpen = a.sharpen;
  const int n = MP_SR_DoublingCount(z, a.subpixel);
  const int id = a.progressId;

  // 3. Progress shares.
  float mainShare = 0.99f, overdriveShare = 0.0f, grainShare = 0.0f;
  if (a.sharpenodrv != 0) {
    overdriveShare = 0.04f;
    mainShare = 0.95f;
  }
  if (a.grain >= 0.001f) {
    grainShare = 0.0025f;
    mainShare -= 0.0025f;
  }

  // 4. Settings dump.
  MP_SR_PrintSettingsDump();

  // 5. Patch cache.
  const int variantCount = Pow2(g_SR.SRpmal, 3) * Pow2(g_SR.qualityalias, 5) * Pow2(g_SR.denoisealias, 6) *
                           Pow2(a.symalias, 3) * Pow2(a.multiexp, 3) * (g_SR.gammaalias > 0 ? g_SR.gammaalias : 1);
  MP_SR_AllocPatchCacheMemory(variantCount);
  if (g_SR.SRpclen >= 0) MP_SR_PatchCache.stamp += 1;

  MP_SR_ClearRenderParams();
  int outcome = MP_SUCCESS;

  // 6. Result and work image.
  const bool enlarge = z > 1.0f;
  // A picture one pixel wide or high holds no 2x2 block to match: it is
  // enlarged by the final resampling alone.
  const bool thin = enlarge && (w0 < 2 || h0 < 2);
  if (MP_SR_AllocResultImage(w0, h0, enlarge ? 1 : 0) == 0 || MP_SR_AllocWorkImage(w0, h0) == 0)
    return MP_OUTOFMEMORY;
  uint16_t* work = MP_SR_GetWorkImage();
  MP_SR_MT_CopyImage(a.image, work, w0, h0);

  // 7. Patch memory.
  double calcStart = MP_GetTicks();
  if (a.sequenceMem == 0) {
    double t = MP_GetTicks();
    MP_SR_AllocThreadedPatchMemory();
    MP_Log("%11.4f ms Alloc Threaded Patch Memory\r\n", MP_GetElapsedMs(t));
    calcStart = t = MP_GetTicks();
    MP_SR_AllocPatchMemory();
    const double ms = MP_GetElapsedMs(t);
    MP_SR_AddTime(SR_T_AllocPatchMemory, ms);
    MP_Log("%11.4f ms Alloc Patch Memory\r\n", ms);
  }
  // Without the patch list a doubling would leave a black picture.
  if (enlarge && !thin && !ListReady()) {
    if (a.sequenceMem == 0) {
      MP_SR_FreePatchMemory();
      MP_SR_FreeThreadedPatchMemory();
    }
    return MP_OUTOFMEMORY;
  }

  // 8. Tables.
  if (a.recalcTable != 0) MP_SR_CalcRenderTables();
  methodTable = methodTables[g_SR.SRpmthm >= 0 && g_SR.SRpmthm < SR_METHOD_TABLES ? g_SR.SRpmthm : 0];

  // 9, 10. Progress.
  ProgressUpdate(id, 0.005f);
  float T = 0.0f;
  for (int i = 1; i <= n; ++i) T += powf(float(i), 1.37f);
  float progressBase = 0.0f;

  // 11. Doublings.
  int w = w0, h = h0;
  uint32_t rw = 0, rh = 0;
  MP_SR_GetResultImage(&rw, &rh);
  int W = int(rw), H = int(rh);
  bool forceScale = false;
  bool haveResult = true;
  const int E = MP_UI_GetIdealThreadCount();
  for (int it = 0; it < n; ++it) {
    const float share = mainShare * powf(float(it + 1), 1.37f) / T;
    MP_Log("%s", kDashes48);
    MP_Log("It:%d (x%d) - (%d|%d) -> (%d|%d) - Padd:%f - Pmul:%f\r\n", it, int(powf(2.0f, float(it + 1))), w, h,
           2 * w, 2 * h, double(progressBase), double(share));

    int S = E < 32 ? E : 32;
    const int64_t P = int64_t(w) * h;
    const int t = a.patchtype;
    if (S > 16 && P < 8000000 - 100000 * int64_t(t)) S = 16;
    if (S > 8 && P < 4000000 - 50000 * int64_t(t)) S = 8;
    if (S > 4 && P < 2000000 - 50000 * int64_t(t)) S = 4;
    g_SR.patchThreadCount = S;
    MP_Log("Patchthreads: %d - (patchtype: %d) \r\n", S, t);

    work = MP_SR_GetWorkImage();
    uint16_t* result = MP_SR_GetResultImage(nullptr, nullptr);
    const bool single = !enlarge && n == 1;
    if (work != nullptr) {
      if (it == 0) {
        if (a.artifacts > 0.0f) {
          MP_SR_DenoisePrePass(work, w, h, a.artifacts);
          MP_SR_ObserveStage("DeNoise", work, w, h);
          if (single) ProgressUpdate(id, 0.25f);
        }
        if (std::fabs(a.contrast) > 0.001f) {
          MP_SR_MicroDetailPass(work, w, h, a.contrast);
          MP_SR_ObserveStage("Microdetail", work, w, h);
          if (single) ProgressUpdate(id, 0.6f);
        }
        if (std::fabs(a.tone - 0.5f) > 0.001f) {
          MP_SR_TonePass(work, w, h, a.tone);
          MP_SR_ObserveStage("Brightness", work, w, h);
          if (single) ProgressUpdate(id, 0.65f);
        }
        if (std::fabs(saturation - 0.5f) > 0.001f && (!enlarge || a.colornorm == 0)) {
          MP_SR_ColorPass(work, work, w, h, saturation);
          MP_SR_ObserveStage("Color", work, w, h);
          if (single) ProgressUpdate(id, 0.93f);
        }
      }
      if (sharpen > 0.0f && double(w) * double(h) < kSharpenPixelLimit) {
        MP_SR_DeBlurPass(work, w, h, it, n, &sharpen, a.subpixel);
        if (a.sharpenlocal >= 1)
          MP_SR_LocalKernelPasses(work, w, h, a.sharpenlocal, sharpen / float(a.sharpenlocal) / sqrtf(float(n)));
        MP_SR_ObserveStage("Deblur-sharpen", work, w, h);
        if (single) ProgressUpdate(id, 0.9f);
      }
      if (a.grain >= 0.001f) {
        MP_SR_MT_AddGrain(work, a.grain * 0.1f / float(n), a.grainspace, w, h);
        MP_SR_ObserveStage("Grain", work, w, h);
        if (single) ProgressUpdate(id, 0.96f);
      }
      if (!enlarge || thin) {
        W = w;
        H = h;
        MP_SR_SetResultSize(W, H);
        MP_SR_MT_CopyImage(work, result, w, h);
        if (n == 1) ProgressUpdate(id, 0.97f);
        progressBase += share;
        if (!thin) continue;
        forceScale = true;
        progressBase = mainShare;
        break;
      }

      // The passes of the doubling.
      uint32_t* stack = variantCount > 256 ? MP_SR_EnsureStack(uint64_t(W) * uint64_t(H) * 3u) : nullptr;
      Level L{work, w, h, result, W, H, stack, &targetW, &targetH};
      const int s = a.symalias < 0 ? 0 : (a.symalias > 3 ? 3 : a.symalias);
      const int passes = 1 << s;
      const int m = Pow2(a.multiexp, 3);
      const float span = 0.88f / float(passes) * share;
      int index = 0;
      auto pass = [&] {
        CalcSuperResolution_doCalc(it, m, 1, L.stack, L.work, L.w, L.h, a.searchtype, a.patchtype,
                                   (a.multiexp < 0 ? 0 : (a.multiexp > 3 ? 3 : a.multiexp)) + s, id,
                                   progressBase + float(index) * span, span);
        ++index;
      };
      auto four = [&] {
        pass();
        TransformAll(L, &MP_SR_MT_MirrorImage, &MP_SR_MT_MirrorStack);
        pass();
        TransformAll(L, &MP_SR_MT_FlipImage, &MP_SR_MT_FlipStack);
        pass();
        TransformAll(L, &MP_SR_MT_MirrorImage, &MP_SR_MT_MirrorStack);
        pass();
        TransformAll(L, &MP_SR_MT_FlipImage, &MP_SR_MT_FlipStack);
      };
      if (s == 0) {
        pass();
      } else if (s == 1) {
        pass();
        TransformAll(L, &MP_SR_MT_Rotate180Image, &MP_SR_MT_Rotate180Stack);
        pass();
        TransformAll(L, &MP_SR_MT_Rotate180Image, &MP_SR_MT_Rotate180Stack);
      } else if (s == 2) {
        four();
      } else {
        four();
        const bool turned = TurnRight(L);
        four();
        if (turned) TurnLeft(L);
      }
      w = L.w;
      h = L.h;
      W = L.W;
      H = L.H;
      if (stack != nullptr) {
        SRstackToFinalImage(result, stack,
                            Pow2(g_SR.SRpmal, 3) * Pow2(g_SR.qualityalias, 5) * Pow2(g_SR.denoisealias, 6), W, H);
      }
      MP_SR_ObserveStage(stack != nullptr ? "Stacking" : "Calc Super-Resolution Pixel", result, W, H);

      if (!Cancelled()) {
        const double ft = MP_GetTicks();
        MP_SR_FillBorder(result, W, H);
        MP_Log("%11.4f ms FillBorder \r\n", MP_GetElapsedMs(ft));
        MP_SR_ObserveStage("FillBorder", result, W, H);
      }
      if (a.maskedgrain >= 0.001f) {
        MP_SR_MT_AddMaskedGrain(result, a.maskedgrain * 0.7f / powf(float(n), 0.3f), a.maskedgraintx, W, H);
        MP_SR_ObserveStage("MaskedGrain", result, W, H);
      }
      if (!Cancelled()) {
        const float base = progressBase + 0.88f * share, range = 0.12f * share;
        if (a.colornorm == 0) {
          MP_SR_MT_ColorNormalization(work, w, h, id, base, range);
        } else if (std::fabs(saturation - 0.5f) > 0.001f) {
          MP_SR_ColorPass(a.image, work, w0, h0, saturation);
          MP_SR_MT_ColorNormalization(work, w0, h0, id, base, range);
        } else {
          MP_SR_MT_ColorNormalization(a.image, w0, h0, id, base, range);
        }
        MP_SR_ObserveStage("Color Normalization", result, W, H);
        if (!Cancelled() && g_SR.SRbps > 0 && it == n - 1) {
          MP_SR_ApplyBigPatterns();
          MP_SR_ObserveStage("Big Patterns", result, W, H);
        }
      }

      // Next level: the result becomes the next input.
      if (!Cancelled() && it != n - 1) {
        w = W;
        h = H;
        if (MP_SR_AllocWorkImage(w, h) == 0) {
          forceScale = true;
          MP_SR_SetResultSize(W, H);
          progressBase += share;
          break;
        }
        work = MP_SR_GetWorkImage();
        double ct = MP_GetTicks();
        MP_SR_MT_CopyImage(result, work, w, h);
        MP_Log("%11.4f ms Remember SRimage \r\n", MP_GetElapsedMs(ct));
        if (MP_SR_AllocResultImage(w, h, 1) == 0) {
          // Recover the last finished level from the work image.
          ct = MP_GetTicks();
          forceScale = true;
          if (MP_SR_AllocResultImage(w / 2, h / 2, 0) == 0) {
            haveResult = false;
          } else {
            MP_SR_MT_CopyImage(work, MP_SR_GetResultImage(nullptr, nullptr), w, h);
            MP_SR_SetResultSize(w, h);
          }
          W = w;
          H = h;
          MP_Log("%11.4f ms Recover SRimage \r\n", MP_GetElapsedMs(ct));
          progressBase += share;
          break;
        }
        W = 2 * w;
        H = 2 * h;
      }
    }
    progressBase += share;
    if (Cancelled()) break;
  }

  // 12. Working memory of the doublings.
  double ft = MP_GetTicks();
  for (int slot = 0; slot < MP_SR_TRAIN_SLOTS; ++slot) MP_SR_FreeScaledTrainLevel(slot, 0);
  MP_Log("%11.4f ms Free Memory scaledtrain[i]\r\n", MP_GetElapsedMs(ft));
  // The patch memory and the stack stay for the next render (grow-only);
  // MP_SR_FreeMemory gives them back with the rest of the working memory.

  // 13.
  progressBase += 0.005f;
  ProgressUpdate(id, progressBase);
  MP_Log("%s", kDashes48);
  MP_Log("%11.4f ms Calc Superresolution\r\n", MP_GetElapsedMs(calcStart));

  // 14. Exact target size.
  if (!haveResult) outcome = MP_OUTOFMEMORY;
  if (haveResult && !Cancelled() && (W != targetW || H != targetH || forceScale)) {
    if (MP_SR_AllocWorkImage(targetW, targetH) == 0) {
      outcome = MP_OUTOFMEMORY;
    } else {
      const double st = MP_GetTicks();
      uint16_t* target = MP_SR_GetWorkImage();
      const uint16_t* result = MP_SR_GetResultImage(nullptr, nullptr);
      if (enlarge)
        MP_SR_MT_zoomUpscaledPicture(float(targetW), float(targetH), float(targetW), float(W), float(H), 0.0f,
                                     0.0f, float(W), float(H), result, target);
      else
        MP_SR_MT_zoomDownscaledPicture(float(targetW), float(targetH), float(targetW), float(W), float(H), 0.0f,
                                       0.0f, float(W), float(H), result, target);
      MP_Log("%11.4f ms Scale (x %5.3f) to final size \r\n", MP_GetElapsedMs(st),
             double(float(targetW) / float(W)));
      const double ct = MP_GetTicks();
      if (MP_SR_AllocResultImage(targetW, targetH, 0) == 0) {
        haveResult = false;
        outcome = MP_OUTOFMEMORY;
      } else {
        MP_SR_MT_CopyImage(target, MP_SR_GetResultImage(nullptr, nullptr), targetW, targetH);
        MP_Log("%11.4f ms Copy Image to ImageBuffer \r\n", MP_GetElapsedMs(ct));
        W = targetW;
        H = targetH;
        MP_SR_ObserveStage("Scale to final size", MP_SR_GetResultImage(nullptr, nullptr), W, H);
      }
      MP_SR_SetResultSize(W, H);
    }
  }
  uint16_t* result = haveResult ? MP_SR_GetResultImage(nullptr, nullptr) : nullptr;
  if (haveResult) MP_SR_SetResultSize(W, H);
  if (!haveResult) MP_SR_SetResultSize(0, 0);

  // 15. Masked grain of the super-sampled result.
  if (a.subpixel >= 1 && result != nullptr && a.maskedgrain >= 0.001f) {
    MP_SR_MT_AddMaskedGrain(result, a.maskedgrain * 0.23f * 0.7f / powf(float(n), 0.3f), a.maskedgraintx, W, H);
    MP_SR_ObserveStage("MaskedGrain", result, W, H);
  }

  // 16. Final sharpening.
  if (result != nullptr) {
    if (!enlarge && sharpen >= 0.001f) {
      MP_SR_DownscaleSharpen(result, W, H, sharpen);
    } else if (enlarge && double(W) * double(H) < kSharpenPixelLimit) {
      MP_SR_OverdrivePass(result, W, H, sharpen, a.sharpenodrv);
      if (a.sharpenodrv > 0 && a.sharpenlocal >= 1)
        MP_SR_LocalKernelPasses(result, W, H, a.sharpenlocal, sharpen / float(a.sharpenlocal));
    }
    MP_SR_ObserveStage("Deblur-sharpen", result, W, H);
  }

  // 17 - 19.
  progressBase += overdriveShare;
  ProgressUpdate(id, progressBase);
  if (result != nullptr && a.grain >= 0.001f) {
    MP_SR_MT_AddGrain(result, a.grain * 0.1f, a.grainspace, W, H);
    MP_SR_ObserveStage("Grain", result, W, H);
  }
  ProgressUpdate(id, progressBase + grainShare);

  // 20. Split views.
  if (z >= 1.01f && result != nullptr) {
    const double st = MP_GetTicks();
    const uint32_t view = uint32_t(a.splitView);
    if (view & 1) MP_SR_MT_SplitScreenSide(view);
    if (view & 2) MP_SR_MT_SplitScreenCentre(view);
    if (view & 4) MP_SR_MT_SplitScreenInset(view);
    MP_Log("%11.4f ms CopySplitScreen \r\n", MP_GetElapsedMs(st));
  }

  // 21, 22.
  ProgressUpdate(id, 1.0f);
  if (MP_UI_GetLogging() != 0) {
    const std::string table = FormatTable();
    MP_Log("%s", table.c_str());
  }
  if (outcome == MP_SUCCESS && Cancelled()) outcome = MP_CANCELLED;
  return outcome;
}

int MP_SR_Zoom(float zoom, float contrast, float tone, float saturation, float artifacts, float sharpen,
               int sharpenlocal, int sharpenodrv, float maskedgrain, int maskedgraintx, float grain,
               int grainspace, int mode, int SRpclen, int SRpcbit, int SRpcmp, int deepSearch, int patchtype,
               int SRpfcd, float SRpfcf, int denoisealias, float SRpdnv, int qualityalias, int gammaalias,
               int gammaadaptive, int gammaaliasps, int symalias, int multiexp, int subpixel, int SRmse, int SReq,
               int SRbc, int SRpr, int SRpmthd, int SRpmal, int searchtype, int colornorm, int softness,
               int SRrefl, int SRrskp, int SRpapr, int SRpgpd, int patchMetric, int searchMetric,
               float patchStepping, int materials, int SRbps, int SRbpgs, int SRbpvh, int distanceMinimum,
               int SRbppw, int SRbpbw, int SRbpbm, int SRbpty, uint16_t* image, int width, int height,
               int progressId, int sequenceMem, int recalcTable, int splitView) {
  const SRZoomArgs a{zoom,         contrast,     tone,         saturation,   artifacts,
                     sharpen,      sharpenlocal, sharpenodrv,  maskedgrain,  maskedgraintx,
                     grain,        grainspace,   mode,         SRpclen,      SRpcbit,
                     SRpcmp,       deepSearch,   patchtype,    SRpfcd,       SRpfcf,
                     denoisealias, SRpdnv,       qualityalias, gammaalias,   gammaadaptive,
                     gammaaliasps, symalias,     multiexp,     subpixel,     SRmse,
                     SReq,         SRbc,         SRpr,         SRpmthd,      SRpmal,
                     searchtype,   colornorm,    softness,     SRrefl,       SRrskp,
                     SRpapr,       SRpgpd,       patchMetric,  searchMetric, patchStepping,
                     materials,    SRbps,        SRbpgs,       SRbpvh,       distanceMinimum,
                     SRbppw,       SRbpbw,       SRbpbm,       SRbpty,       image,
                     width,        height,       progressId,   sequenceMem,  recalcTable,
                     splitView};
  return MP_SR_ZoomWith(a);
}
