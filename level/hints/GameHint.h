#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

class Customer;
class GameButton;
class ItemButton;
class LevelComposition;
class Restock;
class RestockButton;

// One reason to point the hint arrow at a button. The hint manager owns the hints, polls them once a frame
// and shows the arrow for the one of highest priority.
class GameHint {
public:
    // Its listeners go with it, kept ones included.
    virtual ~GameHint();

    virtual int Priority() const = 0;
    // The earliest level time (ms) at which the hint may show.
    virtual int showHintAtLevelTime() const = 0;
    // Kinds add their event listeners here, with the hint as owner.
    virtual void OnEnabled() {}
    // Removes the hint's listeners, unless an in-level cinematic has paused the level: then they stay.
    virtual void OnDisabled();
    // Requests the arrow when able to show.
    virtual void OnFrame();
    virtual bool WantToShowHint() const = 0;
    // Not showing, wanting to show, and the level clock at or past the show time.
    virtual bool AbleToShowHint() const;
    // The button to point at; none when there is none.
    virtual GameButton* GetGameButtonHint() = 0;

    void ShowingHint() { showingHint = true; }
    void HidingHint() { showingHint = false; }

    bool showingHint = false;
    // The listeners of OnEnabled are registered; set by the manager, cleared when they are removed.
    bool listening = false;
};

// Points at the restock button of an item that ran out, some time after it did.
class RestockHint : public GameHint {
public:
    struct Hint {
        engine::Ref<ItemButton> emptyItemButton;
        Restock* restocker = nullptr;
        // The restock button carrying `restocker`, to know it is still alive.
        engine::Ref<RestockButton> restockButton;
        int startedAtLevelTime = 0;
    };

    RestockHint();
    int Priority() const override { return 100; }
    int showHintAtLevelTime() const override;
    void OnEnabled() override;
    bool WantToShowHint() const override { return !futureHints.empty(); }
    GameButton* GetGameButtonHint() override;

    void OnStartOfShift(LevelComposition* composition);
    void OnConsumeItem(ItemButton* itemButton);
    void OnRestock(Restock* restocker);

    std::vector<engine::Ref<RestockButton>> restockButtons;
    // First in, first out.
    std::vector<Hint> futureHints;
};

// Points at a free station of the kind that the selected customer asks for.
class StationAskedHint : public GameHint {
public:
    int Priority() const override { return 90; }
    int showHintAtLevelTime() const override;
    void OnEnabled() override;
    bool WantToShowHint() const override;
    GameButton* GetGameButtonHint() override;

    void OnStartOfShift(LevelComposition* composition);
    void OnCustomerSelected(Customer* customer);
    void OnCustomerDeselected(Customer* customer);

    engine::Ref<Customer> selectedCustomer;
    int customerSelectedAtLevelTime = 0;

private:
    GameButton* FindAvailableStationForSelectedCustomer() const;
};

// Points at the button that the running intro tutorial asks for.
class TutorialHint : public GameHint {
public:
    int Priority() const override { return _priority; }
    int showHintAtLevelTime() const override { return 0; }
    void OnEnabled() override;
    // The base's, then every listener removed without condition.
    void OnDisabled() override;
    bool WantToShowHint() const override { return currentButton.IsAlive(); }
    GameButton* GetGameButtonHint() override { return currentButton.Get(); }

    void OnTutorialHintRequested(GameButton* button);
    void Close();

    int _priority = 100;
    engine::Ref<GameButton> currentButton;
};
