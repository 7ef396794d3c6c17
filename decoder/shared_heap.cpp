// Large allocations of the helper (a decoded picture, the decoders' big
// buffers) are made in shared memory of their own, so that a picture goes
// to the program as the block the decoder wrote it into, without a copy.
// Every allocation passes here; the small ones, and all of them under the
// address checker (which has its own allocator), are the system's.
#include "shared_heap.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXO_NO_SHARED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXO_NO_SHARED_HEAP 1
#endif

namespace {

// Runs `piece` for pieces 0 .. pieces-1 of a block, the first here, the
// others on threads of their own (here too when none is to be had).
template <class Piece>
void OnThreads(size_t pieces, const Piece& piece) {
  std::vector<std::thread> helpers;
  size_t p = 1;
  try {
    for (; p < pieces; ++p) helpers.emplace_back(piece, p);
  } catch (...) {
    for (; p < pieces; ++p) piece(p);
  }
  piece(0);
  for (std::thread& t : helpers) t.join();
}

// How many threads share the page work on a block of `bytes`.
size_t PagePieces(size_t bytes) {
  constexpr size_t kPiecesFrom = size_t(32) << 20;
  if (bytes < kPiecesFrom) return 1;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<size_t>(cores / 2, 1, 4);
}

}  // namespace

void UnmapShared(void* at, size_t bytes) {
  if (!at || bytes == 0) return;
  // Pieces of whole pages, cleared under the mapping's read lock (a
  // release of the page tables, not of the pages, which the block holds).
  // Marked as read at random first, so that the clearing does not mark
  // each page as recently used, which costs about as much as the clearing.
  ::madvise(at, bytes, MADV_RANDOM);
  const size_t pieces = PagePieces(bytes);
  if (pieces > 1) {
    const size_t step = (bytes / pieces + 4095) & ~size_t(4095);
    auto* base = static_cast<uint8_t*>(at);
    OnThreads(pieces, [=](size_t p) {
      if (p * step < bytes) ::madvise(base + p * step, std::min(step, bytes - p * step), MADV_DONTNEED);
    });
  }
  ::munmap(at, bytes);
}

#ifndef VEXO_NO_SHARED_HEAP

namespace {

// Allocations from this size on are shared blocks.
constexpr size_t kShared = size_t(8) << 20;
// A block's own header before the memory it hands out; the handed pointer
// lies this far into a page, which none of the system's does (its large
// chunks begin 16 bytes into one).
constexpr size_t kHeader = 64;
constexpr char kMagic[16] = "vexo shared blk";

struct SHeader {
  char magic[16];
  size_t bytes;  // of the mapping
  int fd;
  int pad;
};
static_assert(sizeof(SHeader) <= kHeader - 8);

struct SBlock {
  uint8_t* base;
  size_t bytes;
  int fd;
};
constexpr int kBlocks = 256;
std::mutex g_lock;
SBlock g_blocks[kBlocks];
std::atomic<bool> g_on{false};
// How large the next large block may be to have its pages made at once.
std::atomic<uint64_t> g_madeAhead{0};

using Malloc = void* (*)(size_t);
using Free = void (*)(void*);
using Calloc = void* (*)(size_t, size_t);
using Realloc = void* (*)(void*, size_t);
Malloc g_malloc = nullptr;
Free g_free = nullptr;
Calloc g_calloc = nullptr;
Realloc g_realloc = nullptr;

// What the look-up of the system's functions allocates itself.
alignas(16) char g_early[4096];
size_t g_earlyUsed = 0;
bool g_resolving = false;

void* Early(size_t n) {
  n = (n + 15) & ~size_t(15);
  if (g_earlyUsed + n > sizeof g_early) return nullptr;
  void* at = g_early + g_earlyUsed;
  g_earlyUsed += n;
  return at;
}

bool IsEarly(void* p) { return p >= g_early && p < g_early + sizeof g_early; }

void Resolve() {
  if (g_malloc || g_resolving) return;
  g_resolving = true;
  g_calloc = reinterpret_cast<Calloc>(::dlsym(RTLD_NEXT, "calloc"));
  g_free = reinterpret_cast<Free>(::dlsym(RTLD_NEXT, "free"));
  g_realloc = reinterpret_cast<Realloc>(::dlsym(RTLD_NEXT, "realloc"));
  g_malloc = reinterpret_cast<Malloc>(::dlsym(RTLD_NEXT, "malloc"));
  g_resolving = false;
}

void* SharedAlloc(size_t n) {
  const long page = ::sysconf(_SC_PAGESIZE);
  if (n > SIZE_MAX - kHeader - size_t(page)) return nullptr;
  const size_t bytes = (n + kHeader + size_t(page) - 1) / size_t(page) * size_t(page);
  const int fd = ::memfd_create("vexo-decode-heap", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return nullptr;
  void* at = ::ftruncate(fd, off_t(bytes)) == 0 ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                : MAP_FAILED;
  if (at == MAP_FAILED) {
    ::close(fd);
    return nullptr;
  }
  auto* base = static_cast<uint8_t*>(at);
  // What is allocated this large is written whole (the image library
  // clears a bitmap as it makes it): its pages are made now, on a few
  // threads; one thread makes fresh shared pages at about a third of the
  // memory's speed.
  // Only the request's first such block, within what it allows: a decoder
  // that allocates without end meets the address-space limit before it
  // uses the memory.
  if (const size_t pieces = PagePieces(bytes); pieces > 1 && g_madeAhead.exchange(0) >= bytes) {
    const size_t step = (bytes / pieces + 4095) & ~size_t(4095);
    OnThreads(pieces, [=](size_t p) {
      if (p * step < bytes) ::madvise(base + p * step, std::min(step, bytes - p * step), MADV_POPULATE_WRITE);
    });
  }
  {
    const std::lock_guard<std::mutex> guard(g_lock);
    int slot = 0;
    while (slot < kBlocks && g_blocks[slot].base) ++slot;
    if (slot == kBlocks) {
      ::munmap(at, bytes);
      ::close(fd);
      return nullptr;
    }
    g_blocks[slot] = SBlock{base, bytes, fd};
  }
  SHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.bytes = bytes;
  header.fd = fd;
  std::memcpy(base, &header, sizeof header);
  // The system's size field of a large chunk, for malloc_usable_size.
  const size_t chunk = (bytes - kHeader + 16) | 2;
  std::memcpy(base + kHeader - sizeof chunk, &chunk, sizeof chunk);
  return base + kHeader;
}

// The slot of the block a pointer handed out begins, or -1.
int SlotOf(void* p) {
  const auto at = reinterpret_cast<uintptr_t>(p);
  if ((at & 4095) != kHeader) return -1;
  if (std::memcmp(static_cast<uint8_t*>(p) - kHeader, kMagic, sizeof kMagic) != 0) return -1;
  const std::lock_guard<std::mutex> guard(g_lock);
  for (int i = 0; i < kBlocks; ++i)
    if (g_blocks[i].base + kHeader == p) return i;
  return -1;
}

void SharedFree(int slot) {
  SBlock block;
  {
    const std::lock_guard<std::mutex> guard(g_lock);
    block = g_blocks[slot];
    g_blocks[slot] = SBlock{};
  }
  UnmapShared(block.base, block.bytes);
  ::close(block.fd);
}

}  // namespace

void StartSharedHeap() { g_on = true; }

void MakePagesAheadFor(uint64_t bytes) { g_madeAhead = bytes; }

bool SharedBlockOf(const void* p, size_t bytes, int* fd, uint64_t* offset, uint64_t* blockBytes) {
  const auto* at = static_cast<const uint8_t*>(p);
  const std::lock_guard<std::mutex> guard(g_lock);
  for (const SBlock& block : g_blocks) {
    if (!block.base || at < block.base || at >= block.base + block.bytes) continue;
    if (size_t(at - block.base) + bytes > block.bytes) return false;
    *fd = block.fd;
    *offset = uint64_t(at - block.base);
    *blockBytes = block.bytes;
    return true;
  }
  return false;
}

extern "C" {

void* malloc(size_t n) {
  Resolve();
  if (!g_malloc) return Early(n);
  if (g_on && n >= kShared) return SharedAlloc(n);
  return g_malloc(n);
}

void* calloc(size_t count, size_t size) {
  Resolve();
  if (!g_calloc) {
    void* at = count && size > SIZE_MAX / count ? nullptr : Early(count * size);
    if (at) std::memset(at, 0, count * size);
    return at;
  }
  if (count && size > SIZE_MAX / count) return g_calloc(count, size);
  // Fresh shared memory is zero.
  if (g_on && count * size >= kShared) return SharedAlloc(count * size);
  return g_calloc(count, size);
}

void free(void* p) {
  if (!p || IsEarly(p)) return;
  if (const int slot = SlotOf(p); slot >= 0) return SharedFree(slot);
  Resolve();
  g_free(p);
}

void* realloc(void* p, size_t n) {
  Resolve();
  if (IsEarly(p)) {
    void* moved = malloc(n);
    if (moved)
      std::memcpy(moved, p, std::min<size_t>(n, size_t(g_early + sizeof g_early - static_cast<char*>(p))));
    return moved;
  }
  if (const int slot = p ? SlotOf(p) : -1; slot >= 0) {
    const size_t had = g_blocks[slot].bytes - kHeader;
    void* moved = malloc(n);
    if (!moved) return nullptr;
    std::memcpy(moved, p, std::min(had, n));
    SharedFree(slot);
    return moved;
  }
  return g_realloc(p, n);
}

}  // extern "C"

#else

void StartSharedHeap() {}
void MakePagesAheadFor(uint64_t) {}
bool SharedBlockOf(const void*, size_t, int*, uint64_t*, uint64_t*) { return false; }

#endif
