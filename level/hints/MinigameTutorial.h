#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class SceneObject;
}
class MinigameHintInfo;
class MinigameTutorialHintBalloon;

// Shows minigame hints as a speech balloon while a minigame is played inside a story cinematic. It decides
// at each enabling whether it is active (a cinematic plays that is not an in-game one); when active it
// stores "minigame_tutorial" + the level's name as 1 and listens to requestMinigameHint and
// closeMinigameHint. At most one balloon is open: a request while one is open is ignored.
class MinigameTutorial : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MinigameTutorial, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDestroyed() override;

    static constexpr const char* key = "minigame_tutorial";

    void ShowHint(MinigameHintInfo* info);
    // The arrow off; the open balloon closes.
    void CloseHint();

    engine::Ref<engine::SceneObject> arrow;
    MinigameTutorialHintBalloon* minigameTutorialBalloonTemplate = nullptr;
    bool active = false;
    engine::Ref<MinigameTutorialHintBalloon> balloon;
};
