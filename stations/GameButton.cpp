/*
 * Turns pointer input on a button into game events, sounds and material feedback, and applies shop
 * upgrades to its sprite and children. Enabling the button connects its hit area to the virtual
 * pointer operations; the base OnClicked raises two events with the click sound between them.
 * Visual requests go through the material controller and do nothing when there is none. The stored
 * upgrade level decides whether the sprite shows, while ApplyUpgradeLevel carries out one upgrade
 * and leaves that level unchanged.
 */
#include "stations/GameButton.h"

#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/ui/Pointable.h"
#include "characters/AnchorPoint.h"
#include "characters/PlaneProj.h"
#include "engine/AudioMixer.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/TransformExtensions.h"
#include "stations/Bonus.h"
#include "stations/ShopHook.h"

void GameButton::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("materialControler", materialControler);
    visitor.Field("pointable", pointable);
    visitor.Field("audioMixerGroup", audioMixerGroup);
    visitor.Field("onClickedSFX", onClickedSFX);
    visitor.Field("onWorkFinishedSFX", onWorkFinishedSFX);
    visitor.Field("currentUpgradeLevel", currentUpgradeLevel);
    visitor.Field("availableUpgrades", availableUpgrades);
    visitor.Field("shopOutlinePosition", shopOutlinePosition);
    visitor.Field("shopPriceTagPosition", shopPriceTagPosition);
    visitor.Field("hintPoint", hintPoint);
    visitor.Field("HideHint", HideHint);
    visitor.Field("BlockedGreenMark", BlockedGreenMark);
    visitor.Field("justUpgraded", justUpgraded);
    visitor.Field("shopUpgradeId", shopUpgradeId);
    visitor.Field("heroPoints", heroPoints);
}

// Not a coroutine itself: the camera is set as soon as Init is called, and the routine handed back
// is the base's. A canvas that already has a world camera keeps it.
engine::Routine GameButton::Init() {
    if (auto* canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>();
        canvas && canvas->renderMode == engine::RenderMode::WorldSpace && !canvas->worldCamera) {
        canvas->worldCamera = PlaneProj::GetMainCamera();
    }
    return KTNComponent::Init();
}

namespace {
// The hit area's five notifications call the button's operations of the same names. Bound here rather than
// in scene data; removing first keeps one binding however often the button is enabled.
template <auto Method>
void Bind(engine::Listeners<>& notification, GameButton* button) {
    notification.RemoveListener<Method>(button);
    notification.AddListener<Method>(button);
}
}  // namespace

// Pointers to virtual methods dispatch at the call, so binding the base's methods still runs a
// derived button's override, such as IngredientButton::OnClicked. Without a hit area nothing is
// bound.
void GameButton::BindPointable() {
    KTN::Pointable* hitbox = pointable.Get();
    if (hitbox == nullptr) return;
    Bind<&GameButton::OnPointerEnter>(hitbox->OnPointerEnter, this);
    Bind<&GameButton::OnPointerExit>(hitbox->OnPointerExit, this);
    Bind<&GameButton::OnClicked>(hitbox->OnPointerClicked, this);
    Bind<&GameButton::OnPointerPressed>(hitbox->OnPointerPressed, this);
    Bind<&GameButton::OnPointerReleased>(hitbox->OnPointerReleased, this);
}

// The id falls back to the object's name before the hook is asked, so a hook that reads GetShopId
// finds it in place. At level -1 only the sprite renderer is switched off here; the hit area is
// still bound.
void GameButton::OnEnabled() {
    BindPointable();
    DisplayUpgradable(currentUpgradeLevel >= 0);
    if (shopUpgradeId.empty()) shopUpgradeId = name();
    if (!availableUpgrades.empty()) ShopHook::Installed().IsJustUpgraded(this);
}

// The cast keeps the comparison signed; otherwise level -1 would become a huge unsigned number and
// count as fully upgraded. With 3 upgrades, level 2 gives false and level 3 true; with none, level
// 0 is already full.
bool GameButton::FullyUpgraded() const {
    return currentUpgradeLevel >= static_cast<int>(availableUpgrades.size());
}

// The argument is a zero-based index into availableUpgrades: with 3 upgrades, 0 to 2 are applied,
// 3 fails and -1 does nothing.
void GameButton::ApplyUpgradeLevel(int upgrade) {
    if (upgrade < 0) return;
    ENGINE_FAIL_IF(upgrade >= static_cast<int>(availableUpgrades.size()),
                   name() + " has no upgrade level " + std::to_string(upgrade));
    const ShopUpgrade& level = availableUpgrades[upgrade];
    // A renderer is only found through the material controller, so a non-null renderer means the
    // controller can be used without its own check.
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) {
        renderer->sprite = level.inGameSprite;
        materialControler->UpdateData();
    }
    for (const std::string& child : level.childrenToActivate)
        if (engine::Transform* found = KTN::TransformExtensions::FindRecursive(GetTransform(), child))
            found->GetSceneObject()->SetActive(true);
    // Deactivation runs second, so a child named in both lists ends up inactive. Names that match
    // no child are skipped.
    for (const std::string& child : level.childrenToDeactivate)
        if (engine::Transform* found = KTN::TransformExtensions::FindRecursive(GetTransform(), child))
            found->GetSceneObject()->SetActive(false);
    // Bonuses run from the last in the list to the first, passing over those no longer alive.
    for (auto bonus = level.bonuses.rbegin(); bonus != level.bonuses.rend(); ++bonus)
        if (engine::IsAlive(*bonus)) (*bonus)->ApplyToUpgradable(this);
}

void GameButton::DisplayUpgradable(bool display) {
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) renderer->SetEnabled(display);
}

glm::vec2 GameButton::ShopOutlinePosition() const {
    return glm::vec2(shopOutlinePosition.WorldPosition());
}

glm::vec2 GameButton::ShopPriceTagPosition() const {
    return glm::vec2(shopPriceTagPosition.WorldPosition());
}

AnchorPoint* GameButton::GetNearestCharacterPoint(CharacterBehaviour* character) {
    return heroPoints.NearestNavmeshPoint(character);
}

// Also serves as GetIdentifier, under which purchases are stored, and as the default shop id, so
// renaming the scene object changes both.
std::string GameButton::name() const {
    engine::SceneObject* object = Component::GetSceneObject();
    return object ? object->GetName() : GetName();
}

void GameButton::ErrorBlink() {
    if (auto* controller = materialControler.Get()) controller->ErrorBlink();
}

void GameButton::FlickBlink() {
    if (auto* controller = materialControler.Get()) controller->FlickBlink();
}

void GameButton::Highlight() {
    if (auto* controller = materialControler.Get()) controller->HighlightBlink();
}

void GameButton::StopHighlight() {
    if (auto* controller = materialControler.Get()) controller->StopHighlightBlink();
}

engine::Sprite* GameButton::GetSprite() const {
    auto* controller = materialControler.Get();
    return controller ? controller->GetSprite() : nullptr;
}

engine::SpriteRenderer* GameButton::GetSpriteRenderer() const {
    auto* controller = materialControler.Get();
    return controller ? controller->GetSpriteRenderer() : nullptr;
}

void GameButton::OnPointerEnter() {
    FadeIn(materialControler.Get());
}

void GameButton::OnPointerExit() {
    FadeOut(materialControler.Get());
}

// OnClickedSFX is virtual, so an empty override such as FroggyOffice's silences the sound at this
// point while both events are still raised.
void GameButton::OnClicked() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.OnAnyGamebuttonClick.Invoke(this);
    OnClickedSFX();
    events.gameButtonClicked.Invoke(this);
}

void GameButton::OnClickedSFX() {
    KTN::SFXSingletonPlayer::StaticPlay(onClickedSFX, audioMixerGroup);
}

// Affects taps only; the sprite stays as it is, the counterpart of DisplayUpgradable, which leaves
// the hit area alone.
void GameButton::EnableHitbox(bool enabled) {
    if (KTN::Pointable* hitbox = pointable.Get()) hitbox->SetEnabled(enabled);
}

GameButton::ParamList GameButton::CreateStateParams() {
    engine::Debug::LogError("State Param wasn't implemented for this type of button");
    return {};
}

bool GameButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    return true;
}

void GameButton::CheckForMaterialsToControl() {
    if (auto* controller = materialControler.Get()) controller->CheckForMaterialsToControl();
}

void GameButton::MaterialControllerSetDefaultTintAndApply(engine::Color color) {
    if (auto* controller = materialControler.Get()) controller->SetDefaultTintAndApply(color);
}

void GameButton::MaterialControlerShowObject() {
    if (auto* controller = materialControler.Get()) controller->ShowObject();
}

void GameButton::MaterialControlerSetObjectVisibility(bool show) {
    if (auto* controller = materialControler.Get()) controller->SetObjectVisibility(show);
}

// Static, so it works on whatever controller the caller passes. OnPointerEnter may pass null,
// hence the test before the call.
void GameButton::FadeIn(SimpleInstancedMaterialControl* controller) {
    if (engine::IsAlive(controller)) controller->FadeInEmission();
}

void GameButton::FadeOut(SimpleInstancedMaterialControl* controller) {
    if (engine::IsAlive(controller)) controller->FadeOutEmission();
}

void RegisterTypesOfGameButton(engine::TypeRegistry& registry) {
    registry.Register<GameButton>();
    registry.Register<ServiceButton>();
}
