/*
 * Converts the SDK layer's enumerations from raw bytes and into text. Bytes outside an enumeration
 * become its neutral value, so later switches see only named values. The texts come from fixed
 * literals, except for toHumanReadable, which asks the library.
 */
#include "services/publisher/Types.h"

#include <cstdlib>

#include "services/publisher/LibWrapperHelper.h"

namespace qbsdk {

ResultCode ResultCodeFromByte(uint8_t value) {
    // The values have a gap between 5 and 12, so each is listed: 12 gives ConsentDialogError, 7
    // gives Unknown. A new code needs its own case here and in ResultCodeName, or it turns into
    // Unknown.
    switch (value) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 12:
            return static_cast<ResultCode>(value);
        default:
            return ResultCode::Unknown;
    }
}

LogLevel LogLevelFromByte(uint8_t value) {
    // The levels run from 0 to 6 without a gap, so one comparison is enough: 6 gives All, 7 gives
    // None.
    return value <= static_cast<uint8_t>(LogLevel::All) ? static_cast<LogLevel>(value) : LogLevel::None;
}

const char* ResultCodeName(ResultCode code) {
    switch (code) {
        case ResultCode::Success:
            return "Success";
        case ResultCode::NotInitialized:
            return "NotInitialized";
        case ResultCode::NetworkError:
            return "NetworkError";
        case ResultCode::AlreadyDisplayed:
            return "AlreadyDisplayed";
        case ResultCode::PromotionNotAvailable:
            return "PromotionNotAvailable";
        case ResultCode::ConsentDialogError:
            return "ConsentDialogError";
        default:
            return "Unknown";
    }
}

std::string Types::toHumanReadable(ResultCode errorCode) {
    using ToText = char* (*)(int32_t);
    char* text = LibWrapperHelper::EntryPoint<ToText>("Types_toHumanReadableResultCode")(
        static_cast<int32_t>(errorCode));
    // The library's text is copied before it is released with free; the caller gets the copy.
    std::string copy = LibWrapperHelper::_intPtrToString(text);
    std::free(text);
    return copy;
}

const char* Types::toString(LevelMoment levelMoment) {
    switch (levelMoment) {
        case LevelMoment::Before:
            return "before";
        case LevelMoment::After:
            return "after";
        default:
            return "unknown";
    }
}

const char* Types::toString(LevelDifficulty levelDifficulty) {
    switch (levelDifficulty) {
        case LevelDifficulty::Easy:
            return "easy";
        case LevelDifficulty::Medium:
            return "medium";
        case LevelDifficulty::Hard:
            return "hard";
        default:
            return "unknown";
    }
}

const char* Types::toString(LevelType levelType) {
    return LevelTypeText(levelType);
}

}  // namespace qbsdk
