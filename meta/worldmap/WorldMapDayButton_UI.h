#pragma once
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/ScoreSystem.h"

namespace engine {
class RichText;
class SceneObject;
}  // namespace engine
class LevelBalancing;

// Something the main screen can enlarge.
class IMagnifyable {
public:
    virtual ~IMagnifyable() = default;
    virtual void Magnify(float scale) = 0;
};

// One level node ("day") of a chapter on the main screen's strip: its level, the node whose first stars
// unlock it, and its locked or "coming soon" state. Holds for now what the chapter buttons and the node
// container read; the replay of new results, the unlock animation and the popups come with the main screen.
class WorldMapDayButton_UI : public KTN::KTNComponent, public IMagnifyable {
public:
    ENGINE_TYPE(WorldMapDayButton_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void Magnify(float scale) override;
    // The stored result of the node's level, read once and cached; none without a balancing or a result.
    const std::optional<ScoreSystem::LevelResult>& GetLevelResult();
    // Locked while "coming soon", or while the node it follows has no stars.
    bool IsLocked();

    engine::Ref<engine::RichText> levelNumberText;
    engine::Ref<engine::RichText> locationNameText;
    LevelBalancing* balancing = nullptr;
    engine::Ref<WorldMapDayButton_UI> mustBeCompleted;
    bool showShopTutorialOnUnlock = false;
    engine::Ref<engine::SceneObject> lockedButton;
    engine::Ref<engine::SceneObject> unlockedButton;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    bool forceLocked = false;
    bool updateForEmptyLevelResult = true;
    bool switchPage = false;
    int chapter = 0;
    float animationDelay = 1.0f;
    float starUnlockDelay = 0.0f;
    float nextLevelsUnlockDelay = 1.0f;
    float openPlayMenuDelay = 2.0f;

private:
    bool resultRead = false;
    std::optional<ScoreSystem::LevelResult> levelResult;
};

// The level nodes of one chapter, its children in order.
class LevelNodesContainer : public engine::Component {
public:
    ENGINE_TYPE(LevelNodesContainer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Collects the nodes among its children, in order.
    void InitLevelNodes();

    int ChapterId = 0;
    std::vector<engine::Ref<WorldMapDayButton_UI>> nodes;
};
