// Side files: how a buffer is cut into pieces in both modes, the piece
// layout, reading back in either mode, the pieces announced as they are read,
// and what a missing or short piece and a failed write do.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <utility>
#include <random>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "project/side_files.h"
#include "app/project/write_limit.h"

namespace {

std::vector<uint8_t> Noise(size_t n, unsigned seed) {
  std::mt19937 r(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = uint8_t(r());
  return v;
}

class SideFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_threads = MP_UI_GetIdealThreadCount();
    m_compress = MP_UI_GetCompressData();
    m_multi = MP_UI_GetMultiThreadCompression();
    MP_UI_SetCompressData(1);
  }
  void TearDown() override {
    MP_SetEngineThreadCount(m_threads);
    MP_UI_SetCompressData(m_compress);
    MP_UI_SetMultiThreadCompression(m_multi);
  }
  QString Name() const { return m_dir.filePath(QStringLiteral("CMap0000.dat")); }
  QStringList Pieces() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }
  QTemporaryDir m_dir;
  int m_threads = 1, m_compress = 1, m_multi = 1;
};

// (size, multi-threaded, engine threads) -> the uncompressed piece sizes.
struct SCut {
  uint32_t size;
  bool parallel;
  int threads;
  std::vector<int> pieces;
};

TEST_F(SideFiles, CutsTheBufferAsTheModeSays) {
  const SCut cases[] = {
      {100, false, 12, {100}},
      {100, true, 12, {13, 13, 13, 13, 13, 13, 13, 9}},
      {100, true, 3, {34, 34, 32}},
      {5, true, 8, {1, 1, 1, 1, 1}},
  };
  for (const SCut& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << (c.parallel ? " parallel " : " sequential ") << c.threads);
    for (const QString& f : Pieces()) QFile::remove(m_dir.filePath(f));
    MP_SetEngineThreadCount(c.threads);
    MP_UI_SetMultiThreadCompression(c.parallel ? 1 : 0);
    const std::vector<uint8_t> data = Noise(c.size, 1);
    ASSERT_EQ(WriteCompressedFile(data.data(), c.size, Name()), 0);
    ASSERT_EQ(Pieces().size(), c.pieces.size());
    for (size_t k = 0; k < c.pieces.size(); ++k) {
      QFile f(SideFilePieceName(Name(), int(k)));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << k;
      const QByteArray bytes = f.readAll();
      // A compressed piece starts with the big-endian length of its bytes.
      ASSERT_GE(bytes.size(), 4);
      EXPECT_EQ(qFromBigEndian<quint32>(bytes.constData()), uint32_t(c.pieces[k])) << k;
    }
    // Either mode reads what either mode wrote.
    for (int readParallel : {0, 1}) {
      MP_UI_SetMultiThreadCompression(readParallel);
      std::vector<uint8_t> back(c.size, 0xAA);
      EXPECT_EQ(ReadCompressedFile(back.data(), c.size, Name()), c.size);
      EXPECT_EQ(back, data);
    }
  }
}

TEST_F(SideFiles, UncompressedPiecesHoldTheBytesAsTheyAre) {
  MP_UI_SetCompressData(0);
  MP_UI_SetMultiThreadCompression(0);
  const std::vector<uint8_t> data = Noise(64, 2);
  ASSERT_EQ(WriteCompressedFile(data.data(), 64, Name()), 0);
  QFile f(Name());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(reinterpret_cast<const char*>(data.data()), 64));
}

// Missing, damaged or short pieces end the reading; what was not read is
// zero, never the destination's old contents.
TEST_F(SideFiles, MissingOrShortPiecesAreReportedAndZeroFilled) {
  MP_SetEngineThreadCount(12);
  MP_UI_SetMultiThreadCompression(1);
  const std::vector<uint8_t> data = Noise(100, 3);
  ASSERT_EQ(WriteCompressedFile(data.data(), 100, Name()), 0);
  struct SDamage {
    const char* what;
    int piece;  // removed (or damaged) piece
    bool garble;
    uint32_t expected;
  };
  for (const SDamage& d : {SDamage{"piece 3 missing", 3, false, 39}, SDamage{"piece 0 garbled", 0, true, 0},
                           SDamage{"piece 7 missing", 7, false, 91}}) {
    SCOPED_TRACE(d.what);
    ASSERT_EQ(WriteCompressedFile(data.data(), 100, Name()), 0);
    const QString piece = SideFilePieceName(Name(), d.piece);
    if (d.garble) {
      QFile f(piece);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("\x7f\xff\xff\xffgarbage");  // a huge claimed length, then no zlib stream
    } else {
      QFile::remove(piece);
    }
    std::vector<uint8_t> back(100, 0xAA);
    EXPECT_EQ(ReadCompressedFile(back.data(), 100, Name()), d.expected);
    for (uint32_t i = 0; i < 100; ++i) ASSERT_EQ(back[i], i < d.expected ? data[i] : 0) << i;
  }
}

// Several files at once (the image and the map of an exposure): each is cut
// and read as on its own, in both modes, and a damaged piece of one ends
// only that one's reading.
TEST_F(SideFiles, SeveralFilesAtOnceKeepTheirOwnPiecesAndCounts) {
  MP_SetEngineThreadCount(4);
  for (int parallel : {0, 1}) {
    SCOPED_TRACE(parallel);
    MP_UI_SetMultiThreadCompression(parallel);
    std::vector<uint8_t> a = Noise(300, 5), b = Noise(100, 6);
    const QString nameA = Name(), nameB = m_dir.filePath(QStringLiteral("MWMap0000.dat"));
    ASSERT_EQ(WriteCompressedFiles({{a.data(), 300, nameA}, {b.data(), 100, nameB}}), 0);
    std::vector<uint8_t> one(300, 0);
    ASSERT_EQ(WriteCompressedFile(a.data(), 300, m_dir.filePath(QStringLiteral("alone.dat"))), 0);
    ASSERT_EQ(ReadCompressedFile(one.data(), 300, m_dir.filePath(QStringLiteral("alone.dat"))), 300u);
    QFile first(nameA), alone(m_dir.filePath(QStringLiteral("alone.dat")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && alone.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), alone.readAll());  // the same pieces as written alone
    std::vector<uint8_t> backA(300, 0xAA), backB(100, 0xAA);
    EXPECT_EQ(ReadCompressedFiles({{backA.data(), 300, nameA}, {backB.data(), 100, nameB}}),
              (std::vector<uint32_t>{300, 100}));
    EXPECT_EQ(backA, a);
    EXPECT_EQ(backB, b);
    if (parallel) {  // four pieces each: the third of the image goes
      ASSERT_TRUE(QFile::remove(SideFilePieceName(nameA, 2)));
      std::fill(backA.begin(), backA.end(), 0xAA);
      EXPECT_EQ(ReadCompressedFiles({{backA.data(), 300, nameA}, {backB.data(), 100, nameB}}),
                (std::vector<uint32_t>{150, 100}));
      for (size_t i = 0; i < 300; ++i) ASSERT_EQ(backA[i], i < 150 ? a[i] : 0) << i;
    }
    for (const QString& f : Pieces()) QFile::remove(m_dir.filePath(f));
  }
}

// Each piece, once its bytes are in the buffer, is announced once with its
// range, and the work it posts has run when the read returns; a piece that
// cannot be read is not announced.
TEST_F(SideFiles, EveryPieceReadIsAnnouncedWithItsBytesInPlace) {
  MP_SetEngineThreadCount(4);
  MP_UI_SetMultiThreadCompression(1);
  const std::vector<uint8_t> a = Noise(301, 9);
  const QString name = Name();
  ASSERT_EQ(WriteCompressedFile(a.data(), 301, name), 0);
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    if (damaged) {  // the third piece keeps its length, its stream is lost
      QFile third(SideFilePieceName(name, 2));
      ASSERT_TRUE(third.open(QIODevice::ReadWrite));
      ASSERT_TRUE(third.seek(4));
      ASSERT_EQ(third.write(QByteArray(16, '\x7f')), 16);
    }
    std::vector<uint8_t> back(301, 0);
    std::mutex lock;
    std::vector<std::pair<uint32_t, uint32_t>> announced;
    bool inPlace = true;
    SSideFile file{back.data(), 301, name};
    std::atomic<int> tasks{0};
    file.pieceRead = [&](uint32_t offset, uint32_t length, const SideFilePost& post) {
      const std::lock_guard<std::mutex> guard(lock);
      announced.push_back({offset, length});
      inPlace = inPlace && std::equal(a.begin() + offset, a.begin() + offset + length, back.begin() + offset);
      for (int t = 0; t < 3; ++t) post([&tasks] { ++tasks; });
    };
    ReadCompressedFiles({file});
    // Every task posted has run when the read returns.
    EXPECT_EQ(tasks.load(), damaged ? 9 : 12);
    // Also with the pool running one job at a time (multi-threaded
    // compression off), where no job may wait for one not yet started.
    MP_UI_SetMultiThreadCompression(0);
    tasks = 0;
    announced.clear();
    ReadCompressedFiles({file});
    MP_UI_SetMultiThreadCompression(1);
    EXPECT_EQ(tasks.load(), damaged ? 9 : 12);
    std::sort(announced.begin(), announced.end());
    // Four pieces of 76, 76, 76 and 73 bytes, all decoded at once.
    std::vector<std::pair<uint32_t, uint32_t>> expected{{0, 76}, {76, 76}, {152, 76}, {228, 73}};
    if (damaged) expected.erase(expected.begin() + 2);
    EXPECT_EQ(announced, expected);
    EXPECT_TRUE(inPlace);
  }
}

// Stored projects rely on the piece layout: every piece is what the
// byte-array compression makes, and pieces it made read back, at every level.
TEST_F(SideFiles, PiecesAreTheByteArrayCompressionBothWays) {
  MP_SetEngineThreadCount(4);
  MP_UI_SetMultiThreadCompression(1);
  const int level = MP_UI_GetCompressionLevel();
  // Half noise, half a smooth ramp, so every level has something to find.
  std::vector<uint8_t> data = Noise(3 << 20, 6);
  for (size_t i = data.size() / 2; i < data.size(); ++i) data[i] = uint8_t(i / 4096);
  const uint32_t size = uint32_t(data.size());
  const uint32_t chunk = (size + 3) / 4;
  for (int l = 0; l <= 5; ++l) {
    SCOPED_TRACE(l);
    MP_UI_SetCompressionLevel(l);
    ASSERT_EQ(WriteCompressedFile(data.data(), size, Name()), 0);
    for (int k = 0; k < 4; ++k) {
      QFile f(SideFilePieceName(Name(), k));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray part(reinterpret_cast<const char*>(data.data()) + k * chunk,
                            std::min(chunk, size - k * chunk));
      EXPECT_EQ(qUncompress(f.readAll()), part) << k;
      f.close();
      // The same piece as the byte-array compression writes it.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(qCompress(part, l));
    }
    std::vector<uint8_t> back(size, 0xAA);
    EXPECT_EQ(ReadCompressedFile(back.data(), size, Name()), size);
    EXPECT_TRUE(back == data);
  }
  MP_UI_SetCompressionLevel(level);
}

// A piece whose stream does not hold what its length says ends the reading
// at that piece, also when the pieces are decoded at the same time.
TEST_F(SideFiles, APieceThatDisagreesWithItsLengthEndsTheReading) {
  MP_SetEngineThreadCount(4);
  MP_UI_SetMultiThreadCompression(1);
  const std::vector<uint8_t> data = Noise(4000, 7);  // pieces of 1000 bytes
  struct SDamage {
    const char* what;
    int piece;
    QByteArray (*damage)(const QByteArray& bytes, const QByteArray& part);
    uint32_t expected;
  };
  const SDamage cases[] = {
      {"stream cut short", 2, [](const QByteArray& b, const QByteArray&) { return b.left(b.size() / 2); }, 2000},
      {"length one more than the stream", 1,
       [](const QByteArray&, const QByteArray& p) {
         QByteArray b = qCompress(p);
         qToBigEndian<quint32>(quint32(p.size() + 1), b.data());
         return b;
       },
       1000},
      {"length one less than the stream", 3,
       [](const QByteArray&, const QByteArray& p) {
         QByteArray b = qCompress(p);
         qToBigEndian<quint32>(quint32(p.size() - 1), b.data());
         return b;
       },
       3000},
      {"corrupt stream", 0,
       [](const QByteArray& b, const QByteArray&) {
         QByteArray c = b;
         for (qsizetype i = 8; i < c.size(); ++i) c[i] = char(~c[i]);
         return c;
       },
       0},
  };
  for (const SDamage& d : cases) {
    SCOPED_TRACE(d.what);
    ASSERT_EQ(WriteCompressedFile(data.data(), 4000, Name()), 0);
    QFile f(SideFilePieceName(Name(), d.piece));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(d.damage(bytes, QByteArray(reinterpret_cast<const char*>(data.data()) + d.piece * 1000, 1000)));
    f.close();
    std::vector<uint8_t> back(4000, 0xAA);
    EXPECT_EQ(ReadCompressedFile(back.data(), 4000, Name()), d.expected);
    for (uint32_t i = 0; i < 4000; ++i) ASSERT_EQ(back[i], i < d.expected ? data[i] : 0) << i;
  }
}

// A piece holding more than the buffer's size is checked whole and copied
// only up to the size; the same in both forms of piece.
TEST_F(SideFiles, ALongerPieceFillsOnlyWhatRemains) {
  MP_UI_SetMultiThreadCompression(0);
  const std::vector<uint8_t> data = Noise(5000, 8);
  for (int compress : {1, 0}) {
    SCOPED_TRACE(compress);
    MP_UI_SetCompressData(compress);
    ASSERT_EQ(WriteCompressedFile(data.data(), 5000, Name()), 0);
    std::vector<uint8_t> back(3000, 0xAA);
    EXPECT_EQ(ReadCompressedFile(back.data(), 3000, Name()), 3000u);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), data.begin()));
  }
}

TEST_F(SideFiles, AFailedWriteIsReportedAndLeavesNoTruncatedPiece) {
  MP_UI_SetMultiThreadCompression(0);
  const std::vector<uint8_t> old = Noise(1000, 4);
  ASSERT_EQ(WriteCompressedFile(old.data(), 1000, Name()), 0);
  const std::vector<uint8_t> big = Noise(1 << 20, 5);  // incompressible
  {
    CFileSizeLimit full(64 * 1024);
    EXPECT_NE(WriteCompressedFile(big.data(), uint32_t(big.size()), Name()), 0);
  }
  // The piece of the earlier save is still there and whole.
  std::vector<uint8_t> back(1000);
  EXPECT_EQ(ReadCompressedFile(back.data(), 1000, Name()), 1000u);
  EXPECT_EQ(back, old);
  EXPECT_NE(WriteCompressedChunk(big.data(), 0, 10, m_dir.filePath(QStringLiteral("no/such/folder/x"))), 0);
}

}  // namespace
