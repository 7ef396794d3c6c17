// The frame list, the sharpness statistics and limits, the averaging and the
// names of the stacked result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "stacking/stack_selection.h"

namespace {

TEST(StackFrameList, CleaningDropsSideFilesButNeverTheLastEntry) {
  struct SCase {
    QStringList in, out;
  };
  const SCase cases[] = {
      {{"a.txt", "b.jpg"}, {"b.jpg"}},
      {{"a.txt", "b.log"}, {"a.txt"}},
      {{"x.dat"}, {"x.dat"}},
      // Backslashes become slashes; the endings are compared case-sensitively.
      {{"C:\\frames\\a.TXT", "C:\\frames\\b.cr2"}, {"C:/frames/a.TXT", "C:/frames/b.cr2"}},
  };
  for (const SCase& c : cases) {
    QStringList list = c.in;
    CleanStackFrameList(list);
    EXPECT_EQ(list, c.out) << c.in.join(QLatin1Char(',')).toStdString();
  }
}

TEST(StackFrameList, OnlyTheFirstThirtyThousandEntriesAreCleaned) {
  // A stack takes at most 30000 frames; what lies past them is left alone.
  constexpr int kLimit = 30000;
  QStringList list;
  for (int i = 0; i < kLimit; ++i) list << QStringLiteral("f%1.png").arg(i);
  list << QStringLiteral("late\\notes.txt");
  CleanStackFrameList(list);
  EXPECT_EQ(list.size(), kLimit + 1);
  EXPECT_EQ(list.back(), QStringLiteral("late\\notes.txt"));
  EXPECT_EQ(StackFrameCount(list), kLimit);
  list.removeLast();
  list.removeLast();
  EXPECT_EQ(StackFrameCount(list), kLimit - 1);
}

TEST(StackThreads, TheMemoryEstimateOnlyLowersTheBatchSize) {
  struct SCase {
    int threads;
    double available, frame;
    int expected;
  };
  const SCase cases[] = {
      {8, 16000.0, 144.0, 8},  // room for 55 frames
      {8, 1000.0, 144.0, 3},   // room for 3
      {8, 100.0, 144.0, 1},    // not even one: still one
      {1, 1e9, 1.0, 1},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(StackThreadsForMemory(c.threads, c.available, c.frame), c.expected) << c.available;
}

std::vector<SSharpnessFrame> Frames(const std::vector<float>& sharpness) {
  std::vector<SSharpnessFrame> frames;
  for (float x : sharpness) frames.push_back({x, 0.5f, true});
  return frames;
}

QStringList Names(size_t n) {
  QStringList names;
  for (size_t i = 0; i < n; ++i) names << QStringLiteral("/f/%1.png").arg(i);
  return names;
}

// Twenty frames of distinct sharpness 1..20: how many each limit keeps.
TEST(StackSharpness, EachLimitModeKeepsItsShareOfTheFrames) {
  std::vector<float> x;
  for (int i = 1; i <= 20; ++i) x.push_back(float(i));
  struct SCase {
    int mode;
    int kept;
  };
  // Sigma: mean 0.525, spread sqrt(sum of squares) / 20 = 0.0659, so the
  // limit 0.393 lies between frames 7 and 8.
  const SCase cases[] = {{kKeepAll, 20}, {kKeep90, 18}, {kKeep50, 10}, {kKeep10, 2}, {kKeepSigma, 13}, {7, 10}};
  for (const SCase& c : cases) {
    std::vector<SSharpnessFrame> frames = Frames(x);
    QStringList list = Names(frames.size());
    const SSharpnessStats s = NormaliseSharpness(frames, list, nullptr);
    EXPECT_FLOAT_EQ(frames.back().sharpness, 1.0f);
    EXPECT_NEAR(s.mean, 0.525f, 1e-6f);
    DropUnsharpFrames(list, frames, SharpnessLimitOf(c.mode, s));
    EXPECT_EQ(list.size(), c.kept) << "mode " << c.mode;
    // The frames kept are the sharpest ones.
    EXPECT_EQ(list.back(), QStringLiteral("/f/19.png"));
  }
}

TEST(StackSharpness, TheTableMarksExactlyTheFramesTheLimitsCount) {
  std::vector<SSharpnessFrame> frames = Frames({3, 9, 1, 7, 7, 2, 8, 5, 6, 4, 9.5f});
  frames[4].measured = false;  // unreadable
  const QStringList names = Names(frames.size());
  const SSharpnessStats s = NormaliseSharpness(frames, names, nullptr);
  EXPECT_EQ(s.measured, 10);
  const QStringList table = SharpnessTable(frames, s, names);
  int marks[4] = {};
  int rows = 0;
  for (const QString& line : table) {
    if (!line.endsWith(QLatin1String(".png"))) continue;
    ++rows;
    const QStringList cells = line.split(QLatin1Char('|'));
    ASSERT_EQ(cells.size(), 7) << line.toStdString();
    for (int k = 0; k < 4; ++k) marks[k] += cells[2 + k].contains(QLatin1Char('+')) ? 1 : 0;
  }
  EXPECT_EQ(rows, 11);
  EXPECT_EQ(marks[0], s.atSigma);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(marks[k + 1], s.atPercentile[k]);
  // The unmeasured row shows no value.
  const auto row = std::find_if(table.begin(), table.end(),
                                [](const QString& l) { return l.startsWith(QLatin1String("   5 |")); });
  ASSERT_NE(row, table.end());
  EXPECT_EQ(row->split(QLatin1Char('|'))[1].trimmed(), QStringLiteral("-"));
}

TEST(StackSharpness, UnmeasuredFramesStayOutOfTheStatisticsAndTheStack) {
  std::vector<SSharpnessFrame> frames = Frames({4, 8, 6});
  frames.insert(frames.begin() + 1, SSharpnessFrame{});  // could not be read: no value
  QStringList list = Names(frames.size());
  const SSharpnessStats s = NormaliseSharpness(frames, list, nullptr);
  EXPECT_EQ(s.measured, 3);
  EXPECT_NEAR(s.mean, (0.5f + 1.0f + 0.75f) / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(s.minimum, 0.5f);
  DropUnsharpFrames(list, frames, SharpnessLimitOf(kKeepAll, s));
  EXPECT_EQ(list, (QStringList{"/f/0.png", "/f/2.png", "/f/3.png"}));
}

TEST(StackSharpness, OneFrameOrEqualFramesAreNeverDropped) {
  for (const std::vector<float>& x : {std::vector<float>{3.0f}, std::vector<float>{2.0f, 2.0f, 2.0f, 2.0f}}) {
    for (int mode = kKeepAll; mode <= kKeepSigma; ++mode) {
      std::vector<SSharpnessFrame> frames = Frames(x);
      QStringList list = Names(frames.size());
      const SSharpnessStats s = NormaliseSharpness(frames, list, nullptr);
      EXPECT_FLOAT_EQ(s.spread, 0.0f);
      EXPECT_FLOAT_EQ(s.sigmaLimit, 1.0f);
      EXPECT_EQ(s.atSigma, int(x.size()));
      DropUnsharpFrames(list, frames, SharpnessLimitOf(mode, s));
      EXPECT_GE(list.size(), 1);
      if (mode == kKeepSigma || mode == kKeepAll) {
        EXPECT_EQ(list.size(), qsizetype(x.size()));
      }
    }
  }
  // Nothing measured at all: the last entry still stays.
  std::vector<SSharpnessFrame> none(2);
  QStringList list = Names(2);
  const SSharpnessStats s = NormaliseSharpness(none, list, nullptr);
  EXPECT_EQ(s.measured, 0);
  DropUnsharpFrames(list, none, SharpnessLimitOf(kKeep50, s));
  EXPECT_EQ(list.size(), 1);
}

TEST(StackAverage, SumsAverageRoundedDownAndAsFloat) {
  for (int c : {1, 3, 12, 30000}) {
    const uint32_t sums[3] = {65535u * uint32_t(c), uint32_t(c) * 1000u + uint32_t(c) - 1u, 0u};
    uint16_t r16[3] = {1, 1, 1};
    float rf[3] = {-1, -1, -1};
    AverageStack(sums, 3, c, r16, rf);
    EXPECT_EQ(r16[0], 65535) << c;
    EXPECT_FLOAT_EQ(rf[0], 1.0f) << c;
    EXPECT_EQ(r16[1], 1000) << c;  // rounded down
    EXPECT_NEAR(rf[1], 1000.0f / 65535.0f, 1e-4f) << c;
    EXPECT_EQ(r16[2], 0);
    EXPECT_EQ(rf[2], 0.0f);
  }
}

TEST(StackNames, TheDefaultNameFollowsTheFirstFrame) {
  struct SCase {
    const char* first;
    int count;
    const char* suffix;
    const char* expected;
  };
  const SCase cases[] = {
      {"/shots/IMG_0001.CR2", 12, "Masterdark", "IMG_0001_plus_11_Masterdark"},
      {"C:\\shots\\IMG_0001.CR2", 12, "Masterdark", "IMG_0001_plus_11_Masterdark"},
      {"/shots/frame", 3, "Masterflat", "frame_plus_2_Masterflat"},
      {"/night.sky/frame", 3, "Masterbias", "frame_plus_2_Masterbias"},
      {"/shots/m31.a.tif", 1, "", "m31.a_plus_0"},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(StackDefaultName(QString::fromUtf8(c.first), c.count, QString::fromUtf8(c.suffix),
                               QStringLiteral("MyImage")),
              QString::fromUtf8(c.expected));
}

TEST(StackPreviewBrightness, TheGainFollowsTheDifferenceWithinItsBounds) {
  EXPECT_FLOAT_EQ(PreviewBrightnessGain(0.4f, 0.4f), 0.5f);
  EXPECT_NEAR(PreviewBrightnessGain(0.5f, 0.3f), 0.5f + 0.5f * std::pow(0.2f, 0.175f), 1e-6f);
  EXPECT_NEAR(PreviewBrightnessGain(0.3f, 0.5f), 0.5f - 0.5f * std::pow(0.2f, 0.175f), 1e-6f);
  EXPECT_FLOAT_EQ(PreviewBrightnessGain(1.0f, -5.0f), 1.0f);
  EXPECT_FLOAT_EQ(PreviewBrightnessGain(-5.0f, 1.0f), 0.01f);
}

}  // namespace
