/*
 * Holds the editable data of a video animatic and turns its time texts into whole seconds.
 * Conversion in place stops at the first bad text, while the const methods return new lists and
 * log and drop bad entries, so one mistake costs one line or prompt.
 */
#include "story/AnimaticInfo.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Text.h"
#include "framework/Music.h"
#include "story/AnimaticEvent.h"
#include "story/ParsingUtils.h"

void Subtitle::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Text", Text);
    visitor.Field("LocaKey", LocaKey);
    visitor.Field("FontOverride", FontOverride);
    visitor.Field("FontMaterial", FontMaterial);
    visitor.Field("startTime", startTime);
    visitor.Field("endTime", endTime);
}

void Subtitle::CalculateInSeconds() {
    StartTimeInSeconds = ParsingUtils::GetSecondsFromString(startTime);
    EndTimeInSeconds = ParsingUtils::GetSecondsFromString(endTime);
    // From "01.05" to "01.12" the times are 65 and 72 seconds, so the duration is 7.
    DurationInSeconds = EndTimeInSeconds - StartTimeInSeconds;
}

void AnimaticEventInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("appearTime", appearTime);
    visitor.Field("AnimaticEvent", AnimaticEvent);
    visitor.Field("Postition", Postition);
    visitor.Field("Rotation", Rotation);
}

int AnimaticEventInfo::AppearTimeSeconds() const {
    return ParsingUtils::GetSecondsFromString(appearTime);
}

void AnimaticInfo::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("Music", Music);
    visitor.Field("Subtitles", Subtitles);
    visitor.Field("ActionsList", ActionsList);
}

std::vector<Subtitle> AnimaticInfo::ConvertedSubtitles() const {
    std::vector<Subtitle> converted;
    for (size_t i = 0; i < Subtitles.size(); ++i) {
        // Converting a copy leaves the asset's own entry as it was.
        Subtitle subtitle = Subtitles[i];
        try {
            subtitle.CalculateInSeconds();
            // Reached only when both times convert, so no half-converted subtitle gets into the
            // result.
            converted.push_back(std::move(subtitle));
        } catch (const FormatException& e) {
            engine::Debug::LogError(fmt::format("{}: subtitle {} left out: {}", GetName(), i, e.what()));
        }
    }
    return converted;
}

std::vector<AnimaticEventInfo> AnimaticInfo::ValidActions() const {
    std::vector<AnimaticEventInfo> valid;
    for (size_t i = 0; i < ActionsList.size(); ++i) {
        try {
            // Called only to see whether it throws. The entry keeps its text, and
            // AnimaticEventController converts it again without catching the exception.
            ActionsList[i].AppearTimeSeconds();
            valid.push_back(ActionsList[i]);
        } catch (const FormatException& e) {
            engine::Debug::LogError(fmt::format("{}: prompt {} left out: {}", GetName(), i, e.what()));
        }
    }
    return valid;
}

void AnimaticInfo::CalculateSubtitlesInSeconds() {
    // When a text throws, the subtitles before it stay converted and the later ones are untouched.
    for (Subtitle& subtitle : Subtitles) subtitle.CalculateInSeconds();
}
