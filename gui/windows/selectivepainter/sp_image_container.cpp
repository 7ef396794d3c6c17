#include "windows/selectivepainter/sp_image_container.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

bool CSePa_ImageContainer::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Release();
    return false;
  }
  if (width != m_iWidth || height != m_iHeight) {
    for (SSePa_CompositeImage& image : m_Images) {
      image.Destroy();
      image.bHasContent = false;
    }
  }
  m_iWidth = width;
  m_iHeight = height;
  m_bReady = true;
  return true;
}

void CSePa_ImageContainer::Release() {
  m_bReady = false;
  m_iWidth = m_iHeight = 0;
  for (SSePa_CompositeImage& image : m_Images) {
    image.Destroy();
    image.bHasContent = false;
  }
}

SSePa_CompositeImage& CSePa_ImageContainer::Fallback() {
  m_Fallback.Destroy();
  m_Fallback.bHasContent = false;
  return m_Fallback;
}

SSePa_CompositeImage& CSePa_ImageContainer::GetCompositeImage(int position) {
  if (!m_bReady || position < 0 || position >= kSlots) return Fallback();
  SSePa_CompositeImage& image = m_Images[size_t(position)];
  if (!image.IsValid()) {
    try {
      image.Create(m_iWidth, m_iHeight);
    } catch (const std::exception&) {
      std::printf("CSePa_ImageContainer::GetCompositeImage() -> Out of memory: %d\n", position);
      image.Destroy();
      image.bHasContent = false;
      return Fallback();
    }
  }
  return image;
}

bool CSePa_ImageContainer::HasContent(int position) const {
  return m_bReady && position >= 0 && position < kSlots && m_Images[size_t(position)].bHasContent &&
         m_Images[size_t(position)].IsValid();
}

int CSePa_ImageContainer::AllocatedImages() const {
  return int(
      std::count_if(m_Images.begin(), m_Images.end(), [](const SSePa_CompositeImage& i) { return i.IsValid(); }));
}

bool CSePa_ImageContainer::MirrorX(int position, Helper::CRGB48Buffer& scratch) {
  return Mirror(position, scratch, true);
}
bool CSePa_ImageContainer::MirrorY(int position, Helper::CRGB48Buffer& scratch) {
  return Mirror(position, scratch, false);
}

bool CSePa_ImageContainer::Mirror(int position, Helper::CRGB48Buffer& scratch, bool horizontal) {
  if (!m_bReady || position < 0 || position >= kSlots) return false;
  SSePa_CompositeImage& image = m_Images[size_t(position)];
  if (!image.IsValid()) return false;
  const int w = image.Width(), h = image.Height();
  if (scratch.Width() != w || scratch.Height() != h || !scratch.Data()) throw Helper::CExceptionInvalidParameter();
  uint16_t* pixels = image.Data();
  uint16_t* copy = scratch.Data();
  const size_t row = size_t(w) * 3;
  std::memcpy(copy, pixels, row * size_t(h) * sizeof(uint16_t));
  for (int y = 0; y < h; ++y) {
    uint16_t* out = pixels + size_t(y) * row;
    if (horizontal) {
      const uint16_t* in = copy + size_t(y) * row;
      for (int x = 0; x < w; ++x)
        std::memcpy(out + size_t(x) * 3, in + size_t(w - 1 - x) * 3, 3 * sizeof(uint16_t));
    } else {
      std::memcpy(out, copy + size_t(h - 1 - y) * row, row * sizeof(uint16_t));
    }
  }
  return true;
}
