#pragma once
#include <vector>

#include "engine/Routine.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

// Answers the loading-screen requests: on `requestOpenLoadingScreen` it shows a random localized
// description with animated dots and the next pet picture in turn, and sets the loading canvas's "Open"
// trigger; on `requestCloseLoadingScreen` its "Close" trigger. The canvas's opening state raises
// `loadingScreenOpened` (LoadingOpenState). Without a loading canvas there is nothing to animate: the
// screen counts as open at the next frame.
class LoadingScreenManager : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LoadingScreenManager, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr const char* PetKey = "Loading_screen_pet_key";

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowLoadingScreen();
    void HideLoadingScreen();
    // Every 0.4 s of game time: nothing, ".", "..", "...", and again.
    engine::Routine StartDotsAnim();

    engine::Text* description = nullptr;
    engine::Text* dotsText = nullptr;
    std::vector<engine::SceneObject*> pets;
    engine::CanvasGroup* group = nullptr;

private:
    void ShowNextPet();
    engine::Routine OpenedAtNextFrame();

    engine::RoutineHandle openedWait;
};

// On the loading canvas: its canvas group fully shown at creation.
class LoadingScreen : public engine::Component {
public:
    ENGINE_TYPE(LoadingScreen, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;

    engine::CanvasGroup* group = nullptr;
};

// On the opening state of the loading canvas's animator: leaving it raises `loadingScreenOpened`.
class LoadingOpenState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(LoadingOpenState, engine::StateMachineBehaviour)
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Keeps its object across scene loads from its first frame.
class KeepAcrossLoads : public KTN::KTNComponent {
public:
    ENGINE_TYPE(KeepAcrossLoads, KTN::KTNComponent)
    engine::Routine Init() override;
};
