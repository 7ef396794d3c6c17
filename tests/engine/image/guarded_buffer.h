#pragma once
// A buffer framed by inaccessible pages: any read before its first or past
// its last element faults, so a test proves that a routine stays inside.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace vexo_test {

template <class T>
class GuardedBuffer {
 public:
  // The data touches the trailing guard page, or the leading one when
  // `alignStart` is set.
  explicit GuardedBuffer(size_t count, bool alignStart = false) : count_(count) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t bytes = count * sizeof(T);
    dataPages_ = (bytes + page - 1) / page * page;
    total_ = dataPages_ + 2 * page;
    base_ = static_cast<char*>(mmap(nullptr, total_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    mprotect(base_ + page, dataPages_, PROT_READ | PROT_WRITE);
    data_ = reinterpret_cast<T*>(alignStart ? base_ + page : base_ + page + dataPages_ - bytes);
  }
  ~GuardedBuffer() { munmap(base_, total_); }
  GuardedBuffer(const GuardedBuffer&) = delete;
  GuardedBuffer& operator=(const GuardedBuffer&) = delete;

  T* data() { return data_; }
  size_t size() const { return count_; }
  T& operator[](size_t i) { return data_[i]; }

 private:
  size_t count_;
  size_t dataPages_ = 0;
  size_t total_ = 0;
  char* base_ = nullptr;
  T* data_ = nullptr;
};

}  // namespace vexo_test
