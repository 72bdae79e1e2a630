#include "story/AnimaticInfo.h"

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Text.h"
#include "framework/Music.h"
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
    DurationInSeconds = EndTimeInSeconds - StartTimeInSeconds;
}

void AnimaticInfo::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("Music", Music);
    visitor.Field("Subtitles", Subtitles);
}

void AnimaticInfo::CalculateSubtitlesInSeconds() {
    for (Subtitle& subtitle : Subtitles) subtitle.CalculateInSeconds();
}
