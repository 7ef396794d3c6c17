#include "image/image_alloc.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {
constexpr uint64_t kHugePage = uint64_t(2) << 20;
constexpr uint64_t kHugeThreshold = uint64_t(8) << 20;
}  // namespace

void* MP_AllocLarge(uint64_t count, uint64_t elementSize) {
  if (elementSize != 0 && count > std::numeric_limits<uint64_t>::max() / elementSize) return nullptr;
  uint64_t bytes = count * elementSize;
  if (bytes == 0) bytes = 1;
  if (bytes > uint64_t(std::numeric_limits<size_t>::max()) - kHugePage) return nullptr;
  if (bytes < kHugeThreshold) return std::malloc(size_t(bytes));
  const uint64_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* block = std::aligned_alloc(size_t(kHugePage), size_t(rounded));
  if (block != nullptr) madvise(block, size_t(rounded), MADV_HUGEPAGE);
  return block;
}

void MP_FreeLarge(void* block) { std::free(block); }
