#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/LevelVisibility.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine
class LevelBalancing;
class LevelComposition;
class SimpleInstancedMaterialControl;

// Environment art that follows the player's progress: sprites replaced once a level has been played,
// sprites swapped per level, a room's floor and front chosen by the levels played. Sprites named by text
// load from "EV2Sprites/" followed by the name.

// Shows its new sprite once `balancing` has a stored result, checked at each enabling.
class EnviromentSpriteAutoUpdate : public KTN::KTNComponent {
public:
    ENGINE_TYPE(EnviromentSpriteAutoUpdate, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateSprite();

    LevelBalancing* balancing = nullptr;
    engine::Ref<engine::Sprite> spriteForChange;
    std::string spriteForChangeInResources;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<SimpleInstancedMaterialControl> materialControl;
};

// Swaps sprites instead of hiding its object: in a level of its hidden-in list every renderer under it
// (inactive ones too) that shows a pair's original sprite shows the new one, and back in other levels.
class SpritePerVisibility : public LevelVisibility {
public:
    ENGINE_TYPE(SpritePerVisibility, LevelVisibility)
    void Describe(engine::FieldVisitor& visitor) override;
    // The sprites for the current level; the object stays as it is.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    struct SpriteVisibility {
        void Describe(engine::FieldVisitor& visitor);
        engine::Ref<engine::Sprite> originalSprite;
        engine::Ref<engine::Sprite> newSprite;
    };

    void ApplyVisibility(bool ignored = false);
    // The swap for the level; false (the object is never switched).
    bool ApplyVisibilityFor(const LevelBalancing* level) override;
    // Nothing: the level flow's hide-all never switches such an object off.
    void SetInvisible() override {}

    std::vector<SpriteVisibility> spriteChanges;

private:
    void OnUpgradeBought(const std::string&) { ApplyVisibility(); }
    void OnIntroStarted(bool) { ApplyVisibility(); }
    void OnStartOfShift(LevelComposition*) { ApplyVisibility(); }
};

// The floor and front art of the latest played entry of `data`.
class CursedRoomArtUpdater : public engine::Component {
public:
    ENGINE_TYPE(CursedRoomArtUpdater, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    // At the end of the frame, frees the assets nothing refers to any more.
    engine::Routine Unload();

    struct SpritePerBalancingData {
        void Describe(engine::FieldVisitor& visitor);
        LevelBalancing* Balancing = nullptr;
        std::string FloorSprite;
        std::string FrontSprite;
    };

    engine::Ref<engine::SpriteRenderer> floorSprite;
    engine::Ref<SimpleInstancedMaterialControl> floorControl;
    engine::Ref<engine::SpriteRenderer> frontSprite;
    engine::Ref<SimpleInstancedMaterialControl> frontControl;
    std::vector<SpritePerBalancingData> data;
};
