/*
 * Lets a scene button be tapped during the tutorial by testing the pointer against its own hit
 * area each frame. An opened hint balloon announces a button name; the button bearing that name
 * becomes requested, and its next tap closes the hint, releases the dialog and removes the
 * spotlight. The request flag and the spotlight canvas carry this state between the balloon event
 * and the tap. The manager at the end only pairs an event subscription with its removal.
 */
#include "level/hints/TutorialGameButton.h"

#include "app/data/GameParameters.h"
#include "app/ui/Pointable.h"
#include "app/ui/SpotHighlight.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/LootAndInventorySlot.h"

namespace {
// Where the spotlight's canvas stands from the button, its depth and its drawing order.
constexpr glm::vec2 kSpotlightOffset{0.35f, -0.3f};
// With the offset above, a button at (2, 1) gets its spotlight canvas at (2.35, 0.7, -17),
// whatever the button's own depth.
constexpr float kSpotlightZ = -17.0f;
constexpr int kSpotlightSortingOrder = 499;
constexpr glm::vec2 kPinHoleSize{400.0f, 400.0f};
}  // namespace

void TutorialGameButton::Describe(engine::FieldVisitor& visitor) {
    GameButton::Describe(visitor);
    visitor.Field("spotHighlightTemplate", spotHighlightTemplate);
    visitor.Field("test", test);
}

void TutorialGameButton::OnEnabled() {
    GameButton::OnEnabled();
    // The local keeps the context alive until the function returns, so it covers the AddListener
    // call below; OnDisabled removes the registrations by the same owner.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().tutorialHintBalloonOpened.AddListener(
        KTN::Listener::Of(this, &TutorialGameButton::OnTutorialBalloonOpened));
}

void TutorialGameButton::OnDisabled() {
    GameButton::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// The component is looked up once and kept; while the reference is empty, each call searches
// again.
KTN::Pointable* TutorialGameButton::Pointable() {
    if (!_pointable) _pointable = GetComponent<KTN::Pointable>();
    return _pointable.Get();
}

void TutorialGameButton::OnFrame() {
    if (test) return;
    const engine::Input& input = engine::Runtime::Current().GetInput();
    if (!input.PointerDown()) return;
    const engine::Camera* camera = engine::Camera::main();
    KTN::Pointable* hitArea = Pointable();
    if (camera == nullptr || hitArea == nullptr) return;
    const glm::vec2 screen = input.PointerPosition();
    const glm::vec2 point(camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f)));
    if (!hitArea->HitboxesContainPoint(point)) return;
    // The tutorial's reaction comes before the general click event, which is raised for a hit even
    // when the button was not requested.
    OnButtonPressed();
    KTN::GameEventSystem::Events().gameButtonClicked.Invoke(this);
}

void TutorialGameButton::OnButtonPressed() {
    if (!isRequested) return;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tutorialHintCloseRequest.Invoke();
    // Cleared before dialogSkipped goes out, so if a listener opens another balloon naming this
    // button during that call, the new request is not wiped out afterwards.
    isRequested = false;
    events.dialogSkipped.Invoke();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->tutorialBalloonClick, audioMixerGroup);
    if (engine::Canvas* canvas = spotHighlightCanvasRect.Get()) engine::Destroy(canvas->GetSceneObject());
    spotHighlightCanvasRect.Reset();
}

void TutorialGameButton::OnTutorialBalloonOpened(const std::string& buttonName) {
    // The flag is set ahead of the spotlight checks, so a button without a template can still be
    // requested. A balloon with another name does not withdraw an earlier request.
    if (buttonName == GetSceneObject()->GetName()) isRequested = true;
    // An existing canvas blocks a second one; the slot is free again once a requested press resets
    // the reference.
    if (spotHighlightTemplate == nullptr || spotHighlightCanvasRect) return;
    const glm::vec3 at = GetTransform()->GetPosition();
    engine::Canvas* canvas = PlaneProjHelper::AddWorldCanvas(
        {at.x + kSpotlightOffset.x, at.y + kSpotlightOffset.y, kSpotlightZ}, false, false);
    canvas->sortingOrder = kSpotlightSortingOrder;
    spotHighlightCanvasRect = canvas;
    if (SpotHighlight* spot = engine::Instantiate(spotHighlightTemplate, canvas->GetTransform()))
        spot->Init(glm::vec2(0.0f), kPinHoleSize);
}

void TutorialManager::OnEnabled() {
    KTN::AutoSingleton<TutorialManager>::OnEnabled();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().lootToInventory.AddListener(
        KTN::Listener::Of(this, &TutorialManager::OnLootToInventory));
}

void TutorialManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTN::AutoSingleton<TutorialManager>::OnDisabled();
}
