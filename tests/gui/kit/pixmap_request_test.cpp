// Pixmaps requested from the GUI thread and from worker threads.
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <atomic>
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
