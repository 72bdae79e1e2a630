/*
 * Switches the sprites of existing renderers as the player moves through levels, without creating
 * or hiding objects. EnviromentSpriteAutoUpdate and CursedRoomArtUpdater ask ScoreSystem for
 * stored results when they are enabled, and assign the sprite before telling the material control
 * to update. SpritePerVisibility depends on the current level instead: it runs at creation and
 * again on upgrade, intro and shift events, comparing what each renderer shows now with its pairs.
 * The renderers themselves therefore hold its state, and no record of earlier swaps is kept.
 */
#include "hud/EnvironmentArt.h"

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"

namespace {
constexpr const char* kArtFolder = "EV2Sprites/";

engine::Sprite* ArtSprite(const std::string& name) {
    return engine::Runtime::Current().GetResources().Load<engine::Sprite>(kArtFolder + name);
}

// Null without a scheduler, so ShouldHide can be handed a null level through ApplyVisibilityFor.
LevelBalancing* CurrentLevel() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler ? scheduler->CurrentLevel : nullptr;
}
}  // namespace

void EnviromentSpriteAutoUpdate::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("balancing", balancing);
    visitor.Field("spriteForChange", spriteForChange);
    visitor.Field("spriteForChangeInResources", spriteForChangeInResources);
    visitor.Field("spriteRenderer", spriteRenderer);
    visitor.Field("materialControl", materialControl);
}

void EnviromentSpriteAutoUpdate::OnEnabled() {
    KTNComponent::OnEnabled();
    UpdateSprite();
}

void EnviromentSpriteAutoUpdate::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTNComponent::OnDisabled();
}

// Works one way only: without a stored result it returns before touching anything, so the renderer
// keeps the sprite it has. A directly referenced sprite wins, and the named one is loaded only
// when that reference is empty.
void EnviromentSpriteAutoUpdate::UpdateSprite() {
    if (!ScoreSystem::GetLevelResult(balancing).has_value()) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->sprite = spriteForChange ? spriteForChange.Get() : ArtSprite(spriteForChangeInResources);
    if (SimpleInstancedMaterialControl* control = materialControl.Get()) control->UpdateData();
}

void SpritePerVisibility::SpriteVisibility::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("originalSprite", originalSprite);
    visitor.Field("newSprite", newSprite);
}

void SpritePerVisibility::Describe(engine::FieldVisitor& visitor) {
    LevelVisibility::Describe(visitor);
    visitor.Field("spriteChanges", spriteChanges, ContentBounds::kMaxMinigameItems);
}

void SpritePerVisibility::OnCreated() {
    // Calls KTNComponent directly, so whatever LevelVisibility does at creation is passed over and
    // only the sprite swap happens.
    KTNComponent::OnCreated();
    ApplyVisibility();
}

void SpritePerVisibility::OnEnabled() {
    LevelVisibility::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // The last argument registers this object as the owner, which is the key OnDisabled uses to
    // drop all three listeners together. The handlers ignore their event data and recompute from
    // the current level.
    events.upgradeBought.AddListener(KTN::Listener::Of(this, &SpritePerVisibility::OnUpgradeBought), this);
    events.introStarted.AddListener(KTN::Listener::Of(this, &SpritePerVisibility::OnIntroStarted), this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &SpritePerVisibility::OnStartOfShift), this);
}

void SpritePerVisibility::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    LevelVisibility::OnDisabled();
}

void SpritePerVisibility::ApplyVisibility(bool) {
    ApplyVisibilityFor(CurrentLevel());
}

// Picks the direction once, then replaces by match. With a pair A to B, a hiding level turns A
// into B, a second call finds no A and changes nothing, and another level turns B back into A.
// Pairs run in order on the live sprites, so in a hiding level A to B followed by B to C takes a
// renderer from A to C.
bool SpritePerVisibility::ApplyVisibilityFor(const LevelBalancing* level) {
    const bool hide = ShouldHide(level);
    const std::vector<engine::SpriteRenderer*> renderers =
        GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (const SpriteVisibility& pair : spriteChanges) {
        engine::Sprite* from = (hide ? pair.originalSprite : pair.newSprite).Get();
        engine::Sprite* to = (hide ? pair.newSprite : pair.originalSprite).Get();
        // An incomplete pair is skipped: a null source would match renderers that have no sprite,
        // and a null target would blank the matching ones.
        if (from == nullptr || to == nullptr) continue;
        for (engine::SpriteRenderer* renderer : renderers)
            if (renderer->sprite.Get() == from) renderer->sprite = to;
    }
    return false;
}

void CursedRoomArtUpdater::SpritePerBalancingData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Balancing", Balancing);
    visitor.Field("FloorSprite", FloorSprite);
    visitor.Field("FrontSprite", FrontSprite);
}

void CursedRoomArtUpdater::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("floorSprite", floorSprite);
    visitor.Field("floorControl", floorControl);
    visitor.Field("frontSprite", frontSprite);
    visitor.Field("frontControl", frontControl);
    visitor.Field("data", data, ContentBounds::kMaxMinigameItems);
}

void CursedRoomArtUpdater::OnEnabled() {
    // Later entries overwrite earlier ones, so list order decides, not when the levels were
    // played. With results for entries 0 and 2 of three, the art of entry 2 remains. With no
    // results the scene's own sprites stay, and the controls are still updated below.
    for (const SpritePerBalancingData& entry : data) {
        if (!ScoreSystem::GetLevelResult(entry.Balancing).has_value()) continue;
        if (engine::SpriteRenderer* floor = floorSprite.Get()) floor->sprite = ArtSprite(entry.FloorSprite);
        if (engine::SpriteRenderer* front = frontSprite.Get()) front->sprite = ArtSprite(entry.FrontSprite);
        StartRoutine(Unload());
    }
    if (SimpleInstancedMaterialControl* control = floorControl.Get()) control->UpdateData();
    if (SimpleInstancedMaterialControl* control = frontControl.Get()) control->UpdateData();
}

engine::Routine CursedRoomArtUpdater::Unload() {
    // Waiting lets the loop in OnEnabled finish, so art it assigned and then replaced is no longer
    // held by these renderers when unused assets are freed.
    co_await engine::WaitForEndOfFrame{};
    engine::Runtime::Current().Scenes().UnloadUnusedAssets();
}
