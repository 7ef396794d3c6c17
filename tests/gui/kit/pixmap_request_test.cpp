// Pixmaps requested from the GUI thread and from worker threads.
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "kit/pixmap_request.h"

TEST(PixmapRequest, ConvertsInTheGuiThreadForEveryRequester) {
  QImage image(7, 5, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30));
  SPixmapFromImage direct(&image);
  EXPECT_EQ(direct.pixmap.size(), QSize(7, 5));
  SPixmapFromImage empty;
  EXPECT_TRUE(empty.pixmap.isNull());
  empty.setImage(nullptr);
  EXPECT_TRUE(empty.pixmap.isNull());

  // Four workers at once; the GUI thread keeps processing events.
  std::vector<QPixmap> results(4);
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i)
    workers.emplace_back([&results, &done, i] {
      QImage own(3 + i, 2, QImage::Format_RGB32);
      own.fill(Qt::red);
      results[size_t(i)] = SPixmapFromImage(&own).pixmap;
      ++done;
    });
  while (done < 4) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  for (std::thread& w : workers) w.join();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(results[size_t(i)].size(), QSize(3 + i, 2));
    EXPECT_EQ(results[size_t(i)].toImage().pixelColor(0, 0), QColor(Qt::red));
  }
}

TEST(PixmapRequest, ThePixmapKeepsItsPixelsWhenTheImagesBufferIsReused) {
  // An image over a caller's buffer in the pixmap's own format: the pixmap
  // must not go on reading that buffer.
  std::vector<uint32_t> buffer(6 * 4, 0xff0a141eu);
  const QImage image(reinterpret_cast<const uchar*>(buffer.data()), 6, 4, 6 * 4, QImage::Format_RGB32);
  const SPixmapFromImage request(&image);
  ASSERT_EQ(request.pixmap.size(), QSize(6, 4));
  std::fill(buffer.begin(), buffer.end(), 0xffffffffu);
  EXPECT_EQ(request.pixmap.toImage().pixelColor(2, 1), QColor(10, 20, 30));
}
