/*
 * Runs the office vault play from set-up to score. InitMiniGameWindow checks the scene data, then
 * Init draws the code, hands one digit to each keypad and starts the first step. A right key
 * passes through OnKeyInput to StepComplited, which either sets up the next step or starts Unlock,
 * and Unlock ends in OnGameFinished. The members step, currentNumber and currentRotation carry the
 * state between these methods, and the beeping routine watches step to know when to end.
 */
#include "minigames/OfficeVault/OfficeVaultMinigameWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "minigames/OfficeVault/OfficeVaultParts.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MinigameFinish.h"

namespace office {

void OfficeVaultMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("ShouldTriggerSuccessEvent", ShouldTriggerSuccessEvent);
    visitor.Field("gameName", gameName, ContentBounds::kMaxMinigameItems);
}

void OfficeVaultMinigameWindow::RotationData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Number", Number);
    visitor.Field("Rotation", Rotation);
}

void OfficeVaultMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("keypads", keypads, ContentBounds::kMaxMinigameItems);
    visitor.Field("dial", dial);
    visitor.Field("rotationData", rotationData, ContentBounds::kMaxMinigameItems);
    visitor.Field("selectionMark", selectionMark);
    visitor.Field("selectionMarksParent", selectionMarksParent);
    // The upper limit is the millisecond constant divided by 1000 because startGameDelay is in
    // seconds; keyColoringDelay below is in milliseconds and takes the same constant undivided.
    visitor.Field("startGameDelay", startGameDelay, 0.0f,
                  static_cast<float>(ContentBounds::kMaxStepMs) / 1000.0f);
    visitor.Field("safeDialImage", safeDialImage);
    visitor.Field("safeDialUnlockedSprite", safeDialUnlockedSprite);
    visitor.Field("keyColoringDelay", keyColoringDelay, 0, ContentBounds::kMaxStepMs);
}

void OfficeVaultMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame =
        BaseInit<OfficeVaultMinigamePreset, OfficeVaultState, OfficeVaultMinigameWindow>(minigame, customer);
    const std::string name = GetSceneObject()->GetName();
    // These checks must come before Init, which uses the keypads without testing them for null and
    // reads one keypad per step.
    if (keypads.size() != kDigits ||
        std::any_of(keypads.begin(), keypads.end(), [](const auto& k) { return !k; }))
        throw std::runtime_error(
            fmt::format("{0} needs {1} keypads, it has {2}", name, kDigits, keypads.size()));
    // The code is drawn at random, so a missing digit would show only in some plays; testing all
    // nine here makes the fault appear at every start.
    for (int digit = 1; digit <= 9; ++digit)
        if (std::none_of(rotationData.begin(), rotationData.end(),
                         [digit](const RotationData& entry) { return entry.Number == digit; }))
            throw std::runtime_error(
                fmt::format("{0}: rotationData has no entry for the digit {1}", name, digit));
    Init();
}

// The order matters: the digits are drawn first, the keypads then take them, and InitStep reads
// the expected digit back from the keypad. The owner's scores are cleared first so that nothing of
// an earlier play remains in them.
void OfficeVaultMinigameWindow::Init() {
    if (owner != nullptr) {
        owner->SucceedEventScore = 0;
        owner->FinalScore = 0;
    }
    GenerateRandomNumbers();
    for (size_t i = 0; i < keypads.size() && i < numbers.size(); ++i) keypads[i]->Init(numbers[i]);
    ShowHint();
    InitStep();
    KTN::CustomInvoke::Invoke(
        this, [this] { ResumeUpdate(); }, startGameDelay);
    beepRoutine = StartRoutine(BeepSound());
}

void OfficeVaultMinigameWindow::GenerateRandomNumbers() {
    engine::Random& random = engine::Random::Current();
    // Zero marks a slot as empty. As drawn digits start at 1, the search in taken never mistakes
    // an empty slot for a used digit.
    numbers.fill(0);
    const auto taken = [this](int digit) {
        return std::find(numbers.begin(), numbers.end(), digit) != numbers.end();
    };
    for (size_t i = 0; i < numbers.size(); ++i) {
        int digit = random.Int(1, 9);
        for (int redraws = 0; taken(digit);) {
            digit = random.Int(1, 9);
            // After 31 redraws the last draw goes untested: the slot takes the first digit, which moves up
            // one.
            if (++redraws == 31) {
                digit = numbers[0];
                numbers[0] += 1;
                break;
            }
        }
        numbers[i] = digit;
    }
}

// The hint position is set before the base shows the hint: half a unit right of and below the last
// keypad. Without that keypad, the position already in hintInfo stays.
void OfficeVaultMinigameWindow::ShowHint() {
    if (!keypads.empty() && keypads.back())
        hintInfo.Position = keypads.back()->GetTransform()->GetPosition() + glm::vec3(0.5f, -0.5f, 0.0f);
    MiniGameWindow::ShowHint();
}

// Makes the digit of the keypad at index step the expected one and looks up its dial angle. It
// must run only while step is below kDigits, since it indexes keypads with it; StepComplited tests
// this before calling.
void OfficeVaultMinigameWindow::InitStep() {
    const int expected = keypads[static_cast<size_t>(step)]->number;
    const auto entry = std::find_if(rotationData.begin(), rotationData.end(),
                                    [expected](const RotationData& r) { return r.Number == expected; });
    currentRotation = entry != rotationData.end() ? entry->Rotation : 0.0f;
    if (OfficeVaultMinigameDial* safeDial = dial.Get()) safeDial->SetStepRotation(currentRotation);
    // Needs currentRotation to be set already, as the mark is turned by it.
    HighlightSelection();
    currentNumber = expected;
}

void OfficeVaultMinigameWindow::HighlightSelection() {
    if (selectionMark == nullptr) return;
    engine::SceneObject* mark = engine::Instantiate(selectionMark, selectionMarksParent.Get());
    // The mark is turned by the opposite sign of the dial's angle: for a rotation of 40 the mark
    // stands at -40 degrees, while RotateTo later turns the dial to 40.
    mark->GetTransform()->localRotation = glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, -currentRotation)));
    mark->SetActive(true);
    if (OfficeVaultMinigameDial* safeDial = dial.Get())
        safeDial->SetProximityHighlight(mark->GetComponent<engine::Image>());
}

void OfficeVaultMinigameWindow::OnKeyInput(int number) {
    // The last key pressed again during the unlock pause, or any other digit, does nothing.
    if (step >= kDigits || number != currentNumber) return;
    MinigameFinish::PlaySound(&GameParameters::OfficeSafePadKeySFX);
    // The dial has to be turned before StepComplited, because InitStep overwrites currentRotation
    // with the next digit's angle.
    if (OfficeVaultMinigameDial* safeDial = dial.Get()) safeDial->RotateTo(currentRotation);
    StepComplited();
}

void OfficeVaultMinigameWindow::StepComplited() {
    MinigameFinish::PlaySound(&GameParameters::OfficeSafeMoveSFX);
    // The display is looked up while currentNumber still holds the digit just entered; InitStep
    // below replaces it.
    OfficeVaultMinigameKeypad* entered = nullptr;
    for (const auto& keypad : keypads)
        if (keypad && keypad->number == currentNumber) {
            entered = keypad.Get();
            break;
        }
    // Step counts the digits entered. After the fourth it equals kDigits, which blocks further
    // keys and ends the beeping loop.
    step += 1;
    KTN::GameEventSystem::Events().closeMinigameHint.Invoke();
    if (entered != nullptr) entered->OnCorrect();
    if (step < kDigits)
        InitStep();
    else
        StartRoutine(Unlock());
}

engine::Routine OfficeVaultMinigameWindow::Unlock() {
    StopUpdate();
    if (engine::Image* image = safeDialImage.Get()) image->sprite = safeDialUnlockedSprite;
    // The pause is as long as the dial's 0.3 s turn started by the last key, so the turn can be
    // seen before the play ends.
    co_await engine::WaitForSeconds{0.3f};
    OnGameFinished();
}

engine::Routine OfficeVaultMinigameWindow::BeepSound() {
    while (step < kDigits) {
        co_await engine::WaitForSeconds{OfficeVaultMinigameKeypad::AlertGlow() ? 1.0f : 1.5f};
        // The flag is read again after the wait, so a heart lost meanwhile changes the sound at
        // once but the shorter interval only from the next round.
        MinigameFinish::PlaySound(OfficeVaultMinigameKeypad::AlertGlow()
                                      ? &GameParameters::OfficeSafePulsingLightRedSFX
                                      : &GameParameters::OfficeSafePulsingLightYellowSFX);
    }
}

void OfficeVaultMinigameWindow::OnGameFinished() {
    // MarkFinished lets only the first call through, so a play is not scored twice.
    if (!MarkFinished()) return;
    MinigameFinish::Outcome outcome;
    outcome.reportSuccess = selectedGame != nullptr && selectedGame->ShouldTriggerSuccessEvent;
    // The empty list stands in for the scores when there is no preset; being static, it outlives
    // this call.
    static const std::vector<int> none;
    MinigameFinish::Score(*this, selectedGame ? selectedGame->scoreForHeart : none, outcome);
}

void OfficeVaultMinigameWindow::Close() {
    MiniGameWindow::Close();
    StopRoutine(beepRoutine);
}

}  // namespace office
