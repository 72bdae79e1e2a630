#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/TutorialHintBalloon.h"
#include "story/dialogues/DialogBalloon.h"

namespace engine {
class AudioMixerGroup;
class Button;
class Image;
class Sprite;
class TimelineAsset;
}  // namespace engine

// A hint balloon showing several texts in turn, one per click; after the last a click closes the hint.
// Each text set, and the opening, uses up the first text left.
class TutorialMultiTextBalloon : public TutorialHintBalloon {
public:
    ENGINE_TYPE(TutorialMultiTextBalloon, TutorialHintBalloon)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine Init() override;
    void SetText(const std::string& text) override;
    // The click sound; the next text, or the hint's close request once none is left.
    void Clickpek();

    std::vector<std::string> mutliHintBalloonTexts;
    engine::Ref<engine::Button> clickButton;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
};

// A hint balloon closed by a tap on it.
class TutorialTapBalloon : public TutorialHintBalloon {
public:
    ENGINE_TYPE(TutorialTapBalloon, TutorialHintBalloon)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine Init() override;
    // The hint's close request and dialogSkipped, then the click sound.
    void Clickpek();

    engine::Ref<engine::Button> button;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
};

// A question balloon whose yes starts a tutorial timeline on the level's cinematics director.
class TutorialBalloon : public DialogBalloon {
public:
    ENGINE_TYPE(TutorialBalloon, DialogBalloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // Fits 0.05 s later, stands over its character and raises tutorialBalloonOpened (not dialogShown).
    void OnEnabled() override;
    glm::vec2 TextOffset() const override { return textOffset; }
    void OnYesButtonPressed();
    void OnNoButtonPressed();
    using DialogBalloon::Close;
    // Reports the close, then the close trigger.
    void Close();

    glm::vec2 textOffset{0.0f};
    engine::TimelineAsset* timelineAsset = nullptr;
};

// A balloon showing a service picture instead of text; only a forced close closes it.
class TutorialServiceBalloon : public DialogBalloon {
public:
    ENGINE_TYPE(TutorialServiceBalloon, DialogBalloon)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetText(const std::string& /*text*/) override {}
    void FitToText() override {}
    void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) override;
    void Close(bool isForced) override;
    // Tints every image of `colorImages`.
    void Dye(engine::Color colour);
    void OnClick();

    engine::Ref<engine::Image> serviceImage;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Image>> colorImages;
};
