#include "level/hints/HintManager.h"

#include "characters/AnchorReference.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "stations/GameButton.h"

namespace {
constexpr size_t kMaxSprites = 16;
}  // namespace

void HintManager::Describe(engine::FieldVisitor& visitor) {
    KTN::Singleton<HintManager>::Describe(visitor);
    visitor.Field("spriteRenderers", spriteRenderers, kMaxSprites);
    visitor.Field("animator", animator);
}

void HintManager::ShowSprites(bool show) {
    for (const auto& renderer : spriteRenderers)
        if (engine::SpriteRenderer* arrow = renderer.Get()) arrow->SetEnabled(show);
}

void HintManager::HideHint() {
    ShowSprites(false);
    showingHint = false;
}

void HintManager::ForceShowHint(GameButton* gameButton) {
    if (gameButton == nullptr) return;
    if (showingHint) HideHint();
    const bool hasPoint = gameButton->hintPoint.Count() > 0;
    GetTransform()->SetPosition(hasPoint ? gameButton->hintPoint.WorldPosition()
                                         : gameButton->GetTransform()->GetPosition());
    ShowSprites(true);
    showingHint = true;
}
