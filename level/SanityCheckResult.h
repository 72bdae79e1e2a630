#pragma once
#include <functional>
#include <string>
#include <vector>

// The outcome of a set-up check; a larger value is worse.
enum class SanityCheckResult : int { Ok = 0, Warning = 1, Error = 2 };

// Receives each set-up fault as a format text with "{0}"-style places and its values.
using ErrorReporterDelegate =
    std::function<void(const std::string& format, const std::vector<std::string>& values)>;

// Hands one fault to `report`, or writes it as an error line when no reporter is given.
void ReportSanity(const ErrorReporterDelegate& report, const std::string& format,
                  const std::vector<std::string>& values);
