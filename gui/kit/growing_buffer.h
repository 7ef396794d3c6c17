#pragma once
// Grow-only pixel memory of the tool windows: a buffer that only grows, with
// a policy for zero-filling new memory, and image buffers that add the image
// size in the program's three pixel layouts. Sizes are 64-bit element
// counts; a request above kGrowingBufferMaxBytes is refused before anything
// changes, so a huge image cannot wrap into a small allocation.

#include <QSize>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>

namespace Helper {

enum EClearPolicy : int32_t { eCP_NO_CLEAR = 0, eCP_ON_CREATE = 1, eCP_ON_FIRST_USE = 2 };

inline const char* ClearPolicyName(EClearPolicy p) {
  switch (p) {
    case eCP_NO_CLEAR: return "eCP_NO_CLEAR";
    case eCP_ON_CREATE: return "eCP_ON_CREATE";
    case eCP_ON_FIRST_USE: return "eCP_ON_FIRST_USE";
  }
  return "___UNKNOWN___";
}

class CExceptionInvalidParameter : public std::runtime_error {
 public:
  CExceptionInvalidParameter() : std::runtime_error("Invalid parameter detected") {}
};
class CExceptionInvalidImageMetric : public std::runtime_error {
 public:
  CExceptionInvalidImageMetric() : std::runtime_error("Invalid image metric detected") {}
};

// The largest buffer a tool window may hold (16 GiB: far above any image the
// program edits, far below what a 64-bit size can describe).
inline constexpr uint64_t kGrowingBufferMaxBytes = uint64_t(1) << 34;

class CGrowingBufferBase {};

template <typename T>
class CGrowingBuffer : public CGrowingBufferBase {
 public:
  CGrowingBuffer() = default;
  ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }
  CGrowingBuffer(const CGrowingBuffer&) = delete;
  CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

  // Makes room for `count` elements: false when the held memory is reused
  // (contents, policy and cleared state stay), true when new memory was
  // allocated with `policy`. A size above the limit throws
  // CExceptionInvalidParameter with the buffer unchanged; a failed
  // allocation throws std::bad_alloc with the buffer empty.
  bool tCreate(uint64_t count, EClearPolicy policy) {
    if (m_pData && count <= m_nCapacity) return false;
    if (count > kGrowingBufferMaxBytes / sizeof(T)) throw CExceptionInvalidParameter();
    Destroy();
    m_pData = new T[size_t(count)];
    m_nCapacity = count;
    m_bCleared = false;
    m_ePolicy = policy;
    if (policy == eCP_ON_CREATE && count > 0) {
      std::memset(static_cast<void*>(m_pData), 0, size_t(count) * sizeof(T));
      m_bCleared = true;
    }
    std::printf("CGrowingBuffer::tCreate() -> Size: %llu - Clear policy: %s\n",
                static_cast<unsigned long long>(count * sizeof(T)), ClearPolicyName(policy));
    std::fflush(stdout);
    return true;
  }
  // The data after the first-use clearing; null while the buffer is empty.
  T* HandleClearPolicy() {
    if (!m_bCleared && m_ePolicy == eCP_ON_FIRST_USE) {
      std::printf("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
      std::fflush(stdout);
      if (m_pData && m_nCapacity) {
        std::memset(static_cast<void*>(m_pData), 0, size_t(m_nCapacity) * sizeof(T));
        m_bCleared = true;
      }
    }
    return m_pData && m_nCapacity ? m_pData : nullptr;
  }
  virtual void Destroy() {
    if (!m_pData && m_nCapacity == 0) return;
    std::printf("CGrowingBuffer::Destroy() -> Size: %llu\n",
                static_cast<unsigned long long>(m_nCapacity * sizeof(T)));
    std::fflush(stdout);
    m_ePolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_nCapacity = 0;
    delete[] m_pData;
    m_pData = nullptr;
  }
  uint64_t capacity() const { return m_nCapacity; }
  EClearPolicy clearPolicy() const { return m_ePolicy; }
  bool isCleared() const { return m_bCleared; }

 private:
  EClearPolicy m_ePolicy = eCP_ON_CREATE;
  bool m_bCleared = false;
  uint64_t m_nCapacity = 0;
  T* m_pData = nullptr;
};

// A grow-only buffer of N channels of T per pixel with the image size.
template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T> {
 public:
  // Throws CExceptionInvalidParameter for a side below 1 (or an image above
  // the size limit) before anything changes; else sizes the buffer (64-bit
  // element count) and stores the size, also when the memory is reused.
  bool Create(const QSize& size, EClearPolicy policy) {
    if (size.width() < 1 || size.height() < 1) throw CExceptionInvalidParameter();
    const bool created = this->tCreate(uint64_t(size.width()) * uint64_t(size.height()) * uint64_t(N), policy);
    m_size = size;
    return created;
  }
  // The size becomes 0 x 0, then the memory is freed.
  void Destroy() override {
    m_size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
  }
  QSize size() const { return m_size; }

 private:
  QSize m_size{0, 0};
};

// One 32-bit ARGB value per pixel.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1> {};
// One 16-bit grey value per pixel (masks).
class CMono16Buffer : public CImageBuffer<unsigned short, 1> {};
// The engine's RGB48 layout.
class CRGB48Buffer : public CImageBuffer<unsigned short, 3> {
 public:
  using CImageBuffer<unsigned short, 3>::Create;
  // A zero-filled image of that size; false for a side below 1.
  bool Create(int width, int height) {
    if (width < 1 || height < 1) return false;
    if (!Create(QSize(width, height), eCP_ON_CREATE))
      std::memset(HandleClearPolicy(), 0, size_t(width) * size_t(height) * 3 * sizeof(unsigned short));
    return true;
  }
  int Width() const { return size().width(); }
  int Height() const { return size().height(); }
  QSize Size() const { return size(); }
  unsigned short* Data() { return size().isEmpty() ? nullptr : HandleClearPolicy(); }
  // Fills the buffer with a checkerboard of 24 cells in 0x585858 and 0xA8A8A8.
  bool SetCheckerboard();
};

}  // namespace Helper
