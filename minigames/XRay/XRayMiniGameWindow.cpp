/*
 * Runs the x-ray play from set-up to victory. InitMiniGameWindow copies a random container, which
 * hides copies of the metal objects by its soft objects and gathers them in the window's toFind
 * list, shared by the later phases. The gameplay animator then drives the phases. LookForFrequency
 * turns slider values into tint and visibility, sets "FrequencyFound" once the value has rested
 * near the target, and reveals the metal objects on leaving. TapAllObjects makes them clickable
 * and removes tapped ones from toFind until the empty list sets "AllObjectsTapped". XRayVictory
 * reports the end to the window.
 */
#include "minigames/XRay/XRayMiniGameWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "app/data/ContentBounds.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"

namespace XRayMiniGame {

namespace {

// Engine time in whole milliseconds with the fraction cut off: 12.3456 s gives 12345. Deadlines
// built from winDuration use the same unit.
int GameTimeMilli() {
    return static_cast<int>(engine::Time::TimeSinceStart() * 1000.0);
}

}  // namespace

void XRayMiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("containerTemplate", containerTemplate, ContentBounds::kMaxMinigameItems);
    visitor.Field("metalObjects", metalObjects, ContentBounds::kMaxMinigameItems);
    visitor.Field("correctPosition", correctPosition);
    visitor.Field("tolerance", tolerance);
    visitor.Field("visibleThreshold", visibleThreshold);
    visitor.Field("winDuration", winDuration, 0, ContentBounds::kMaxStepMs);
}

void XRayMiniGameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("containerSpawnPoint", containerSpawnPoint);
    visitor.Field("sliderAnimator", sliderAnimator);
}

// Throws when the preset cannot be played; MiniGame::Run catches that and closes the window. The
// order matters: selectedGame is set before the container and the slider take it, and toFind is
// emptied before the container fills it.
void XRayMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame = BaseInit<XRayMiniGamePreset, XRayMiniGameState, XRayMiniGameWindow>(minigame, customer);
    const std::vector<XRayContainer*>& containers = selectedGame->containerTemplate;
    if (containers.empty() || containers.front() == nullptr)
        throw std::runtime_error(fmt::format("{0} names no container", selectedGame->GetName()));
    const XRayContainer* chosen = containers[engine::Random::Current().Index(containers.size())];
    // The check above saw only the first entry, so the randomly chosen one is tested before it is
    // copied.
    if (chosen == nullptr)
        throw std::runtime_error(fmt::format("{0} names an empty container", selectedGame->GetName()));
    XRayContainer* container = engine::Instantiate(chosen, containerSpawnPoint.Get());
    container->GetSceneObject()->SetActive(true);
    container->GetTransform()->localPosition = glm::vec3(0.0f);
    xrayContainer = container;
    toFind.clear();
    container->Init(selectedGame, toFind);
    const std::vector<XRayControlSlider*> controls =
        GetSceneObject()->GetComponentsInChildren<XRayControlSlider>();
    sliderControl = controls.empty() ? nullptr : controls.front();
    if (const engine::GradientEffect* effect = GetComponent<engine::GradientEffect>())
        gradient = effect->gradient;
    slider = sliderControl ? sliderControl->Init(selectedGame) : nullptr;
}

void XRayContainer::OnCreated() {
    myImage = GetComponent<engine::Image>();
}

// The checks come before the dealing because random.Index needs at least one soft object here and
// one spawn rectangle in SpawnMetalObject. They run even without a preset, hence the substitute
// asset name.
void XRayContainer::Init(XRayMiniGamePreset* preset, std::vector<engine::Ref<MetalObject>>& toFind) {
    softObjects = GetSceneObject()->GetComponentsInChildren<SoftObject>();
    const std::string asset = preset ? preset->GetName() : std::string("(no preset)");
    if (softObjects.empty())
        throw std::runtime_error(
            fmt::format("{0}: the container {1} holds no soft object", asset, GetSceneObject()->GetName()));
    for (const SoftObject* soft : softObjects)
        if (soft->spawnRects.empty())
            throw std::runtime_error(fmt::format("{0}: the soft object {1} has no spawn rectangle", asset,
                                                 soft->GetSceneObject()->GetName()));
    if (preset == nullptr) return;
    engine::Random& random = engine::Random::Current();
    std::vector<SoftObject*> unused;
    for (const MetalObject* metal : preset->metalObjects) {
        if (metal == nullptr) continue;
        // The list holds the soft objects not yet used in this round and is refilled when it runs
        // out. With 3 soft objects and 5 metal ones, the first three metal objects go to different
        // soft objects, then a new round places the last two in two different ones.
        if (unused.empty()) unused = softObjects;
        const size_t pick = random.Index(unused.size());
        SoftObject* soft = unused[pick];
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(pick));
        soft->SpawnMetalObject(metal, toFind);
    }
}

void XRayContainer::SetColor(const engine::Color& color) {
    if (engine::Image* image = myImage.Get()) image->color = color;
    for (SoftObject* soft : softObjects)
        if (engine::IsAlive(soft)) soft->SetColor(color);
}

void SoftObject::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("spawnRects", spawnRects, ContentBounds::kMaxMinigameItems);
}

void SoftObject::OnCreated() {
    myImages.clear();
    for (engine::Image* image : GetSceneObject()->GetComponentsInChildren<engine::Image>(true))
        myImages.emplace_back(image);
}

// The copy becomes a sibling of this soft object, so that SetAround can order the two by sibling
// index. It must be placed and turned before SetAround, which copies its position and rotation to
// the silhouette.
void SoftObject::SpawnMetalObject(const MetalObject* metalTemplate,
                                  std::vector<engine::Ref<MetalObject>>& toFind) {
    MetalObject* metal = engine::Instantiate(metalTemplate, GetTransform()->GetParent());
    metal->GetSceneObject()->SetActive(true);
    toFind.emplace_back(metal);
    spawnedList.emplace_back(metal);
    engine::Random& random = engine::Random::Current();
    const engine::Rect& area = spawnRects[random.Index(spawnRects.size())];
    // Interpolates between the rectangle's edges: xMin 10, xMax 30 and fx 0.25 give x = 15. The
    // rectangle is in this object's local space, so TransformPoint converts the point before
    // SetPosition.
    const float fx = random.Float(0.0f, 1.0f), fy = random.Float(0.0f, 1.0f);
    const glm::vec3 local{area.xMin() + (area.xMax() - area.xMin()) * fx,
                          area.yMin() + (area.yMax() - area.yMin()) * fy, 0.0f};
    metal->GetTransform()->SetPosition(GetTransform()->TransformPoint(local));
    metal->GetTransform()->localRotation =
        glm::angleAxis(glm::radians(random.Float(0.0f, 360.0f)), glm::vec3(0, 0, 1));
    metal->SetAround(this);
}

void SoftObject::SetColor(const engine::Color& color) {
    for (const engine::Ref<engine::Image>& ref : myImages)
        if (engine::Image* image = ref.Get()) image->color = color;
}

void MetalObject::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("foundSprite", foundSprite);
    visitor.Field("backgroundSprite", backgroundSprite);
    visitor.Field("myImage", myImage);
}

void MetalObject::SetAround(SoftObject* softObject) {
    engine::Transform* parent = GetTransform()->GetParent();
    engine::SceneObject* background =
        engine::SceneObject::Create(GetSceneObject()->GetName() + "Background", parent);
    background->AddComponent<engine::RectTransform>();
    background->GetTransform()->SetPosition(GetTransform()->GetPosition());
    background->GetTransform()->SetRotation(GetTransform()->GetRotation());
    auto* silhouette = background->AddComponent<engine::Image>();
    silhouette->sprite = backgroundSprite;
    silhouette->SetNativeSize();
    backgroundObject = background;
    backgroundImage = silhouette;
    // An image already assigned is kept. Its colour is remembered so that SetAlpha changes the
    // alpha alone.
    if (!myImage) myImage = GetComponent<engine::Image>();
    if (engine::Image* image = myImage.Get()) {
        image->SetNativeSize();
        myImageColor = image->color;
    }
    SetAlpha(0.0f);
    // The index is read before anything moves. With the soft object at index 2, the silhouette
    // takes 2 and pushes it to 3, so the silhouette lies underneath, while the metal object goes
    // to the end and lies on top.
    const int softIndex = softObject->GetTransform()->GetSiblingIndex();
    GetTransform()->SetAsLastSibling();
    background->GetTransform()->SetSiblingIndex(softIndex);
    myAnimator = GetComponent<engine::Animator>();
    myButton = GetComponent<engine::Button>();
    // Stays unclickable until RegisterOnClick, so that an invisible object cannot be tapped during
    // the search.
    if (engine::Button* button = myButton.Get()) button->interactable = false;
}

void MetalObject::SetAlpha(float alpha) {
    myImageColor.a = alpha;
    if (engine::Image* image = myImage.Get()) image->color = myImageColor;
}

void MetalObject::SetAlphaAndBackgroundColor(float alpha, const engine::Color& color) {
    SetAlpha(alpha);
    if (engine::Image* image = backgroundImage.Get()) image->color = color;
}

void MetalObject::Found() {
    if (engine::SceneObject* background = backgroundObject.Get()) engine::Destroy(background);
    SetAlpha(1.0f);
    if (engine::Image* image = myImage.Get()) image->sprite = foundSprite;
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger("Found");
}

// Needs SetAround first, which looks up the button. Each call adds another listener, so a second
// call would make one click count twice.
void MetalObject::RegisterOnClick(std::function<void(MetalObject*)> onClick) {
    engine::Button* button = myButton.Get();
    if (button == nullptr) return;
    button->interactable = true;
    button->onClick.AddListener([this, onClick = std::move(onClick)] {
        Tapped();
        if (onClick) onClick(this);
    });
}

void MetalObject::Tapped() {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger("Tapped");
}

void MetalObject::Deactive() {
    if (engine::Image* image = myImage.Get()) image->raycastTarget = false;
}

void XRayControlSlider::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("success", success);
}

// The 0 to 1 range puts slider values on the scale that OnValueChanged uses for correctPosition
// and the gradient. The search runs only while mySlider is unset, and the result is null when no
// slider is found.
engine::Slider* XRayControlSlider::Init(XRayMiniGamePreset*) {
    if (!mySlider) {
        const std::vector<engine::Slider*> sliders =
            GetSceneObject()->GetComponentsInChildren<engine::Slider>(true);
        if (!sliders.empty()) mySlider = sliders.front();
    }
    if (engine::Slider* control = mySlider.Get()) {
        control->minValue = 0.0f;
        control->maxValue = 1.0f;
    }
    if (engine::IsAlive(success)) success->SetActive(false);
    return mySlider.Get();
}

void XRayControlSlider::FoundFrequency() {
    if (engine::IsAlive(success)) success->SetActive(true);
    if (engine::Slider* control = mySlider.Get()) control->interactable = false;
}

void LookForFrequency::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    XRayMiniGameWindow* window = _context;
    if (window == nullptr || window->selectedGame == nullptr) return;
    // Taken once on entry and kept, so the target stays put while the player searches.
    correctPosition = window->selectedGame->correctPosition.Value();
    currentPosition = 0.0f;
    timeToWin = 0;
    if (engine::Slider* control = window->slider.Get()) {
        // Attached before the slider goes to 0, so that a change raised by that call already tints
        // the picture.
        control->onValueChanged.AddListener<&LookForFrequency::OnValueChanged>(this);
        control->SetValue(0.0f);
    }
}

void LookForFrequency::OnValueChanged(float value) {
    XRayMiniGameWindow* window = _context;
    if (window == nullptr || window->selectedGame == nullptr) return;
    const XRayMiniGamePreset& preset = *window->selectedGame;
    currentPosition = value;
    // Each change pushes the deadline on, so only a resting slider can win: with winDuration 500,
    // a last change at 10000 ms sets 10500, and OnPhaseUpdate can succeed from 10501.
    timeToWin = GameTimeMilli() + preset.winDuration;
    const engine::Color color = window->gradient.Evaluate(1.0f - value);
    if (XRayContainer* container = window->xrayContainer.Get()) container->SetColor(color);
    // The distance to the target as a share of the threshold, capped at 1. With the target at 0.50
    // and a threshold of 0.05, a slider at 0.52 gives k = 0.4 and alpha 0.6; at 0.55 or farther
    // the alpha is 0. A threshold of 0 keeps the objects hidden and avoids dividing by zero.
    const float k =
        preset.visibleThreshold > 0.0f
            ? std::clamp(std::abs(currentPosition - correctPosition) / preset.visibleThreshold, 0.0f, 1.0f)
            : 1.0f;
    for (const engine::Ref<MetalObject>& ref : window->toFind)
        if (MetalObject* metal = ref.Get()) metal->SetAlphaAndBackgroundColor(1.0f - k, color);
}

void LookForFrequency::OnPhaseUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    XRayMiniGameWindow* window = _context;
    if (window == nullptr || window->selectedGame == nullptr) return;
    // Polled on updates because a slider at rest reports no change. The distance counts on both
    // sides of the target and must be strictly below the tolerance.
    if (std::abs(correctPosition - currentPosition) < window->selectedGame->tolerance &&
        timeToWin < GameTimeMilli())
        if (engine::Animator* gameplay = window->gameplayAnimator.Get())
            gameplay->SetTrigger("FrequencyFound");
}

void LookForFrequency::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    XRayMiniGameWindow* window = _context;
    if (window == nullptr) return;
    if (engine::Animator* animator = window->sliderAnimator.Get()) animator->SetTrigger("Found");
    engine::Slider* control = window->slider.Get();
    window->OnGameCorrect(control ? control->GetTransform() : nullptr, "minigameClickParticlesPool", true);
    if (XRayControlSlider* sliderControl = window->sliderControl.Get()) sliderControl->FoundFrequency();
    // Removes the listener bound to this phase, so that later slider changes cannot fade the
    // revealed objects again.
    if (control != nullptr) control->onValueChanged.RemoveAllListeners();
    for (const engine::Ref<MetalObject>& ref : window->toFind)
        if (MetalObject* metal = ref.Get()) metal->Found();
}

void TapAllObjects::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    XRayMiniGameWindow* window = _context;
    if (window == nullptr) return;
    // Points at the window's own list, not a copy, so a tap shrinks toFind itself.
    toTap = &window->toFind;
    for (const engine::Ref<MetalObject>& ref : window->toFind)
        if (MetalObject* metal = ref.Get())
            metal->RegisterOnClick([this](MetalObject* tapped) { OnClick(tapped); });
}

void TapAllObjects::OnClick(MetalObject* tapped) {
    if (_context == nullptr || toTap == nullptr) return;
    _context->OnGameCorrect();
    std::erase_if(*toTap, [tapped](const engine::Ref<MetalObject>& ref) { return ref.Get() == tapped; });
}

// A list that is empty from the start, as with a preset that has no metal objects, passes on the
// first update.
void TapAllObjects::OnPhaseUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context == nullptr || toTap == nullptr || !toTap->empty()) return;
    if (engine::Animator* gameplay = _context->gameplayAnimator.Get())
        gameplay->SetTrigger("AllObjectsTapped");
}

// Whatever the animator plays in this state falls between the two reports: completed on entry,
// finished on exit.
void XRayVictory::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void XRayVictory::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace XRayMiniGame
