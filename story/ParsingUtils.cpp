/*
 * Turns a fixed five-character time into seconds, with -1 as the internal mark for a bad part, so
 * that one check throws for both halves.
 */
#include "story/ParsingUtils.h"

#include <cctype>

namespace {
// Two ASCII digits from 00 to 59 at `at`; -1 otherwise.
int TwoDigits(std::string_view text, size_t at) {
    const unsigned char tens = static_cast<unsigned char>(text[at]);
    const unsigned char units = static_cast<unsigned char>(text[at + 1]);
    if (!std::isdigit(tens) || !std::isdigit(units)) return -1;
    const int value = (tens - '0') * 10 + (units - '0');
    return value <= 59 ? value : -1;
}
}  // namespace

int ParsingUtils::GetSecondsFromString(std::string_view input) {
    // The size test comes first and keeps the digit reads in range; "01.75" fails because 75 is
    // above 59.
    const int minutes = input.size() == 5 && input[2] == '.' ? TwoDigits(input, 0) : -1;
    const int seconds = minutes >= 0 ? TwoDigits(input, 3) : -1;
    if (seconds < 0)
        throw FormatException("String '" + std::string(input) +
                              "' was not recognized as a valid time (mm.ss).");
    return minutes * 60 + seconds;
}
