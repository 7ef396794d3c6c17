// Damaged stencil exchange files whose serialised string lists claim
// hundreds of millions of entries: the reader loads what they really hold or
// refuses them, within the memory their length can ask for.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

#include "core/settings_file.h"
#include "windows/stencil/stencil_records.h"

namespace {

// A field of /proc/self/status in bytes ("VmPeak": the most address space
// the process has ever held).
qint64 StatusBytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
  return -1;
}

TEST(StencilFileBounds, DamagedCountsLoadOrAreRefusedWithinTheirLength) {
  const QDir data(QStringLiteral(VEXO_STENCIL_COUNTS_DIR));
  const QStringList files = data.entryList({QStringLiteral("*.sec")}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 4);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    TStencilSlots set;
    CreateStencilSlots(set, nullptr);
    // The reader may not map much more than a small file can need; the
    // claimed counts would take about 20 GB (an address-space limit is no
    // test: the library treats the failed reservation as a soft failure).
    const qint64 before = StatusBytes("VmPeak:");
    ASSERT_GT(before, 0);
    const EStencilImport result = ReadStencilFile(data.filePath(name), set);
    EXPECT_LT(StatusBytes("VmPeak:") - before, qint64(256) << 20);
    // What is there loads: packed, and only slots the file names.
    if (result == EStencilImport::eLoaded) {
      bool free = false;
      for (const auto& slot : set) {
        EXPECT_FALSE(slot->m_bInUse && free);
        free = free || !slot->m_bInUse;
      }
    }
  }
}

// Lines whose values could become serialised values other than points are
// dropped (a missing key), whatever escapes spell them; points, plain values
// and the file's other lines stay as they were.
TEST(StencilFileBounds, OnlyPointsAreKeptOfTheSerialisedValues) {
  struct SCase {
    const char* line;
    bool kept;
  };
  const SCase cases[] = {
      {"a=1", true},
      {"b=0.20000000298023224", true},
      {"[Stencils]", true},
      {"p=@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xd9\\x99\\x99\\x99\\x99\\x99\\x9a)", true},
      {"q=\"@Variant(\\0\\0\\0\\x1a?,\\0\\0\\0\\0\\0\\0\\0?\\xd9\\x99\\x99\\x99\\x99\\x99\\x9a)\"", true},
      {"r=@Variant(\\0\\0\\0\\x19\\0\\0\\0\\x1\\0\\0\\0\\x2)", true},
      // A string list (type 11, "\v") with a count of 828,456,790.
      {"s=@Variant(\\0\\0\\0\\v1a?Vex99)", false},
      {"t=@Variant(\\0\\0\\0\\x1a3)", false},
      {"u=\\x40Variant(\\0\\0\\0\\v1a?V)", false},
      {"v=\\100Variant(\\0\\0\\0\\v1a?V)", false},
      {"w=@Variant(\\0\\0\\0\\x1a?), @Variant(\\0\\0\\0\\v1a?V)", false},
      {"x=\"@Variant(\\0\\0\\0\\x1a?)\", @Variant(\\0\\0\\0\\v1a?V)", false},
      // Quoted text spans lines: the list begins on the line before.
      {"q2=\"\n\",@Variant(\\0\\0\\0\\v1a?V)", false},
      {"y=@ByteArray(abc)", false},
      {"z=1\\", false},
  };
  for (const SCase& c : cases) {
    int dropped = -1;
    const QByteArray in = QByteArray(c.line) + "\nnext=2\n";
    const QByteArray out = WithoutUnboundedValues(in, &dropped);
    EXPECT_EQ(dropped, c.kept ? 0 : 1) << c.line;
    EXPECT_EQ(out, c.kept ? in : QByteArray("\nnext=2\n")) << c.line;
  }
}

}  // namespace
