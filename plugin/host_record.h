#pragma once
// The image editor's side of the filter interface, as far as the plug-in
// uses it: the filter record with its big-document companion, the handle
// procedures and the about record. Only these fields exist; a host of this
// system fills exactly this layout. Pointers have the host's width, so the
// 32-bit build sees a 32-bit layout.

#include <cstdint>

namespace host {

using OSErr = int16_t;
using Boolean = uint8_t;
using Fixed = int32_t;  // 16.16 fixed point; 1.0 is 0x10000

struct SPoint16 {
  int16_t v, h;
};
struct SRect16 {
  int16_t top, left, bottom, right;
};
struct SPoint32 {
  int32_t v, h;
};
struct SRect32 {
  int32_t top, left, bottom, right;
};

// A block of memory the host moves at will while it is unlocked.
struct SHandleBlock;
using Handle = SHandleBlock*;

struct SHandleProcs {
  int16_t version;   // 1
  int16_t numProcs;  // at least 8
  Handle (*newProc)(int32_t size);
  void (*disposeProc)(Handle h);
  int32_t (*getSizeProc)(Handle h);
  OSErr (*setSizeProc)(Handle h, int32_t size);
  char* (*lockProc)(Handle h, Boolean moveHigh);
  void (*unlockProc)(Handle h);
};

struct SBigDocument {
  int32_t PluginUsing32BitCoordinates;
  SPoint32 imageSize32;
  SRect32 inRect32;
  SRect32 outRect32;
  SRect32 maskRect32;
};

// Non-zero when the user asked to cancel.
using AbortProc = Boolean (*)();
// Delivers the requested rectangle at inData; a non-zero result is an error.
using AdvanceStateProc = OSErr (*)();

struct SFilterRecord {
  AbortProc abortProc;
  SPoint16 imageSize;
  int16_t planes;
  int32_t bufferSpace;
  SRect16 inRect;
  int16_t inLoPlane, inHiPlane;
  SRect16 outRect;
  int16_t outLoPlane, outHiPlane;
  SRect16 maskRect;
  void* inData;
  int32_t inRowBytes;
  int16_t imageMode;
  SHandleProcs* handleProcs;
  AdvanceStateProc advanceState;
  Fixed inputRate;
  Fixed maskRate;
  int16_t outLayerPlanes;
  int16_t depth;
  SBigDocument* bigDocumentData;
};

// What the host passes with the about selector; its first field is the
// host's window.
struct SPlatformData {
  intptr_t hwnd;
};
struct SAboutRecord {
  SPlatformData* platformData;
};

// Image modes.
inline constexpr int16_t kModeBitmap = 0, kModeGrayScale = 1, kModeIndexed = 2, kModeRGB = 3, kModeCMYK = 4,
                         kModeMultichannel = 7, kModeLab = 9, kModeGray16 = 10, kModeRGB48 = 11, kModeRGB96 = 16,
                         kModeGray32 = 17;

// Selectors.
inline constexpr int16_t kSelectorAbout = 0, kSelectorParameters = 1, kSelectorPrepare = 2, kSelectorStart = 3,
                         kSelectorContinue = 4, kSelectorFinish = 5;

// The exported entry point.
using PluginMainProc = void (*)(int16_t selector, void* parameters, intptr_t* data, int16_t* result);

}  // namespace host
