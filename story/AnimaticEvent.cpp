/*
 * Plays an animatic's prompts one after another. The controller takes the first entry off its
 * list, waits for its time, creates the prompt and pauses the animatic; the answer runs the stored
 * action, which resumes the animatic and starts the routine again for the next entry. Tap and
 * swipe prompts differ in what calls OnSuccess.
 */
#include "story/AnimaticEvent.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MinigameSlider.h"

void AnimaticEvent::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("rect", rect);
}

void AnimaticEvent::Init(std::function<void()> sucessAction, glm::vec2 position, glm::vec3 rotation) {
    success = std::move(sucessAction);
    if (engine::RectTransform* own = rect.Get()) {
        // The angles arrive in degrees while glm::quat takes radians, so 90 becomes about 1.571.
        own->SetAnchoredPosition(position);
        own->GetTransform()->localRotation = glm::quat(glm::radians(rotation));
    }
}

void AnimaticEvent::OnSuccess() {
    // The prompt is only hidden after its action; DestroyActions removes the object later.
    if (success) success();
    GetSceneObject()->SetActive(false);
}

void AnimaticTap::Describe(engine::FieldVisitor& visitor) {
    AnimaticEvent::Describe(visitor);
    visitor.Field("button", button);
}

void AnimaticTap::OnCreated() {
    if (engine::Button* own = button.Get()) own->onClick.AddListener<&AnimaticTap::OnSuccess>(this);
}

void AnimaticSwipe::Describe(engine::FieldVisitor& visitor) {
    AnimaticEvent::Describe(visitor);
    visitor.Field("slider", slider);
}

void AnimaticSwipe::Init(std::function<void()> sucessAction, glm::vec2 position, glm::vec3 rotation) {
    AnimaticEvent::Init(std::move(sucessAction), position, rotation);
    if (MinigameSlider* own = slider.Get()) {
        // The callback holds a reference instead of a bare pointer, so a slider that reports after
        // the prompt is gone does nothing.
        engine::Ref<AnimaticSwipe> self = this;
        own->Initialize([self] {
            if (AnimaticSwipe* swipe = self.Get()) swipe->OnSuccess();
        });
    }
}

void AnimaticEventController::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("actionsParent", actionsParent);
}

void AnimaticEventController::OnCreated() {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.animaticEnd.AddListener(KTN::Listener::Of(this, &AnimaticEventController::DestroyActions));
}

void AnimaticEventController::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void AnimaticEventController::Init(const std::vector<AnimaticEventInfo>& infos) {
    waitedTime = 0;
    // PlayAction erases entries as it goes, so it works on a copy and the caller's list stays
    // whole.
    eventInfos = infos;
    StartRoutine(PlayAction());
}

engine::Routine AnimaticEventController::PlayAction() {
    if (eventInfos.empty()) co_return;
    // Copied before the erase, which would leave a reference to the front entry dangling.
    const AnimaticEventInfo info = eventInfos.front();
    eventInfos.erase(eventInfos.begin());
    // Appear times count from the start of the animatic, so the seconds already waited come off:
    // prompts at "00.05" and "00.12" wait 5 and then 7 seconds. The entries need to be in
    // ascending order of time.
    const int wait = info.AppearTimeSeconds() - waitedTime;
    co_await engine::WaitForSeconds{static_cast<float>(wait)};
    waitedTime += wait;
    if (info.AnimaticEvent == nullptr) co_return;
    AnimaticEvent* prompt = engine::Instantiate(info.AnimaticEvent, actionsParent.Get());
    KTN::GameEventSystem::Events().pauseAnimatic.Invoke();
    engine::Ref<AnimaticEventController> self = this;
    prompt->Init(
        [self] {
            if (AnimaticEventController* controller = self.Get()) controller->ActionFinished();
        },
        info.Postition, info.Rotation);
    instances.push_back(prompt);
}

void AnimaticEventController::ActionFinished() {
    KTN::GameEventSystem::Events().resumeAnimatic.Invoke();
    StartRoutine(PlayAction());
}

void AnimaticEventController::DestroyActions() {
    // Answered prompts are still listed, though inactive, so they are removed here too.
    for (const engine::Ref<AnimaticEvent>& prompt : instances)
        if (AnimaticEvent* shown = prompt.Get()) engine::Destroy(shown->GetSceneObject());
    instances.clear();
}
