/*
 * Runs a play as a chain of routines: InitMiniGameWindow draws a weight and resets the parts,
 * Dropping waits for the luggage and starts the gauge, TurningOnButtons opens the buttons, and the
 * right button leads to Printing. From there the pointer drives it: pressing the ticket tells the
 * window, which arms the luggage, and entering the luggage with the pointer starts Stamping, which
 * ends the play. The drawn weight is shared: its category judges the buttons and its position
 * moves the gauge. Gauge, tickets and buttons are held by Ref and tested before use, so a step
 * goes on without one that is missing.
 */
#include "minigames/LuggageWeight/LuggageWeightMiniGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/VFXPosition.h"
#include "minigames/core/MiniGameHost.h"
#include "stations/Luggage.h"

namespace LuggageWeight {

namespace {

// A plain timer for the fall; readiness does not depend on an animation reaching its end.
constexpr float kDropSeconds = 0.5f;
constexpr float kTurnOnGapSeconds = 0.1f;
constexpr float kTicketFollowRate = 15.0f;
// White at zero alpha hides an image without switching it off, so the drag ticket can take a press
// while it is still unseen.
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

const char* CategoryName(LuggageWeightCategory category) {
    switch (category) {
        case LuggageWeightCategory::WeightA:
            return "WeightA";
        case LuggageWeightCategory::WeightB:
            return "WeightB";
        case LuggageWeightCategory::WeightC:
            return "WeightC";
        case LuggageWeightCategory::WeightD:
            return "WeightD";
    }
    // Reached by a value outside the enum, which a cast or loaded number can hold; the name is
    // used for an error message.
    return "(unknown)";
}

}  // namespace

void Weight::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("category", category);
    visitor.Field("borderProximity", borderProximity);
}

// The list and the swing duration, in milliseconds, are passed with limits from ContentBounds; the
// lost time has none.
void LuggageWeightMiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("timeLostPerMistake", timeLostPerMistake);
    visitor.Field("weight", weight, ContentBounds::kMaxMinigameItems);
    visitor.Field("movingArrowDuration", movingArrowDuration, 0, ContentBounds::kMaxStepMs);
}

void LuggageWeightMiniGame::WeightButton::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("button", button);
    visitor.Field("weightCategory", weightCategory);
    visitor.Field("ticketSprite", ticketSprite);
    visitor.Field("printAnimationSprites", printAnimationSprites, ContentBounds::kMaxMinigameItems);
    visitor.Field("finalTicketSprite", finalTicketSprite);
    visitor.Field("animator", animator);
}

// Describes the set-up fields. The current preset, the drawn index and the luggage refs are left
// out because InitMiniGameWindow fills them for each play.
void LuggageWeightMiniGame::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("weightGauge", weightGauge);
    visitor.Field("weightTicket", weightTicket);
    visitor.Field("weightTicketDragNDrop", weightTicketDragNDrop);
    visitor.Field("animatedWeightLuggageParent", animatedWeightLuggageParent);
    visitor.Field("delayBeforeClosing", delayBeforeClosing, 0, ContentBounds::kMaxStepMs);
    visitor.Field("weightButtons", weightButtons, ContentBounds::kMaxMinigameItems);
    visitor.Field("cheatLuggage", cheatLuggage);
}

// Valid only after InitMiniGameWindow has set the preset and drawn the index, since neither is
// checked here.
const Weight& LuggageWeightMiniGame::DrawnWeight() const {
    return currentPreset->weight[static_cast<size_t>(currentWeightPreset)];
}

void LuggageWeightMiniGame::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    currentPreset = BaseInit<LuggageWeightMiniGamePreset>(minigame, customer);
    const std::string asset = currentPreset->GetName();
    // Must come before the draw: with no weights there is no index to draw, and DrawnWeight would
    // read past the list.
    if (currentPreset->weight.empty())
        throw std::runtime_error(fmt::format("{0} has an empty weight list", asset));
    currentWeightPreset = static_cast<int>(engine::Random::Current().Index(currentPreset->weight.size()));
    if (WeightTicket* ticket = weightTicket.Get()) ticket->ResetTicket();
    // The window is set before the reset because ResetTicket looks up the window's rect through
    // it. The reset also moves the ticket back under the window, so it is out of the earlier form,
    // where it may have been stamped, before that form is destroyed below.
    if (WeightTicketDragNDrop* ticket = weightTicketDragNDrop.Get()) {
        ticket->miniGameWindow = this;
        ticket->ResetTicket();
    }
    // Throws here if the drawn category has no curve, before the earlier form is destroyed or a
    // new one is made.
    if (WeightGauge* gauge = weightGauge.Get()) gauge->ResetGauge(currentPreset, currentWeightPreset);
    if (engine::SceneObject* earlier = weightLuggageObject.Get()) engine::Destroy(earlier);
    const MiniGameHost& host = MiniGameHost::Installed();
    // The cheat luggage stands in only when there is no customer; a customer without luggage fails
    // the start instead of falling back to it.
    const Luggage* luggage = customer ? host.CustomerLuggage(customer) : cheatLuggage;
    if (luggage == nullptr) throw std::runtime_error(fmt::format("{0}: no luggage to weigh", asset));
    engine::SceneObject* form = host.LuggageForm(luggage, animatedWeightLuggageParent.Get(), minigame);
    if (form == nullptr)
        throw std::runtime_error(fmt::format("{0} has no form for this minigame", luggage->GetName()));
    weightLuggageObject = form;
    const std::vector<AnimatedWeightLuggage*> found =
        form->GetComponentsInChildren<AnimatedWeightLuggage>(true);
    if (found.empty())
        throw std::runtime_error(
            fmt::format("the form of {0} has no AnimatedWeightLuggage", luggage->GetName()));
    // A form with several of these components uses the first one found. It gets its window before
    // the play starts, because it reports the stamp through it.
    weightLuggage = found.front();
    weightLuggage->miniGameWindow = this;
    weightLuggage->InitLuggage();
    // Buttons stay locked while the luggage falls; TurningOnButtons opens them. A button with a
    // persistent listener keeps that wiring, and the others are sent to OnButtonPressed. The
    // listener keeps a Ref and checks it at the press instead of holding a bare pointer.
    for (WeightButton& entry : weightButtons)
        if (engine::Button* button = entry.button.Get()) {
            button->interactable = false;
            if (button->onClick.Persistent().Empty())
                button->onClick.AddListener([this, ref = engine::Ref<engine::Button>(button)] {
                    if (engine::Button* pressed = ref.Get()) OnButtonPressed(pressed);
                });
        }
    StartRoutine(Dropping());
}

engine::Routine LuggageWeightMiniGame::Dropping() {
    if (engine::Animator* animator = gameplayAnimator.Get()) animator->SetTrigger("start");
    if (AnimatedWeightLuggage* luggage = weightLuggage.Get()) luggage->DropLuggage();
    // A luggage that has gone also ends the wait; otherwise the routine would never get past it
    // and the buttons would stay locked.
    co_await engine::WaitUntil{[this] {
        const AnimatedWeightLuggage* luggage = weightLuggage.Get();
        return luggage == nullptr || luggage->ReadyToBeWeighed();
    }};
    if (WeightGauge* gauge = weightGauge.Get()) gauge->WeighLuggage();
    // Starts right after the gauge without waiting for the arrow to settle, so the player can
    // answer while it is still swinging.
    StartRoutine(TurningOnButtons());
}

// Opens the buttons in list order, one per gap: with 0.1 s, the fourth opens about 0.3 s after the
// first. Each can be pressed as soon as its own turn comes.
engine::Routine LuggageWeightMiniGame::TurningOnButtons() {
    for (size_t i = 0; i < weightButtons.size(); ++i) {
        if (engine::Animator* animator = weightButtons[i].animator.Get()) animator->SetTrigger("TurnOn");
        if (engine::Button* button = weightButtons[i].button.Get()) button->interactable = true;
        co_await engine::WaitForSeconds{kTurnOnGapSeconds};
    }
}

void LuggageWeightMiniGame::OnGameFinished() {
    // Keeps customerLuggageWeighted from being raised again for a play that is already finished.
    // The event goes out before the base's finish.
    if (IsFinished()) return;
    KTN::GameEventSystem::Events().customerLuggageWeighted.Invoke(_customer);
    MiniGameWindow::OnGameFinished();
}

void LuggageWeightMiniGame::OnButtonPressed(engine::Button* button) {
    // Counts down with a signed index so that the loop can end below 0. If two entries share a
    // button the later one answers, and a button not in the list does nothing.
    for (int i = static_cast<int>(weightButtons.size()) - 1; i >= 0; --i)
        if (weightButtons[static_cast<size_t>(i)].button.Get() == button) return OnWeightButtonPressed(i);
}

void LuggageWeightMiniGame::OnWeightButtonPressed(int index) {
    if (IsFinished() || index < 0 || static_cast<size_t>(index) >= weightButtons.size()) return;
    WeightButton& pressed = weightButtons[static_cast<size_t>(index)];
    // Compares categories only; how near the weight lies to a border moves the arrow but never
    // changes the answer. For a drawn WeightC, each button of category WeightC is right.
    if (pressed.weightCategory == DrawnWeight().category) {
        OnGameCorrect();
        // The pressed button is locked too, but as the exception it does not get the "Disabled"
        // trigger and so keeps its look.
        SetWeightButtonsInteractable(false, index);
        // The three sprites are handed over before Printing starts, which shows the first set. The
        // drag ticket's sprite waits until it is picked up, and the final one until it is stamped
        // on.
        if (WeightTicket* ticket = weightTicket.Get())
            ticket->SetPrintAnimationSprites(pressed.printAnimationSprites);
        if (WeightTicketDragNDrop* ticket = weightTicketDragNDrop.Get())
            ticket->SetTicketSprite(pressed.ticketSprite);
        if (AnimatedWeightLuggage* luggage = weightLuggage.Get())
            luggage->SetFinalTicket(pressed.finalTicketSprite);
        StartRoutine(Printing());
        return;
    }
    LooseTime(currentPreset->timeLostPerMistake);
    if (engine::Animator* animator = pressed.animator.Get()) animator->SetTrigger("Disabled");
    if (engine::Button* button = pressed.button.Get()) button->interactable = false;
}

void LuggageWeightMiniGame::SetWeightButtonsInteractable(bool interactable, int except) {
    for (size_t i = 0; i < weightButtons.size(); ++i) {
        engine::Button* button = weightButtons[i].button.Get();
        // Skips buttons already in the wanted state, so one that went dark after a wrong answer is
        // not triggered a second time.
        if (button == nullptr || button->interactable == interactable) continue;
        button->interactable = interactable;
        if (static_cast<int>(i) != except)
            if (engine::Animator* animator = weightButtons[i].animator.Get())
                animator->SetTrigger("Disabled");
    }
}

// Two tickets work together: the printed one plays the frames while the drag ticket lies
// invisible, ready to be taken. The drag ticket's reset leaves its ticketSprite alone, so the
// sprite set at the button press survives.
engine::Routine LuggageWeightMiniGame::Printing() {
    if (WeightTicket* ticket = weightTicket.Get()) ticket->PrintTicket();
    if (WeightTicketDragNDrop* ticket = weightTicketDragNDrop.Get()) ticket->ResetTicket();
    // IsPrinted turns true after the ticket's delay and before its frames, so dragging opens while
    // the frames still play.
    co_await engine::WaitUntil{[this] {
        const WeightTicket* ticket = weightTicket.Get();
        return ticket == nullptr || ticket->IsPrinted();
    }};
    if (AnimatedWeightLuggage* luggage = weightLuggage.Get()) luggage->DisplayStamp(true);
    if (WeightTicketDragNDrop* ticket = weightTicketDragNDrop.Get()) ticket->SetDragable(true);
}

// Resetting the printed ticket hides it and stops its routine, so frames and particles still to
// come are dropped. The drag ticket takes its place, and the luggage now accepts it.
void LuggageWeightMiniGame::OnTicketDragNDropPressed(WeightTicketDragNDrop* ticket) {
    if (WeightTicket* printed = weightTicket.Get()) printed->ResetTicket();
    if (AnimatedWeightLuggage* luggage = weightLuggage.Get()) luggage->SetTicketIsBeingDragged(true, ticket);
}

void LuggageWeightMiniGame::OnWeightLuggageReceveidStamp() {
    StopUpdate();
    StartRoutine(Stamping());
}

// The play is completed before the wait and finished after it, so the win shows for
// delayBeforeClosing: 1000 gives 1 s. Without a stamp image the effect appears at the window's own
// transform.
engine::Routine LuggageWeightMiniGame::Stamping() {
    const AnimatedWeightLuggage* luggage = weightLuggage.Get();
    const engine::Image* stamp = luggage ? luggage->stampImage.Get() : nullptr;
    KTN::GameEventSystem::Events().vfx.Invoke(
        VFXPosition{stamp ? stamp->GetTransform() : GetTransform(), "minigameClickParticlesPool"});
    OnGameCompleted();
    if (engine::Animator* animator = gameplayAnimator.Get()) animator->SetTrigger("won");
    co_await engine::WaitForSeconds{static_cast<float>(delayBeforeClosing) / 1000.0f};
    OnGameFinished();
}

void WeightGauge::GaugeMovement::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("category", category);
    visitor.Field("gaugeCurve", gaugeCurve);
}

void WeightGauge::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("gaugeArrow", gaugeArrow);
    visitor.Field("movingArrowDuration", movingArrowDuration, 0, ContentBounds::kMaxStepMs);
    visitor.Field("gaugeMovements", gaugeMovements, ContentBounds::kMaxMinigameItems);
    visitor.Field("weightDistributionCurve", weightDistributionCurve);
}

// The result points into gaugeMovements, so changing that list would leave it dangling.
const engine::AnimationCurve* WeightGauge::GetCurveForCategory(LuggageWeightCategory category) const {
    const engine::AnimationCurve* curve = nullptr;
    for (const GaugeMovement& movement : gaugeMovements)
        if (movement.category == category) curve = &movement.gaugeCurve;
    return curve;
}

void WeightGauge::ResetGauge(LuggageWeightMiniGamePreset* preset, int weightIndex) {
    currentWeight = preset->weight[static_cast<size_t>(weightIndex)];
    movingArrowDuration = preset->movingArrowDuration;
    if (GetCurveForCategory(currentWeight.category) == nullptr)
        throw std::runtime_error(fmt::format("the weight class {0} has no associated gauge curve",
                                             CategoryName(currentWeight.category)));
    ResetGauge();
}

// Puts the arrow back at weight 0 and stops the swing but keeps currentWeight, so WeighLuggage can
// call it and then start the swing from the beginning.
void WeightGauge::ResetGauge() {
    shouldUpdate = false;
    movingArrowCurve = GetCurveForCategory(currentWeight.category);
    movingArrowTime = 0;
    displayedWeight = 0.0f;
    ShowWeightValue(0.0f);
}

void WeightGauge::WeighLuggage() {
    ResetGauge();
    shouldUpdate = true;
}

// The distribution curve turns a weight position into a share of the dial, clamped to 0 to 1 so
// the arrow cannot leave it. A share of 0.25 gives 90 - 180 * 0.25 = 45 degrees, and 0.5 gives 0.
void WeightGauge::ShowWeightValue(float weight) {
    const float t = std::clamp(weightDistributionCurve.Evaluate(weight), 0.0f, 1.0f);
    if (engine::Image* arrow = gaugeArrow.Get())
        arrow->GetTransform()->localRotation =
            glm::angleAxis(glm::radians(90.0f + (-90.0f - 90.0f) * t), glm::vec3(0, 0, 1));
}

void WeightGauge::OnFrame() {
    if (!shouldUpdate) return;
    // Time is counted in whole milliseconds with the fraction dropped: a frame of 0.0167 s adds
    // 16.
    movingArrowTime += static_cast<int>(engine::Time::DeltaTime() * 1000.0f);
    // A swing of no duration ends on its first frame, in its end pose.
    const float along = movingArrowDuration > 0
                            ? static_cast<float>(movingArrowTime) / static_cast<float>(movingArrowDuration)
                            : 1.0f;
    const float share = movingArrowCurve ? movingArrowCurve->Evaluate(along) : along;
    // The category's curve shapes the way to the weight. For WeightC with a border proximity of
    // 0.5 the weight is 2.5, so a share of 0.5 shows 1.25. Without a curve the share is the
    // elapsed time itself.
    displayedWeight = share * currentWeight.weight();
    ShowWeightValue(displayedWeight);
    // Tested after the pose is shown, so the last frame is drawn slightly past the duration; the
    // arrow then rests where the curve put it.
    if (movingArrowTime > movingArrowDuration) shouldUpdate = false;
}

void WeightTicket::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("ticketImage", ticketImage);
    visitor.Field("printDuration", printDuration, 0, ContentBounds::kMaxStepMs);
    visitor.Field("delayBeforePrintingTicket", delayBeforePrintingTicket, 0, ContentBounds::kMaxStepMs);
    visitor.Field("printedVFX", printedVFX);
    visitor.Field("glowAnimator", glowAnimator);
}

// The routine is stopped first; if it went on, it could show the image and set isPrinted again
// after this reset.
void WeightTicket::ResetTicket() {
    StopRoutine(printing);
    if (engine::Image* image = ticketImage.Get()) {
        image->sprite = nullptr;
        image->color = kClear;
    }
    isPrinted = false;
    if (engine::Animator* glow = glowAnimator.Get(); glow && glow->runtimeAnimatorController)
        glow->Play("Empty");
    if (engine::ParticleSystem* particles = printedVFX.Get()) particles->Stop();
}

// Stops a print still under way, so two routines never step through the frames together.
void WeightTicket::PrintTicket() {
    StopRoutine(printing);
    printing = StartRoutine(Printing());
}

engine::Routine WeightTicket::Printing() {
    co_await engine::WaitForSeconds{static_cast<float>(delayBeforePrintingTicket) / 1000.0f};
    if (engine::Animator* glow = glowAnimator.Get(); glow && glow->runtimeAnimatorController)
        glow->SetTrigger("Pulse");
    if (engine::Image* image = ticketImage.Get()) image->color = engine::Color::white;
    // Set before the frames, which lets the window's Printing go on and offer the ticket at once.
    isPrinted = true;
    const size_t frames = printAnimationSprites.size();
    // Walks the member list across waits, so the sprites must not be replaced while this runs.
    for (engine::Sprite* sprite : printAnimationSprites) {
        if (engine::Image* image = ticketImage.Get()) {
            image->sprite = sprite;
            image->SetNativeSize();
        }
        // The print duration is shared out over the frames: 250 ms with 5 frames holds each for 50
        // ms. An empty list skips the loop, so the division never meets zero.
        co_await engine::WaitForSeconds{static_cast<float>(printDuration) / 1000.0f /
                                        static_cast<float>(frames)};
    }
    if (engine::ParticleSystem* particles = printedVFX.Get()) particles->Play();
}

void WeightTicketDragNDrop::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("miniGameWindow", miniGameWindow);
    visitor.Field("miniGameWindowRectTransform", miniGameWindowRectTransform);
    visitor.Field("ticketImage", ticketImage);
    visitor.Field("ticketImageRectTransform", ticketImageRectTransform);
    visitor.Field("ticketSprite", ticketSprite);
}

// Puts the ticket back to its first place, size and parent, hidden and out of reach. It runs both
// at the start of a play and before each print.
void WeightTicketDragNDrop::ResetTicket() {
    if (!miniGameWindowRectTransform)
        if (const LuggageWeightMiniGame* window = miniGameWindow.Get())
            miniGameWindowRectTransform = window->GetComponent<engine::RectTransform>();
    if (!ticketImageRectTransform) ticketImageRectTransform = GetComponent<engine::RectTransform>();
    engine::Transform* transform = GetTransform();
    engine::RectTransform* rect = ticketImageRectTransform.Get();
    // Zero means not recorded yet. Later resets keep the first values, since by then the ticket
    // may have been dragged away or resized to the stamp.
    if (originalPos == glm::vec3(0.0f)) originalPos = transform->localPosition;
    if (originalSize == glm::vec2(0.0f) && rect) originalSize = rect->sizeDelta;
    if (engine::RectTransform* windowRect = miniGameWindowRectTransform.Get())
        transform->SetParent(windowRect->GetTransform(), true);
    // Set after the parent, because a local pose is relative to it.
    transform->localPosition = originalPos;
    transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform->localScale = glm::vec3(1.0f);
    if (rect) rect->sizeDelta = originalSize;
    if (engine::Image* image = ticketImage.Get()) {
        image->color = kClear;
        image->raycastTarget = false;
    }
    dragable = false;
    isDragged = false;
    mainCamera = nullptr;
}

void WeightTicketDragNDrop::SetDragable(bool d) {
    dragable = d;
    if (engine::Image* image = ticketImage.Get()) image->raycastTarget = d;
    // Ending the drag here stops OnFrame from pulling the ticket back to the pointer.
    if (!d) isDragged = false;
}

void WeightTicketDragNDrop::SetSize(glm::vec2 size) {
    if (engine::RectTransform* rect = ticketImageRectTransform.Get()) rect->sizeDelta = size;
}

void WeightTicketDragNDrop::ApplyTicketSprite() {
    if (engine::Image* image = ticketImage.Get()) {
        // With no sprite set, the image's current one is adopted and kept for later calls.
        if (ticketSprite == nullptr) ticketSprite = image->sprite.Get();
        image->color = engine::Color::white;
        image->sprite = ticketSprite;
    }
}

void WeightTicketDragNDrop::OnPointerDown(engine::PointerEventData&) {
    if (!dragable) return;
    if (LuggageWeightMiniGame* window = miniGameWindow.Get()) window->OnTicketDragNDropPressed(this);
    // The ticket follows under the pointer, so it must stop catching raycasts or it would cover
    // the luggage that waits for the pointer to enter.
    if (engine::Image* image = ticketImage.Get()) image->raycastTarget = false;
    ApplyTicketSprite();
    isDragged = true;
    mainCamera = engine::Camera::main();
}

void WeightTicketDragNDrop::OnFrame() {
    if (!isDragged) return;
    const engine::RectTransform* plane = miniGameWindowRectTransform.Get();
    if (plane == nullptr) return;
    glm::vec3 world;
    const glm::vec2 pointer = engine::Runtime::Current().GetInput().PointerPosition();
    // A pointer that does not hit the window's plane leaves the ticket where it is for this frame.
    if (!plane->ScreenPointToWorldPoint(pointer, mainCamera.Get(), world)) return;
    engine::Transform* transform = GetTransform();
    // Covers a share of the remaining distance: a frame of 0.02 s gives 0.02 * 15 = 0.3. The clamp
    // makes a long frame land on the pointer instead of overshooting it.
    const float f = std::clamp(engine::Time::DeltaTime() * kTicketFollowRate, 0.0f, 1.0f);
    transform->SetPosition(glm::mix(transform->GetPosition(), world, f));
}

void AnimatedWeightLuggage::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("stampImage", stampImage);
    visitor.Field("finalSprite", finalSprite);
}

void AnimatedWeightLuggage::InitLuggage() {
    animator = GetComponent<engine::Animator>();
    DisplayStamp(false);
    ready = false;
    ticketBeingDraged = false;
    ticketDragNDrop = nullptr;
    // Clears any sprite loaded through Describe; the right button supplies the one to use through
    // SetFinalTicket.
    finalSprite = nullptr;
}

void AnimatedWeightLuggage::DropLuggage() {
    InvokeAfter([this] { ready = true; }, kDropSeconds);
}

void AnimatedWeightLuggage::DisplayStamp(bool shown) {
    if (engine::Image* stamp = stampImage.Get()) stamp->GetSceneObject()->SetActive(shown);
}

void AnimatedWeightLuggage::SetTicketIsBeingDragged(bool dragged, WeightTicketDragNDrop* ticket) {
    ticketBeingDraged = dragged;
    ticketDragNDrop = ticket;
}

void AnimatedWeightLuggage::OnPointerEnter(engine::PointerEventData&) {
    WeightTicketDragNDrop* ticket = ticketDragNDrop.Get();
    // Pointers that cross the luggage with no ticket in hand are ignored.
    if (!ticketBeingDraged || ticket == nullptr) return;
    // Comes before the snap to the stamp, so the drag no longer moves the ticket afterwards.
    ticket->SetDragable(false);
    if (const engine::Image* stamp = stampImage.Get()) {
        ticket->GetTransform()->SetPosition(stamp->GetTransform()->GetPosition());
        ticket->GetTransform()->SetRotation(stamp->GetTransform()->GetRotation());
        if (const engine::RectTransform* rect = stamp->GetComponent<engine::RectTransform>())
            ticket->SetSize(rect->sizeDelta);
    }
    ticket->SetTicketSprite(finalSprite);
    ticket->ApplyTicketSprite();
    // Joins the ticket to the luggage's parent, beside the luggage, instead of leaving it under
    // the window.
    ticket->GetTransform()->SetParent(GetTransform()->GetParent(), true);
    if (engine::Animator* own = animator.Get(); own && own->runtimeAnimatorController) own->SetTrigger("won");
    // Disarmed before the window is told, so a further pointer entry cannot stamp the luggage and
    // start Stamping again.
    ticketBeingDraged = false;
    ticketDragNDrop = nullptr;
    if (LuggageWeightMiniGame* window = miniGameWindow.Get()) window->OnWeightLuggageReceveidStamp();
}

}  // namespace LuggageWeight
