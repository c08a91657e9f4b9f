#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

// A test name made of a text: letters and digits are kept, and every other
// run of characters begins a new word with a capital. The signs that tell
// numbers apart are spelled out: "-" Minus, "+" Plus and "." Point before a
// digit, "%" Percent, ":" Colon. An empty text is "Empty". A name of digits
// alone would pass for the case's index with CTest: give it a word too.
std::string testNameOf(std::string_view text);

// The name generator of a suite whose cases carry their own name.
struct CaseName
{
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return testNameOf(info.param.name);
    }
};

// The name generator of a suite whose cases pair a case of one table with
// one of another: the name of element First, the joint, the name of element
// Second. Within INSTANTIATE_TEST_SUITE_P it stands in parentheses, which
// keep the comma of its arguments from the macro.
template <std::size_t First, std::size_t Second>
struct PairedCaseName
{
    const char *joint;

    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return std::string(std::get<First>(info.param).name) + joint + std::get<Second>(info.param).name;
    }
};
