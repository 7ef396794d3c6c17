// Scratch buffer: grows only and keeps its contents; a failed request records size zero so the next
// one allocates; keep buffers mode keeps it over a clear. Operator masks: a smaller request keeps
// the allocation; release honours keep buffers unless forced; sizes that overflow or are not
// positive are refused. AI model table: allocates releases and reports per slot; out of range slots
// do nothing; layer sizes from files that overflow are refused. Texture table: allocates installs
// and releases; out of range slots are ignored by every accessor; sizes from files that overflow or
// exceed the limit are refused; clear all forgets and release all frees; a group holds aligned
// separate blocks until its last slot goes; a group that cannot be made changes no slot.
// Interpolation table: curves give their endpoints and midpoints. System information: memory and
// disk queries. Grow block: keeps fitting requests and retries after a failure. Large blocks: freed
// memory goes back to the system.
#include "core/buffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "core/platform.h"
#include "core/taskpool.h"
#include "core/texture_group.h"
#include "mp_types.h"
#include "support/process_memory.h"

namespace {

struct KeepBuffersGuard {
  ~KeepBuffersGuard() { MP_UI_SetKeepBuffers(0); }
};

}  // namespace

TEST(ScratchBuffer, GrowsOnlyAndKeepsItsContents) {
  MP_FreeScratchBuffer();
  auto* a = static_cast<unsigned char*>(MP_GetScratchBuffer(100));
  ASSERT_NE(a, nullptr);
  a[0] = 42;
  EXPECT_EQ(MP_GetScratchBuffer(50), a);
  EXPECT_EQ(a[0], 42);
  void* b = MP_GetScratchBuffer(200);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(MP_GetScratchBufferSize(), 200u);
  EXPECT_EQ(MP_GetScratchBuffer(0), b);
  // A large buffer (huge-page path) is usable end to end.
  auto* big = static_cast<unsigned char*>(MP_GetScratchBuffer(uint64_t(20) << 20));
  ASSERT_NE(big, nullptr);
  std::memset(big, 1, size_t(20) << 20);
  EXPECT_EQ(MP_GetScratchBufferSize(), uint64_t(20) << 20);
  MP_ClearBuffer();
  EXPECT_EQ(MP_GetScratchBufferSize(), 0u);
  EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);
}

TEST(ScratchBuffer, AFailedRequestRecordsSizeZeroSoTheNextOneAllocates) {
  MP_FreeScratchBuffer();
  ASSERT_NE(MP_GetScratchBuffer(64), nullptr);
  EXPECT_EQ(MP_GetScratchBuffer(uint64_t(1) << 62), nullptr);
  EXPECT_EQ(MP_GetScratchBufferSize(), 0u);
  void* again = MP_GetScratchBuffer(64);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(MP_GetScratchBufferSize(), 64u);
  MP_FreeScratchBuffer();
}

TEST(ScratchBuffer, KeepBuffersModeKeepsItOverAClear) {
  KeepBuffersGuard guard;
  MP_FreeScratchBuffer();
  void* p = MP_GetScratchBuffer(128);
  MP_UI_SetKeepBuffers(1);
  MP_ClearBuffer();
  EXPECT_EQ(MP_GetScratchBuffer(128), p);
  MP_UI_SetKeepBuffers(0);
  MP_ClearBuffer();
  EXPECT_EQ(MP_GetScratchBufferSize(), 0u);
}

TEST(OperatorMasks, ASmallerRequestKeepsTheAllocation) {
  MP_UI_ReleaseOperatorMaskBuffer(1);
  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(100, 100, 0), MP_SUCCESS);
  uint16_t* grey = MP_UI_GetOperatorMaskGrey1();
  ASSERT_NE(grey, nullptr);
  ASSERT_NE(MP_UI_GetOperatorMaskRGB(), nullptr);
  ASSERT_NE(MP_UI_GetOperatorMaskGrey2(), nullptr);
  for (int i = 0; i < 100 * 100; ++i) ASSERT_EQ(grey[i], 0xFFFF);  // fresh planes are white
  grey[0] = 7;
  grey[9999] = 9;

  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(50, 50, 0), MP_SUCCESS);
  EXPECT_EQ(MP_UI_GetOperatorMaskGrey1(), grey);
  EXPECT_EQ(MP_UI_GetOperatorMaskWidth(), 100);
  EXPECT_EQ(MP_UI_GetOperatorMaskHeight(), 100);
  EXPECT_EQ(grey[0], 7);

  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(50, 50, 1), MP_SUCCESS);
  EXPECT_EQ(grey[0], 0xFFFF);
  EXPECT_EQ(grey[9999], 0xFFFF);  // the whole allocated plane, not only 50 x 50

  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(200, 10, 0), MP_SUCCESS);  // fewer pixels: kept
  EXPECT_EQ(MP_UI_GetOperatorMaskWidth(), 100);
  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(200, 100, 0), MP_SUCCESS);  // more: made anew
  EXPECT_EQ(MP_UI_GetOperatorMaskWidth(), 200);
  MP_UI_ReleaseOperatorMaskBuffer(1);
}

TEST(OperatorMasks, ReleaseHonoursKeepBuffersUnlessForced) {
  KeepBuffersGuard guard;
  ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(8, 8, 0), MP_SUCCESS);
  MP_UI_SetKeepBuffers(1);
  MP_UI_ReleaseOperatorMaskBuffer(0);
  EXPECT_NE(MP_UI_GetOperatorMaskRGB(), nullptr);
  MP_UI_ReleaseOperatorMaskBuffer(1);
  EXPECT_EQ(MP_UI_GetOperatorMaskRGB(), nullptr);
  EXPECT_EQ(MP_UI_GetOperatorMaskGrey1(), nullptr);
  EXPECT_EQ(MP_UI_GetOperatorMaskGrey2(), nullptr);
  EXPECT_EQ(MP_UI_GetOperatorMaskWidth(), 0);
  EXPECT_EQ(MP_UI_GetOperatorMaskHeight(), 0);
}

TEST(OperatorMasks, SizesThatOverflowOrAreNotPositiveAreRefused) {
  MP_UI_ReleaseOperatorMaskBuffer(1);
  // INT_MAX x INT_MAX x 6 bytes wraps even a 64-bit product.
  const int cases[][2] = {{0, 10}, {10, -1}, {INT_MAX, INT_MAX}};
  for (const auto& c : cases) {
    EXPECT_EQ(MP_UI_AllocOperatorMaskBuffer(c[0], c[1], 0), MP_OUTOFMEMORY) << c[0] << "x" << c[1];
    EXPECT_EQ(MP_UI_GetOperatorMaskRGB(), nullptr);
    EXPECT_EQ(MP_UI_GetOperatorMaskWidth(), 0);
    EXPECT_EQ(MP_UI_GetOperatorMaskHeight(), 0);
  }
}

TEST(AIModelTable, AllocatesReleasesAndReportsPerSlot) {
  ASSERT_EQ(MP_UI_AllocAIBuffer(7, 3, 4, 5, 6, 8, 9, 10, 20, 30, 40, 3, 1, 2, 3, 4, -5, 0x8000000000000001ull, 2),
            MP_SUCCESS);
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(7), 1);
  const int values[] = {MP_UI_GetAIBufferSX(7),
                        MP_UI_GetAIBufferSY(7),
                        MP_UI_GetAIBufferSourceChannel(7),
                        MP_UI_GetAIBufferDY(7),
                        MP_UI_GetAIBufferDestChannel(7),
                        MP_UI_GetAIBufferS1(7),
                        MP_UI_GetAIBufferS2(7),
                        MP_UI_GetAIBufferS3(7),
                        MP_UI_GetAIBufferS4(7),
                        MP_UI_GetAIBufferSE(7),
                        MP_UI_GetAIBufferPosition(7),
                        MP_UI_GetAIBufferFourier(7),
                        MP_UI_GetAIBufferGridSize(7),
                        MP_UI_GetAIBufferAverages(7),
                        MP_UI_GetAIBufferExtended(7),
                        MP_UI_GetAIBufferConvolutionBlurChannel(7)};
  const int expected[] = {3, 4, 5, 8, 9, 10, 20, 30, 40, 3, 1, 2, 3, 4, -5, 2};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(values[i], expected[i]) << i;
  EXPECT_EQ(MP_UI_GetAIBufferConvolutionBlur(7), 0x8000000000000001ull);
  // The matrices hold (in + 1) x out floats each: write their last elements.
  MP_UI_GetAIBufferWeights1(7)[11 * 20 - 1] = 1.0f;
  MP_UI_GetAIBufferWeights2(7)[21 * 30 - 1] = 1.0f;
  MP_UI_GetAIBufferWeights3(7)[31 * 40 - 1] = 1.0f;
  MP_UI_GetAIBufferWeights4(7)[41 * 3 - 1] = 1.0f;

  MP_UI_ReleaseAIBuffer(7);
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(7), 0);
  EXPECT_EQ(MP_UI_GetAIBufferS1(7), 0);
  EXPECT_EQ(MP_UI_GetAIBufferWeights1(7), nullptr);
  EXPECT_EQ(MP_UI_GetAIBufferWeights4(7), nullptr);
}

TEST(AIModelTable, OutOfRangeSlotsDoNothing) {
  for (int slot : {256, 300, -1}) {
    EXPECT_EQ(MP_UI_AllocAIBuffer(slot, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_IsAIBufferLoaded(slot), 0);
    EXPECT_EQ(MP_UI_GetAIBufferS1(slot), 0);
    EXPECT_EQ(MP_UI_GetAIBufferConvolutionBlur(slot), 0u);
    EXPECT_EQ(MP_UI_GetAIBufferWeights2(slot), nullptr);
    MP_UI_ReleaseAIBuffer(slot);
  }
}

TEST(AIModelTable, LayerSizesFromFilesThatOverflowAreRefused) {
  struct Case {
    int s1, s2, s3, s4, se;
  };
  // 65536 * 65536 wraps a 32-bit product to 0 (and 65537 * 65537 to a small
  // count), so a 32-bit allocation would succeed and the loader overrun it.
  const Case cases[] = {
      {65535, 65536, 10, 10, 10}, {10, 65536, 65535, 10, 10}, {10, 10, 10, 65536, 65536},
      {-2, 10, 10, 10, 10},       {10, 10, -1, 10, 10},
  };
  ASSERT_EQ(MP_UI_AllocAIBuffer(3, 1, 1, 0, 1, 1, 0, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0), MP_SUCCESS);
  for (const Case& c : cases) {
    EXPECT_EQ(MP_UI_AllocAIBuffer(3, 1, 1, 0, 1, 1, 0, c.s1, c.s2, c.s3, c.s4, c.se, 0, 0, 0, 0, 0, 0, 0),
              MP_OUTOFMEMORY)
        << c.s1 << " " << c.s2 << " " << c.s3 << " " << c.s4 << " " << c.se;
    EXPECT_EQ(MP_UI_IsAIBufferLoaded(3), 0);
    EXPECT_EQ(MP_UI_GetAIBufferS2(3), 0);
    EXPECT_EQ(MP_UI_GetAIBufferWeights1(3), nullptr);
  }
}

TEST(TextureTable, AllocatesInstallsAndReleases) {
  MP_UI_ReleaseTexture(5);
  EXPECT_EQ(MP_UI_GetTextureWidth(5), -1);
  EXPECT_EQ(MP_UI_GetTexturePixels(5), nullptr);

  ASSERT_EQ(MP_UI_AllocTexture(5, 4, 3, 6, 2), MP_SUCCESS);
  ASSERT_NE(MP_UI_GetTexturePixels(5), nullptr);
  std::memset(MP_UI_GetTexturePixels(5), 0, 4 * 3 * 6);
  EXPECT_EQ(MP_UI_GetTextureWidth(5), 4);
  EXPECT_EQ(MP_UI_GetTextureHeight(5), 3);
  EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(5), 6);
  EXPECT_EQ(MP_UI_GetTextureKind(5), 2);

  const double before = MP_UI_GetTextureMemory();
  void* block = std::malloc(10 * 10 * 3);
  MP_UI_ReleaseTexture(6);
  MP_UI_SetTexture(6, 10, 10, block, 3);
  EXPECT_EQ(MP_UI_GetTextureMemory(), before + 300.0);
  EXPECT_EQ(MP_UI_GetTexturePixels(6), block);

  MP_UI_ReleaseTexture(5);
  MP_UI_ReleaseTexture(6);
  EXPECT_EQ(MP_UI_GetTexturePixels(5), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(5), -1);
  EXPECT_EQ(MP_UI_GetTextureHeight(5), -1);
  EXPECT_EQ(MP_UI_GetTextureKind(5), -1);
  EXPECT_EQ(MP_UI_GetTextureMemory(), before - 72.0);
}

TEST(TextureTable, OutOfRangeSlotsAreIgnoredByEveryAccessor) {
  for (int slot : {1360, 5000, -1}) {
    EXPECT_EQ(MP_UI_AllocTexture(slot, 2, 2, 3, 0), MP_ZEROPOINTER);
    MP_UI_SetTextureWanted(slot, 1);
    EXPECT_EQ(MP_UI_GetTextureWanted(slot), 0);
    EXPECT_EQ(MP_UI_GetTexturePixels(slot), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(slot), -1);
    EXPECT_EQ(MP_UI_GetTextureHeight(slot), -1);
    MP_UI_SetTexture(slot, 2, 2, nullptr, 3);
    MP_UI_ReleaseTexture(slot);  // range-checked like its siblings: no crash
  }
  MP_UI_SetTextureWanted(1359, 1);
  EXPECT_EQ(MP_UI_GetTextureWanted(1359), 1);
  MP_UI_SetTextureWanted(1359, 0);
}

TEST(TextureTable, SizesFromFilesThatOverflowOrExceedTheLimitAreRefused) {
  const int cases[][3] = {
      {65536, 65536, 6},      // wraps to 0 in 32 bits
      {46341, 46341, 1},      // just above 2^31 - 1 bytes
      {INT_MAX, INT_MAX, 8},  // overflows 64 bits too
      {0, 10, 3},
      {10, -4, 3},
      {10, 10, 0},
  };
  ASSERT_EQ(MP_UI_AllocTexture(9, 2, 2, 6, 1), MP_SUCCESS);
  for (const auto& c : cases) {
    EXPECT_EQ(MP_UI_AllocTexture(9, c[0], c[1], c[2], 1), MP_OUTOFMEMORY) << c[0] << "x" << c[1] << "x" << c[2];
    EXPECT_EQ(MP_UI_GetTexturePixels(9), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(9), -1);
  }
}

TEST(TextureTable, ClearAllForgetsAndReleaseAllFrees) {
  ASSERT_EQ(MP_UI_AllocTexture(1000, 2, 2, 6, 1), MP_SUCCESS);
  MP_UI_SetTextureWanted(1000, 1);
  MP_UI_ReleaseAllTextures();
  EXPECT_EQ(MP_UI_GetTexturePixels(1000), nullptr);
  EXPECT_EQ(MP_UI_GetTextureWidth(1000), -1);
  EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
  EXPECT_EQ(MP_UI_GetTextureWanted(1000), 1);
  MP_UI_ClearAllTextures();
  EXPECT_EQ(MP_UI_GetTextureWanted(1000), 0);
}

TEST(TextureTable, AGroupHoldsAlignedSeparateBlocksUntilItsLastSlotGoes) {
  MP_UI_ReleaseAllTextures();
  ASSERT_EQ(MP_UI_AllocTexture(12, 3, 3, 6, 0), MP_SUCCESS);  // replaced by the group
  const MP_TextureRequest requests[] = {{10, 5, 3, 6, 1}, {11, 7, 1, 3, 2}, {12, 64, 64, 6, 4}};
  ASSERT_EQ(MP_UI_AllocTextureGroup(requests, 3), MP_SUCCESS);
  uint8_t* blocks[3];
  for (int i = 0; i < 3; ++i) {
    const MP_TextureRequest& r = requests[i];
    blocks[i] = static_cast<uint8_t*>(MP_UI_GetTexturePixels(r.slot));
    ASSERT_NE(blocks[i], nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % 64, 0u) << r.slot;
    EXPECT_EQ(MP_UI_GetTextureWidth(r.slot), r.width);
    EXPECT_EQ(MP_UI_GetTextureHeight(r.slot), r.height);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(r.slot), r.bytesPerPixel);
    EXPECT_EQ(MP_UI_GetTextureKind(r.slot), r.kind);
    std::memset(blocks[i], 0x10 + i, size_t(r.width) * r.height * r.bytesPerPixel);
  }
  EXPECT_EQ(MP_UI_GetTextureMemory(), 5 * 3 * 6 + 7 * 3 + 64 * 64 * 6);
  // Each block keeps its own bytes: none overlaps another.
  for (int i = 0; i < 3; ++i) {
    const MP_TextureRequest& r = requests[i];
    const size_t n = size_t(r.width) * r.height * r.bytesPerPixel;
    EXPECT_EQ(std::count(blocks[i], blocks[i] + n, uint8_t(0x10 + i)), ptrdiff_t(n)) << r.slot;
  }
  // Released or replaced one by one, the others stay readable.
  MP_UI_ReleaseTexture(10);
  EXPECT_EQ(MP_UI_GetTexturePixels(10), nullptr);
  EXPECT_EQ(MP_UI_GetTextureKind(10), -1);
  void* own = std::malloc(4);
  MP_UI_SetTexture(11, 2, 2, own, 1);
  EXPECT_EQ(MP_UI_GetTexturePixels(11), own);
  EXPECT_EQ(blocks[2][64 * 64 * 6 - 1], 0x12);
  EXPECT_EQ(MP_UI_AllocTexture(12, 2, 2, 3, 0), MP_SUCCESS);  // frees the group
  MP_UI_ReleaseAllTextures();
  EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST(TextureTable, AGroupThatCannotBeMadeChangesNoSlot) {
  struct Case {
    const char* what;
    MP_TextureRequest second;
    int result;
  };
  const Case cases[] = {
      {"slot twice", {20, 2, 2, 3, 0}, MP_ZEROPOINTER},
      {"slot out of range", {1360, 2, 2, 3, 0}, MP_ZEROPOINTER},
      {"negative slot", {-1, 2, 2, 3, 0}, MP_ZEROPOINTER},
      {"zero width", {21, 0, 2, 3, 0}, MP_OUTOFMEMORY},
      {"above the size limit", {21, 46341, 46341, 1, 0}, MP_OUTOFMEMORY},
      {"wraps 32 bits", {21, 65536, 65536, 6, 0}, MP_OUTOFMEMORY},
  };
  MP_UI_ReleaseAllTextures();
  ASSERT_EQ(MP_UI_AllocTexture(20, 4, 4, 6, 3), MP_SUCCESS);
  void* before = MP_UI_GetTexturePixels(20);
  for (const Case& c : cases) {
    const MP_TextureRequest requests[] = {{20, 8, 8, 6, 1}, c.second};
    EXPECT_EQ(MP_UI_AllocTextureGroup(requests, 2), c.result) << c.what;
    EXPECT_EQ(MP_UI_GetTexturePixels(20), before) << c.what;
    EXPECT_EQ(MP_UI_GetTextureWidth(20), 4) << c.what;
    EXPECT_EQ(MP_UI_GetTextureKind(20), 3) << c.what;
    EXPECT_EQ(MP_UI_GetTexturePixels(21), nullptr) << c.what;
  }
  EXPECT_EQ(MP_UI_AllocTextureGroup(nullptr, 0), MP_SUCCESS);
  MP_UI_ReleaseAllTextures();
}

TEST(InterpolationTable, CurvesGiveTheirEndpointsAndMidpoints) {
  struct Case {
    int mode, entry, weight;
  };
  const Case cases[] = {
      {1, 0, 0},       {1, 128, 8224},  {1, 255, 16384}, {4, 0, 0}, {4, 255, 16384}, {2, 0, 0},   {2, 255, 16384},
      {3, 255, 16384}, {5, 255, 16384}, {6, 255, 16384}, {9, 0, 0}, {9, 128, 0},     {9, 255, 0}, {0, 255, 0},
  };
  for (const Case& c : cases) {
    MP_UI_CalcZoomTable(c.mode);
    EXPECT_EQ(MP_InterpWeightTable[c.entry], c.weight) << "mode " << c.mode << " entry " << c.entry;
  }
  // Every curve rises monotonically from 0 to 16384.
  for (int mode = 1; mode <= 6; ++mode) {
    MP_UI_CalcZoomTable(mode);
    for (int k = 1; k < 256; ++k) ASSERT_LE(MP_InterpWeightTable[k - 1], MP_InterpWeightTable[k]) << mode;
  }
  testing::internal::CaptureStdout();
  MP_UI_CalcZoomTable(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP_UI_CalcZoomTable: 1\r\n");
}

// Under an address-space limit the available memory is what the limit
// leaves beyond the address space in use, however much the machine has;
// without one it is the machine's again.
TEST(SystemInformation, AnAddressSpaceLimitBoundsTheAvailableMemory) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
  if (saved.rlim_cur != RLIM_INFINITY) GTEST_SKIP() << "the test runs under an address-space limit already";
  EXPECT_FALSE(MP_OS_AddressSpaceLimited());
  EXPECT_EQ(MP_OS_AddressSpaceLeftBytes(), UINT64_MAX);
  const uint64_t unlimited = MP_OS_AvailableMemoryBytes();
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  ASSERT_GT(pages, 0);
  const uint64_t used = uint64_t(pages) * uint64_t(sysconf(_SC_PAGESIZE));
  rlimit held = saved;
  held.rlim_cur = rlim_t(used + (uint64_t(200) << 20));
  ASSERT_EQ(setrlimit(RLIMIT_AS, &held), 0);
  const bool limited = MP_OS_AddressSpaceLimited();
  const uint64_t left = MP_OS_AddressSpaceLeftBytes();
  const uint64_t available = MP_OS_AvailableMemoryBytes();
  float availableMB = 0.0f;
  MP_UI_GetMemoryInfo(nullptr, &availableMB);
  held.rlim_cur = rlim_t(used / 2);  // below what is in use: nothing left, and known
  ASSERT_EQ(setrlimit(RLIMIT_AS, &held), 0);
  const uint64_t exhausted = MP_OS_AvailableMemoryBytes();
  ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
  EXPECT_TRUE(limited);
  EXPECT_LE(left, uint64_t(200) << 20);
  EXPECT_GT(left, uint64_t(150) << 20);  // the test's own mappings moved a little
  EXPECT_LE(available, left + (uint64_t(8) << 20));
  EXPECT_LT(available, unlimited);
  EXPECT_EQ(availableMB, 1024.0f);  // the figure the windows show keeps its floor
  EXPECT_EQ(exhausted, 1u);
  EXPECT_FALSE(MP_OS_AddressSpaceLimited());
}

TEST(SystemInformation, MemoryAndDiskQueries) {
  float total = 0, available = 0;
  MP_UI_GetMemoryInfo(&total, &available);
  EXPECT_GT(total, 0.0f);
  EXPECT_GE(available, 1024.0f);
  MP_UI_GetMemoryInfo(nullptr, nullptr);
  // Reclaimable page cache counts as available: never less than the free
  // pages plus buffers, never more than the machine has.
  struct sysinfo info {};
  ASSERT_EQ(sysinfo(&info), 0);
  const uint64_t freeBytes = (uint64_t(info.freeram) + uint64_t(info.bufferram)) * info.mem_unit;
  EXPECT_GE(MP_OS_AvailableMemoryBytes() + (64u << 20), freeBytes);  // pages move between the two reads
  EXPECT_LE(MP_OS_AvailableMemoryBytes(), MP_OS_PhysicalMemoryBytes());

  double diskTotal = 0, diskFree = 0;
  MP_UI_GetDiskSpace("/", &diskTotal, &diskFree);
  EXPECT_GT(diskTotal, 0.0);
  EXPECT_GE(diskFree, 0.0);
  EXPECT_LE(diskFree, diskTotal);

  MP_UI_GetDiskSpace("/no/such/folder/anywhere", &diskTotal, &diskFree);
  EXPECT_EQ(diskTotal, -1.0);
  EXPECT_EQ(diskFree, -1.0);
  MP_UI_GetDiskSpace(nullptr, &diskTotal, &diskFree);
  EXPECT_EQ(diskTotal, -1.0);
  const std::string longPath = "/" + std::string(3000, 'a');
  MP_UI_GetDiskSpace(longPath.c_str(), &diskTotal, &diskFree);
  EXPECT_EQ(diskFree, -1.0);
}

TEST(GrowBlock, KeepsFittingRequestsAndRetriesAfterAFailure) {
  MP_GrowBlock block;
  auto* p = static_cast<uint8_t*>(block.Ensure(1000));
  ASSERT_NE(p, nullptr);
  p[10] = 42;
  EXPECT_EQ(block.Ensure(500), p);
  EXPECT_EQ(p[10], 42);  // contents kept
  EXPECT_EQ(block.bytes, 1000u);
  EXPECT_EQ(block.Ensure(uint64_t(1) << 62), nullptr);
  EXPECT_EQ(block.bytes, 0u);
  EXPECT_NE(block.Ensure(64), nullptr);
  EXPECT_EQ(block.bytes, 64u);
  block.Free();
  EXPECT_EQ(block.data, nullptr);
  EXPECT_EQ(block.bytes, 0u);
}

using testsupport::ResidentMiB;

// Freed working memory goes back to the system: large blocks at once, even
// after many blocks of the same size were freed before (which makes the C
// library keep them by default), the heap's free small blocks on request.
TEST(LargeBlocks, FreedMemoryGoesBackToTheSystem) {
  if (!testsupport::kOwnHeap || ResidentMiB() < 0) GTEST_SKIP() << "no resident-memory figure for this heap";
  constexpr uint64_t kBlock = uint64_t(24) << 20;
  for (int round = 0; round < 4; ++round) {
    const double before = ResidentMiB();
    void* blocks[6];
    for (void*& b : blocks) {
      b = MP_MallocLarge(kBlock);
      ASSERT_NE(b, nullptr);
      std::memset(b, 1, size_t(kBlock));
    }
    EXPECT_GT(ResidentMiB(), before + 100.0);
    for (void* b : blocks) MP_FreeLarge(b);
    EXPECT_LT(ResidentMiB(), before + 20.0) << "round " << round;
  }
  // Many small blocks (below the mapping size) freed: trimmed on request.
  std::vector<void*> small;
  for (int i = 0; i < 200; ++i) {
    small.push_back(MP_MallocLarge(uint64_t(1) << 20));
    std::memset(small.back(), 1, size_t(1) << 20);
  }
  const double held = ResidentMiB();
  for (void* b : small) MP_FreeLarge(b);
  MP_ReturnFreeMemory();
  EXPECT_LT(ResidentMiB(), held - 150.0);
}
