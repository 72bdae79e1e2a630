/*
 * Pins the "mm.ss" time format of subtitles: two digits of minutes, a dot and two digits of
 * seconds become whole seconds, and text outside that form or range throws FormatException.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/AnimaticInfo.h"
#include "story/ParsingUtils.h"

TEST(ParsingUtils, MinutesDotSecondsGiveWholeSeconds) {
    // "01.30" is 1 * 60 + 30 = 90; "59.59" gives the largest value, 3599.
    const std::pair<const char*, int> good[] = {{"01.30", 90}, {"10.05", 605}, {"00.00", 0}, {"59.59", 3599}};
    for (auto [text, seconds] : good) EXPECT_EQ(ParsingUtils::GetSecondsFromString(text), seconds) << text;
    for (const char* bad :
         {"1.30", "01:30", "60.00", "01.60", "", "01.3a", "001.30", "01.300", "-1.30", " 1.30"})
        EXPECT_THROW(ParsingUtils::GetSecondsFromString(bad), FormatException) << '"' << bad << '"';
}

TEST(ParsingUtils, AnimaticSubtitlesAreConvertedWithTheirDuration) {
    AnimaticInfo info;
    info.Subtitles.resize(2);
    info.Subtitles[0].startTime = "00.02";
    info.Subtitles[0].endTime = "00.04";
    info.Subtitles[1].startTime = "01.00";
    info.Subtitles[1].endTime = "01.30";
    // Fills the seconds fields from the text; the second duration is 90 - 60 = 30.
    info.CalculateSubtitlesInSeconds();
    EXPECT_EQ(info.Subtitles[0].StartTimeInSeconds, 2);
    EXPECT_EQ(info.Subtitles[0].EndTimeInSeconds, 4);
    EXPECT_EQ(info.Subtitles[1].DurationInSeconds, 30);
}
