#pragma once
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

// Subtitles and music of a video animatic.
class AnimaticInfo : public engine::Asset {
public:
    ENGINE_TYPE(AnimaticInfo, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Converts every subtitle's times into whole seconds.
    void CalculateSubtitlesInSeconds();

    KTN::Music* Music = nullptr;  // may be empty
    std::vector<Subtitle> Subtitles;
};
