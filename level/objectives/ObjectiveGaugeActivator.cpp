/*
 * Opens a gauge for a tutorial cinematic and lets separate components act on it. The opened gauge
 * sits in one runtime-wide slot rather than in a component, so the balloon and ring components
 * find it only after the opening one has been enabled. Each of them looks it up at the moment of
 * use.
 */
#include "level/objectives/ObjectiveGaugeActivator.h"

#include "app/ui/PopupManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RuntimeLocal.h"
#include "engine/Tween.h"
#include "level/BaseObjective.h"
#include "level/hints/UITutorialBalloon.h"
#include "level/objectives/ObjectiveGauge.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
struct ActivatedGauge {
    engine::Ref<ObjectiveGauge> gauge;
};
}  // namespace

void ObjectiveGaugeActivator::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("gauge", gauge);
    visitor.Field("ShowTutorialInGauge", ShowTutorialInGauge);
}

ObjectiveGauge* ObjectiveGaugeActivator::Gauge() {
    return engine::RuntimeLocal<ActivatedGauge>::Get().gauge.Get();
}

void ObjectiveGaugeActivator::OnEnabled() {
    ObjectiveGauge* gaugeTemplate = gauge.Get();
    if (gaugeTemplate == nullptr) return;
    ObjectiveGauge* opened =
        KTN::PopupManager::PopWindow<ObjectiveGauge>(gaugeTemplate, false, false, "", false);
    // Stored before the null test, so a failed opening also clears an earlier gauge from the slot.
    engine::RuntimeLocal<ActivatedGauge>::Get().gauge = opened;
    if (opened == nullptr) return;
    // Has to precede Init, which shows the timed description unless the gauge runs its tutorial.
    opened->IsEventTutorial = ShowTutorialInGauge;
    opened->Init(BaseObjective::CurrentObjective());
}

void ObjectiveGaugeActivator::OnDisabled() {
    if (ObjectiveGauge* opened = Gauge()) {
        opened->Close();
        opened->IsEventTutorial = false;
    }
}

void ObjectiveGaugeTutorialActivator::OnEnabled() {
    if (ObjectiveGauge* opened = ObjectiveGaugeActivator::Gauge())
        if (UITutorialBalloon* balloon = opened->UiTutorialBalloon.Get()) balloon->Init();
    if (CineDirectorController* director = CineDirectorController::Instance()) director->Pause();
}

void ObjectiveGaugeWorkActivator::OnEnabled() {
    // Each tween step looks the gauge up again, so steps after it has gone change nothing. Only
    // the image's fill is written; the gauge's own Progress() keeps its value.
    engine::Tweens::Value(this, 0.06f, 0.45f, 4.0f, [](float value) {
        if (ObjectiveGauge* opened = ObjectiveGaugeActivator::Gauge())
            if (engine::Image* ring = opened->progressImage.Get()) ring->SetFillAmount(value);
    });
}
