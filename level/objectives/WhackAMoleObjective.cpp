/*
 * Runs the pop-up loop of a tapping objective: an object waits, takes a random spot out of the
 * shared free list, shows there, hides, gives the spot back later and begins its next wait.
 * StartOfShift builds the objects through Initialize and starts one routine per object; that
 * routine ends by starting its successor, so the loop goes on until it is stopped. A click on an
 * enabled button cuts the routine short, counts a hit and restarts the wait. Pausing stops the
 * routines and empties their handles, and resuming starts the objects whose handle is empty.
 */
#include "level/objectives/WhackAMoleObjective.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"
#include "level/LevelScheduler.h"
#include "level/clock/CustomInvoke.h"
#include "level/objectives/ObjectiveGauge.h"

void WhackAMoleObjectiveSettings::WhackAMoleObjectInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("ObjectSprite", ObjectSprite);
    visitor.Field("AppearanceStartDelay", AppearanceStartDelay);
    visitor.Field("AppearancesDelay", AppearancesDelay);
    visitor.Field("StayTime", StayTime);
    visitor.Field("AnimationShowTrigger", AnimationShowTrigger);
    visitor.Field("AnimationHideTrigger", AnimationHideTrigger);
}

void WhackAMoleObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("Objects", Objects);
    visitor.Field("ObjectsToHitCount", ObjectsToHitCount);
}

// WhackAMoleObject

void WhackAMoleObjective::WhackAMoleObject::Show(engine::Transform* point) {
    CurrentPoint = point;
    // The object moves onto the spot, while the button belongs to the spot itself. With a null
    // point the object stays where it was and its button reference becomes empty.
    if (engine::Transform* own = objectTransfrom.Get(); own && point) own->SetPosition(point->GetPosition());
    GButton = point ? point->GetComponent<GameButton>() : nullptr;
    if (GameButton* button = GButton.Get()) button->SetEnabled(true);
    // With an animator the trigger alone brings the object into view; the renderer is switched on
    // only for objects without one.
    if (engine::Animator* playing = animator.Get())
        playing->SetTrigger(animationShowTrigger);
    else if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetEnabled(true);
}

void WhackAMoleObjective::WhackAMoleObject::Hide(bool insta) {
    // The button goes off before the visuals change, so a tap during the hide animation is refused
    // by the IsEnabled check in OnGameButtonClicked.
    if (GameButton* button = GButton.Get()) button->SetEnabled(false);
    // An instant hide goes past the animator and switches the renderer off directly; a normal hide
    // does that only for objects without an animator.
    if (engine::Animator* playing = animator.Get(); playing && !insta)
        playing->SetTrigger(animationHideTrigger);
    else if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetEnabled(false);
}

// WhackAMoleObjective

void WhackAMoleObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("objectsPoints", objectsPoints);
    visitor.Field("defaultHitCount", defaultHitCount);
    visitor.Field("defaultWhackAMoleSprite", defaultWhackAMoleSprite);
    visitor.Field("defaultAppearanceStartDelay", defaultAppearanceStartDelay);
    visitor.Field("defaultAppearanceDelay", defaultAppearanceDelay);
    visitor.Field("defaultStayTime", defaultStayTime);
    visitor.Field("whackAMoleObjectTemplate", whackAMoleObjectTemplate);
}

void WhackAMoleObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &WhackAMoleObjective::StartOfShift));
    events.gameButtonClicked.AddListener(KTN::Listener::Of(this, &WhackAMoleObjective::OnGameButtonClicked));
    events.miniGameStarted.AddListener(KTN::Listener::Of(this, &WhackAMoleObjective::OnMiniGameStarted));
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &WhackAMoleObjective::OnMiniGameFinished));
    events.phoneOpened.AddListener(KTN::Listener::Of(this, &WhackAMoleObjective::PauseObjective));
    events.phoneClosed.AddListener(KTN::Listener::Of(this, &WhackAMoleObjective::ResumeObjective));
}

void WhackAMoleObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Reads the settings of the current level and rebuilds the object list from them. Without a
// scheduler, a level or matching settings, the default fields of this component take their place.
void WhackAMoleObjective::Initialize() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    objectiveSettings = LevelObjectiveSettings<WhackAMoleObjectiveSettings>(level);
    maxHitCount = objectiveSettings ? objectiveSettings->ObjectsToHitCount : defaultHitCount;
    // The routines of the previous objects refer to them: they go first.
    KTN::CustomInvoke::StopAllRoutines(this);
    whackAMoleObjects.clear();
    // The hit count and the objects fall back separately: settings that ask for 6 hits but list no
    // objects give one default object that has to be hit 6 times.
    if (objectiveSettings && !objectiveSettings->Objects.empty()) {
        for (const WhackAMoleObjectiveSettings::WhackAMoleObjectInfo& info : objectiveSettings->Objects)
            AddObject(info.ObjectSprite, info.AppearanceStartDelay, info.AppearancesDelay, info.StayTime,
                      info.AnimationShowTrigger, info.AnimationHideTrigger);
    } else {
        AddObject(defaultWhackAMoleSprite, defaultAppearanceStartDelay, defaultAppearanceDelay,
                  defaultStayTime, "Show", "Hide");
    }
    // The base comes last, when MaxCount already returns the hit count of the new level and the
    // new objects are in the list.
    BaseObjective::Initialize();
}

void WhackAMoleObjective::AddObject(engine::Sprite* sprite, int startDelay, int delay, int stayTime,
                                    const std::string& show, const std::string& hide) {
    auto object = std::make_unique<WhackAMoleObject>();
    object->AppearanceStartDelay = startDelay;
    object->AppearanceDelay = delay;
    object->StayTime = stayTime;
    object->animationShowTrigger = show;
    object->animationHideTrigger = hide;
    // Without a live template the object still gets its timings and its place in the list, but
    // Show and Hide then have only the spot's button to switch.
    if (engine::IsAlive(whackAMoleObjectTemplate)) {
        engine::SceneObject* instance = engine::Instantiate(
            whackAMoleObjectTemplate, whackAMoleObjectTemplate->GetTransform()->GetParent());
        // The copy is activated explicitly, so the template itself can stay inactive in the scene.
        instance->SetActive(true);
        object->objectTransfrom = instance->GetTransform();
        object->animator = instance->GetComponent<engine::Animator>();
        object->spriteRenderer = instance->GetComponent<engine::SpriteRenderer>();
        if (engine::SpriteRenderer* renderer = object->spriteRenderer.Get()) renderer->sprite = sprite;
    }
    whackAMoleObjects.push_back(std::move(object));
}

void WhackAMoleObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
    for (const std::unique_ptr<WhackAMoleObject>& object : whackAMoleObjects) {
        // A fresh copy may be visible, so it is hidden without animation before its first wait. It
        // has shown at no spot yet, so there is no button to disable.
        object->Hide(true);
        StartAppearing(object.get(), object->AppearanceStartDelay);
    }
}

// Keeps the handle of the newest routine, which is the one a click or a pause has to stop. When a
// running routine calls this as its last step, the handle passes to the successor while the caller
// finishes.
void WhackAMoleObjective::StartAppearing(WhackAMoleObject* object, int delay) {
    object->AppearRoutine = StartRoutine(AppearRoutine(delay, object));
}

// One appearance of one object. With a start delay of 2000, a stay of 2000 and a delay of 5000, it
// shows at 2000 and hides at 4000, its spot is free again at 6000, and the next wait ends at 9000.
engine::Routine WhackAMoleObjective::AppearRoutine(int delay, WhackAMoleObject* object) {
    co_await KTN::WaitForMilliseconds(delay);
    // Spots destroyed since are no spot: they leave the list.
    std::erase_if(objectsPoints, [](const engine::Ref<engine::Transform>& spot) { return !spot; });
    if (objectsPoints.empty()) {
        // No free spot: this appearance is skipped and the object waits its delay again.
        StartAppearing(object, object->AppearanceDelay);
        co_return;
    }
    // The pick needs at least one entry, which the emptiness check above ensures.
    const size_t pick = engine::Random::Current().Index(objectsPoints.size());
    engine::Transform* spot = objectsPoints[pick].Get();
    // The spot leaves the list before the object shows, so the routine of another object cannot
    // pick it in the meantime.
    objectsPoints.erase(objectsPoints.begin() + static_cast<std::ptrdiff_t>(pick));
    object->Show(spot);
    co_await KTN::WaitForMilliseconds(object->StayTime);
    object->Hide(false);
    ReturnSpotLater(spot);
    StartAppearing(object, object->AppearanceDelay);
}

void WhackAMoleObjective::ReturnSpotLater(engine::Transform* spot) {
    // The callback runs later, when the spot may have been destroyed. The reference then tests
    // false and nothing is added to the list.
    engine::Ref<engine::Transform> held(spot);
    KTN::CustomInvoke::Invoke(
        this,
        [this, held] {
            if (held) objectsPoints.push_back(held);
        },
        2000);
}

void WhackAMoleObjective::OnGameButtonClicked(GameButton* button) {
    // Hide disables the button, so a second tap on the same appearance stops here and is not
    // counted again.
    if (button == nullptr || !button->IsEnabled()) return;
    auto found = std::find_if(
        whackAMoleObjects.begin(), whackAMoleObjects.end(),
        [button](const std::unique_ptr<WhackAMoleObject>& o) { return o->GButton.Get() == button; });
    if (found == whackAMoleObjects.end()) return;
    WhackAMoleObject* object = found->get();
    // The routine is stopped between its Show and its own Hide, so it will not reach its
    // ReturnSpotLater call. The spot has to be given back here, or it would stay out of the free
    // list.
    if (object->AppearRoutine.IsRunning()) {
        ReturnSpotLater(object->CurrentPoint.Get());
        StopRoutine(object->AppearRoutine);
    }
    object->Hide(false);
    StartAppearing(object, object->AppearanceDelay);
    ++hitCount;
    const int max = MaxCount();
    // The gauge shows the share of hits made: 1 hit of 4 gives 0.25. A maximum of 0 or less shows
    // a full gauge instead of dividing by it.
    if (ObjectiveGauge* opened = Gauge())
        opened->SetProgress(max > 0 ? static_cast<float>(hitCount) / static_cast<float>(max) : 1.0f);
    // Only the hit that reaches the maximum ends the objective. The wait started a few lines above
    // is stopped again by End.
    if (hitCount == max) End(true);
}

void WhackAMoleObjective::OnMiniGameStarted(MiniGame* /*game*/) {
    PauseObjective();
}

void WhackAMoleObjective::OnMiniGameFinished(MiniGame* /*game*/) {
    ResumeObjective();
}

void WhackAMoleObjective::PauseObjective() {
    if (isFinished) return;
    for (const std::unique_ptr<WhackAMoleObject>& object : whackAMoleObjects) {
        object->Hide(true);
        // The stopped routine can no longer return its spot, so it goes back at once, without the
        // usual wait. CurrentPoint keeps the last spot even after that was given back, and the
        // search avoids adding one that is already listed.
        if (engine::Transform* spot = object->CurrentPoint.Get();
            spot && std::find(objectsPoints.begin(), objectsPoints.end(), object->CurrentPoint) ==
                        objectsPoints.end())
            objectsPoints.push_back(object->CurrentPoint);
        StopRoutine(object->AppearRoutine);
        // The empty handle marks the object as paused; ResumeObjective starts only such objects,
        // so a resume without a pause leaves running ones alone.
        object->AppearRoutine = {};
    }
}

void WhackAMoleObjective::ResumeObjective() {
    if (isFinished) return;
    for (const std::unique_ptr<WhackAMoleObject>& object : whackAMoleObjects)
        if (!object->AppearRoutine) StartAppearing(object.get(), object->AppearanceStartDelay);
}

void WhackAMoleObjective::End(bool success) {
    for (const std::unique_ptr<WhackAMoleObject>& object : whackAMoleObjects) object->Hide(true);
    KTN::CustomInvoke::StopAllRoutines(this);
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}
