#pragma once
// Memory pages made ahead of a writer: a fresh page costs the kernel about
// as much as a decoder spends on its values, so while one thread writes a
// block from its start, a few others have the kernel make its pages ahead
// of it, piece by piece (their contents untouched: pages already written
// keep their values), and the writer waits on few of them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

class CPagesAhead {
 public:
  // Up to three threads (half the processors); none on a system without
  // the kernel's call or with no thread to be had: the writer then makes
  // its pages as it writes.
  CPagesAhead(void* at, size_t bytes);
  CPagesAhead(const CPagesAhead&) = delete;
  CPagesAhead& operator=(const CPagesAhead&) = delete;
  ~CPagesAhead();

 private:
  void Make();

  uint8_t* m_at;
  size_t m_nBytes;
  std::atomic<size_t> m_nNext{0};
  std::vector<std::thread> m_threads;
};
