// Video to image sequence: frame folder names, the frame selection and order,
// and real runs of ffmpeg (a second import of the same video, a missing or
// failing program, a cancel).

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/video_import.h"

namespace {

TEST(VideoImport, FrameFolderAndPatternFollowTheVideoNameAndFormat) {
  struct {
    const char* video;
    int format;
    const char* folder;
  } const cases[] = {
      {"/data/clips/holiday.mp4", 0, "/data/clips/holiday_mp4_jpg/"},
      {"/v/a.b.mov", 2, "/v/a_b_mov_png/"},
      {"/v/clip", 1, "/v/clip_bmp/"},
  };
  for (const auto& c : cases) {
    const QString folder = VideoFrameFolder(QString::fromUtf8(c.video), c.format);
    EXPECT_EQ(folder, QString::fromUtf8(c.folder)) << c.video;
    EXPECT_EQ(
        VideoFramePattern(folder, c.format),
        folder + QStringLiteral("frame_%05d") + QLatin1String(kVideoFrameFormats[size_t(c.format)].extension));
  }
}

TEST(VideoImport, DecoderNeverReadsStandardInputAndOverwrites) {
  const QStringList args =
      VideoDecoderArguments(QStringLiteral("/v/a.mov"), QStringLiteral("/v/a_mov_jpg/frame_%05d.jpg"));
  EXPECT_EQ(args, (QStringList{"-nostdin", "-y", "-i", "/v/a.mov", "-q:v", "2", "/v/a_mov_jpg/frame_%05d.jpg"}));
}

TEST(VideoImport, EveryNthFrameIsHandedOverLastFirst) {
  QStringList names;
  for (int i = 1; i <= 95; ++i) names << QString::asprintf("frame_%05d.jpg", i);
  QStringList expected;
  for (int i = 91; i >= 1; i -= 10) expected << QString::asprintf("/f/frame_%05d.jpg", i);
  EXPECT_EQ(SelectVideoFrames(names, QStringLiteral("/f/"), 10), expected);
  const QStringList all = SelectVideoFrames(names, QStringLiteral("/f/"), 1);
  ASSERT_EQ(all.size(), 95);
  EXPECT_EQ(all.front(), QStringLiteral("/f/frame_00095.jpg"));
  EXPECT_EQ(all.back(), QStringLiteral("/f/frame_00001.jpg"));
  // Case does not decide the order.
  EXPECT_EQ(SelectVideoFrames({"A.jpg", "b.jpg"}, QString(), 1), (QStringList{"b.jpg", "A.jpg"}));
}

TEST(VideoImport, LocalDecoderFolderWinsOverTheSearchPath) {
  QTemporaryDir work;
  QDir(work.path()).mkpath(QStringLiteral("ffmpeg"));
  const QString local = work.filePath(QStringLiteral("ffmpeg/ffmpeg"));
  QFile f(local);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(FindVideoDecoder(work.path()), local);
  QTemporaryDir empty;
  EXPECT_EQ(FindVideoDecoder(empty.path()), QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
}

TEST(VideoImport, AMissingProgramIsReported) {
  const SVideoDecodeResult r =
      RunVideoDecoder(QStringLiteral("/nonexistent/ffmpeg"), VideoDecoderArguments("a", "b"), nullptr);
  EXPECT_EQ(r.status, EVideoDecode::eMissingProgram);
  EXPECT_EQ(RunVideoDecoder(QString(), {}, nullptr).status, EVideoDecode::eMissingProgram);
}

class VideoImportWithFfmpeg : public ::testing::Test {
 protected:
  void SetUp() override {
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (m_ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(m_dir.isValid());
  }
  // A 3 s clip of 10 frames a second.
  QString makeClip() {
    const QString clip = m_dir.filePath(QStringLiteral("test.clip.mp4"));
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(m_ffmpeg, {"-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=duration=3:size=64x48:rate=10", "-pix_fmt",
                       "yuv420p", clip});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return clip;
  }
  QString m_ffmpeg;
  QTemporaryDir m_dir;
};

TEST_F(VideoImportWithFfmpeg, ASecondImportOfTheSameVideoRunsThroughAndKeepsTheFrames) {
  const QString clip = makeClip();
  const QString folder = VideoFrameFolder(clip, 2);
  EXPECT_TRUE(folder.endsWith(QStringLiteral("/test_clip_mp4_png/")));
  ASSERT_TRUE(QDir().mkdir(folder));
  for (int run = 0; run < 2; ++run) {
    QElapsedTimer timer;
    timer.start();
    // A run that waited for an answer would end here as cancelled.
    const SVideoDecodeResult r =
        RunVideoDecoder(m_ffmpeg, VideoDecoderArguments(clip, VideoFramePattern(folder, 2)),
                        [&timer] { return timer.elapsed() > 60000; });
    ASSERT_EQ(r.status, EVideoDecode::eDone) << "run " << run << ": " << r.detail.toStdString();
    const QStringList frames = ListVideoFrames(folder, 2);
    ASSERT_EQ(frames.size(), 30) << "run " << run;
    EXPECT_EQ(frames.front(), QStringLiteral("frame_00001.png"));
    EXPECT_EQ(frames.back(), QStringLiteral("frame_00030.png"));
  }
  // Files of another format are not listed.
  QFile other(folder + QStringLiteral("frame_00099.jpg"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  EXPECT_EQ(ListVideoFrames(folder, 2).size(), 30);
  EXPECT_EQ(ListVideoFrames(folder, 0), QStringList{QStringLiteral("frame_00099.jpg")});
}

TEST_F(VideoImportWithFfmpeg, AFailedRunIsReportedWithTheReason) {
  const QString folder = m_dir.filePath(QStringLiteral("none_jpg/"));
  QDir().mkdir(folder);
  const SVideoDecodeResult r = RunVideoDecoder(
      m_ffmpeg, VideoDecoderArguments(m_dir.filePath(QStringLiteral("missing.mp4")), VideoFramePattern(folder, 0)),
      nullptr);
  EXPECT_EQ(r.status, EVideoDecode::eFailed);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_FALSE(r.detail.isEmpty());
}

TEST_F(VideoImportWithFfmpeg, ACancelEndsTheRun) {
  // An endless source: only the cancel ends it.
  const QString folder = m_dir.filePath(QStringLiteral("endless_png/"));
  QDir().mkdir(folder);
  int asked = 0;
  QElapsedTimer timer;
  timer.start();
  const SVideoDecodeResult r = RunVideoDecoder(
      m_ffmpeg, {"-nostdin", "-y", "-re", "-f", "lavfi", "-i", "testsrc=size=32x24:rate=5", folder + "f_%05d.png"},
      [&asked] { return ++asked > 4; }, 50);
  EXPECT_EQ(r.status, EVideoDecode::eCancelled);
  EXPECT_LT(timer.elapsed(), 30000);
}

}  // namespace
