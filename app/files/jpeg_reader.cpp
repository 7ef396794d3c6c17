#include "files/jpeg_reader.h"

#include "files/decode_local.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The library reports fatal errors through error_exit, which must not
// return: it jumps back into the call that started the work.
struct SErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool damaged = false;  // a warning that means lost picture data
  char message[JMSG_LENGTH_MAX] = {};
};

void ErrorExit(j_common_ptr info) {
  auto* m = reinterpret_cast<SErrorManager*>(info->err);
  (*info->err->format_message)(info, m->message);
  std::longjmp(m->jump, 1);
}

// Warnings: entropy data that ends or breaks before the picture is complete
// leaves grey or shifted blocks, so the file counts as unreadable. Harmless
// ones pass: extra bytes between markers, and the end of the file where
// only the end marker is missing (a file cut inside the picture data also
// hits the missing data, which is the damage).
void EmitMessage(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace messages
  auto* m = reinterpret_cast<SErrorManager*>(info->err);
  const int code = info->err->msg_code;
  if (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC) {
    if (!m->damaged) (*info->err->format_message)(info, m->message);
    m->damaged = true;
  }
}

QString Reason(const char* text) { return QString::fromLatin1(text); }

class CDecoder {
 public:
  CDecoder() {
    m_info.err = jpeg_std_error(&m_errors.base);
    m_errors.base.error_exit = &ErrorExit;
    m_errors.base.emit_message = &EmitMessage;
    jpeg_create_decompress(&m_info);
  }
  ~CDecoder() { jpeg_destroy_decompress(&m_info); }
  CDecoder(const CDecoder&) = delete;
  CDecoder& operator=(const CDecoder&) = delete;

  // Each step below runs under setjmp in its caller; it returns false with
  // the reason when the data cannot be used.
  bool header(const uint8_t* data, size_t size, SJpegHeader* out, QString* error);
  bool decode(IJpegRowSink& sink, int width, int height, QString* error);
  // The picture at 1 / denominator of its size: sized here from the
  // library's output dimensions.
  bool decodeScaled(int denominator, std::vector<uint16_t>* destination, int* width, int* height, QString* error);

  jpeg_decompress_struct m_info{};
  SErrorManager m_errors;
  // Rows of 8-bit samples; a member, as a jump out of the library skips the
  // destructors of the frames it leaves.
  std::vector<uint8_t> m_scratch;

 private:
  // Starts the decompression at 1 / denominator; reads every output row.
  void start(int denominator);
  bool readRows(IJpegRowSink& sink, QString* error);
};

// Rows into one buffer of the whole picture.
class CBufferRows final : public IJpegRowSink {
 public:
  CBufferRows(uint16_t* destination, size_t rowValues) : m_pDestination(destination), m_nRowValues(rowValues) {}
  uint16_t* Rows(unsigned first, unsigned) override { return m_pDestination + size_t(first) * m_nRowValues; }
  bool Done(unsigned, unsigned) override { return true; }

 private:
  uint16_t* m_pDestination;
  size_t m_nRowValues;
};

bool CDecoder::header(const uint8_t* data, size_t size, SJpegHeader* out, QString* error) {
  if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
    *error = Reason("not a JPEG file");
    return false;
  }
  jpeg_mem_src(&m_info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&m_info, TRUE) != JPEG_HEADER_OK) {
    *error = Reason("no picture in the JPEG data");
    return false;
  }
  if (m_info.data_precision != 8) {
    *error = Reason("JPEG samples are not 8-bit");
    return false;
  }
  const J_COLOR_SPACE space = m_info.jpeg_color_space;
  const bool grey = space == JCS_GRAYSCALE && m_info.num_components == 1;
  const bool colour = (space == JCS_YCbCr || space == JCS_RGB) && m_info.num_components == 3;
  if (!grey && !colour) {
    *error = Reason("JPEG colour space is not grey, YCbCr or RGB");
    return false;
  }
  if (m_info.image_width < 1 || m_info.image_height < 1) {
    *error = Reason("JPEG picture has no pixels");
    return false;
  }
  out->width = int(m_info.image_width);
  out->height = int(m_info.image_height);
  out->components = m_info.num_components;
  return true;
}

// 8-bit samples to 16-bit values (v x 256), three a pixel.
inline void ExpandColour(const uint8_t* s, uint16_t* d, size_t values) {
  for (size_t i = 0; i < values; ++i) d[i] = uint16_t(uint16_t(s[i]) << 8);
}

inline void ExpandGrey(const uint8_t* s, uint16_t* d, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i) {
    const uint16_t v = uint16_t(uint16_t(s[i]) << 8);
    d[3 * i] = v;
    d[3 * i + 1] = v;
    d[3 * i + 2] = v;
  }
}

bool CDecoder::decode(IJpegRowSink& sink, int width, int height, QString* error) {
  if (int(m_info.image_width) != width || int(m_info.image_height) != height) {
    *error = Reason("JPEG size does not match the buffer");
    return false;
  }
  start(1);
  return readRows(sink, error);
}

bool CDecoder::decodeScaled(int denominator, std::vector<uint16_t>* destination, int* width, int* height,
                            QString* error) {
  if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8) {
    *error = Reason("JPEG scale is not 1/1, 1/2, 1/4 or 1/8");
    return false;
  }
  start(denominator);
  destination->assign(size_t(m_info.output_width) * size_t(m_info.output_height) * 3, 0);
  *width = int(m_info.output_width);
  *height = int(m_info.output_height);
  CBufferRows rows(destination->data(), size_t(m_info.output_width) * 3);
  return readRows(rows, error);
}

void CDecoder::start(int denominator) {
  const bool grey = m_info.num_components == 1;
  // The image library's accurate decoding: the defaults of the JPEG
  // library (integer DCT, smooth upsampling, no quantisation). A scaled
  // decode computes each block at the reduced size from its coefficients.
  m_info.dct_method = JDCT_ISLOW;
  m_info.do_fancy_upsampling = TRUE;
  m_info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  m_info.scale_num = 1;
  m_info.scale_denom = unsigned(denominator);
  jpeg_start_decompress(&m_info);
}

bool CDecoder::readRows(IJpegRowSink& sink, QString* error) {
  const bool grey = m_info.num_components == 1;
  const int width = int(m_info.output_width);
  const size_t rowValues = size_t(width) * (grey ? 1 : 3);
  constexpr int kRows = 8;
  m_scratch.resize(rowValues * kRows);
  JSAMPROW rows[kRows];
  for (int k = 0; k < kRows; ++k) rows[k] = m_scratch.data() + size_t(k) * rowValues;
  while (m_info.output_scanline < m_info.output_height) {
    const unsigned first = m_info.output_scanline;
    const unsigned want = std::min<unsigned>(kRows, m_info.output_height - first);
    const unsigned got = jpeg_read_scanlines(&m_info, rows, want);
    if (m_errors.damaged) break;
    if (got == 0) {
      *error = Reason("JPEG data ends early");
      return false;
    }
    uint16_t* to = sink.Rows(first, got);
    for (unsigned k = 0; k < got; ++k) {
      uint16_t* d = to + size_t(k) * size_t(width) * 3;
      if (grey) ExpandGrey(rows[k], d, size_t(width));
      else ExpandColour(rows[k], d, rowValues);
    }
    if (!sink.Done(first, got)) {
      *error = Reason("the JPEG rows could not be handed on");
      jpeg_abort_decompress(&m_info);
      return false;
    }
  }
  if (m_errors.damaged) {
    *error = QString::fromLatin1(m_errors.message);
    jpeg_abort_decompress(&m_info);
    return false;
  }
  jpeg_finish_decompress(&m_info);
  if (m_errors.damaged) {
    *error = QString::fromLatin1(m_errors.message);
    return false;
  }
  return true;
}

// Maps a file for reading; the mapping lives as long as the object.
class CMappedFile {
 public:
  explicit CMappedFile(const QString& path) : m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly)) return;
    m_size = size_t(m_file.size());
    if (m_size > 0) m_data = m_file.map(0, qint64(m_size));
    if (!m_data && m_size > 0) {  // files that cannot be mapped are read
      m_copy = m_file.readAll();
      if (size_t(m_copy.size()) == m_size) m_data = reinterpret_cast<uchar*>(m_copy.data());
    }
  }
  const uint8_t* data() const { return m_data; }
  size_t size() const { return m_data ? m_size : 0; }
  QString error() const { return m_file.errorString(); }

 private:
  QFile m_file;
  QByteArray m_copy;
  uchar* m_data = nullptr;
  size_t m_size = 0;
};

}  // namespace

bool ReadJpegHeader(const uint8_t* data, size_t size, SJpegHeader* header, QString* error) {
  QString reason;
  SJpegHeader h;
  volatile bool ok = false;  // set between setjmp and a possible jump
  {
    CDecoder decoder;
    if (setjmp(decoder.m_errors.jump) == 0) ok = decoder.header(data, size, &h, &reason);
    else reason = QString::fromLatin1(decoder.m_errors.message);
  }
  if (ok && header) *header = h;
  if (!ok && error) *error = reason;
  return ok;
}

namespace {

bool DecodeJpegToRows(const uint8_t* data, size_t size, IJpegRowSink& sink, int width, int height,
                      QString* error) {
  QString reason;
  volatile bool ok = false;  // set between setjmp and a possible jump
  if (width < 1 || height < 1) {
    reason = Reason("no buffer for the JPEG picture");
  } else {
    CDecoder decoder;
    SJpegHeader h;
    if (setjmp(decoder.m_errors.jump) == 0)
      ok = decoder.header(data, size, &h, &reason) && decoder.decode(sink, width, height, &reason);
    else reason = QString::fromLatin1(decoder.m_errors.message);
  }
  if (!ok && error) *error = reason;
  return ok;
}

}  // namespace

bool DecodeJpegToRGB48(const uint8_t* data, size_t size, uint16_t* destination, int width, int height,
                       QString* error) {
  if (!destination) {
    if (error) *error = Reason("no buffer for the JPEG picture");
    return false;
  }
  CBufferRows rows(destination, size_t(std::max(width, 0)) * 3);
  return DecodeJpegToRows(data, size, rows, width, height, error);
}

bool InProcess::ReadJpegFileHeader(const QString& path, SJpegHeader* header, QString* error) {
  const CMappedFile file(path);
  if (!file.data()) {
    if (error) *error = file.error();
    return false;
  }
  return ReadJpegHeader(file.data(), file.size(), header, error);
}

bool InProcess::DecodeJpegFileToRows(const QString& path, IJpegRowSink& sink, int width, int height,
                                     QString* error) {
  const CMappedFile file(path);
  if (!file.data()) {
    if (error) *error = file.error();
    return false;
  }
  return DecodeJpegToRows(file.data(), file.size(), sink, width, height, error);
}

bool InProcess::DecodeJpegFileToRGB48(const QString& path, uint16_t* destination, int width, int height,
                                      QString* error) {
  if (!destination) {
    if (error) *error = Reason("no buffer for the JPEG picture");
    return false;
  }
  CBufferRows rows(destination, size_t(std::max(width, 0)) * 3);
  return DecodeJpegFileToRows(path, rows, width, height, error);
}

bool DecodeJpegScaledToRGB48(const uint8_t* data, size_t size, int denominator, std::vector<uint16_t>* destination,
                             int* width, int* height, QString* error) {
  QString reason;
  volatile bool ok = false;  // set between setjmp and a possible jump
  // The decoded size, read only when ok (no jump happened); a struct, so it
  // is not kept in a register that setjmp would not restore.
  struct {
    int w = 0, h = 0;
  } decoded;
  if (!destination) {
    reason = Reason("no buffer for the JPEG picture");
  } else {
    CDecoder decoder;
    SJpegHeader header;
    if (setjmp(decoder.m_errors.jump) == 0)
      ok = decoder.header(data, size, &header, &reason) &&
           decoder.decodeScaled(denominator, destination, &decoded.w, &decoded.h, &reason);
    else reason = QString::fromLatin1(decoder.m_errors.message);
  }
  if (ok) {
    if (width) *width = decoded.w;
    if (height) *height = decoded.h;
  } else {
    if (destination) destination->clear();
    if (error) *error = reason;
  }
  return ok;
}

bool InProcess::DecodeJpegFileScaledToRGB48(const QString& path, int denominator,
                                            std::vector<uint16_t>* destination, int* width, int* height,
                                            QString* error) {
  const CMappedFile file(path);
  if (!file.data()) {
    if (error) *error = file.error();
    return false;
  }
  return DecodeJpegScaledToRGB48(file.data(), file.size(), denominator, destination, width, height, error);
}
