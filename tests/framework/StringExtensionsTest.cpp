#include <gtest/gtest.h>

#include <string>

#include "framework/StringExtensions.h"

using KTN::StringExtensions;

TEST(StringExtensions, WrapsTextInRichTextTags) {
    struct Case {
        std::string actual, expected;
    };
    const Case cases[] = {
        {StringExtensions::InRed("x"), "<color=#FF0000FF>x</color>"},
        {StringExtensions::InGreen("x"), "<color=#00FF00FF>x</color>"},
        {StringExtensions::InBlue("x"), "<color=#0000FFFF>x</color>"},
        {StringExtensions::InCyan("x"), "<color=#00FFFFFF>x</color>"},
        {StringExtensions::InYellow("x"), "<color=#FFEB04FF>x</color>"},
        {StringExtensions::InColor("x", engine::Color::gray), "<color=#808080FF>x</color>"},
        {StringExtensions::InColor("x", engine::Color{2.0f, -1.0f, 0.0f, 0.5f}),
         "<color=#FF000080>x</color>"},
        {StringExtensions::InColor("x", "orange"), "<color=orange>x</color>"},
        {StringExtensions::InSize("x", 12), "<size=12>x</size>"},
        {StringExtensions::InSizeRatio("x", 0.755f), "<size=75%>x</size>"},
        {StringExtensions::AtPos("x", 0.5f), "<pos=50%>x"},
        {StringExtensions::InBold("<i>"), "<b><i></b>"},
        {StringExtensions::InItalic("x"), "<i>x</i>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}
