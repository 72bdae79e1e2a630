/*
 * Builds a display-only copy of the HUD for the intro tutorial once the level is ready, and shows
 * or hides it through the canvas group's alpha. Generate clones the top bar, likes meter and
 * currency counter under an inactive holder, strips or disables their working components, then
 * moves them under the generator. The order matters: a clone moved out before stripping would
 * start acting as a real HUD element. A second class here picks the horizontal or vertical
 * tutorial layout from the ratio last applied.
 */
#include "hud/TutorialUIGenerator.h"

#include <fmt/format.h>

#include <vector>

#include "app/data/ApplicationParameters.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/DebugLogger.h"
#include "hud/CurrencyCounter.h"
#include "hud/GameBarUI.h"
#include "hud/SMCMeter.h"
#include "hud/ScreenRatio.h"
#include "level/LevelComposition.h"
#include "stations/Tray.h"
#include "story/cinematics/CinematicsHolder.h"

namespace {
// A copy made under the inactive holder, so that nothing of it starts working before its live components
// are taken off; none without a template.
template <class T>
T* CopyOf(const T* original, engine::SceneObject* holder) {
    return original != nullptr ? engine::Instantiate(original, holder->GetTransform()) : nullptr;
}
}  // namespace

void TutorialUIGenerator::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("isBar", isBar);
    visitor.Field("barHudBarTemplate", barHudBarTemplate);
    visitor.Field("smcMeterTemplate", smcMeterTemplate);
    visitor.Field("currencyCounterTemplate", currencyCounterTemplate);
}

void TutorialUIGenerator::OnCreated() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void TutorialUIGenerator::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.levelReady.AddListener(KTN::Listener::Of(this, &TutorialUIGenerator::Generate));
    events.tutorialStarted.AddListener(KTN::Listener::Of(this, &TutorialUIGenerator::OnTutorialStarted));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &TutorialUIGenerator::OnStartOfShift));
}

void TutorialUIGenerator::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void TutorialUIGenerator::OnTutorialStarted() {
    // Only the alpha changes: the copies stay in place, so showing and hiding them needs no
    // rebuild.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1.0f;
}

void TutorialUIGenerator::OnStartOfShift(LevelComposition* /*composition*/) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
}

void TutorialUIGenerator::Generate(LevelComposition* lc) {
    const CinematicsHolder* holder = engine::Runtime::Current().FindObjectOfType<CinematicsHolder>();
    // Without a cinematics holder in the scene the level counts as having no intro tutorial, and
    // nothing is built.
    const bool introTutorial = holder != nullptr && holder->introTutorial;
    DebugLogger::Log(fmt::format("TutorialUIGenerator: introTutorial {}", introTutorial));
    if (!introTutorial) return;

    const GameBarUI* barTemplate = barHudBarTemplate;
    // A bar level uses the template set in the scene. Other levels take the one belonging to the
    // nearest supported ratio, so that the copy matches the bar chosen by screen shape.
    if (!isBar) {
        const ApplicationParameters* application = ApplicationParameters::Instance();
        const int height = engine::Screen::height();
        // A 1920 by 1080 screen gives about 1.78. A height of 0 gives 1 instead of a division by
        // zero.
        const float ratio =
            height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1.0f;
        // Null here is allowed: CopyOf then returns null and the bar is skipped, while the meter
        // and counter are still copied.
        barTemplate = application != nullptr ? application->NearestRatio(ratio).barTemplate : nullptr;
    }
    engine::SceneObject* build = engine::SceneObject::Create("TutorialUICopy", GetTransform());
    // Must come before the first CopyOf, because the clones stay dormant only while their parent
    // is inactive.
    build->SetActive(false);

    if (GameBarUI* bar = CopyOf(barTemplate, build)) {
        // The object is fetched before its GameBarUI is destroyed, since `bar` must not be used
        // after that. Only the component goes, and the panel with its graphics stays.
        engine::SceneObject* panel = bar->GetSceneObject();
        panel->SetName("Panel");
        if (engine::Animator* animator = panel->GetComponent<engine::Animator>())
            engine::DestroyImmediate(animator);
        engine::DestroyImmediate(bar);
        if (Tray* tray = panel->GetComponentInChildren<Tray>(true)) {
            // Both are read before the Tray is destroyed, because the slots are still to be filled
            // from them afterwards.
            engine::RectTransform* slots = tray->slotsParent.Get();
            const engine::SceneObject* slotTemplate = tray->slotTemplate;
            engine::DestroyImmediate(tray);
            const GameParameters* parameters = GameParameters::Instance();
            // A non-zero override wins over the level's own tray size: override 0 with a traySize
            // of 4 makes four slots, override 6 makes six. With neither source the size is 0 and
            // no slot is added.
            int size = parameters != nullptr ? parameters->OverrideTraySize : 0;
            if (size == 0 && lc != nullptr && lc->balancing != nullptr) size = lc->balancing->traySize;
            if (slots != nullptr && slotTemplate != nullptr)
                for (int i = 0; i < size; ++i) engine::Instantiate(slotTemplate, slots->GetTransform());
        } else {
            engine::Debug::LogError(engine::Where(this, "the top bar has no Tray"));
        }
    }
    // The meter is switched off but kept on its object, whereas the counter's component is removed
    // altogether.
    if (SMCMeter* meter = CopyOf(smcMeterTemplate, build)) meter->SetEnabled(false);
    if (CurrencyCounter* counter = CopyOf(currencyCounterTemplate, build)) engine::DestroyImmediate(counter);

    // Only lifeless copies are left: they join the generator and come alive there.
    std::vector<engine::Transform*> copies;
    // The children are gathered first because reparenting changes the very list being walked, and
    // moving them inside this loop could skip some.
    for (engine::Transform* child : build->GetTransform()->Children()) copies.push_back(child);
    for (engine::Transform* child : copies) child->SetParent(GetTransform(), false);
    // Destroyed last, once it is empty, or the copies would go with it.
    engine::DestroyImmediate(build);
}

void TutorialUIResolutionChecker::Describe(engine::FieldVisitor& visitor) {
    engine::Component::Describe(visitor);
    visitor.Field("horozintalUI", horozintalUI);
    visitor.Field("verticalUI", verticalUI);
}

void TutorialUIResolutionChecker::OnEnabled() {
    // Read only on enabling, so a ratio change while this object is enabled does not swap the
    // layouts until it is enabled again. The two objects get opposite states, so one flag decides
    // both.
    const bool horizontal = ScreenRatio::CurrentRatio().horizontalTutorialUI;
    if (horozintalUI != nullptr) horozintalUI->SetActive(horizontal);
    if (verticalUI != nullptr) verticalUI->SetActive(!horizontal);
}
