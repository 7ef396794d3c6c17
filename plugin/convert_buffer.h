#pragma once
// Pixel converters from the host's row pieces to the export file's samples:
// 8-bit and 16-bit images become big-endian 16-bit RGB, 32-bit images stay
// float RGB; grey is spread over the three channels.

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "filter_types.h"

// The four header lines of the export file.
struct SPnmHeader {
  const char* magic;
  int32_t width;
  int32_t height;
  int32_t maxval;
};

class IConvertBuffer {
 public:
  virtual ~IConvertBuffer() = default;
  virtual bool Init() = 0;
  virtual void Reset() = 0;
  virtual uint32_t GetMaxPixels() = 0;
  virtual uint32_t GetSrcChannels() = 0;
  virtual uint32_t GetDstChannels() = 0;
  virtual bool SetSrc(const void* data, uint32_t available, uint32_t pixels) = 0;
  virtual bool Convert(uint32_t pixels) = 0;
  virtual bool GetDst(const void** data, uint32_t* bytes, uint32_t pixels) = 0;
  virtual SPnmHeader GetSrcHeader(int32_t width, int32_t height) = 0;
  virtual SPnmHeader GetDstHeader(int32_t width, int32_t height) = 0;
  virtual void* GetSrcBuffer() = 0;
  virtual const void* GetSrcBuffer() const = 0;
  virtual uint32_t GetSrcBufferSize() = 0;
  virtual uint32_t GetSrcPixelSize() = 0;
  virtual void* GetDstBuffer() = 0;
  virtual const void* GetDstBuffer() const = 0;
  virtual uint32_t GetDstBufferSize() = 0;
  virtual uint32_t GetDstPixelSize() = 0;
};

// Channels of an image type: 3 for RGB, 1 for grey, 0 for none.
inline uint32_t ChannelsOf(int32_t type) {
  if (type >= eImageRGB8 && type <= eImageRGB32) return 3;
  if (type >= eImageGray8 && type <= eImageGray32) return 1;
  return 0;
}

inline SPnmHeader HeaderOf(int32_t type, int32_t width, int32_t height) {
  switch (type) {
    case eImageRGB16:
    case eImageGray16: return {"P6", width, height, 65535};
    case eImageRGB32:
    case eImageGray32: return {"PF", width, height, -1};
    case eImageRGB8:
    case eImageGray8: return {"P6", width, height, 255};
    default: return {"", width, height, 0};
  }
}

// One sample from the host's form into the file's form.
template <typename D, typename S>
inline D ConvertSample(S v) {
  if constexpr (std::is_same_v<D, unsigned short> && std::is_same_v<S, unsigned char>) {
    return static_cast<unsigned short>(v * 257u);  // both bytes equal: no swap needed
  } else if constexpr (std::is_same_v<D, unsigned short> && std::is_same_v<S, unsigned short>) {
    // The host's 0..32768 onto 0..65535, stored most significant byte first.
    float f = static_cast<float>(v) * 1.999969482421875f;
    if (f < 0.0f) f = 0.0f;
    if (f > 65535.0f) f = 65535.0f;
    const auto u = static_cast<unsigned short>(f);
    return static_cast<unsigned short>((u >> 8) | (u << 8));
  } else {
    static_assert(std::is_same_v<D, S>);
    return v;
  }
}

template <typename D, typename S, int P>
class CConvertBuffer final : public IConvertBuffer {
 public:
  static constexpr uint32_t kSamples = 3000;

  CConvertBuffer(int32_t srcType, int32_t dstType) : m_srcType(srcType), m_dstType(dstType) { Reset(); }

  bool Init() override {
    Reset();
    m_srcChannels = ChannelsOf(m_srcType);
    m_dstChannels = ChannelsOf(m_dstType);
    if (m_srcChannels == 0 || m_dstChannels == 0) throw EError(kErrArgument);
    m_reciprocal = 1.0f / static_cast<float>(m_srcChannels);
    const uint32_t widest = m_srcChannels > m_dstChannels ? m_srcChannels : m_dstChannels;
    m_pixelsPerCall = kSamples / widest < 1000 ? kSamples / widest : 1000;
    if (m_pixelsPerCall == 0) return false;
    m_srcPixelBytes = m_srcChannels * sizeof(S);
    m_dstPixelBytes = m_dstChannels * sizeof(D);
    m_srcBufferBytes = m_srcPixelBytes * m_pixelsPerCall;
    m_dstBufferBytes = m_dstPixelBytes * m_pixelsPerCall;
    m_srcSamples = m_srcChannels * m_pixelsPerCall;
    m_dstSamples = m_dstChannels * m_pixelsPerCall;
    return true;
  }

  void Reset() override {
    m_srcChannels = m_dstChannels = m_pixelsPerCall = 0;
    m_srcPixelBytes = m_dstPixelBytes = m_srcBufferBytes = m_dstBufferBytes = 0;
    m_srcSamples = m_dstSamples = 0;
    m_reciprocal = 0.0f;
    std::memset(m_src, 0, sizeof m_src);
    std::memset(m_dst, 0, sizeof m_dst);
  }

  uint32_t GetMaxPixels() override {
    Check();
    return m_pixelsPerCall;
  }
  uint32_t GetSrcChannels() override {
    Check();
    return m_srcChannels;
  }
  uint32_t GetDstChannels() override {
    Check();
    return m_dstChannels;
  }

  bool SetSrc(const void* data, uint32_t available, uint32_t pixels) override {
    CheckCall(data, pixels);
    const uint64_t bytes = uint64_t(pixels) * m_srcPixelBytes;
    if (bytes > m_srcBufferBytes || bytes > available) return false;
    std::memcpy(m_src, data, static_cast<size_t>(bytes));
    return true;
  }

  bool Convert(uint32_t pixels) override {
    CheckCall(this, pixels);
    const bool rgbSrc = m_srcType >= eImageRGB8 && m_srcType <= eImageRGB32;
    const bool greySrc = m_srcType >= eImageGray8 && m_srcType <= eImageGray32;
    const bool rgbDst = m_dstType >= eImageRGB8 && m_dstType <= eImageRGB32;
    if (!rgbDst || (!rgbSrc && !greySrc)) return false;
    if (rgbSrc && m_srcChannels != m_dstChannels) throw EError(kErrArgument);
    if (uint64_t(pixels) * m_srcChannels > m_srcSamples || uint64_t(pixels) * m_dstChannels > m_dstSamples)
      throw EError(kErrArgument);
    for (uint32_t i = 0; i < pixels; ++i) {
      if (rgbSrc) {
        for (uint32_t k = 0; k < m_dstChannels; ++k)
          m_dst[i * m_dstChannels + k] = ConvertSample<D, S>(m_src[i * m_srcChannels + k]);
      } else {
        const D value = ConvertSample<D, S>(m_src[i * m_srcChannels]);
        for (uint32_t k = 0; k < m_dstChannels; ++k) m_dst[i * m_dstChannels + k] = value;
      }
    }
    return true;
  }

  bool GetDst(const void** data, uint32_t* bytes, uint32_t pixels) override {
    CheckCall(data, pixels);
    if (!bytes) throw EError(kErrArgument);
    const uint64_t n = uint64_t(pixels) * m_dstPixelBytes;
    if (n > m_dstBufferBytes) return false;
    *data = m_dst;
    *bytes = static_cast<uint32_t>(n);
    return true;
  }

  SPnmHeader GetSrcHeader(int32_t width, int32_t height) override { return HeaderOf(m_srcType, width, height); }
  SPnmHeader GetDstHeader(int32_t width, int32_t height) override { return HeaderOf(m_dstType, width, height); }
  void* GetSrcBuffer() override { return m_src; }
  const void* GetSrcBuffer() const override { return m_src; }
  uint32_t GetSrcBufferSize() override { return m_srcBufferBytes; }
  uint32_t GetSrcPixelSize() override { return m_srcPixelBytes; }
  void* GetDstBuffer() override { return m_dst; }
  const void* GetDstBuffer() const override { return m_dst; }
  uint32_t GetDstBufferSize() override { return m_dstBufferBytes; }
  uint32_t GetDstPixelSize() override { return m_dstPixelBytes; }

 private:
  bool Initialised() const {
    return m_srcChannels && m_dstChannels && m_pixelsPerCall && m_srcPixelBytes && m_dstPixelBytes &&
           m_srcBufferBytes && m_dstBufferBytes && m_srcSamples && m_dstSamples && m_reciprocal > 0.0f;
  }
  void Check() const {
    if (!Initialised()) throw EError(kErrArgument);
  }
  void CheckCall(const void* pointer, uint32_t pixels) const {
    Check();
    if (!pointer || pixels == 0 || pixels > m_pixelsPerCall) throw EError(kErrArgument);
  }

  int32_t m_srcType;
  int32_t m_dstType;
  uint32_t m_srcChannels, m_dstChannels, m_pixelsPerCall;
  uint32_t m_srcPixelBytes, m_dstPixelBytes, m_srcBufferBytes, m_dstBufferBytes;
  uint32_t m_srcSamples, m_dstSamples;
  float m_reciprocal;
  S m_src[kSamples];
  D m_dst[kSamples];
};
