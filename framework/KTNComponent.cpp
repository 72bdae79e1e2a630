/*
 * Supplies the shared behaviour of components: OnFirstFrame waits for the overridable Init,
 * transformCached repeats the lookup only when its reference tests empty, and Log prefixes
 * messages with the output of TimeStamp.
 */
#include "framework/KTNComponent.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/Color.h"
#include "engine/Transform.h"
#include "framework/StringExtensions.h"

namespace KTN {

engine::Transform* KTNComponent::transformCached() {
    if (!_transformCached) _transformCached = GetTransform();
    return _transformCached.Get();
}

engine::Routine KTNComponent::OnFirstFrame() {
    co_await Init();
}

engine::Routine KTNComponent::Init() {
    co_return;
}

void KTNComponent::Log(std::string_view message, engine::LogType logType) {
    const std::string stamp =
        StringExtensions::InColor(TimeStamp(std::chrono::system_clock::now()), engine::Color::gray);
    engine::Debug::Log(stamp + " " + std::string(message), logType);
}

std::string KTNComponent::TimeStamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = time - std::chrono::system_clock::from_time_t(seconds);
    long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
    // If the conversion to whole seconds rounded up, the difference is negative; zero keeps the
    // field at three digits.
    if (millis < 0) millis = 0;
    // Hours 0 and 12 both show as 12, and 13 shows as 1; AM or PM comes from the 24-hour value.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}.{:03} {}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, millis,
                       local.tm_hour < 12 ? "AM" : "PM");
}

}  // namespace KTN
