#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class GameButton;

// The level's hint arrow. This form only lets a button point the arrow at itself and hide it again.
class HintManager : public KTN::Singleton<HintManager> {
public:
    ENGINE_TYPE(HintManager, KTN::Singleton<HintManager>)
    void Describe(engine::FieldVisitor& visitor) override;

    // Switches the arrow off.
    void HideHint();
    // Hides a shown arrow first, then shows it at the button's hint point (the button itself without one).
    void ForceShowHint(GameButton* gameButton);

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<engine::Animator> animator;
    bool active = true;
    bool showingHint = false;

private:
    void ShowSprites(bool show);
};
