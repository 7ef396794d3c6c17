// The plug-in's cases at the build's own width, one GoogleTest test each.
#include <gtest/gtest.h>

#include "plugin_cases.h"

void PrintTo(const SPluginCase& c, std::ostream* out) { *out << c.name; }

namespace {

class PluginHost : public ::testing::TestWithParam<SPluginCase> {};

TEST_P(PluginHost, Case) {
  CCaseContext ctx;
  GetParam().run(ctx);
  for (const std::string& f : ctx.failures()) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Cases, PluginHost, ::testing::ValuesIn(PluginCases()),
                         [](const ::testing::TestParamInfo<SPluginCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
