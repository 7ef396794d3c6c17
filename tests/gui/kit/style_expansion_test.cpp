#include <gtest/gtest.h>

#include "kit/style_manager.h"
#include "kit_test_support.h"

using GUI::CStyleManager;
using GUI::StyleManager;

TEST(StyleExpansion, ScalesInSinglePrecision) {
  EXPECT_EQ(CStyleManager::toHexColor(100, 100, 100, 1.15f), QStringLiteral("737373"));  // 115
  EXPECT_EQ(CStyleManager::toRgbText(100, 100, 100, 2.1f), QStringLiteral("209,209,209"));
  EXPECT_EQ(CStyleManager::toHexColor(200, 0, 0, 2.0f), QStringLiteral("ff0000"));
  EXPECT_EQ(CStyleManager::toHexColor(0, 0, 1, 1.0f), QStringLiteral("000001"));
}
