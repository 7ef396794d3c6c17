#include "files/tiff_memory.h"

#include <algorithm>
#include <cstring>

#include <tiffio.h>

namespace {

using SCursor = CTiffInMemory::SCursor;

tsize_t CursorRead(thandle_t h, tdata_t buffer, tsize_t n) {
  auto* m = static_cast<SCursor*>(h);
  const toff_t left = m->at < m->size ? m->size - m->at : 0;
  const toff_t take = std::min<toff_t>(left, n > 0 ? toff_t(n) : 0);
  if (take > 0) std::memcpy(buffer, m->data + m->at, size_t(take));
  m->at += take;
  return tsize_t(take);
}
tsize_t CursorWrite(thandle_t, tdata_t, tsize_t) { return -1; }
toff_t CursorSeek(thandle_t h, toff_t offset, int whence) {
  auto* m = static_cast<SCursor*>(h);
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return toff_t(-1);
  const toff_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->size : 0;
  m->at = base + offset;
  return m->at;
}
int CursorClose(thandle_t) { return 0; }
toff_t CursorSize(thandle_t h) { return static_cast<SCursor*>(h)->size; }
int CursorMap(thandle_t h, tdata_t* base, toff_t* size) {
  auto* m = static_cast<SCursor*>(h);
  *base = const_cast<uint8_t*>(m->data);
  *size = m->size;
  return 1;
}
void CursorUnmap(thandle_t, tdata_t, toff_t) {}
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

CTiffInMemory::CTiffInMemory(const uint8_t* data, size_t size, uint64_t maxSingleAlloc)
    : m_cursor{data, uint64_t(size), 0} {
  if (!data) return;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(std::min<uint64_t>(maxSingleAlloc, INT64_MAX)));
  m_pTiff = TIFFClientOpenExt("memory", "r", &m_cursor, CursorRead, CursorWrite, CursorSeek, CursorClose,
                              CursorSize, CursorMap, CursorUnmap, options);
  TIFFOpenOptionsFree(options);
}

CTiffInMemory::~CTiffInMemory() {
  if (m_pTiff) TIFFClose(m_pTiff);
}
