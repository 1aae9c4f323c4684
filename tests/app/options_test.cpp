#include "app/options.h"

#include <gtest/gtest.h>

using app::parseOptions;

TEST(Options, ReadsValuesInBothForms)
{
    auto o = parseOptions({"--data-dir", "/tmp/x", "--version"});
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.error.empty());
    o = parseOptions({"--data-dir=/d", "--build-databases=/s", "--out=/o"});
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.buildSource, "/s");
    EXPECT_EQ(o.buildOut, "/o");
}

TEST(Options, RejectsWrongCommandLines)
{
    struct Case {
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {{"--data-dir"}},
        {{"--bogus"}},
        {{"--out", "/o"}},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseOptions(c.args).error.empty()) << c.args.front();
}
