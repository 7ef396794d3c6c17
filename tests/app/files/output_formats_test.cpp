// The output formats as the user meets them: the save dialogs' filters in
// their order, the batch's format boxes in the dialogs' order, the stored
// index of the result dialog, and the writer's format for every entry
// offered, as its caption names it.

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include "batch/batch_rules.h"
#include "files/output_formats.h"
#include "files/result_writer.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The ending of a filter's first pattern: "TIFF 32-Bit (*.tif32 *.tif)" gives ".tif32".
QString PatternEnding(const QString& caption) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(R"(\(\*(\.\w+))")).match(caption);
  return m.hasMatch() ? m.captured(1) : QString();
}

// The bits per channel a caption names; the HDR formats name none and are 32-bit.
int CaptionBits(const QString& caption) {
  if (caption.contains(QLatin1String(" 8-Bit"))) return 8;
  if (caption.contains(QLatin1String(" 16-Bit"))) return 16;
  return 32;
}

const char* const kResultDialog =
    "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM "
    "16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)";

// A batch box's captions joined as a dialog's filters; each caption names
// the extension its row writes.
QString BatchCaptions(bool fusionOnly) {
  QStringList captions;
  for (const SBatchFormat& f : BatchFormats(fusionOnly)) {
    EXPECT_EQ(PatternEnding(QLatin1String(f.caption)), QLatin1String(f.extension)) << f.caption;
    captions << QLatin1String(f.caption);
  }
  return captions.join(QStringLiteral(";;"));
}

}  // namespace

TEST(OutputFormats, DialogFiltersKeepTheirTextsAndOrder) {
  const struct {
    EFormatList list;
    const char* filters;
  } cases[] = {
      {EFormatList::eResultDialog, kResultDialog},
      {EFormatList::eSmallSave,
       "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"},
      {EFormatList::eSeriesCreate,
       "Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff)"},
      {EFormatList::eSeriesExport, "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"},
      {EFormatList::eLutHald, "TIF 8-Bit (*.tif);;PNG 16-Bit (*.png)"},
      {EFormatList::eTrainingSeries, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg)"},
      {EFormatList::eTrainingImage,
       "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"},
      // "external/saveformat" stores the place: 0 ".tif", 1 ".jpg", 2 ".tiff".
      {EFormatList::eExport, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff)"},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputFormatFilters(c.list), QLatin1String(c.filters)) << int(c.list);
  EXPECT_EQ(OutputFormatFilterOf(QStringLiteral(".tiff")), QStringLiteral("TIFF 16-Bit (*.tiff)"));
  EXPECT_EQ(OutputFormatFilterOf(QStringLiteral("x.JPG")), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
  EXPECT_TRUE(OutputFormatFilterOf(QStringLiteral(".pn8")).isEmpty());
}

// The batch offers the result dialog's formats but the PPM, in the dialog's
// order and words, and the 32-bit formats for fusion only.
TEST(OutputFormats, BatchBoxesNameTheDialogsFormatsInTheirOrder) {
  QStringList processed = QString::fromLatin1(kResultDialog).split(QStringLiteral(";;"));
  processed.removeAll(QStringLiteral("PPM 16-Bit (*.ppm)"));
  EXPECT_EQ(BatchCaptions(false), processed.join(QStringLiteral(";;")));
  EXPECT_EQ(BatchCaptions(true), QStringLiteral("Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32);;"
                                                "Portable Floatmap 32-Bit (*.pfm)"));
}

// "lastsaveformat.ini" holds these indexes: a stored one keeps its format.
TEST(OutputFormats, StoredIndexesKeepTheirFormats) {
  const char* const byIndex[] = {"TIF 8-Bit (*.tif)",
                                 "Jpeg 8-Bit (*.jpg)",
                                 "TIFF 16-Bit (*.tiff)",
                                 "Radiance RGBE (*.hdr)",
                                 "Open EXR (*.exr)",
                                 "TIFF 32-Bit (*.tif32 *.tif)",
                                 "Portable Floatmap 32-Bit (*.pfm)",
                                 "PNG 16-Bit (*.png)",
                                 "Jpeg 16-Bit (*.jp2)",
                                 "PPM 16-Bit (*.ppm)",
                                 "Webp 8-Bit (*.webp)"};
  for (unsigned i = 0; i < std::size(byIndex); ++i) {
    const QString filter = QLatin1String(byIndex[i]);
    EXPECT_EQ(SaveFormatFilter(i), filter) << i;
    EXPECT_EQ(SaveFormatIndexOf(QStringLiteral("/a/b") + PatternEnding(filter).toUpper()), int(i)) << byIndex[i];
  }
  EXPECT_TRUE(SaveFormatFilter(unsigned(std::size(byIndex))).isEmpty());
  for (const char* name : {"a.pn8", "a.bmp", "a.jpeg", "tif"})
    EXPECT_EQ(SaveFormatIndexOf(QLatin1String(name)), -1);
}

// Every format a dialog or the batch offers is one the writer knows, written
// at the depth its caption names.
TEST(OutputFormats, TheWriterWritesEveryOfferedFormatAsItsCaptionSays) {
  QStringList offered;
  for (int list = 0; list < kFormatListCount; ++list)
    if (EFormatList(list) != EFormatList::eBatchProcessed && EFormatList(list) != EFormatList::eBatchFusion)
      offered << OutputFormatFilters(EFormatList(list)).split(QStringLiteral(";;"));
  for (const bool fusion : {false, true})
    for (const SBatchFormat& f : BatchFormats(fusion)) offered << QLatin1String(f.caption);
  ASSERT_FALSE(offered.isEmpty());
  for (const QString& caption : offered) {
    const SResultFormat* row = ResultFormatOf(QStringLiteral("name") + PatternEnding(caption));
    ASSERT_NE(row, nullptr) << caption.toStdString();
    EXPECT_EQ(row->bits, CaptionBits(caption)) << caption.toStdString();
  }
}
