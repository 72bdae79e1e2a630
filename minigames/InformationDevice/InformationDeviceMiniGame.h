#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

// The information device minigame: the customer's pass shows a destination and a boarding time, and the
// player taps the one flight of the departures board that matches both. A wrong tap flashes red and
// costs a share of the game time; the right one flashes, reveals the hall on the pass and ends the play.
namespace InformationDevice {

struct Destination {
    void Describe(engine::FieldVisitor& visitor);
    std::string name;
    engine::Sprite* flag = nullptr;
};

struct BoardTime {
    void Describe(engine::FieldVisitor& visitor);
    std::string timeText;
};

// A flight pattern: flights of one play with the same token share a destination (or a time), different
// tokens differ.
struct PossibleFlight {
    void Describe(engine::FieldVisitor& visitor);
    std::string ToString() const;

    char destinationToken = 'A';
    char timeToken = 'A';
    Destination selectedDestination;
    BoardTime selectedBoardTime;
};

class DeviceMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(DeviceMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Draws values by token: a token drawn before gives its value again; a new one takes a free value at
    // random. Throws "Out of Selectable" once no value is free.
    template <class T>
    class Selector {
    public:
        explicit Selector(const std::vector<T>& values)
            : count(static_cast<int>(values.size())), selectables(values) {}
        T PickOne(char token) {
            if (count == 0) throw std::runtime_error("Out of Selectable");
            if (const auto drawn = tokens.find(token); drawn != tokens.end()) return drawn->second;
            const int index = engine::Random::Current().Int(0, count - 1);
            T result = selectables[static_cast<size_t>(index)];
            --count;
            selectables[static_cast<size_t>(index)] = selectables[static_cast<size_t>(count)];
            tokens.emplace(token, result);
            return result;
        }
        int Count() const { return count; }

    private:
        std::map<char, T> tokens;
        int count = 0;
        std::vector<T> selectables;
    };

    // `displayCount` different patterns in drawing order, each with its destination and time drawn by its
    // tokens (and written back into DestinationChoices). Throws when the preset or the window holds too
    // few patterns, destinations or times.
    std::vector<PossibleFlight> ChooseDestinations(const std::vector<Destination>& destinations,
                                                   const std::vector<BoardTime>& boardTimes);
    static void PickDestinationAndTime(PossibleFlight& flight, Selector<Destination>& destinationSelector,
                                       Selector<BoardTime>& boardTimeSelector);

    int displayCount = 4;
    float timeLostPerMistake = 0.05f;
    // Milliseconds between the appearance of two flight buttons.
    int showButtonDelay = 100;
    std::vector<PossibleFlight> DestinationChoices;
};

class InformationDeviceMiniGame;

// One flight of the board (or the customer's pass): its destination, flag, time and hall.
class FlightButton : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FlightButton, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // A colour flash of the button's image and texts over `duration` ms, by the curve.
    struct ClickAnim {
        void Describe(engine::FieldVisitor& visitor);
        // Nothing with a curve of fewer than 2 keys. The button is disabled while it runs; at the end it
        // takes its colours back and is enabled with `keepEnabledAfterPlay`, else keeps the flash.
        engine::Routine PlayAnim(engine::Ref<FlightButton> button,
                                 std::vector<engine::Ref<engine::Text>> texts) const;
        // The flash itself, on its own copy of the animation.
        static engine::Routine Play(ClickAnim anim, engine::Ref<FlightButton> button,
                                    std::vector<engine::Ref<engine::Text>> texts);

        engine::Color imageColor = engine::Color::white;
        engine::Color textColor = engine::Color::white;
        engine::AnimationCurve curve;
        int duration = 300;
        bool keepEnabledAfterPlay = false;
    };

    void Initialize(int index, const PossibleFlight& flight, InformationDeviceMiniGame* game);
    void OnClick();
    void Correct();
    void Error();
    void ShowHall();
    void HideHall();
    void SetButtonEnable(bool state);

    engine::Ref<engine::Text> destination;
    engine::Ref<engine::Text> boardTime;
    engine::Ref<engine::SceneObject> hallGroup;
    engine::Ref<engine::Image> flag;
    ClickAnim errorClic;
    ClickAnim correctClic;
    std::string hallFormat = "Hall {0}";
    engine::Ref<engine::Text> hallText;
    engine::Ref<engine::Button> myButton;
    std::vector<engine::Ref<engine::Text>> myTexts;
    int myIndex = 0;
    InformationDeviceMiniGame* myGame = nullptr;
};

class InformationDeviceMiniGame : public MiniGameWindow {
public:
    ENGINE_TYPE(InformationDeviceMiniGame, MiniGameWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(DeviceMinigamePreset); }
    // The preset, the flights, a button for each and the customer's pass; the buttons then appear one by
    // one. The three "Not enough ..." set-up errors end the start with their message.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    void OnClosed() override;

    // The right flight wins (once); another costs time.
    void OnButtonClicked(int buttonIndex);
    engine::Routine ShowButtons();
    engine::Routine WinTheGame();

    std::vector<Destination> destinations;
    std::vector<BoardTime> boardTimes;
    engine::Ref<FlightButton> buttonTemplate;
    engine::Ref<FlightButton> customerPass;
    int showHallDelay = 500;
    int showVictoryDuration = 1000;
    DeviceMinigamePreset* selectedGame = nullptr;
    int customerDestinationIndex = 0;
    std::vector<engine::Ref<FlightButton>> buttons;

private:
    bool won = false;
};

}  // namespace InformationDevice
