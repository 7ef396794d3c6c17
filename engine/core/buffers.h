#pragma once
// Process-wide engine buffers and resource tables: the grow-only scratch
// buffer, the operator-mask planes, the AI model table, the texture table and
// the interpolation weight table, plus the memory and disk queries the GUI
// shows. Unguarded: one engine job at a time (see taskpool.h).
//
// Slot numbers are compared as unsigned values: a negative slot is out of
// range like any slot past the end.

#include <cstdint>

// --- Large allocations ----------------------------------------------------------
// malloc for engine pixel buffers; buffers of several megabytes are aligned to
// 2 MiB and asked to use transparent huge pages, which makes the first touch
// of a fresh buffer much cheaper. Free with MP_FreeLarge (plain free).
// Blocks of 8 MiB and more are mapped from the system on their own, so
// freeing one gives its memory back at once (the C library would otherwise
// keep large freed blocks in its heap for later requests).
void* MP_MallocLarge(uint64_t bytes);
void MP_FreeLarge(void* p);
// Gives the free memory that the C library's heap still holds back to the
// system (after a job has released its working memory).
void MP_ReturnFreeMemory();
// The same for `count` elements of `elementSize` bytes; null when the product
// overflows 64 bits.
void* MP_AllocLarge(uint64_t count, uint64_t elementSize);
template <class T>
inline T* MP_AllocLargeArray(uint64_t count) {
  return static_cast<T*>(MP_AllocLarge(count, sizeof(T)));
}

// A grow-only block through MP_MallocLarge: a request within the held size
// returns the block with its contents, a larger one replaces it. On failure
// returns null and holds nothing, so the next request tries again.
struct MP_GrowBlock {
  void* data = nullptr;
  uint64_t bytes = 0;
  void* Ensure(uint64_t size);
  void Free();
};

// --- Keep-buffers mode ------------------------------------------------------------
// While it is 1, the release functions of the scratch buffer, the operator
// masks (unless forced), the colour-module buffers and the network scratch
// buffer keep their memory.
void MP_UI_SetKeepBuffers(int keep);
int MP_UI_GetKeepBuffers();

// --- Scratch buffer -----------------------------------------------------------------
// Temporary memory of one engine step. A request within the current size
// returns the current buffer with its contents; a larger one replaces it.
// On failure returns null and records size 0, so the next request tries
// again. Never shrinks.
void* MP_GetScratchBuffer(uint64_t bytes);
uint64_t MP_GetScratchBufferSize();
// Frees the scratch buffer unless keep-buffers mode is on.
void MP_ClearBuffer();
// Frees the scratch buffer whatever keep-buffers mode says.
void MP_FreeScratchBuffer();

// --- Operator-mask buffer set -----------------------------------------------------
// One RGB48 plane and two Grey16 planes sized for one image. A request that
// fits the allocation keeps it (refill != 0 sets the first grey plane of the
// allocated size to 0xFFFF); otherwise all three are made anew and the first
// grey plane is set to 0xFFFF. Sizes are computed in 64 bits; a size that is
// not positive or overflows is refused. Returns MP_SUCCESS, or MP_OUTOFMEMORY
// with no planes and size 0 x 0.
int MP_UI_AllocOperatorMaskBuffer(int width, int height, int refill);
uint16_t* MP_UI_GetOperatorMaskRGB();
uint16_t* MP_UI_GetOperatorMaskGrey1();
uint16_t* MP_UI_GetOperatorMaskGrey2();
int MP_UI_GetOperatorMaskWidth();
int MP_UI_GetOperatorMaskHeight();
// Frees the planes when force is non-zero or keep-buffers mode is off.
void MP_UI_ReleaseOperatorMaskBuffer(int force);

// --- AI model table ---------------------------------------------------------------------
inline constexpr int MP_AI_SLOTS = 256;

// Sets every value, flag and matrix pointer of all slots to 0 without freeing
// (engine start-up only).
void MP_UI_ClearAllAIBuffers();
// Releases the slot, stores the 18 values, marks it loaded and allocates the
// four weight matrices of (s1+1)*s2, (s2+1)*s3, (s3+1)*s4 and (s4+1)*se floats
// (not initialised). The element counts come from model files: negative layer
// sizes and counts that do not fit a 32-bit int are refused. Returns
// MP_SUCCESS; MP_OUTOFMEMORY (slot left empty) when a size is refused or an
// allocation fails; MP_ZEROPOINTER for a slot out of range (nothing done).
int MP_UI_AllocAIBuffer(int slot, int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1,
                        int s2, int s3, int s4, int se, int position, int fourier, int gridsize, int averages,
                        int extended, uint64_t convolutionblur, int convolutionblurchannel);
// Clears the flag and the values and frees the matrices.
void MP_UI_ReleaseAIBuffer(int slot);
// Getters return 0 (null for the matrices) for a slot out of range.
int MP_UI_IsAIBufferLoaded(int slot);
int MP_UI_GetAIBufferSX(int slot);
int MP_UI_GetAIBufferSY(int slot);
int MP_UI_GetAIBufferSourceChannel(int slot);
int MP_UI_GetAIBufferDX(int slot);
int MP_UI_GetAIBufferDY(int slot);
int MP_UI_GetAIBufferDestChannel(int slot);
int MP_UI_GetAIBufferS1(int slot);
int MP_UI_GetAIBufferS2(int slot);
int MP_UI_GetAIBufferS3(int slot);
int MP_UI_GetAIBufferS4(int slot);
int MP_UI_GetAIBufferSE(int slot);
int MP_UI_GetAIBufferPosition(int slot);
int MP_UI_GetAIBufferFourier(int slot);
int MP_UI_GetAIBufferGridSize(int slot);
int MP_UI_GetAIBufferAverages(int slot);
int MP_UI_GetAIBufferExtended(int slot);
uint64_t MP_UI_GetAIBufferConvolutionBlur(int slot);
int MP_UI_GetAIBufferConvolutionBlurChannel(int slot);
float* MP_UI_GetAIBufferWeights1(int slot);
float* MP_UI_GetAIBufferWeights2(int slot);
float* MP_UI_GetAIBufferWeights3(int slot);
float* MP_UI_GetAIBufferWeights4(int slot);

// --- Texture table -------------------------------------------------------------------------
// Slots 0..1359; from 800 up the user's own textures ("sp_%03d.dat", slot - 800).
inline constexpr int MP_TEXTURE_SLOTS = 1360;
inline constexpr int MP_USER_TEXTURE_FIRST_SLOT = 800;

// Every width and height -1, every pointer null, every wanted flag 0; frees
// nothing (engine start-up only).
void MP_UI_ClearAllTextures();
void MP_UI_SetTextureWanted(int slot, int wanted);
int MP_UI_GetTextureWanted(int slot);  // 0 out of range
// Releases the slot and allocates width * height * bytesPerPixel bytes (not
// initialised); the loader then copies the pixels in. The size comes from
// texture files: it is computed in 64 bits and refused when a factor is not
// positive or the block exceeds 2^31 - 1 bytes (the readers address texture
// pixels with 32-bit offsets). Returns MP_SUCCESS; MP_OUTOFMEMORY (slot left
// empty) when refused or the allocation fails; MP_ZEROPOINTER out of range.
int MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind);
// Installs a block the caller allocated with malloc; the table owns it from
// then on. Frees nothing and keeps the kind: release the slot first.
void MP_UI_SetTexture(int slot, int width, int height, void* pixels, int bytesPerPixel);
// Frees the slot's pixels (width and height -1, bytes per pixel 0, kind -1);
// an empty or out-of-range slot is left alone.
void MP_UI_ReleaseTexture(int slot);
// Frees every slot's pixels (engine shutdown).
void MP_UI_ReleaseAllTextures();
void* MP_UI_GetTexturePixels(int slot);       // null out of range
int MP_UI_GetTextureWidth(int slot);          // -1 empty or out of range
int MP_UI_GetTextureHeight(int slot);         // -1 empty or out of range
int MP_UI_GetTextureBytesPerPixel(int slot);  // 0 empty or out of range
int MP_UI_GetTextureKind(int slot);           // -1 empty or out of range
// Bytes held by all slots with pixels.
double MP_UI_GetTextureMemory();

// --- Interpolation weight table ---------------------------------------------------------
// 256 weights 0..16384 (14-bit fixed point); the table samplers take entry
// trunc(fraction * 255) as the weight of the second sample.
extern int32_t MP_InterpWeightTable[256];
// Refills the table for curve `mode`: 0 none, 1 linear, 2 quadratic,
// 3 cubic, 4 S-curve, 5 S-curve quadratic, 6 S-curve cubic; any other mode
// gives 0 everywhere. Logs "MP_UI_CalcZoomTable: %d\r\n".
void MP_UI_CalcZoomTable(int mode);

// --- System information ----------------------------------------------------------------
// Physical memory, total and available, in MiB; available is at least 1024.
// Null pointers are skipped.
void MP_UI_GetMemoryInfo(float* totalMB, float* availableMB);
// Size and free space of the disk holding `path`, in GiB; both -1.0 when the
// disk cannot be queried (or the path is null or longer than 2048 characters).
void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB);
