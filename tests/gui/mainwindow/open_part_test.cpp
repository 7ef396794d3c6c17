// The open controller on the parts the export tests use (the program's
// controller host over the scripted prompt): filter mode refuses every
// open the user starts, with its box, but not a list the host handed over.

#include <functional>

#include "export_fixture.h"

using namespace mwtest;

namespace {

class OpenParts : public ExportPartTest {};

TEST_F(OpenParts, FilterModeRefusesTheUserOpensButNotAHandedOverList) {
  shell.bFilter = true;
  const QString path = photo();
  const std::function<void()> refused[] = {
      [&] { open->loadImage(path); },
      [&] { open->loadImageFromAction(path); },
      [&] { open->loadExposureLatitudeFromAction({path}); },
      [&] { open->loadAndStackImages(); },
      [&] { open->loadReplaceImageFromAction(); },
  };
  for (const auto& run : refused) {
    prompt.queueYes();
    run();
    EXPECT_EQ(prompt.asked().back().strText,
              QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
    EXPECT_EQ(shell.series, nullptr);
  }
  EXPECT_EQ(prompt.asked().size(), 5u);
  ASSERT_TRUE(open->loadExposureLatitude({path}));
  EXPECT_EQ(shell.series->exposureCount(), 1);
}

}  // namespace
