#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "story/dialogues/BalloonParameters.h"

namespace engine {
class Image;
class RectTransform;
class RichText;
}  // namespace engine

// A balloon showing one line of dialog: a rich text in a body that grows to fit it, with a pointer (tail)
// towards the speaker. The body is fitted when the text is set and again 0.05 s after each enabling.
class DialogBalloon : public Balloon {
public:
    ENGINE_TYPE(DialogBalloon, Balloon)
    void Describe(engine::FieldVisitor& visitor) override;

    // A line shows in a balloon over its speaker, or in the subtitle window.
    enum class eTypeOfDialog { balloon = 0, subtitle = 1 };

    // Sets the fitter's width to the parameters' maxWidth, then opens.
    engine::Routine Init() override;
    void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) override;
    // Shows the text and fits the body to it at once.
    virtual void SetText(const std::string& textValue);
    // Sizes the fitter and the body to the laid-out text, then recentres on the pointer.
    virtual void FitToText();
    // Added to the fitter's position by the fit; zero here.
    virtual glm::vec2 TextOffset() const;
    // The stored pointer's height; 0 before any pointer is set.
    virtual float GetPointerHeight() const;
    // Fits again 0.05 s later; a balloon that pauses the game raises dialogShown.
    void OnEnabled() override;

    // Stores the pointer and shows its sprite for the offset; nothing without a pointer image.
    void SetPointer(const BalloonParameters::BalloonPointer& newPointer);
    const BalloonParameters::BalloonPointer& GetPointer() const { return pointer; }
    // Moves the pointer to a fraction of the canvas's width (0 is the centre).
    void SetOffset(float offset);
    // Draws the balloon upside down (pointer up) with readable text.
    void Flip();
    // With a BubbleYOffset, puts the balloon that far above its recorded position.
    void SETBALLOONPOSITION();
    // The text shown; empty without a text field.
    std::string GetText() const;

    engine::Ref<engine::Image> pointerImage;
    float bubbleOffset = 0.0f;
    bool isCoinRewarded = false;
    engine::Ref<engine::RichText> dialogText;
    // The text's area: its width is the widest the text may use.
    engine::Ref<engine::RectTransform> textRect;
    // What carries the text and is sized by it.
    engine::Ref<engine::RectTransform> sizeFitter;
    // The visible body.
    engine::Ref<engine::RectTransform> balloonRect;
    glm::vec2 balloonMargins{0.0f};
    bool pausesGame = true;
    float BubbleYOffset = 0.0f;
    // The balloon's world x and y, recorded once by a recentring without pointer placement.
    glm::vec2 originalPosition{0.0f};
    bool offsetSetup = false;

protected:
    void RecenterOnPointer();

private:
    engine::RectTransform* ParentRect();

    BalloonParameters::BalloonPointer pointer;
    engine::Ref<engine::RectTransform> parentRect;
};

// A customer's short post: its text shifted by `textOffset`; it never pauses the game.
class PostBalloon : public DialogBalloon {
public:
    ENGINE_TYPE(PostBalloon, DialogBalloon)
    void Describe(engine::FieldVisitor& visitor) override;
    glm::vec2 TextOffset() const override;
    // Fits again 0.05 s later and stands over its character; raises nothing.
    void OnEnabled() override;

    glm::vec2 textOffset{0.0f};
};

// A dialog balloon drawn as a phone message, with the speaker's picture, name and the time.
class PhoneDialogBalloon : public DialogBalloon {
public:
    ENGINE_TYPE(PhoneDialogBalloon, DialogBalloon)
    void Describe(engine::FieldVisitor& visitor) override;
    void SetCharacterSpriteAndName(engine::Sprite* sprite, const std::string& name);
    void SetTimeText(const std::string& text);

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::RichText> characterNameText;
    engine::Ref<engine::RichText> hourText;
    float pointerRealHeight = 0.0f;
};
