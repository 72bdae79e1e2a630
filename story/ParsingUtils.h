#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

// Text that does not follow the pattern a parser expects.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ParsingUtils {
public:
    // "mm.ss" (two-digit minutes and seconds, each 00 to 59) to whole seconds: "01.30" gives 90. Any other
    // text throws FormatException.
    static int GetSecondsFromString(std::string_view input);
};
