/*
 * Picks a place for the hidden mouse and turns objects being switched on or off into signals about
 * it. GetNest draws from the nests list, DiveAnimatorActivator sets an animator trigger on each
 * switch, and DiveTutorialScript raises mouseFound when it is first enabled.
 */
#include "level/CarlsNests.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/FindTheMouseGame.h"

namespace {
constexpr size_t kMaxNests = 64;
}  // namespace

void CarlsNests::CarlsNestInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Point", Point);
    visitor.Field("TextFeedbackXPivot", TextFeedbackXPivot);
}

void CarlsNests::Describe(engine::FieldVisitor& visitor) {
    KTN::Singleton<CarlsNests>::Describe(visitor);
    visitor.Field("nests", nests, kMaxNests);
}

// The result points into nests, so it must not be kept across a change to that list.
const CarlsNests::CarlsNestInfo* CarlsNests::GetNest() {
    if (nests.empty()) {
        engine::Debug::LogOnce(GetInstanceId(), engine::Where(this, "nests is empty"));
        return nullptr;
    }
    // The last index is the upper bound of the draw; with a single nest the range is 0 to 0.
    const int last = static_cast<int>(nests.size()) - 1;
    return &nests[static_cast<size_t>(engine::Random::Current().Int(0, last))];
}

void DiveAnimatorActivator::Describe(engine::FieldVisitor& visitor) {
    engine::Component::Describe(visitor);
    visitor.Field("animator", animator);
}

void DiveAnimatorActivator::OnEnabled() {
    if (engine::Animator* mouse = animator.Get()) mouse->SetTrigger("Show");
}

void DiveAnimatorActivator::OnDisabled() {
    if (engine::Animator* mouse = animator.Get()) mouse->SetTrigger("Found");
}

void DiveTutorialScript::Describe(engine::FieldVisitor& visitor) {
    engine::Component::Describe(visitor);
    visitor.Field("diveFakeGame", diveFakeGame);
}

void DiveTutorialScript::OnEnabled() {
    if (found) return;
    // Set before the event goes out, so a listener that switches this object off and on does not
    // raise it twice.
    found = true;
    KTN::GameEventSystem::Events().mouseFound.Invoke(diveFakeGame);
}
