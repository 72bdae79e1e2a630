/*
 * Builds a departures board from randomly chosen flights and judges taps against the flight drawn
 * for the customer. InitMiniGameWindow takes the preset, has ChooseDestinations fill in the flight
 * patterns, makes one FlightButton per flight and starts ShowButtons to reveal them. A button
 * reports just its index to OnButtonClicked, which starts a flash and then either the win routine
 * or the time penalty. Flights, buttons and hall letters share one order, so that index identifies
 * a flight everywhere. Delays are held in milliseconds and divided by 1000 for the waits.
 */
#include "minigames/InformationDevice/InformationDeviceMiniGame.h"

#include <fmt/format.h>

#include <string>

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MiniGame.h"

namespace InformationDevice {

namespace {
// A one-character token read from and written as a text.
void TokenField(engine::FieldVisitor& visitor, std::string_view name, char& token) {
    std::string text(1, token);
    visitor.Field(name, text);
    // An empty text leaves the token unchanged, and a longer one counts by its first character:
    // "BC" gives 'B'.
    if (visitor.IsReading() && !text.empty()) token = text.front();
}

engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    // t is not clamped, so a curve that overshoots passes the target: from 0.2 to 0.6 at t = 1.5
    // gives 0.8.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void NotEnough(const char* what, size_t found, int wanted) {
    // The last parenthesis closes the one that ends `what`, giving for example "(3 < 4)".
    throw std::runtime_error(fmt::format("{}{} < {})", what, found, wanted));
}
}  // namespace

void Destination::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("flag", flag);
}

void BoardTime::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("timeText", timeText);
}

void PossibleFlight::Describe(engine::FieldVisitor& visitor) {
    TokenField(visitor, "destinationToken", destinationToken);
    TokenField(visitor, "timeToken", timeToken);
}

// Shows each token with the value drawn for it, for example "destination A (Rome) time B (10:30)".
std::string PossibleFlight::ToString() const {
    return fmt::format("destination {} ({}) time {} ({})", destinationToken, selectedDestination.name,
                       timeToken, selectedBoardTime.timeText);
}

void DeviceMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("displayCount", displayCount);
    visitor.Field("timeLostPerMistake", timeLostPerMistake);
    visitor.Field("showButtonDelay", showButtonDelay);
    visitor.Field("DestinationChoices", DestinationChoices);
}

std::vector<PossibleFlight> DeviceMinigamePreset::ChooseDestinations(
    const std::vector<Destination>& destinations, const std::vector<BoardTime>& boardTimes) {
    // At worst every flight has its own tokens and needs displayCount different values, so these
    // three checks ensure that no selector runs out halfway and that the search for an unused
    // pattern ends. A negative displayCount turns into a huge size_t and is refused as well; zero
    // passes and gives an empty list.
    if (DestinationChoices.size() < static_cast<size_t>(displayCount))
        NotEnough("Not enough destination choices to select from (", DestinationChoices.size(), displayCount);
    if (destinations.size() < static_cast<size_t>(displayCount))
        NotEnough("Not enough actual destinations to select from in game window (", destinations.size(),
                  displayCount);
    if (boardTimes.size() < static_cast<size_t>(displayCount))
        NotEnough("Not enough actual boarding times to select from in game window (", boardTimes.size(),
                  displayCount);
    // The selectors are new for each call, so a token keeps its value within one play and not
    // across plays.
    Selector<Destination> destinationSelector(destinations);
    Selector<BoardTime> boardTimeSelector(boardTimes);
    std::vector<bool> used(DestinationChoices.size(), false);
    std::vector<PossibleFlight> flights;
    engine::Random& random = engine::Random::Current();
    for (int i = 0; i < displayCount; ++i) {
        // Starts at a random pattern and steps on, wrapping round, until it meets an unused one:
        // with 5 patterns of which 3 and 4 are used, a draw of 3 moves to 4 and then to 0.
        size_t index = random.Index(DestinationChoices.size());
        while (used[index]) index = (index + 1) % DestinationChoices.size();
        used[index] = true;
        PossibleFlight flight = DestinationChoices[index];
        PickDestinationAndTime(flight, destinationSelector, boardTimeSelector);
        // Just the selected values change; the tokens stay, so the next call starts from the same
        // patterns and overwrites the values.
        DestinationChoices[index] = flight;
        flights.push_back(flight);
    }
    return flights;
}

// The selectors come by reference because they remember earlier draws. Two flights with tokens A/A
// and A/B get the same destination and two different times.
void DeviceMinigamePreset::PickDestinationAndTime(PossibleFlight& flight,
                                                  Selector<Destination>& destinationSelector,
                                                  Selector<BoardTime>& boardTimeSelector) {
    flight.selectedDestination = destinationSelector.PickOne(flight.destinationToken);
    flight.selectedBoardTime = boardTimeSelector.PickOne(flight.timeToken);
}

void FlightButton::ClickAnim::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("imageColor", imageColor);
    visitor.Field("textColor", textColor);
    visitor.Field("curve", curve);
    visitor.Field("duration", duration);
    visitor.Field("keepEnabledAfterPlay", keepEnabledAfterPlay);
}

engine::Routine FlightButton::ClickAnim::PlayAnim(engine::Ref<FlightButton> button,
                                                  std::vector<engine::Ref<engine::Text>> texts) const {
    // The animation is copied into the static coroutine's own frame. A member coroutine would keep
    // just a pointer to an animation that lives inside the button, and that button can be
    // destroyed while the routine waits.
    return Play(*this, std::move(button), std::move(texts));
}

engine::Routine FlightButton::ClickAnim::Play(ClickAnim anim, engine::Ref<FlightButton> button,
                                              std::vector<engine::Ref<engine::Text>> texts) {
    // Leaves before anything is changed, so a button without a usable curve is not disabled.
    if (anim.curve.keys().size() < 2 || !button) co_return;
    button->SetButtonEnable(false);
    engine::Image* image = button->myButton ? button->myButton->GetComponent<engine::Image>() : nullptr;
    const engine::Color imageStart = image ? image->color : engine::Color::white;
    // The first text's colour serves as the start for all the texts, with white when there is no
    // such text.
    const engine::Color textStart =
        !texts.empty() && texts.front() ? texts.front()->color : engine::Color::white;
    const float runTime = static_cast<float>(anim.duration) / 1000.0f;
    // A duration of 0 skips the loop, so there is no division by zero and the end colours apply at
    // once.
    for (float elapsed = 0.0f; elapsed < runTime; elapsed += engine::Time::DeltaTime()) {
        const float t = anim.curve.Evaluate(elapsed / runTime);
        if (image != nullptr) image->color = Blend(imageStart, anim.imageColor, t);
        for (const engine::Ref<engine::Text>& text : texts)
            if (text) text->color = Blend(textStart, anim.textColor, t);
        co_await engine::WaitForNextFrame{};
        // The button can be destroyed during the wait. `image` is a plain pointer that cannot show
        // this, so the check must come before its next use.
        if (!button) co_return;
    }
    const bool back = anim.keepEnabledAfterPlay;
    // The loop ends without drawing the frame on which the time runs out, so the last blended
    // colour may fall short; the end colours are set outright here.
    if (image != nullptr) image->color = back ? imageStart : anim.imageColor;
    for (const engine::Ref<engine::Text>& text : texts)
        if (text) text->color = back ? textStart : anim.textColor;
    if (back) button->SetButtonEnable(true);
}

void FlightButton::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("destination", destination);
    visitor.Field("boardTime", boardTime);
    visitor.Field("hallGroup", hallGroup);
    visitor.Field("flag", flag);
    visitor.Field("errorClic", errorClic);
    visitor.Field("correctClic", correctClic);
    visitor.Field("hallFormat", hallFormat);
}

void FlightButton::Initialize(int index, const PossibleFlight& flight, InformationDeviceMiniGame* game) {
    if (engine::SceneObject* hall = hallGroup.Get())
        hallText = hall->GetComponentInChildren<engine::Text>(true);
    // 65 is 'A', so index 2 gives "Hall C" with the default format. The format is a data field and
    // is parsed at run time, where a malformed one makes fmt throw.
    if (engine::Text* text = hallText.Get())
        text->text = fmt::format(fmt::runtime(hallFormat), std::string(1, static_cast<char>(65 + index)));
    if (engine::Text* text = destination.Get()) text->text = flight.selectedDestination.name;
    if (engine::Image* image = flag.Get()) image->sprite = flight.selectedDestination.flag;
    if (engine::Text* text = boardTime.Get()) text->text = flight.selectedBoardTime.timeText;
    // Emptied first so that initializing again does not list the same texts twice.
    myTexts.clear();
    for (engine::Text* text : GetSceneObject()->GetComponentsInChildren<engine::Text>(true))
        myTexts.emplace_back(text);
    myButton = GetSceneObject()->GetComponentInChildren<engine::Button>(true);
    myIndex = index;
    myGame = game;
    if (engine::Button* button = myButton.Get()) button->onClick.AddListener([this] { OnClick(); });
}

void FlightButton::OnClick() {
    // myGame is null until Initialize has run, and a click before that does nothing.
    if (myGame != nullptr) myGame->OnButtonClicked(myIndex);
}

void FlightButton::Correct() {
    StartRoutine(correctClic.PlayAnim(this, myTexts));
}

void FlightButton::Error() {
    StartRoutine(errorClic.PlayAnim(this, myTexts));
}

void FlightButton::ShowHall() {
    if (engine::SceneObject* hall = hallGroup.Get()) hall->SetActive(true);
}

void FlightButton::HideHall() {
    if (engine::SceneObject* hall = hallGroup.Get()) hall->SetActive(false);
}

void FlightButton::SetButtonEnable(bool state) {
    if (engine::Button* button = myButton.Get()) button->interactable = state;
}

void InformationDeviceMiniGame::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("destinations", destinations);
    visitor.Field("boardTimes", boardTimes);
    visitor.Field("buttonTemplate", buttonTemplate);
    visitor.Field("customerPass", customerPass);
    visitor.Field("showHallDelay", showHallDelay);
    visitor.Field("showVictoryDuration", showVictoryDuration);
}

void InformationDeviceMiniGame::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<DeviceMinigamePreset, BaseMinigameState<InformationDeviceMiniGame>,
                            InformationDeviceMiniGame>(minigame, customer);
    const std::vector<PossibleFlight> flights = selectedGame->ChooseDestinations(destinations, boardTimes);
    // A displayCount of 0 ends here; going on would ask for a random index from an empty range.
    if (flights.empty())
        throw std::runtime_error("the preset " + selectedGame->GetName() + " shows no flight (displayCount " +
                                 std::to_string(selectedGame->displayCount) + ")");
    if (!buttonTemplate || !customerPass)
        throw std::runtime_error("the window " + GetSceneObject()->GetName() +
                                 " has no flight button or pass");
    // Drawn from the flights on the board, so the customer's flight has a button. Taps are later
    // compared by this index, not by the texts shown.
    customerDestinationIndex = engine::Random::Current().Int(0, static_cast<int>(flights.size()) - 1);
    buttons.clear();
    // The template is hidden before it is copied, so the copies start hidden as well and
    // ShowButtons can reveal them one by one.
    buttonTemplate->GetSceneObject()->SetActive(false);
    engine::Transform* parent = buttonTemplate->GetTransform()->GetParent();
    for (size_t i = 0; i < flights.size(); ++i) {
        FlightButton* button = engine::Instantiate(buttonTemplate.Get(), parent);
        button->Initialize(static_cast<int>(i), flights[i], this);
        buttons.emplace_back(button);
    }
    // The hall is the answer's reward, so it is hidden on the pass until WinTheGame shows it.
    customerPass->HideHall();
    customerPass->Initialize(customerDestinationIndex, flights[static_cast<size_t>(customerDestinationIndex)],
                             this);
    gameDuration = selectedGame->gameDuration;
    // Started last, since the routine walks `buttons` and needs the list filled.
    StartRoutine(ShowButtons());
}

engine::Routine InformationDeviceMiniGame::ShowButtons() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Each reference is checked at its turn, as a button may be gone after the waits. With 4
        // buttons and a delay of 100 ms the last one appears about 300 ms after the first.
        if (FlightButton* button = buttons[i].Get()) button->GetSceneObject()->SetActive(true);
        co_await engine::WaitForSeconds{static_cast<float>(selectedGame->showButtonDelay) / 1000.0f};
    }
}

void InformationDeviceMiniGame::OnButtonClicked(int buttonIndex) {
    // WinTheGame calls OnGameFinished after its two waits, 1.5 s with the default delays; `won`
    // turns away taps during that gap, when a second right tap would start the win again.
    if (won || IsFinished() || buttonIndex < 0 || buttonIndex >= static_cast<int>(buttons.size())) return;
    FlightButton* button = buttons[static_cast<size_t>(buttonIndex)].Get();
    if (button == nullptr) return;
    if (buttonIndex == customerDestinationIndex) {
        // The right flight wins once, even when its flash leaves it enabled.
        won = true;
        button->StartRoutine(button->correctClic.PlayAnim(button, button->myTexts));
        StartRoutine(WinTheGame());
        KTN::GameEventSystem::Events().miniGameProgress.Invoke(owner);
        OnGameCompleted();
    } else {
        // The flash disables the tapped button alone, so the other flights can still be tapped
        // while it runs.
        button->StartRoutine(button->errorClic.PlayAnim(button, button->myTexts));
        LooseTime(selectedGame->timeLostPerMistake);
    }
}

// Closes the board to input first, then waits, shows the hall and waits again before finishing.
// With the defaults the hall appears after 0.5 s and the game finishes 1 s later.
engine::Routine InformationDeviceMiniGame::WinTheGame() {
    for (const engine::Ref<FlightButton>& button : buttons)
        if (button) button->SetButtonEnable(false);
    StopUpdate();
    co_await engine::WaitForSeconds{static_cast<float>(showHallDelay) / 1000.0f};
    // Checked again because the pass may have been destroyed during the wait.
    if (customerPass) customerPass->ShowHall();
    co_await engine::WaitForSeconds{static_cast<float>(showVictoryDuration) / 1000.0f};
    OnGameFinished();
}

void InformationDeviceMiniGame::OnClosed() {
    // Destroys the copies made for this play, skipping those already gone. The template and the
    // pass are left alone, since InitMiniGameWindow needs both to build a board.
    for (const engine::Ref<FlightButton>& button : buttons)
        if (button) engine::Destroy(button->GetSceneObject());
    MiniGameWindow::OnClosed();
}

}  // namespace InformationDevice
