#include "files/pages_ahead.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

CPagesAhead::CPagesAhead(void* at, size_t bytes) : m_at(static_cast<uint8_t*>(at)), m_nBytes(bytes) {
#ifdef MADV_POPULATE_WRITE
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned threads = std::clamp(cores / 2, 1u, 3u);
  try {
    for (unsigned i = 0; i < threads; ++i) m_threads.emplace_back([this] { Make(); });
  } catch (...) {
    // The threads started so far go on alone.
  }
#endif
}

CPagesAhead::~CPagesAhead() {
  for (std::thread& t : m_threads) t.join();
}

void CPagesAhead::Make() {
#ifdef MADV_POPULATE_WRITE
  constexpr size_t kStep = size_t(2) << 20;
  // From the page that holds the block's start; the call takes whole pages.
  const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
  const uintptr_t base = reinterpret_cast<uintptr_t>(m_at) & ~(page - 1);
  const size_t span = m_nBytes + size_t(reinterpret_cast<uintptr_t>(m_at) - base);
  for (;;) {
    const size_t done = m_nNext.fetch_add(kStep);
    if (done >= span) return;
    if (::madvise(reinterpret_cast<void*>(base + done), std::min(kStep, span - done), MADV_POPULATE_WRITE) != 0)
      return;
  }
#endif
}
