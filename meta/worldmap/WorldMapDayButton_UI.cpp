#include "meta/worldmap/WorldMapDayButton_UI.h"

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

void WorldMapDayButton_UI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("levelNumberText", levelNumberText);
    v.Field("locationNameText", locationNameText);
    v.Field("balancing", balancing);
    v.Field("mustBeCompleted", mustBeCompleted);
    v.Field("showShopTutorialOnUnlock", showShopTutorialOnUnlock);
    v.Field("lockedButton", lockedButton);
    v.Field("unlockedButton", unlockedButton);
    v.Field("stars", stars);
    v.Field("forceLocked", forceLocked);
    v.Field("updateForEmptyLevelResult", updateForEmptyLevelResult);
    v.Field("switchPage", switchPage);
    v.Field("chapter", chapter);
    v.Field("animationDelay", animationDelay);
    v.Field("starUnlockDelay", starUnlockDelay);
    v.Field("nextLevelsUnlockDelay", nextLevelsUnlockDelay);
    v.Field("openPlayMenuDelay", openPlayMenuDelay);
}

void WorldMapDayButton_UI::Magnify(float scale) {
    GetTransform()->localScale = glm::vec3(scale);
}

const std::optional<ScoreSystem::LevelResult>& WorldMapDayButton_UI::GetLevelResult() {
    if (!resultRead) {
        resultRead = true;
        if (balancing != nullptr) levelResult = ScoreSystem::GetLevelResult(balancing);
    }
    return levelResult;
}

bool WorldMapDayButton_UI::IsLocked() {
    if (forceLocked) return true;
    WorldMapDayButton_UI* before = mustBeCompleted.Get();
    if (before == nullptr) return false;
    const auto& result = before->GetLevelResult();
    return !result || result->starsReached <= 0;
}

void LevelNodesContainer::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("ChapterId", ChapterId);
    v.Field("nodes", nodes);
}

void LevelNodesContainer::InitLevelNodes() {
    nodes.clear();
    for (engine::Transform* child : GetTransform()->Children())
        if (auto* node = child->GetSceneObject()->GetComponent<WorldMapDayButton_UI>())
            nodes.emplace_back(node);
}
