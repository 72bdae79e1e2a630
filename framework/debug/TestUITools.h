#pragma once
#include <string_view>

namespace KTN {

// A tiny layout aid for test screens: controls placed left to right from a cursor (pixels from the top-left),
// 10 pixels in from it and 20 pixels apart, with NewLine starting the next row.
class TestUITools {
public:
    static void BeginUI();
    static bool DisplayButton(int width, int height, std::string_view title);
    static bool DisplayToggle(int width, int height, bool value, std::string_view title);
    static void DisplayLabel(int width, int height, std::string_view value);
    static float DisplayHorizontalSlider(int width, int height, float value, float leftValue,
                                         float rightValue);
    static void NewLine(int lineHeight);

    static int& x();
    static int& y();
};

}  // namespace KTN
