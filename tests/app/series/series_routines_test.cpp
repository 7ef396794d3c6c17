// Series routines: compression round trips at every level; case insensitive ordering.
#include <gtest/gtest.h>

#include "series/series_routines.h"

TEST(SeriesRoutines, CompressionRoundTripsAtEveryLevel) {
  QByteArray data;
  for (int i = 0; i < 5000; ++i) data.append(char((i * 7) % 13));
  for (int level = 0; level <= 9; ++level) {
    const QByteArray packed = CompressBuffer(data, level);
    ASSERT_GE(packed.size(), 4);
    EXPECT_EQ(quint8(packed[0]) << 24 | quint8(packed[1]) << 16 | quint8(packed[2]) << 8 | quint8(packed[3]),
              data.size());
    EXPECT_EQ(UncompressBuffer(packed), data) << level;
  }
  EXPECT_EQ(UncompressBuffer(CompressBuffer(QByteArray(), 6)), QByteArray());
  EXPECT_TRUE(UncompressBuffer(QByteArray("\x00\x00\x00\x05garbage", 11)).isEmpty());
}

TEST(SeriesRoutines, CaseInsensitiveOrdering) {
  EXPECT_FALSE(caseInsensitiveLessThan(QStringLiteral("Image.PNG"), QStringLiteral("image.png")));
  EXPECT_FALSE(caseInsensitiveLessThan(QStringLiteral("image.png"), QStringLiteral("Image.PNG")));
  EXPECT_TRUE(caseInsensitiveLessThan(QStringLiteral("apple"), QStringLiteral("Banana")));
  EXPECT_FALSE(caseInsensitiveGreaterThan(QStringLiteral("apple"), QStringLiteral("Banana")));
  EXPECT_TRUE(caseInsensitiveGreaterThan(QStringLiteral("Banana"), QStringLiteral("apple")));
}
