#ifndef TESTS_COMMON_CASENAMES_H
#define TESTS_COMMON_CASENAMES_H

#include <gtest/gtest.h>

#include <string>

// Names of parameterised cases that stay the same from build to build, so that `ctest -R` and
// `--rerun-failed` find a case again. CTest lists a case by its name and by what GoogleTest
// prints of its parameter, which for a struct without a PrintTo of its own is the struct's
// bytes, pointers among them: give each case struct a PrintTo (in the struct's namespace) and
// each suite a name generator.
namespace gctest {

// The words of a case as a test name: "centred anchor" gives "CentredAnchor", and every
// character that is no letter or digit goes.
std::string caseName(const std::string& words);

// The name generator of suites whose cases carry their words in a member `name`.
struct NamedAfterItsCase
{
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return caseName(info.param.name);
    }
};

} // namespace gctest

#endif
