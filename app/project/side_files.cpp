#include "project/side_files.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "jobs/job_runner.h"
#include "series/series_routines.h"

QString SideFilePieceName(const QString& name, int k) {
  return k == 0 ? name : name + QString::number(k);
}

int WriteCompressedChunk(const void* buffer, uint32_t offset, uint32_t length, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  const char* bytes = static_cast<const char*>(buffer) + offset;
  qint64 written = 0;
  qint64 expected = 0;
  if (MP_UI_GetCompressData()) {
    const QByteArray packed =
        CompressBuffer(QByteArray::fromRawData(bytes, qsizetype(length)), MP_UI_GetCompressionLevel());
    if (packed.isEmpty() && length > 0) {
      file.cancelWriting();
      return 1;
    }
    expected = packed.size();
    written = file.write(packed);
  } else {
    expected = length;
    written = file.write(bytes, qint64(length));
  }
  // A short or failed write, a failed flush or a failed rename all count:
  // the previous file of that name (if any) then stays as it was.
  if (written != expected) {
    file.cancelWriting();
    return 1;
  }
  return file.commit() ? 0 : 1;
}

int WriteCompressedFile(const void* buffer, uint32_t size, const QString& name) {
  if (!MP_UI_GetMultiThreadCompression()) {
    int result = 0;
    uint32_t offset = 0;
    int k = 0;
    do {
      const uint32_t length = std::min(size - offset, kSideFilePieceLimit);
      result |= WriteCompressedChunk(buffer, offset, length, SideFilePieceName(name, k++));
      offset += length;
    } while (offset < size);
    return result;
  }
  const uint32_t threads = uint32_t(std::clamp(MP_UI_GetIdealThreadCount(), 1, 8));
  uint32_t chunk = uint32_t((double(threads) - 1.0 + double(size)) / double(threads));
  chunk = std::max<uint32_t>(chunk, 1);
  CAlignmentThreadPool pool;
  uint32_t offset = 0;
  int k = 0;
  do {
    const uint32_t length = std::min({size - offset, chunk, kSideFilePieceLimit});
    CAlignmentThread* job = pool.AddJob(JOB_WRITE_CHUNK);
    job->m_pBuffer = const_cast<void*>(buffer);
    job->m_iChunkOffset = offset;
    job->m_iChunkLength = length;
    job->m_strFile = SideFilePieceName(name, k++);
    offset += length;
  } while (offset < size);
  pool.RunAll();
  for (const CAlignmentThread* job : pool.m_vJobs)
    if (job->m_iResult != 0) return 1;
  return 0;
}

uint32_t ReadCompressedFile(void* destination, uint32_t size, const QString& name) {
  auto* out = static_cast<char*>(destination);
  uint32_t offset = 0;
  for (int k = 0; offset < size; ++k) {
    QFile file(SideFilePieceName(name, k));
    if (!file.open(QIODevice::ReadOnly)) break;
    QByteArray bytes = file.readAll();
    if (MP_UI_GetCompressData()) {
      // A piece never holds more than the piece limit; a larger length in
      // its header marks a damaged file, not a reason to allocate that much.
      if (bytes.size() < 4 || qFromBigEndian<quint32>(bytes.constData()) > kSideFilePieceLimit) break;
      bytes = UncompressBuffer(bytes);
    }
    if (bytes.isEmpty()) break;
    const uint32_t n = uint32_t(std::min<qsizetype>(bytes.size(), qsizetype(size - offset)));
    std::memcpy(out + offset, bytes.constData(), n);
    offset += n;
  }
  if (offset < size) std::memset(out + offset, 0, size - offset);
  return offset;
}
