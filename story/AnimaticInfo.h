#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class FontAsset;
class Material;
}  // namespace engine
namespace KTN {
class Music;
}
class AnimaticEvent;

// One subtitle line of an animatic, timed by "mm.ss" texts.
struct Subtitle {
    void Describe(engine::FieldVisitor& visitor);
    // Converts `startTime` and `endTime` into the whole seconds below; throws FormatException on a bad text.
    void CalculateInSeconds();

    std::string Text;     // shown when the localized key gives an empty text
    std::string LocaKey;  // localization key
    engine::FontAsset* FontOverride = nullptr;
    engine::Material* FontMaterial = nullptr;
    std::string startTime = "00.00";
    std::string endTime = "00.00";
    int StartTimeInSeconds = 0;
    int EndTimeInSeconds = 0;
    int DurationInSeconds = 0;
};

// A prompt of an animatic: the object made at its appear time ("mm.ss"), where it stands and its angles.
struct AnimaticEventInfo {
    void Describe(engine::FieldVisitor& visitor);
    // The appear time in whole seconds; throws FormatException on a bad text.
    int AppearTimeSeconds() const;

    std::string appearTime = "00.00";
    ::AnimaticEvent* AnimaticEvent = nullptr;
    glm::vec2 Postition{0.0f};
    glm::vec3 Rotation{0.0f};
};

// Subtitles, music and prompts of a video animatic.
class AnimaticInfo : public engine::Asset {
public:
    ENGINE_TYPE(AnimaticInfo, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Converts every subtitle's times into whole seconds; throws FormatException on the first bad text.
    void CalculateSubtitlesInSeconds();
    // The subtitles whose times convert, converted; each other one is an error line naming the asset and
    // the entry, and is left out.
    std::vector<Subtitle> ConvertedSubtitles() const;
    // The prompts whose appear time converts, the same way.
    std::vector<AnimaticEventInfo> ValidActions() const;

    KTN::Music* Music = nullptr;  // may be empty
    std::vector<Subtitle> Subtitles;
    std::vector<AnimaticEventInfo> ActionsList;
};
