#pragma once
// A grow-only element array: a request not above the capacity reuses the
// storage, a larger one replaces it. Its contents are undefined after a
// reallocation.

#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <new>

namespace Helper {

template <typename T>
class CGrowingBuffer {
 public:
  CGrowingBuffer() = default;
  ~CGrowingBuffer() {
    if (m_pData) std::printf("CGrowingBuffer::Destroy() -> Size: %zu\n", m_nCapacity * sizeof(T));
  }
  CGrowingBuffer(const CGrowingBuffer&) = delete;
  CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

  // Makes room for `count` elements; false when the allocation failed (the
  // buffer is then empty).
  bool tCreate(std::size_t count) {
    if (count <= m_nCapacity && m_pData) return true;
    m_pData.reset();
    m_nCapacity = 0;
    if (count == 0) return true;
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) return false;
    m_pData.reset(new (std::nothrow) T[count]);
    if (!m_pData) return false;
    m_nCapacity = count;
    return true;
  }
  // The data pointer, null while the buffer holds nothing.
  T* HandleClearPolicy() { return m_pData.get(); }
  std::size_t capacity() const { return m_nCapacity; }

 private:
  std::unique_ptr<T[]> m_pData;
  std::size_t m_nCapacity = 0;
};

}  // namespace Helper
