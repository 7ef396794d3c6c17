#include "core/buffers.h"
#include "core/texture_group.h"

#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/mathutil.h"
#include "core/platform.h"
#include "core/taskpool.h"
#include "mp_types.h"

// ---------------------------------------------------------------------------
// Large allocations

namespace {
constexpr uint64_t kHugePage = uint64_t(2) << 20;
constexpr uint64_t kHugePageThreshold = MP_LARGE_BLOCK_BYTES;
}  // namespace

void* MP_MallocLarge(uint64_t bytes) {
  // A fixed mapping threshold: the C library's default raises it after every
  // free of a mapped block (up to 32 MiB), after which large blocks come from
  // the heap and stay there when freed.
#if defined(__GLIBC__)
  static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, int(kHugePageThreshold)) != 0;
  (void)fixedThreshold;
#endif
  if (bytes > uint64_t(SIZE_MAX) - kHugePage) return nullptr;
  if (bytes < kHugePageThreshold) return std::malloc(size_t(bytes ? bytes : 1));
  const uint64_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* p = std::aligned_alloc(size_t(kHugePage), size_t(rounded));
  if (p) madvise(p, size_t(rounded), MADV_HUGEPAGE);  // a hint: failure is harmless
  return p;
}

void MP_FreeLarge(void* p) { std::free(p); }

void MP_ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void* MP_GrowBlock::Ensure(uint64_t size) {
  if (size > bytes || data == nullptr) {
    MP_FreeLarge(data);
    data = MP_MallocLarge(size);
    bytes = data != nullptr ? size : 0;
  }
  return data;
}

void MP_GrowBlock::Free() {
  MP_FreeLarge(data);
  data = nullptr;
  bytes = 0;
}

void* MP_AllocLarge(uint64_t count, uint64_t elementSize) {
  if (elementSize != 0 && count > UINT64_MAX / elementSize) return nullptr;
  return MP_MallocLarge(count * elementSize);
}

// ---------------------------------------------------------------------------
// Keep-buffers mode and scratch buffer

namespace {
int g_keepBuffers = 0;
void* g_scratch = nullptr;
uint64_t g_scratchSize = 0;
}  // namespace

void MP_UI_SetKeepBuffers(int keep) { g_keepBuffers = keep; }
int MP_UI_GetKeepBuffers() { return g_keepBuffers; }

void* MP_GetScratchBuffer(uint64_t bytes) {
  if (bytes <= g_scratchSize) return g_scratch;
  MP_FreeLarge(g_scratch);
  g_scratch = MP_MallocLarge(bytes);
  g_scratchSize = g_scratch ? bytes : 0;
  return g_scratch;
}

uint64_t MP_GetScratchBufferSize() { return g_scratchSize; }

void MP_FreeScratchBuffer() {
  MP_FreeLarge(g_scratch);
  g_scratch = nullptr;
  g_scratchSize = 0;
}

void MP_ClearBuffer() {
  if (g_keepBuffers == 0) MP_FreeScratchBuffer();
}

// ---------------------------------------------------------------------------
// Operator-mask buffer set

namespace {
struct OperatorMasks {
  uint16_t* rgb = nullptr;
  uint16_t* grey1 = nullptr;
  uint16_t* grey2 = nullptr;
  int width = 0;
  int height = 0;
};
OperatorMasks g_masks;

void FreeMasks() {
  MP_FreeLarge(g_masks.rgb);
  MP_FreeLarge(g_masks.grey1);
  MP_FreeLarge(g_masks.grey2);
  g_masks = OperatorMasks{};
}

void FillWhite(uint16_t* plane, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) plane[i] = 0xFFFF;
}

// Pixel count of a width x height image, or 0 when either side is not positive.
uint64_t PixelCount(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return uint64_t(width) * uint64_t(height);
}
}  // namespace

int MP_UI_AllocOperatorMaskBuffer(int width, int height, int refill) {
  const uint64_t pixels = PixelCount(width, height);
  const uint64_t allocated = PixelCount(g_masks.width, g_masks.height);
  if (g_masks.rgb && g_masks.grey1 && g_masks.grey2 && pixels <= allocated) {
    if (refill != 0) FillWhite(g_masks.grey1, allocated);
    return MP_SUCCESS;
  }
  FreeMasks();
  // Refuse what cannot be addressed, so the byte sizes below cannot wrap.
  if (pixels == 0 || pixels > UINT64_MAX / 6) return MP_OUTOFMEMORY;
  g_masks.rgb = static_cast<uint16_t*>(MP_MallocLarge(pixels * 6));
  g_masks.grey1 = static_cast<uint16_t*>(MP_MallocLarge(pixels * 2));
  g_masks.grey2 = static_cast<uint16_t*>(MP_MallocLarge(pixels * 2));
  if (!g_masks.rgb || !g_masks.grey1 || !g_masks.grey2) {
    FreeMasks();
    return MP_OUTOFMEMORY;
  }
  g_masks.width = width;
  g_masks.height = height;
  FillWhite(g_masks.grey1, pixels);
  return MP_SUCCESS;
}

uint16_t* MP_UI_GetOperatorMaskRGB() { return g_masks.rgb; }
uint16_t* MP_UI_GetOperatorMaskGrey1() { return g_masks.grey1; }
uint16_t* MP_UI_GetOperatorMaskGrey2() { return g_masks.grey2; }
int MP_UI_GetOperatorMaskWidth() { return g_masks.width; }
int MP_UI_GetOperatorMaskHeight() { return g_masks.height; }

void MP_UI_ReleaseOperatorMaskBuffer(int force) {
  if (force != 0 || g_keepBuffers == 0) FreeMasks();
}

// ---------------------------------------------------------------------------
// AI model table

namespace {
struct AISlot {
  int loaded;
  int sx, sy, sourcechannel, dx, dy, destchannel;
  int s1, s2, s3, s4, se;
  int position, fourier, gridsize, averages, extended;
  uint64_t convolutionblur;
  int convolutionblurchannel;
  float* weights[4];
};
AISlot g_ai[MP_AI_SLOTS] = {};

AISlot* AI(int slot) { return uint32_t(slot) < uint32_t(MP_AI_SLOTS) ? &g_ai[slot] : nullptr; }

// Element count (in + 1) * out of one weight matrix, or -1 when a size is
// negative or the count does not fit a 32-bit int (the network engine counts
// weights in 32 bits).
int64_t MatrixElements(int in, int out) {
  if (in < 0 || out < 0) return -1;
  const int64_t n = (int64_t(in) + 1) * int64_t(out);
  return n > INT_MAX ? -1 : n;
}
}  // namespace

void MP_UI_ClearAllAIBuffers() {
  for (AISlot& s : g_ai) s = AISlot{};
}

void MP_UI_ReleaseAIBuffer(int slot) {
  AISlot* s = AI(slot);
  if (!s) return;
  for (float* w : s->weights) MP_FreeLarge(w);
  *s = AISlot{};
}

int MP_UI_AllocAIBuffer(int slot, int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1,
                        int s2, int s3, int s4, int se, int position, int fourier, int gridsize, int averages,
                        int extended, uint64_t convolutionblur, int convolutionblurchannel) {
  AISlot* s = AI(slot);
  if (!s) return MP_ZEROPOINTER;
  MP_UI_ReleaseAIBuffer(slot);
  const int64_t counts[4] = {MatrixElements(s1, s2), MatrixElements(s2, s3), MatrixElements(s3, s4),
                             MatrixElements(s4, se)};
  for (int64_t n : counts)
    if (n < 0) return MP_OUTOFMEMORY;
  *s = AISlot{1,
              sx,
              sy,
              sourcechannel,
              dx,
              dy,
              destchannel,
              s1,
              s2,
              s3,
              s4,
              se,
              position,
              fourier,
              gridsize,
              averages,
              extended,
              convolutionblur,
              convolutionblurchannel,
              {}};
  for (int k = 0; k < 4; ++k) {
    s->weights[k] = static_cast<float*>(MP_MallocLarge(uint64_t(counts[k]) * sizeof(float)));
    if (!s->weights[k]) {
      MP_UI_ReleaseAIBuffer(slot);
      return MP_OUTOFMEMORY;
    }
  }
  return MP_SUCCESS;
}

int MP_UI_IsAIBufferLoaded(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->loaded : 0;
}
int MP_UI_GetAIBufferSX(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->sx : 0;
}
int MP_UI_GetAIBufferSY(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->sy : 0;
}
int MP_UI_GetAIBufferSourceChannel(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->sourcechannel : 0;
}
int MP_UI_GetAIBufferDX(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->dx : 0;
}
int MP_UI_GetAIBufferDY(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->dy : 0;
}
int MP_UI_GetAIBufferDestChannel(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->destchannel : 0;
}
int MP_UI_GetAIBufferS1(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->s1 : 0;
}
int MP_UI_GetAIBufferS2(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->s2 : 0;
}
int MP_UI_GetAIBufferS3(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->s3 : 0;
}
int MP_UI_GetAIBufferS4(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->s4 : 0;
}
int MP_UI_GetAIBufferSE(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->se : 0;
}
int MP_UI_GetAIBufferPosition(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->position : 0;
}
int MP_UI_GetAIBufferFourier(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->fourier : 0;
}
int MP_UI_GetAIBufferGridSize(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->gridsize : 0;
}
int MP_UI_GetAIBufferAverages(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->averages : 0;
}
int MP_UI_GetAIBufferExtended(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->extended : 0;
}
uint64_t MP_UI_GetAIBufferConvolutionBlur(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->convolutionblur : 0;
}
int MP_UI_GetAIBufferConvolutionBlurChannel(int slot) {
  const AISlot* s = AI(slot);
  return s ? s->convolutionblurchannel : 0;
}
float* MP_UI_GetAIBufferWeights1(int slot) {
  AISlot* s = AI(slot);
  return s ? s->weights[0] : nullptr;
}
float* MP_UI_GetAIBufferWeights2(int slot) {
  AISlot* s = AI(slot);
  return s ? s->weights[1] : nullptr;
}
float* MP_UI_GetAIBufferWeights3(int slot) {
  AISlot* s = AI(slot);
  return s ? s->weights[2] : nullptr;
}
float* MP_UI_GetAIBufferWeights4(int slot) {
  AISlot* s = AI(slot);
  return s ? s->weights[3] : nullptr;
}

// ---------------------------------------------------------------------------
// Texture table

namespace {
// One allocation holding the blocks of several slots; freed with its last slot.
struct TextureGroup {
  void* memory;
  int members;
};

struct TextureSlot {
  void* pixels;
  int width;
  int height;
  int bytesPerPixel;
  int kind;
  int wanted;
  TextureGroup* group;  // null: pixels is a block of its own
};
constexpr TextureSlot kEmptyTexture = {nullptr, -1, -1, 0, -1, 0, nullptr};

constexpr std::array<TextureSlot, MP_TEXTURE_SLOTS> EmptyTextures() {
  std::array<TextureSlot, MP_TEXTURE_SLOTS> slots{};
  for (TextureSlot& t : slots) t = kEmptyTexture;
  return slots;
}
constinit std::array<TextureSlot, MP_TEXTURE_SLOTS> g_textures = EmptyTextures();

TextureSlot* Texture(int slot) {
  return uint32_t(slot) < uint32_t(MP_TEXTURE_SLOTS) ? &g_textures[slot] : nullptr;
}

// The readers address texture pixels with 32-bit offsets.
constexpr uint64_t kMaxTextureBytes = uint64_t(INT_MAX);
constexpr uint64_t kGroupAlign = 64;

// The block size, or 0 when refused.
uint64_t TextureBytes(int width, int height, int bytesPerPixel) {
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return 0;
  const uint64_t bytes = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
  if (bytes / uint64_t(bytesPerPixel) / uint64_t(height) != uint64_t(width) || bytes > kMaxTextureBytes) return 0;
  return bytes;
}

// Drops the slot's pixels: its own block is freed, a group block only with
// the group's last member.
void DropPixels(TextureSlot& t) {
  if (t.group) {
    if (--t.group->members == 0) {
      MP_FreeLarge(t.group->memory);
      delete t.group;
    }
  } else {
    MP_FreeLarge(t.pixels);
  }
  t.group = nullptr;
  t.pixels = nullptr;
}

void ReleaseSlot(TextureSlot& t) {
  if (!t.pixels) return;
  DropPixels(t);
  t.width = -1;
  t.height = -1;
  t.bytesPerPixel = 0;
  t.kind = -1;
}
}  // namespace

void MP_UI_ClearAllTextures() {
  for (TextureSlot& t : g_textures) {
    t.pixels = nullptr;
    t.group = nullptr;
    t.width = -1;
    t.height = -1;
    t.wanted = 0;
  }
}

void MP_UI_SetTextureWanted(int slot, int wanted) {
  if (TextureSlot* t = Texture(slot)) t->wanted = wanted;
}

int MP_UI_GetTextureWanted(int slot) {
  const TextureSlot* t = Texture(slot);
  return t ? t->wanted : 0;
}

void MP_UI_ReleaseTexture(int slot) {
  if (TextureSlot* t = Texture(slot)) ReleaseSlot(*t);
}

int MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind) {
  TextureSlot* t = Texture(slot);
  if (!t) return MP_ZEROPOINTER;
  ReleaseSlot(*t);
  const uint64_t bytes = TextureBytes(width, height, bytesPerPixel);
  if (bytes == 0) return MP_OUTOFMEMORY;
  t->pixels = MP_MallocLarge(bytes);
  if (!t->pixels) return MP_OUTOFMEMORY;
  t->width = width;
  t->height = height;
  t->bytesPerPixel = bytesPerPixel;
  t->kind = kind;
  return MP_SUCCESS;
}

int MP_UI_AllocTextureGroup(const MP_TextureRequest* requests, int count) {
  if (count <= 0) return MP_SUCCESS;
  if (!requests) return MP_ZEROPOINTER;
  std::array<bool, MP_TEXTURE_SLOTS> named{};
  uint64_t total = 0;
  for (int i = 0; i < count; ++i) {
    const MP_TextureRequest& r = requests[i];
    if (!Texture(r.slot) || named[size_t(r.slot)]) return MP_ZEROPOINTER;
    named[size_t(r.slot)] = true;
    const uint64_t bytes = TextureBytes(r.width, r.height, r.bytesPerPixel);
    if (bytes == 0) return MP_OUTOFMEMORY;
    total += (bytes + kGroupAlign - 1) / kGroupAlign * kGroupAlign;  // at most 1360 blocks below 2^31: no wrap
  }
  // Room to align the first block: small allocations come from the heap.
  void* memory = MP_MallocLarge(total + kGroupAlign);
  auto* group = memory ? new (std::nothrow) TextureGroup{memory, count} : nullptr;
  if (!group) {
    MP_FreeLarge(memory);
    return MP_OUTOFMEMORY;
  }
  const uintptr_t misalignment = reinterpret_cast<uintptr_t>(memory) % kGroupAlign;
  auto* at = static_cast<uint8_t*>(memory) + (misalignment ? kGroupAlign - misalignment : 0);
  for (int i = 0; i < count; ++i) {
    const MP_TextureRequest& r = requests[i];
    TextureSlot& t = g_textures[size_t(r.slot)];
    ReleaseSlot(t);
    t.pixels = at;
    t.group = group;
    t.width = r.width;
    t.height = r.height;
    t.bytesPerPixel = r.bytesPerPixel;
    t.kind = r.kind;
    at += (TextureBytes(r.width, r.height, r.bytesPerPixel) + kGroupAlign - 1) / kGroupAlign * kGroupAlign;
  }
  return MP_SUCCESS;
}

void MP_UI_SetTexture(int slot, int width, int height, void* pixels, int bytesPerPixel) {
  TextureSlot* t = Texture(slot);
  if (!t) return;
  if (t->group) DropPixels(*t);
  t->pixels = pixels;
  t->width = width;
  t->height = height;
  t->bytesPerPixel = bytesPerPixel;
}

void MP_UI_ReleaseAllTextures() {
  for (TextureSlot& t : g_textures) {
    if (t.pixels) DropPixels(t);
    t.width = -1;
    t.height = -1;
    t.bytesPerPixel = 0;
    t.kind = -1;
  }
}

void* MP_UI_GetTexturePixels(int slot) {
  const TextureSlot* t = Texture(slot);
  return t ? t->pixels : nullptr;
}
int MP_UI_GetTextureWidth(int slot) {
  const TextureSlot* t = Texture(slot);
  return t ? t->width : -1;
}
int MP_UI_GetTextureHeight(int slot) {
  const TextureSlot* t = Texture(slot);
  return t ? t->height : -1;
}
int MP_UI_GetTextureBytesPerPixel(int slot) {
  const TextureSlot* t = Texture(slot);
  return t && t->pixels ? t->bytesPerPixel : 0;
}
int MP_UI_GetTextureKind(int slot) {
  const TextureSlot* t = Texture(slot);
  return t && t->pixels ? t->kind : -1;
}

double MP_UI_GetTextureMemory() {
  uint64_t total = 0;
  for (const TextureSlot& t : g_textures)
    if (t.pixels && t.width > 0 && t.height > 0 && t.bytesPerPixel > 0)
      total += uint64_t(t.width) * uint64_t(t.height) * uint64_t(t.bytesPerPixel);
  return double(total);
}

// ---------------------------------------------------------------------------
// Interpolation weight table

namespace {
// Interpolation curve t(k) of a mode; mode 0 ("keine") and unknown modes give 0.
float CurveValue(int mode, int k) {
  constexpr float kPi = 3.14159265f;
  const float u = float(k) / 255.0f;
  if (mode == 1) return u;
  const float d = u - 0.5f;
  const float s = MP_SignF(d);
  const float a = 2.0f * MP_Fabs(d);
  switch (mode) {
    case 2: return (sqrtf(a) * s + 1.0f) / 2.0f;
    case 3: return (powf(a, 0.333f) * s + 1.0f) / 2.0f;
    case 4: return (sinf(d * kPi) + 1.0f) / 2.0f;
    case 5: return (sinf(sqrtf(a) * s * 0.5f * kPi) + 1.0f) / 2.0f;
    case 6: return (sinf(powf(a, 0.333f) * s * 0.5f * kPi) + 1.0f) / 2.0f;
    default: return 0.0f;
  }
}
}  // namespace

// Zero until start-up fills it with the linear curve.
int32_t MP_InterpWeightTable[256] = {};

void MP_UI_CalcZoomTable(int mode) {
  for (int k = 0; k < 256; ++k)
    MP_InterpWeightTable[k] = int32_t(MP_ClampF(CurveValue(mode, k), 0.0f, 1.0f) * 16384.0f);
  MP_Log("MP_UI_CalcZoomTable: %d\r\n", mode);
}

// ---------------------------------------------------------------------------
// System information

void MP_UI_GetMemoryInfo(float* totalMB, float* availableMB) {
  constexpr float kToMiB = 9.536743e-7f;
  if (totalMB) *totalMB = float(MP_OS_PhysicalMemoryBytes()) * kToMiB;
  if (availableMB) {
    const float mb = float(MP_OS_AvailableMemoryBytes()) * kToMiB;
    *availableMB = mb < 1024.0f ? 1024.0f : mb;
  }
}

void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB) {
  uint64_t total = 0, free = 0;
  const bool ok = path && strnlen(path, 2049) <= 2048 && MP_OS_DiskSpace(path, &total, &free);
  if (totalGB) *totalGB = ok ? double(total) / 1024.0 / 1048576.0 : -1.0;
  if (freeGB) *freeGB = ok ? double(free) / 1024.0 / 1048576.0 : -1.0;
}
