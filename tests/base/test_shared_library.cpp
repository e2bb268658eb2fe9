// Libraries opened at their first use: the functions of a table come all or none, and what
// cannot be found is logged.
#include "base/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"

namespace {

// zlib is loaded in every run of the program, so it is there to be opened.
const char* const kPresent = "libz.so.1";
const char* const kAbsent = "libgameclient-absent.so.0";

struct Case
{
    // tried in turn
    const char* fileNames[2];
    const char* secondFunction;
    bool opens;
    const char* logged;
};

} // namespace

TEST(SharedLibrary, FillsEveryFunctionOrNone)
{
    const Case cases[] = {
        {{kPresent, kAbsent}, "crc32", true, nullptr},
        {{kAbsent, kPresent}, "crc32", true, nullptr},
        {{kAbsent, kAbsent}, "crc32", false, "cannot load libgameclient-absent.so.0"},
        {{kPresent, kPresent},
         "gameclient_no_such_function",
         false,
         "gameclient_no_such_function is missing"},
    };
    for (const Case& c : cases)
    {
        gctest::LogCapture log;
        const char* (*version)() = nullptr;
        void* second = nullptr;
        const bool opened = base::SharedLibrary::open(
            {c.fileNames[0], c.fileNames[1]},
            {{"zlibVersion", reinterpret_cast<void**>(&version)}, {c.secondFunction, &second}});
        EXPECT_EQ(c.opens, opened) << c.secondFunction;
        if (c.opens)
        {
            ASSERT_NE(nullptr, version);
            EXPECT_NE(nullptr, second);
            EXPECT_EQ('1', version()[0]);
            EXPECT_TRUE(log.lines().empty()) << log.text();
        }
        else
        {
            EXPECT_EQ(nullptr, version);
            EXPECT_EQ(nullptr, second);
            ASSERT_EQ(1u, log.lines().size()) << log.text();
            EXPECT_NE(std::string::npos, log.lines()[0].find(c.logged)) << log.text();
        }
    }
}

TEST(SharedLibrary, SaysWhyEachNameDidNotLoad)
{
    // The loader's own reason for every name tried, not only the names.
    gctest::LogCapture log;
    void* slot = nullptr;
    EXPECT_FALSE(base::SharedLibrary::open({kAbsent, "libgameclient-absent.so.1"},
                                           {{"zlibVersion", &slot}}));
    ASSERT_EQ(1u, log.lines().size()) << log.text();
    EXPECT_NE(std::string::npos,
              log.lines()[0].find("libgameclient-absent.so.0: cannot open shared object file"))
        << log.text();
    EXPECT_NE(std::string::npos,
              log.lines()[0].find("libgameclient-absent.so.1: cannot open shared object file"))
        << log.text();
}

TEST(SharedLibrary, LoadsALibraryARunNeedsUnderAnyOfItsNames)
{
    gctest::LogCapture log;
    std::string problem;
    const base::SharedLibrary::Library zlib{"zlib", {kAbsent, kPresent}};
    EXPECT_TRUE(base::SharedLibrary::load(zlib, problem)) << problem;
    EXPECT_EQ("", problem);

    const base::SharedLibrary::Library absent{"absent", {kAbsent}};
    EXPECT_FALSE(base::SharedLibrary::load(absent, problem));
    EXPECT_NE(std::string::npos,
              problem.find("libgameclient-absent.so.0: cannot open shared object file"))
        << problem;
    // the caller says what the library was needed for
    EXPECT_TRUE(log.lines().empty()) << log.text();
}
