/*
 * Runs a search of a customer with a detector that follows the pointer. InitMiniGameWindow poses a
 * copy of the customer, hides objects in the areas for its body type, lays out a receptacle per
 * object and picks a detector. While SearchCustomer is active, each update hands ToFind to
 * Magnetometer::Detect, which returns an object once the detector has stayed close to it long
 * enough. That object leaves ToFind and learns its receptacle; the last one sets "AllFound".
 * SearchVictory completes the game on entering and finishes it on leaving, and OnClosing puts
 * cursor, camera and detector back.
 */
#include "minigames/Search/SearchMiniGameWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/data/CharacterBodyType.h"
#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "characters/Customer.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/Drag/DragMotion.h"
#include "minigames/core/MiniGameHost.h"
#include "stations/Service.h"

namespace SearchMiniGame {

namespace {

constexpr const char* kParticles = "minigameClickParticlesPool";
// How long the loop in Moving runs, in seconds; travelDuration sets the pace within it.
constexpr float kFlightSeconds = 0.7f;
// A level that activation clamps down to the level count, the value that switches the gauge off.
constexpr int kHiddenActivation = 1000;

void SetCursorVisible(bool visible) {
    engine::Runtime::Current().GetInput().cursorVisible = visible;
}

}  // namespace

void SearchMiniGamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("objectCount", objectCount, 0, static_cast<int>(ContentBounds::kMaxMinigameItems));
    visitor.Field("detectionDistance", detectionDistance);
    // In milliseconds here; Magnetometer::Init divides by 1000 because its timer adds up frame
    // times in seconds.
    visitor.Field("detectionDuration", detectionDuration, 0, ContentBounds::kMaxStepMs);
}

void SearchMiniGameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("searchableObjects", searchableObjects, ContentBounds::kMaxMinigameItems);
    visitor.Field("metallicIndicator", metallicIndicator);
    visitor.Field("foundReceptacle", foundReceptacle);
    visitor.Field("gapBetweenFound", gapBetweenFound);
    visitor.Field("tPoseAnim", tPoseAnim);
    visitor.Field("searchPositions", searchPositions, ContentBounds::kMaxMinigameItems);
    visitor.Field("easeCurve", easeCurve);
}

void SearchMiniGameWindow::OnCreated() {
    MiniGameWindow::OnCreated();
    const std::vector<engine::Camera*> cameras =
        GetSceneObject()->GetComponentsInChildren<engine::Camera>(true);
    // The first camera found is the one switched on in InitMiniGameWindow and off in OnClosing;
    // without one the reference stays null and both skip it.
    renderCamera = cameras.empty() ? nullptr : cameras.front();
}

void SearchMiniGameWindow::OnClosing() {
    // Does not rely on SearchCustomer's exit having run, so a window closed in mid-search gives
    // the cursor back too.
    SetCursorVisible(true);
    if (engine::Camera* camera = renderCamera.Get()) camera->SetEnabled(false);
    MiniGameWindow::OnClosing();
    if (Customer* copy = searchedCustomer.Get()) engine::Destroy(copy->GetSceneObject());
    // InitMiniGameWindow moved the detector out to the window's parent. It has to come back under
    // the window, or a later search of the children for detectors would miss it.
    if (Magnetometer* detector = magnetoMeter.Get()) {
        detector->GetTransform()->SetParent(GetTransform(), true);
        detector->GetSceneObject()->SetActive(false);
    }
}

// Sets up one round. A null customer is allowed for the choice of detector, which is then drawn at
// random. Throws when the first set of hiding areas is missing, when there are no searchable
// objects or when no detector fits.
void SearchMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customerFromGame) {
    if (engine::Camera* camera = renderCamera.Get()) camera->SetEnabled(true);
    Customer* copy = CloneCustomer(customerFromGame, tPoseAnim);
    searchedCustomer = copy;
    CharacterBodyType* bodyType = nullptr;
    if (copy != nullptr) {
        copy->GetSceneObject()->SetName("Searched Customer");
        bodyType = MiniGameHost::Installed().CustomerBodyType(copy);
        // A place can serve several body types. The loop does not stop at a match, so with several
        // matching places the last one decides the copy's layer and parent.
        for (const CustomerPosition* place :
             GetSceneObject()->GetComponentsInChildren<CustomerPosition>(true))
            if (std::find(place->bodyTypes.begin(), place->bodyTypes.end(), bodyType) !=
                place->bodyTypes.end()) {
                copy->GetSceneObject()->layer = place->GetSceneObject()->layer;
                copy->GetTransform()->SetParent(place->GetTransform(), false);
            }
    }
    selectedGame =
        BaseInit<SearchMiniGamePreset, SearchMiniGameState, SearchMiniGameWindow>(minigame, customerFromGame);
    const std::string asset = selectedGame->GetName();
    if (searchPositions.empty() || !searchPositions.front())
        throw std::runtime_error(fmt::format("{0} has no hiding areas", GetSceneObject()->GetName()));
    if (searchableObjects.empty())
        throw std::runtime_error(fmt::format("{0} has no searchable objects", GetSceneObject()->GetName()));
    selectedPositions = nullptr;
    // A set qualifies when it is active and made for the copy's body type; the last one that does
    // is kept, and those that fail the test are switched off.
    for (const engine::Ref<SearchPositions>& ref : searchPositions) {
        SearchPositions* set = ref.Get();
        if (set == nullptr) continue;
        if (set->GetSceneObject()->ActiveInHierarchy() && set->BodyType() == bodyType)
            selectedPositions = set;
        else
            set->GetSceneObject()->SetActive(false);
    }
    if (!selectedPositions) {
        engine::Debug::LogError("No positions found for body type " +
                                (bodyType ? bodyType->GetName() : std::string("none")));
        selectedPositions = searchPositions.front();
    }
    // The fallback may have picked a set that the loop has just switched off. Its areas are listed
    // in OnEnabled, so it must be on before Clone asks it for positions.
    selectedPositions->GetSceneObject()->SetActive(true);

    ToFind.clear();
    // A copy, because GetRandomObject erases what it draws, while searchableObjects must stay
    // whole for repeats and later rounds.
    std::vector<SearchableObject*> available = searchableObjects;
    const int count = selectedGame->objectCount;
    receptaclePositions.assign(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f));
    engine::RectTransform* receptacle = foundReceptacle.Get();
    if (receptacle != nullptr) {
        engine::Transform* slot = receptacle->GetTransform();
        // Emptied before the receptacle is copied below, so that the copies start without
        // children. Each child is detached first, which lowers ChildCount at once and lets the
        // loop end even if the destruction takes effect later.
        while (slot->ChildCount() > 0) {
            engine::Transform* child = slot->GetChild(slot->ChildCount() - 1);
            child->SetParent(nullptr, true);
            engine::Destroy(child->GetSceneObject());
        }
        // The step from one receptacle to the next: a gap of 10 and a width of 50 give 60, so the
        // copy for j = 2 sits 120 local units along x from the original.
        betweenFound = {gapBetweenFound + receptacle->rect().width, 0.0f, 0.0f};
        if (!receptaclePositions.empty()) receptaclePositions[0] = slot->GetPosition();
    }
    for (int j = 0; j < count; ++j) {
        if (SearchableObject* kind = GetRandomObject(available))
            if (SearchableObject* hidden = kind->Clone(selectedPositions.Get(), easeCurve, this))
                ToFind.emplace_back(hidden);
        // The original receptacle serves object 0, so copies are made from j = 1 on.
        if (j == 0 || receptacle == nullptr) continue;
        engine::Transform* slot = receptacle->GetTransform();
        engine::SceneObject* extra = engine::Instantiate(receptacle->GetSceneObject(), slot->GetParent());
        extra->GetTransform()->localPosition = slot->localPosition + static_cast<float>(j) * betweenFound;
        extra->GetTransform()->SetSiblingIndex(slot->GetSiblingIndex());
        receptaclePositions[static_cast<size_t>(j)] = extra->GetTransform()->GetPosition();
    }

    const std::vector<Magnetometer*> detectors =
        GetSceneObject()->GetComponentsInChildren<Magnetometer>(true);
    Magnetometer* detector = nullptr;
    if (customerFromGame == nullptr) {
        if (!detectors.empty()) detector = detectors[engine::Random::Current().Index(detectors.size())];
    } else {
        // Services are compared by pointer, and the first detector bound to the customer's one is
        // taken.
        const Service* service = MiniGameHost::Installed().CustomerOrderService(customerFromGame);
        for (Magnetometer* candidate : detectors)
            if (candidate->service == service) {
                detector = candidate;
                break;
            }
    }
    if (detector == nullptr)
        throw std::runtime_error(
            fmt::format("{0} has no detector for the customer's service", GetSceneObject()->GetName()));
    magnetoMeter = detector;
    detector->GetSceneObject()->SetActive(true);
    detector->Init(selectedGame);
    if (engine::Transform* parent = GetTransform()->GetParent())
        detector->GetTransform()->SetParent(parent, true);
    // Comes last because the search phase reads ToFind, the receptacle positions and the detector,
    // which are complete only now.
    if (engine::Animator* gameplay = gameplayAnimator.Get()) gameplay->SetTrigger("Start");
}

void SearchMiniGameWindow::OnGameFinished() {
    // A repeated call ends here, so the detector is stopped and the base's finish run only for a
    // game that is not finished yet.
    if (IsFinished()) return;
    if (Magnetometer* detector = magnetoMeter.Get()) detector->TurnOff();
    MiniGameWindow::OnGameFinished();
}

// Draws without putting back until the list is used up, then from all kinds again. With 3 kinds
// and 5 objects, the first 3 draws take each entry once and the last 2 can be any of them.
SearchableObject* SearchMiniGameWindow::GetRandomObject(std::vector<SearchableObject*>& available) const {
    engine::Random& random = engine::Random::Current();
    if (available.empty())
        return searchableObjects.empty() ? nullptr
                                         : searchableObjects[random.Index(searchableObjects.size())];
    const size_t pick = random.Index(available.size());
    SearchableObject* chosen = available[pick];
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(pick));
    return chosen;
}

// The index wraps round: with 3 receptacles, i = 4 gives number 1. With none, the window's own
// position is returned, which also keeps the modulo from dividing by zero.
glm::vec3 SearchMiniGameWindow::GetFoundPosition(int i) const {
    if (receptaclePositions.empty()) return GetTransform()->GetPosition();
    return receptaclePositions[static_cast<size_t>(i) % receptaclePositions.size()];
}

void Magnetometer::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("service", service);
    visitor.Field("activationSprites", activationSprites, ContentBounds::kMaxMinigameItems);
    visitor.Field("activationImage", activationImage);
    visitor.Field("detectionPoint", detectionPoint);
    visitor.Field("detectorSound", detectorSound);
    visitor.Field("pitchAtDistance0", pitchAtDistance0);
    visitor.Field("pitchAtDistance1", pitchAtDistance1);
    visitor.Field("volumeAtDistance0", volumeAtDistance0);
    visitor.Field("volumeAtDistance1", volumeAtDistance1);
    visitor.Field("alphaAtDistance0", alphaAtDistance0);
    visitor.Field("alphaAtDistance1", alphaAtDistance1);
    visitor.Field("alphaDistanceDetectionFactor", alphaDistanceDetectionFactor);
}

void Magnetometer::OnEnabled() {
    KTNComponent::OnEnabled();
    // Must be set before activation is called, since that clamps its argument to this count.
    activationLevelsCount = static_cast<int>(activationSprites.size());
    activation(0);
    myAnimator = GetComponent<engine::Animator>();
}

// Forgets the last target and the time spent on it, so a new round starts from zero; a null preset
// leaves distance and duration as they were.
void Magnetometer::Init(SearchMiniGamePreset* preset) {
    nearest = nullptr;
    durationNextToNearest = 0.0f;
    if (preset == nullptr) return;
    detectionDistance = preset->detectionDistance;
    detectionDuration = static_cast<float>(preset->detectionDuration) / 1000.0f;
}

void Magnetometer::TurnOn() {
    DragMotion::PlayMinigameSound(detectorSound);
}

void Magnetometer::TurnOff() {
    KTN::SFXSingletonPlayer::StaticStop(detectorSound);
}

// Levels 0 to count - 1 each have a sprite, 0 being the closest; the count itself means out of
// reach and hides the gauge. An unchanged level returns early, so the image is touched only on a
// change.
void Magnetometer::activation(int value) {
    value = std::clamp(value, 0, activationLevelsCount);
    if (value == _activation) return;
    _activation = value;
    engine::Image* gauge = activationImage.Get();
    if (gauge == nullptr) return;
    if (value >= activationLevelsCount) {
        gauge->SetEnabled(false);
        return;
    }
    gauge->SetEnabled(true);
    gauge->sprite = activationSprites[static_cast<size_t>(value)];
}

// One frame of detection. Gives back an object only when it has stayed the nearest, at level 0,
// for longer than detectionDuration, and null in every other case.
SearchableObject* Magnetometer::Detect(const std::vector<engine::Ref<SearchableObject>>& toFind) {
    const glm::vec2 pointer = engine::Runtime::Current().GetInput().PointerPosition();
    if (const engine::Camera* camera = engine::Camera::main()) {
        glm::vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        // The pointer supplies x and y only; the detector keeps its own depth.
        world.z = GetTransform()->GetPosition().z;
        GetTransform()->SetPosition(world);
    }
    const glm::vec3 q = detectionPoint ? detectionPoint->GetPosition() : GetTransform()->GetPosition();
    SearchableObject* candidate = nullptr;
    float best = std::numeric_limits<float>::max();
    // Compared with the squared distance below. With a detectionDistance of 4 and a factor of 4
    // this is 16, so an indicator at distance 2 gets k = 4 / 16 = 0.25, and one at distance 4 or
    // more gets k = 1.
    const float fade = detectionDistance * alphaDistanceDetectionFactor;
    for (const engine::Ref<SearchableObject>& ref : toFind) {
        SearchableObject* object = ref.Get();
        if (object == nullptr) continue;
        const glm::vec3 at = object->GetTransform()->GetPosition();
        // Depth is left out, since detector and objects may lie at different z. Squared distances
        // are enough to find the nearest, so the root is taken once, after the loop.
        const float dx = at.x - q.x, dy = at.y - q.y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            candidate = object;
        }
        if (SearchPositionIndicator* indicator = object->Indicator()) {
            const float k = fade > 0.0f ? std::clamp(d2 / fade, 0.0f, 1.0f) : 1.0f;
            indicator->SetAlpha(alphaAtDistance0 + (alphaAtDistance1 - alphaAtDistance0) * k);
        }
    }
    if (candidate == nullptr) {
        activation(kHiddenActivation);
        return nullptr;
    }
    nearestDistance = std::sqrt(best);
    // With 5 sprites and a detectionDistance of 100, a distance of 30 gives floor(1.5) = level 1.
    // Level 0, needed for a find, then means closer than 20; from 100 on the gauge is hidden.
    activation(detectionDistance > 0.0f
                   ? static_cast<int>(std::floor(nearestDistance * static_cast<float>(activationLevelsCount) /
                                                 detectionDistance))
                   : kHiddenActivation);
    // 0 on the object, 1 at detectionDistance and beyond; a distance setting of zero counts as far
    // away and is never divided by.
    const float t =
        detectionDistance > 0.0f ? std::clamp(nearestDistance / detectionDistance, 0.0f, 1.0f) : 1.0f;
    pitch = pitchAtDistance0 + (pitchAtDistance1 - pitchAtDistance0) * t;
    volume = volumeAtDistance0 + (volumeAtDistance1 - volumeAtDistance0) * t;
    if (KTN::SFXSingletonPlayer::HasInstance()) {
        KTN::SFXSingletonPlayer* player = KTN::SFXSingletonPlayer::Instance();
        player->SetPitch(detectorSound, pitch);
        player->SetVolume(detectorSound, volume);
    }
    // A new nearest object starts its own count, so time spent on one never helps another. This
    // also covers the frame after a find, when the found object is no longer in the list.
    if (candidate != nearest.Get()) {
        nearest = candidate;
        durationNextToNearest = 0.0f;
        return nullptr;
    }
    // The time must be unbroken: leaving level 0 even for one frame starts it again.
    if (_activation != 0) {
        durationNextToNearest = 0.0f;
        return nullptr;
    }
    // The limit itself is not enough. With 0.5 seconds to hold and frames of 0.25, the frame that
    // sets nearest adds nothing, the next two reach 0.25 and 0.5, and the one after returns the
    // object at 0.75.
    durationNextToNearest += engine::Time::DeltaTime();
    if (durationNextToNearest <= detectionDuration) return nullptr;
    if (engine::Animator* animator = myAnimator.Get(); animator && animator->runtimeAnimatorController)
        animator->SetTrigger("Found");
    return candidate;
}

void SearchableObject::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("travelDuration", travelDuration, 0, ContentBounds::kMaxStepMs);
}

void SearchableObject::OnCreated() {
    // A hidden object is transparent and does not animate until Found reverses both.
    myCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = myCanvasGroup.Get()) group->alpha = 0.0f;
    myAnimator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(false);
}

// Makes the hidden copy and, if the window has a template for it, the indicator that marks the
// same spot. The window must not be null; without a set of positions the copy lies at the origin.
SearchableObject* SearchableObject::Clone(SearchPositions* searchPosition,
                                          const engine::AnimationCurve& curve,
                                          SearchMiniGameWindow* window) const {
    const glm::vec3 p = searchPosition ? searchPosition->GetRandomPosition() : glm::vec3(0.0f);
    SearchableObject* copy = engine::Instantiate(this, window->GetTransform());
    copy->GetSceneObject()->SetActive(true);
    engine::Transform* transform = copy->GetTransform();
    transform->SetPosition({p.x, p.y, 0.0f});
    transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    transform->localScale = glm::vec3(1.0f);
    copy->context = window;
    copy->easeCurve = curve;
    if (window->metallicIndicator != nullptr) {
        engine::RectTransform* bar = window->topBarParent.Get();
        engine::SceneObject* mark = engine::Instantiate(window->metallicIndicator,
                                                        bar ? bar->GetTransform() : window->GetTransform());
        mark->SetActive(true);
        mark->GetTransform()->SetPosition({p.x, p.y, 0.0f});
        mark->GetTransform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy->indicatorSceneObject = mark;
        SearchPositionIndicator* indicator = mark->GetComponent<SearchPositionIndicator>();
        // Detect fades the mark through this component, so it is added when the template does not
        // carry one.
        if (indicator == nullptr) indicator = mark->AddComponent<SearchPositionIndicator>();
        copy->indicator = indicator;
    }
    return copy;
}

// Shows the object and hides its mark, but only stores the target; the flight begins with
// StartMove.
void SearchableObject::Found(glm::vec3 targetPos) {
    if (engine::CanvasGroup* group = myCanvasGroup.Get()) group->alpha = 1.0f;
    if (engine::Animator* animator = myAnimator.Get()) animator->SetEnabled(true);
    if (engine::SceneObject* mark = indicatorSceneObject.Get()) mark->SetActive(false);
    targetPosition = targetPos;
}

void SearchableObject::StartMove() {
    StartRoutine(Moving());
}

engine::Routine SearchableObject::Moving() {
    const glm::vec3 start = GetTransform()->GetPosition();
    const float duration = static_cast<float>(travelDuration) / 1000.0f;
    float elapsed = 0.0f;
    // The loop lasts kFlightSeconds whatever travelDuration says. With a travelDuration of 350, k
    // is 0.5 after 0.175 seconds and 1 after 0.35, and the object then rests on the target; with 0
    // it is there in the first frame.
    while (elapsed < kFlightSeconds) {
        elapsed += engine::Time::DeltaTime();
        float k = duration > 0.0f ? elapsed / duration : 1.0f;
        // Without curve keys the motion is linear. The clamp follows the curve, so a curve that
        // overshoots is cut off at start and target.
        if (easeCurve.length() > 0) k = easeCurve.Evaluate(k);
        GetTransform()->SetPosition(glm::mix(start, targetPosition, std::clamp(k, 0.0f, 1.0f)));
        co_await engine::WaitForNextFrame{};
    }
    // The object joins the top bar only after its flight, which is computed in world positions.
    if (SearchMiniGameWindow* window = context.Get())
        if (engine::RectTransform* bar = window->topBarParent.Get())
            GetTransform()->SetParent(bar->GetTransform(), true);
}

void SearchPositions::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("bodyType", bodyType);
}

// Lists the set's own rectangle and those of its children as hiding areas, and makes all of them
// available again. The set itself is skipped among the children, or it would be listed twice.
void SearchPositions::OnEnabled() {
    KTNComponent::OnEnabled();
    positions.clear();
    if (engine::RectTransform* own = GetComponent<engine::RectTransform>()) positions.emplace_back(own);
    for (engine::RectTransform* area : GetSceneObject()->GetComponentsInChildren<engine::RectTransform>())
        if (area->GetSceneObject() != GetSceneObject()) positions.emplace_back(area);
    availablePositions = positions;
}

// Uses each area once before any is repeated, which spreads the objects out; once all are used, it
// draws from the full list. Without a living area the set's own position is returned.
glm::vec3 SearchPositions::GetRandomPosition() {
    engine::Random& random = engine::Random::Current();
    engine::RectTransform* area = nullptr;
    if (!availablePositions.empty()) {
        const size_t pick = random.Index(availablePositions.size());
        area = availablePositions[pick].Get();
        availablePositions.erase(availablePositions.begin() + static_cast<std::ptrdiff_t>(pick));
    } else if (!positions.empty()) {
        area = positions[random.Index(positions.size())].Get();
    }
    if (area == nullptr) return GetTransform()->GetPosition();
    // A random point of the rectangle, in the area's local space and then turned into world space:
    // with xMin -50, xMax 50 and fx 0.25, the local x is -25.
    const engine::Rect r = area->rect();
    const float fx = random.Float(0.0f, 1.0f), fy = random.Float(0.0f, 1.0f);
    return area->GetTransform()->TransformPoint(
        {r.xMin() + (r.xMax() - r.xMin()) * fx, r.yMin() + (r.yMax() - r.yMin()) * fy, 0.0f});
}

void SearchPositionIndicator::OnCreated() {
    group = GetComponent<engine::CanvasGroup>();
    // SetAlpha works through this group, so one is added when the object has none.
    if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
}

void SearchPositionIndicator::SetAlpha(float alpha) {
    if (engine::CanvasGroup* canvasGroup = group.Get()) canvasGroup->alpha = alpha;
}

float SearchPositionIndicator::Alpha() const {
    const engine::CanvasGroup* canvasGroup = group.Get();
    return canvasGroup ? canvasGroup->alpha : 0.0f;
}

void CustomerPosition::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("bodyTypes", bodyTypes, ContentBounds::kMaxMinigameItems);
}

void SearchCustomer::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    SetCursorVisible(false);
    // Counts the finds of this phase and picks the receptacle: the first find goes to position 0,
    // the second to position 1.
    foundCount = 0;
    if (_context != nullptr)
        if (Magnetometer* detector = _context->magnetoMeter.Get()) detector->TurnOn();
}

void SearchCustomer::OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    SearchMiniGameWindow* window = _context;
    if (!engine::IsAlive(window)) return;
    Magnetometer* detector = window->magnetoMeter.Get();
    if (detector == nullptr || window->ToFind.empty()) return;
    SearchableObject* found = detector->Detect(window->ToFind);
    if (found == nullptr) return;
    // Taken out of the list before the next Detect, so it cannot be found twice; the object itself
    // lives on for its flight.
    std::erase_if(window->ToFind,
                  [found](const engine::Ref<SearchableObject>& ref) { return ref.Get() == found; });
    found->Found(window->GetFoundPosition(foundCount));
    ++foundCount;
    // The flag passed to OnGameCorrect is true while objects are left and false for the last one,
    // which also triggers the way out of this phase.
    if (!window->ToFind.empty()) {
        window->OnGameCorrect(found->GetTransform(), kParticles, true);
        return;
    }
    window->OnGameCorrect(found->GetTransform(), kParticles, false);
    animator.SetTrigger("AllFound");
}

void SearchCustomer::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr)
        if (Magnetometer* detector = _context->magnetoMeter.Get()) detector->TurnOff();
    SetCursorVisible(true);
}

void SearchVictory::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

// Reaches the window's own OnGameFinished, which turns the detector off once more before the
// base's finish.
void SearchVictory::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace SearchMiniGame
