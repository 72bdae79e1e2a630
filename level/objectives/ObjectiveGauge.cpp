/*
 * Drives the window that shows an objective's progress as a ring, with its description, its result
 * and an optional tutorial. `Init` fills it from the objective and opens it, `SetProgress` moves
 * the ring and times the glows, and `End` shows the result. Animator triggers move the window
 * between its looks, while routines time the description, the glow, the result and the block on
 * taps. Changes that must follow the animation, the tip's rotation and the pause fade, are stored
 * first and applied in `OnLateFrame`.
 */
#include "level/objectives/ObjectiveGauge.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/VFXPosition.h"
#include "level/BaseObjective.h"
#include "level/LevelScheduler.h"
#include "level/hints/UITutorialBalloon.h"
#include "minigames/core/MiniGame.h"
#include "story/cinematics/CineDirectorController.h"

namespace {

// A rotation about the view axis.
glm::quat AboutViewAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// Only the alpha changes, so each image keeps its own tint; a missing image is ignored.
void SetAlpha(engine::Image* image, float alpha) {
    if (image == nullptr) return;
    image->color.a = alpha;
}

}  // namespace

void ObjectiveGauge::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("objectiveDescription", objectiveDescription);
    visitor.Field("objectiveImage", objectiveImage);
    visitor.Field("progressImage", progressImage);
    visitor.Field("resultImage", resultImage);
    visitor.Field("successSprite", successSprite);
    visitor.Field("failureSprite", failureSprite);
    visitor.Field("minFillAmount", minFillAmount);
    visitor.Field("maxFillAmount", maxFillAmount);
    visitor.Field("bracket", bracket);
    visitor.Field("fillTip", fillTip);
    visitor.Field("descriptionTime", descriptionTime);
    visitor.Field("showResultTime", showResultTime);
    visitor.Field("iconsGroup", iconsGroup);
    visitor.Field("pauseSizeChangeCurve", pauseSizeChangeCurve);
    visitor.Field("fillTipOffset", fillTipOffset);
    visitor.Field("SlidingPart", SlidingPart);
    visitor.Field("UiTutorialBalloon", UiTutorialBalloon);
    visitor.Field("SecondTutorialBalloon", SecondTutorialBalloon);
    visitor.Field("outerGlowImage", outerGlowImage);
    visitor.Field("additiveGaugeGlowImage", additiveGaugeGlowImage);
    visitor.Field("iconGlowImage", iconGlowImage);
    visitor.Field("buttonGlowImage", buttonGlowImage);
    visitor.Field("maxAdditiveAlpha", maxAdditiveAlpha);
    visitor.Field("additiveAlphaDecreaseSpeed", additiveAlphaDecreaseSpeed);
    visitor.Field("glowAlphaDecreaseSpeed", glowAlphaDecreaseSpeed);
    visitor.Field("glowTimeInterval", glowTimeInterval);
    visitor.Field("attentionTime", attentionTime);
}

// The name is hashed once, at the first call, and the id is then shared by every gauge. The three
// triggers below work the same way.
int ObjectiveGauge::showTrigger() {
    static const int id = engine::Animator::StringToHash("show");
    return id;
}
int ObjectiveGauge::hideTrigger() {
    static const int id = engine::Animator::StringToHash("hide");
    return id;
}
int ObjectiveGauge::resultTrigger() {
    static const int id = engine::Animator::StringToHash("result");
    return id;
}
int ObjectiveGauge::reduceTrigger() {
    static const int id = engine::Animator::StringToHash("reduce");
    return id;
}

void ObjectiveGauge::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    minigameOpened = false;
    objectivedescriptionOpened = false;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.aboutToOpenMinigame.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::OnAboutToOpenMinigame));
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::OnMiniGameFinished));
    events.phoneAppMinigameFinished.AddListener(
        KTN::Listener::Of(this, &ObjectiveGauge::OnPhoneAppMinigameFinished));
    events.objectveGaugeClicked.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::OnGaugeClicked));
    events.levelFinished.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::OnLevelFinished));
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::OnClearLevel));
    events.pauseMenuChangeSize.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::OnPauseMenuChangeSize));
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &ObjectiveGauge::EndGaugeTutorial));
}

void ObjectiveGauge::OnDisabled() {
    PopupBaseWindow::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Closing ends in destruction, so a closed gauge cannot be opened again.
void ObjectiveGauge::OnClosed() {
    PopupBaseWindow::OnClosed();
    engine::Destroy(GetSceneObject());
}

// Accepts a null objective: the gauge then has no icon, leaves its description text alone and
// draws no brackets, but still shows progress.
void ObjectiveGauge::Init(BaseObjective* objective) {
    blockInteraction = false;
    if (objective != nullptr) {
        // The text put into the localized description is the objective's override when it has one,
        // else its step count.
        const std::string value = objective->overrideXValueParser.empty()
                                      ? std::to_string(objective->MaxCount())
                                      : objective->overrideXValueParser;
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
        if (engine::TextGraphic* text = objectiveDescription.Get();
            text && level && level->objectiveDescription)
            text->text = KTN::Localization::Localize(*level->objectiveDescription, value);
    }
    SetProgress(0.0f);
    if (engine::Image* result = resultImage.Get()) result->SetEnabled(false);
    engine::Sprite* icon = objective ? objective->descriptionSprite : nullptr;
    if (engine::Image* image = objectiveImage.Get()) {
        image->sprite = icon;
        image->SetEnabled(icon != nullptr);
    }
    // An objective that hides its progress gets a full ring and no brackets; `End` later leaves
    // the ring full or empties it.
    showProgress = objective == nullptr || objective->showProgress;
    if (!showProgress)
        SetProgress(1.0f);
    else if (objective != nullptr)
        GenerateBrackets(objective->MaxCount());
    Open();
    if (!IsEventTutorial) StartDescriptionForAWhile();
}

void ObjectiveGauge::SetProgress(float value) {
    progress = value;
    // Progress is clamped and then mapped onto the visible part of the ring. With limits of 0.1
    // and 0.9 and no offset, 0.5 gives 0.1 + 0.8 * 0.5 = 0.5.
    const float fill =
        minFillAmount + (maxFillAmount - minFillAmount) * std::clamp(progress, 0.0f, 1.0f) - fillTipOffset;
    if (engine::Image* ring = progressImage.Get()) ring->SetFillAmount(fill);
    if (engine::RectTransform* tip = fillTip.Get()) {
        tip->GetSceneObject()->SetActive(progress > 0.0f);
        // The tip follows the end of the fill: a fill of 0.25 gives 90 degrees, 0.5 gives 0 and
        // 0.75 gives -90. The angle is only stored here, and `OnLateFrame` applies it.
        tipAngle = fill * -360.0f + 180.0f;
        tipRotationDue = true;
    }
    const double now = engine::Time::TimeSinceStart();
    // `glowTime` is the time of the previous call, whether it glowed or not. A meter updated every
    // frame therefore stays dark as long as its calls are closer together than `glowTimeInterval`,
    // while a step after a longer gap glows.
    if (glowTime > 0.0 && now - glowTime > glowTimeInterval) Glow();
    glowTime = now;
    // The attention period starts again from this progress.
    attentionFrom = now;
    if (!attentionRoutine.IsRunning() && GetSceneObject()->ActiveInHierarchy())
        attentionRoutine = StartRoutine(AttentionRoutine());
}

engine::Routine ObjectiveGauge::AttentionRoutine() {
    // One routine for the gauge's life: a progress moves the period's start rather than restarting it.
    while (true) {
        const double now = engine::Time::TimeSinceStart();
        const double due = attentionFrom + attentionTime;
        // The routine may wake to find that a progress has moved the period, and then it sleeps
        // for the rest. With a period of 10 s and a progress at 4 s, it wakes at 10 s, sees 14 s
        // as due and waits 4 s more.
        if (now < due) {
            co_await engine::WaitForSeconds{static_cast<float>(due - now)};
            continue;
        }
        attentionFrom = now;
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        if (!ended && scheduler != nullptr && scheduler->ShouldUpdate()) Glow();
        // A period of 0 or less (bad content) glows once a frame at the most.
        if (attentionTime <= 0.0f) co_await engine::WaitForNextFrame{};
    }
}

// Places `count - 1` separators between the steps. The first one is the template itself and the
// others are copies, which are destroyed before new ones are made.
void ObjectiveGauge::GenerateBrackets(int count) {
    engine::SceneObject* first = bracket.Get();
    if (first == nullptr) return;
    for (engine::Ref<engine::SceneObject>& copy : bracketCopies)
        if (engine::SceneObject* made = copy.Get()) engine::Destroy(made);
    bracketCopies.clear();
    // A single step, or none, has nothing to separate, and leaving here keeps a count of 0 out of
    // the division below.
    if (count < 2) {
        first->SetActive(false);
        return;
    }
    if (count > kMaxSteps) {
        // Bad content: a step count no ring can show would make millions of brackets.
        engine::Debug::LogError(
            fmt::format("ObjectiveGauge '{}': {} steps are more than the ring shows ({}); no brackets",
                        GetSceneObject()->GetName(), count, kMaxSteps));
        first->SetActive(false);
        return;
    }
    // The unused margin is left out at both ends of the ring. With a minimum fill of 0.05 and 4
    // steps, the margin is 18 degrees and a step (360 - 36) / 4 = 81, so the brackets stand at
    // -99, -180 and -261 degrees.
    const float m = minFillAmount * 360.0f;
    const float step = (360.0f - 2.0f * m) / static_cast<float>(count);
    engine::Transform* parent = first->GetTransform()->GetParent();
    for (int i = 1; i < count; ++i) {
        engine::SceneObject* one = first;
        if (i > 1) {
            one = engine::Instantiate(first, parent);
            bracketCopies.emplace_back(one);
        }
        one->GetTransform()->localRotation = AboutViewAxis(-(m + static_cast<float>(i) * step));
        one->SetActive(true);
    }
}

// A glow under way is dropped and starts again at full strength, so two routines never fade the
// same colours.
void ObjectiveGauge::Glow() {
    StopRoutine(glowRoutine);
    if (GetSceneObject()->ActiveInHierarchy()) glowRoutine = StartRoutine(GlowRoutine());
}

engine::Routine ObjectiveGauge::GlowRoutine() {
    additiveColor = engine::Color{1.0f, 1.0f, 1.0f, maxAdditiveAlpha};
    glowColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Both alphas are clamped at 0, which lets the loop end exactly once the slower fade is done.
    // At a decrease speed of 2 per second, the plain glow lasts half a second.
    while (glowColor.a > 0.0f || additiveColor.a > 0.0f) {
        co_await engine::WaitForEndOfFrame{};
        const float dt = engine::Time::DeltaTime();
        glowColor.a = std::clamp(glowColor.a - glowAlphaDecreaseSpeed * dt, 0.0f, 1.0f);
        additiveColor.a = std::clamp(additiveColor.a - additiveAlphaDecreaseSpeed * dt, 0.0f, 1.0f);
        ApplyGlow();
    }
}

void ObjectiveGauge::ApplyGlow() {
    SetAlpha(additiveGaugeGlowImage.Get(), additiveColor.a);
    SetAlpha(outerGlowImage.Get(), glowColor.a);
    SetAlpha(iconGlowImage.Get(), glowColor.a);
    SetAlpha(buttonGlowImage.Get(), glowColor.a);
}

// `ended` is set first so that the attention routine glows no more. The routine is stopped last
// because the `SetProgress` call above it may start it.
void ObjectiveGauge::End(bool success) {
    ended = true;
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ResultRoutine(success));
    if (!showProgress) SetProgress(success ? 1.0f : 0.0f);
    Glow();
    StopRoutine(attentionRoutine);
}

// The result takes the place of the icon for `showResultTime` ms, then the gauge shrinks. The
// result trigger is cleared before `reduce` is set, so that it cannot still be pending and play
// afterwards.
engine::Routine ObjectiveGauge::ResultRoutine(bool success) {
    if (engine::Image* icon = objectiveImage.Get()) icon->SetEnabled(false);
    if (engine::Image* result = resultImage.Get()) {
        result->sprite = success ? successSprite : failureSprite;
        result->SetEnabled(true);
    }
    SetTrigger(resultTrigger());
    co_await engine::WaitForSeconds{static_cast<float>(showResultTime) / 1000.0f};
    ResetTrigger(resultTrigger());
    SetTrigger(reduceTrigger());
}

// The opposite trigger is cleared first, here and in `HideDescription`, so that a request not yet
// consumed does not undo the new one.
void ObjectiveGauge::ShowDescription() {
    ResetTrigger(hideTrigger());
    SetTrigger(showTrigger());
}

void ObjectiveGauge::HideDescription() {
    ResetTrigger(showTrigger());
    SetTrigger(hideTrigger());
}

void ObjectiveGauge::HideProgress() {
    if (engine::SceneObject* icons = iconsGroup.Get()) icons->SetActive(false);
}

// Stopping the earlier routine restarts the full display time; otherwise its end would hide the
// description too early.
void ObjectiveGauge::StartDescriptionForAWhile() {
    StopRoutine(descriptionRoutine);
    if (GetSceneObject()->ActiveInHierarchy())
        descriptionRoutine = StartRoutine(ShowDescriptionForAWhile(descriptionTime));
}

engine::Routine ObjectiveGauge::ShowDescriptionForAWhile(int duration) {
    ShowDescription();
    co_await engine::WaitForSeconds{static_cast<float>(duration) / 1000.0f};
    HideDescription();
    SetTrigger(reduceTrigger());
}

// A tap is ignored while blocked, and the second tap of the tutorial ends it. Other taps switch
// the description by `objectivedescriptionOpened`.
void ObjectiveGauge::OnGaugeClicked() {
    if (blockInteraction) return;
    if (secondTutorialClick) {
        EndGaugeTutorial();
        return;
    }
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(TutorialBar());
    if (objectivedescriptionOpened) {
        HideDescription();
        if (descriptionRoutine.IsRunning()) {
            // The timed routine would have set `reduce` at its end. As it is stopped here, the
            // trigger has to be set by hand.
            SetTrigger(reduceTrigger());
            StopRoutine(descriptionRoutine);
        }
    } else if (!descriptionRoutine.IsRunning()) {
        // Drawn last among its siblings, the opened description lies over the neighbouring gauges.
        GetTransform()->SetAsLastSibling();
        StartDescriptionForAWhile();
    }
    objectivedescriptionOpened = !objectivedescriptionOpened;
}

// Does nothing outside the tutorial. There it blocks taps for a second and makes the next accepted
// one go to `EndGaugeTutorial`.
engine::Routine ObjectiveGauge::TutorialBar() {
    if (!IsEventTutorial) co_return;
    Block();
    secondTutorialClick = true;
    if (UITutorialBalloon* balloon = UiTutorialBalloon.Get()) balloon->Close();
    ShowDescription();
    co_await engine::WaitForSeconds{1.0f};
    // After a second the animator is switched off, which holds the description open while the
    // second balloon explains it.
    if (engine::Animator* windowAnimator = animator()) windowAnimator->SetEnabled(false);
    if (UITutorialBalloon* balloon = SecondTutorialBalloon.Get()) balloon->Init();
}

// Reached by the second tap or by skipping the cinematic, so it closes both balloons whichever is
// showing.
void ObjectiveGauge::EndGaugeTutorial() {
    Block();
    if (UITutorialBalloon* balloon = SecondTutorialBalloon.Get()) balloon->Close();
    if (UITutorialBalloon* balloon = UiTutorialBalloon.Get()) balloon->Close();
    // The animator has to run again before `HideDescription` sets its trigger, as `TutorialBar`
    // may have switched it off.
    if (engine::Animator* windowAnimator = animator()) windowAnimator->SetEnabled(true);
    HideDescription();
    secondTutorialClick = false;
    IsEventTutorial = false;
    if (CineDirectorController* director = CineDirectorController::Instance()) director->Resume();
}

void ObjectiveGauge::Block() {
    blockInteraction = true;
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(BlockInteraction());
}

engine::Routine ObjectiveGauge::BlockInteraction() {
    co_await engine::WaitForSeconds{1.0f};
    blockInteraction = false;
}

void ObjectiveGauge::OnLateFrame() {
    if (tipRotationDue) {
        tipRotationDue = false;
        if (engine::RectTransform* tip = fillTip.Get())
            tip->GetTransform()->localRotation = AboutViewAxis(tipAngle);
    }
    engine::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group there is nothing to fade, but the tip above has already been turned.
    if (group == nullptr) return;
    // The factor applies to the alpha as the window's animation left it, not to last frame's result.
    if (!alphaWritten || group->alpha != *alphaWritten) alphaBeforeFactor = group->alpha;
    // If the animation left 0.8 and the curve gives 0.5, 0.4 is written. Finding 0.4 again next
    // frame means that nothing else changed it, so the base stays 0.8 instead of shrinking to 0.2.
    // Once the factor is lifted, the base is written back once and the group is left to its
    // animation.
    if (forceAlpha) {
        group->alpha = alphaBeforeFactor * pauseSizeChangeCurve.Evaluate(*forceAlpha);
        alphaWritten = group->alpha;
    } else if (alphaWritten) {
        group->alpha = alphaBeforeFactor;
        alphaWritten.reset();
    }
}

void ObjectiveGauge::OnAboutToOpenMinigame(MiniGame* /*game*/) {
    minigameOpened = true;
}

void ObjectiveGauge::OnMiniGameFinished(MiniGame* /*game*/) {
    minigameOpened = false;
}

void ObjectiveGauge::OnPhoneAppMinigameFinished() {
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(MinigameClickParticles());
}

// The particles appear at the gauge one second after the phone minigame ends.
engine::Routine ObjectiveGauge::MinigameClickParticles() {
    co_await engine::WaitForSeconds{1.0f};
    KTN::GameEventSystem::Events().vfx.Invoke(VFXPosition{GetTransform(), "minigameClickParticlesPool"});
}

void ObjectiveGauge::OnLevelFinished() {
    Close();
}

// Clearing the level destroys the gauge directly, whereas `OnLevelFinished` goes through `Close`.
void ObjectiveGauge::OnClearLevel() {
    engine::Destroy(GetSceneObject());
}

// A size below 1 is kept as the input of the fade curve; 1 or more lifts the fade, and
// `OnLateFrame` then restores the alpha.
void ObjectiveGauge::OnPauseMenuChangeSize(float size) {
    if (size < 1.0f)
        forceAlpha = size;
    else
        forceAlpha.reset();
}
