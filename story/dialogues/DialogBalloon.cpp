/*
 * Fits a dialog line's balloon to its text and hangs it on its pointer. SetText, SetOffset and the
 * delayed refit all end in RecenterOnPointer, which reads the body size that FitToText writes, so
 * the fit has to come first. The current BalloonParameters give the maximum width, the clamp of
 * the offset and the pointer sprite; without them a default, the raw offset and the centre sprite
 * serve. SetPointer chooses its sprite from the offset held at that moment and SetOffset does not
 * choose again, so the offset belongs before the pointer.
 */
#include "story/dialogues/DialogBalloon.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "story/dialogues/BalloonManager.h"

namespace {
constexpr float kRefitDelay = 0.05f;
constexpr float kExclamationFontSize = 100.0f;
// Replaces the measured width of a lone exclamation mark; balloonMargins are still added to it.
constexpr float kExclamationBodyWidth = 120.0f;

// The text is an exclamation mark alone, spaces around it aside.
bool IsExclamation(const std::string& text) {
    // Only plain spaces are dropped: " ! " matches, while "!!", an empty text or a mark followed
    // by a line break does not.
    std::string stripped;
    for (char c : text)
        if (c != ' ') stripped.push_back(c);
    return stripped == "!";
}
}  // namespace

void DialogBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("pointerImage", pointerImage);
    visitor.Field("bubbleOffset", bubbleOffset);
    visitor.Field("isCoinRewarded", isCoinRewarded);
    visitor.Field("dialogText", dialogText);
    visitor.Field("textRect", textRect);
    visitor.Field("sizeFitter", sizeFitter);
    visitor.Field("balloonRect", balloonRect);
    visitor.Field("balloonMargins", balloonMargins);
    visitor.Field("pausesGame", pausesGame);
    visitor.Field("BubbleYOffset", BubbleYOffset);
}

engine::Routine DialogBalloon::Init() {
    // Set before the base opens the balloon, because FitToText counts half of this width into the
    // text's width.
    if (engine::RectTransform* fitter = sizeFitter.Get()) {
        const BalloonParameters* parameters = BalloonManager::CurrentParameters();
        fitter->sizeDelta.x = parameters ? parameters->maxWidth : BalloonParameters::kDefaultMaxWidth;
    }
    co_await Balloon::Init();
}

void DialogBalloon::ChangeBalloonDisplayedSprite(engine::Sprite* /*newSprite*/) {}

void DialogBalloon::SetText(const std::string& textValue) {
    // Without a text field the fit below skips the sizing but still recentres.
    if (engine::RichText* shown = dialogText.Get()) shown->text = textValue;
    FitToText();
}

std::string DialogBalloon::GetText() const {
    const engine::RichText* shown = dialogText.Get();
    return shown ? shown->text : std::string();
}

glm::vec2 DialogBalloon::TextOffset() const {
    return glm::vec2(0.0f);
}

float DialogBalloon::GetPointerHeight() const {
    return pointer.spriteHeight;
}

void DialogBalloon::FitToText() {
    engine::RichText* shown = dialogText.Get();
    engine::RectTransform* area = textRect.Get();
    engine::RectTransform* fitter = sizeFitter.Get();
    engine::RectTransform* body = balloonRect.Get();
    if (shown != nullptr) {
        // The character positions read below come from the layout, so it has to be brought up to
        // date with the new text first.
        shown->UpdateLayout();
        float right = 0.0f;
        for (const engine::TextCharacter& character : shown->characters())
            right = std::max(right, character.bottomRight.x);
        const float fitterWidth = fitter ? fitter->sizeDelta.x : 0.0f;
        const float areaWidth = area ? area->sizeDelta.x : 0.0f;
        // Half the fitter's width turns a right edge measured from the centre into a width
        // measured from the left. With a fitter of 400, a rightmost character at 50 and an area of
        // 600, the width is min(50 + 200, 600) = 250. Without an area the limit is 0.
        const float width = std::min(right + 0.5f * fitterWidth, areaWidth);
        float bodyWidth = width;
        if (!shown->text.empty() && IsExclamation(shown->text)) {
            shown->fontSize = kExclamationFontSize;
            bodyWidth = kExclamationBodyWidth;
        }
        if (fitter != nullptr) {
            // Centres the used width in the area: (600 - 250) / 2 = 175. The measured width counts
            // here even for an exclamation mark, whose fixed width goes to the body alone.
            const glm::vec2 place{0.5f * (areaWidth - width), fitter->anchoredPosition().y};
            fitter->SetAnchoredPosition(place + TextOffset());
        }
        if (body != nullptr) {
            // The height comes from the text area, not from the number of lines. A width of 250,
            // an area height of 80 and margins of (40, 30) give a body of 290 by 110.
            const float areaHeight = area ? area->sizeDelta.y : 0.0f;
            body->sizeDelta = glm::vec2(bodyWidth, areaHeight) + balloonMargins;
        }
    }
    RecenterOnPointer();
}

engine::RectTransform* DialogBalloon::ParentRect() {
    // Looked up through the canvas once and then kept; while there is no canvas, each call tries
    // again.
    if (!parentRect) {
        if (engine::Canvas* canvas = parentCanvas.Get())
            parentRect = canvas->GetSceneObject()->GetComponent<engine::RectTransform>();
    }
    return parentRect.Get();
}

// With a pointer image and a canvas rectangle, sizes the balloon and pivots it on the pointer;
// otherwise it only records the starting position that SETBALLOONPOSITION builds on.
void DialogBalloon::RecenterOnPointer() {
    engine::Image* image = pointerImage.Get();
    engine::RectTransform* parent = ParentRect();
    if (image != nullptr && parent != nullptr) {
        const BalloonParameters* parameters = BalloonManager::CurrentParameters();
        // The clamp applies to this placement only; bubbleOffset keeps the value it was given.
        const float offset = parameters ? parameters->ClampPointerOffset(bubbleOffset) : bubbleOffset;
        const float pointerX = parent->sizeDelta.x * offset;
        parent->pivot = {0.5f, 0.0f};
        engine::RectTransform* own = GetComponent<engine::RectTransform>();
        const engine::RectTransform* body = balloonRect.Get();
        engine::RectTransform* pointerRect = image->rectTransform();
        // Read before the balloon is resized, so that the pointer can be put back at the same
        // height.
        const float pointerY = pointerRect ? pointerRect->anchoredPosition().y : 0.0f;
        if (own != nullptr && body != nullptr) {
            own->sizeDelta = {body->sizeDelta.x, GetPointerHeight() + body->sizeDelta.y};
            const float width = own->sizeDelta.x;
            // Expresses the pointer's x as a fraction of the balloon's width, so the pivot lies at
            // the pointer. On a canvas 800 wide, an offset of 0.1 gives x = 80; with a balloon 320
            // wide the pivot is 80 / 320 + 0.5 = 0.75. A zero width takes the middle instead of
            // dividing by zero.
            own->pivot = {width != 0.0f ? pointerX / width + 0.5f : 0.5f, 0.0f};
        }
        // Placed last: the balloon's new size and pivot would otherwise carry the pointer along.
        if (pointerRect != nullptr) pointerRect->SetAnchoredPosition({pointerX, pointerY});
        return;
    }
    // Recorded a single time, so moves made later by SETBALLOONPOSITION do not shift the base they
    // start from.
    if (!offsetSetup) {
        const glm::vec3 position = GetTransform()->GetPosition();
        originalPosition = {position.x, position.y};
        offsetSetup = true;
    }
}

void DialogBalloon::SetPointer(const BalloonParameters::BalloonPointer& newPointer) {
    engine::Image* image = pointerImage.Get();
    if (image == nullptr) return;
    // Reached only with an image, so a balloon without one keeps a pointer height of 0. A new
    // height enters the balloon's size at the next recentring, not here.
    pointer = newPointer;
    const BalloonParameters* parameters = BalloonManager::CurrentParameters();
    image->sprite = parameters ? parameters->PointerSprite(pointer, bubbleOffset) : pointer.centerSprite;
    // Follows the sprite's assignment, since the native size is that of the sprite shown.
    image->SetNativeSize();
}

void DialogBalloon::SetOffset(float offset) {
    bubbleOffset = offset;
    RecenterOnPointer();
}

// Turning the canvas over turns the text with it; negating the text area's scale as well cancels
// that for the text (-1 times -1). A second call undoes both.
void DialogBalloon::Flip() {
    auto flip = [](engine::Transform* transform) {
        glm::vec3 scale = transform->localScale;
        scale.y = -scale.y;
        transform->localScale = scale;
    };
    if (engine::Canvas* canvas = parentCanvas.Get()) flip(canvas->GetTransform());
    if (engine::RectTransform* area = textRect.Get()) flip(area->GetTransform());
}

void DialogBalloon::SETBALLOONPOSITION() {
    if (BubbleYOffset == 0.0f) return;
    engine::Transform* transform = GetTransform();
    const glm::vec3 position = transform->GetPosition();
    // Counts from the recorded y, not the present one, so repeated calls do not add up: a recorded
    // 3 with an offset of 0.5 gives 3.5 each time.
    transform->SetPosition({position.x, originalPosition.y + BubbleYOffset, position.z});
}

void DialogBalloon::OnEnabled() {
    Balloon::OnEnabled();
    KTN::CustomInvoke::Invoke(
        this, [this] { FitToText(); }, kRefitDelay);
    // ClickToContinue listens to this event and brings up its tap indicator.
    if (pausesGame) KTN::GameEventSystem::Events().dialogShown.Invoke();
}

void PostBalloon::Describe(engine::FieldVisitor& visitor) {
    DialogBalloon::Describe(visitor);
    visitor.Field("textOffset", textOffset);
}

glm::vec2 PostBalloon::TextOffset() const {
    return textOffset;
}

void PostBalloon::OnEnabled() {
    // Calls Balloon's version and skips DialogBalloon's, which would raise dialogShown, as
    // pausesGame is true by default.
    Balloon::OnEnabled();
    KTN::CustomInvoke::Invoke(
        this, [this] { FitToText(); }, kRefitDelay);
    zPosition = BalloonZPosition::overCharacter;
}

void PhoneDialogBalloon::Describe(engine::FieldVisitor& visitor) {
    DialogBalloon::Describe(visitor);
    visitor.Field("characterImage", characterImage);
    visitor.Field("characterNameText", characterNameText);
    visitor.Field("hourText", hourText);
    visitor.Field("pointerRealHeight", pointerRealHeight);
}

void PhoneDialogBalloon::SetCharacterSpriteAndName(engine::Sprite* sprite, const std::string& name) {
    if (engine::Image* image = characterImage.Get()) image->sprite = sprite;
    if (engine::RichText* label = characterNameText.Get()) label->text = name;
}

void PhoneDialogBalloon::SetTimeText(const std::string& text) {
    if (engine::RichText* label = hourText.Get()) label->text = text;
}
