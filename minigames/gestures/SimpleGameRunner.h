#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class BaseGesture;
class ISimpleGameDataProvider;
class SimpleGame;

// Plays one sequence of a simple game: opens one gesture popup after the other from the provider's
// templates, each popup's completion opening the next, and ends with the provider told and
// simpleGameFinished. A level clear ends it without either. A simple game has no time-out: when the shift's
// service is over, a sequence whose provider asks for it closes unfinished instead.
class SimpleGameRunner : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SimpleGameRunner, KTN::KTNComponent)

    void OnEnabled() override;
    void OnDisabled() override;

    // Stores the game and provider, builds the play order (shuffled when the game says so), sets the
    // quick-action deadline, raises simpleGameStarted, plays the pops sound and opens the first popup.
    void Execute(SimpleGame* game, ISimpleGameDataProvider* provider);
    // Opens the next popup, or ends the sequence after the last. A kind without a template ends the
    // sequence as finished, with an error line naming the game.
    void NextGesture();
    // The provider told, simpleGameFinished raised, the completed sound, and the runner's object destroyed.
    void EndGame();
    // Closes the open popup and destroys the runner's object; the provider is not told.
    void Cancel();
    // Closes the open popup, tells the provider that the sequence closed unfinished (no simpleGameFinished,
    // nothing earned) and destroys the runner's object.
    void CloseUnfinished();

    // Keeps a provider alive while the sequence runs.
    void KeepProvider(std::shared_ptr<ISimpleGameDataProvider> owned) { keptProvider = std::move(owned); }
    ISimpleGameDataProvider* dataProvider() const { return provider; }
    void dataProvider(ISimpleGameDataProvider* value) { provider = value; }
    SimpleGame* Game() const { return simpleGame; }
    BaseGesture* CurrentGesture() const { return currentGesture.Get(); }
    const std::vector<int>& Indexes() const { return indexes; }
    int QuickActionDeadLine() const { return quickActionDeadLine; }
    int Current() const { return current; }

private:
    void OnClearLevel();
    void OnEndOfShift();
    void StopListeningToCurrent();
    void CloseCurrent();

    SimpleGame* simpleGame = nullptr;
    int current = 0;
    int quickActionDeadLine = 0;
    std::vector<int> indexes;
    ISimpleGameDataProvider* provider = nullptr;
    engine::Ref<BaseGesture> currentGesture;
    std::shared_ptr<ISimpleGameDataProvider> keptProvider;
};
