#pragma once
#include <cstdint>
#include <string>

#include "level/Level.h"

// The publisher SDK layer's enumerations, written to native records as one unsigned byte each.
namespace qbsdk {

enum class ResultCode : uint8_t {
    Unknown = 0,
    Success = 1,
    NotInitialized = 2,
    NetworkError = 3,
    AlreadyDisplayed = 4,
    PromotionNotAvailable = 5,
    ConsentDialogError = 12,
};
enum class LogLevel : uint8_t { None = 0, Fatal = 1, Error = 2, Warn = 3, Info = 4, Debug = 5, All = 6 };
enum class LevelMoment : uint8_t { Unknown = 0, Before = 1, After = 2 };
enum class LevelDifficulty : uint8_t { Unknown = 0, Easy = 1, Medium = 2, Hard = 3 };
using ::Level;
using ::LevelType;

// A result byte from the library: a value outside the enumeration is Unknown.
ResultCode ResultCodeFromByte(uint8_t value);
// A log-level byte from the library: a value outside the enumeration is None.
LogLevel LogLevelFromByte(uint8_t value);
// "Success", "PromotionNotAvailable" ...; "Unknown" outside the list.
const char* ResultCodeName(ResultCode code);

// Texts of the enumerations.
class Types {
public:
    // The library's own text for a result code.
    static std::string toHumanReadable(ResultCode errorCode);
    static const char* toString(LevelMoment levelMoment);          // "before", "after", else "unknown"
    static const char* toString(LevelDifficulty levelDifficulty);  // "easy", "medium", "hard", else "unknown"
    static const char* toString(LevelType levelType);  // "story", "bonus", "challenge", else "unknown"
};

}  // namespace qbsdk
