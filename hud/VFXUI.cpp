/*
 * Runs the life of an on-screen text effect from its setup to the removal of its canvas. Init
 * links the animator's state behaviours to the effect; when the delay is over a trigger starts the
 * disappear animation, and the exit of a linked state destroys the effect together with its
 * canvas. Messages count their delay in OnFrame and can be dismissed by a tap, while simple texts
 * wait in a routine.
 */
#include "hud/VFXUI.h"

#include <algorithm>

#include "app/data/ContentBounds.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// The longest icon row content may give; the messages use three slots.
constexpr size_t kMaxIcons = 8;
}  // namespace

void VFXUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("parentCanvas", parentCanvas);
}

void VFXUI::OnEnabled() {
    KTN::KTNComponent::OnEnabled();
    // An effect is registered only while enabled. Joining follows the base class's enabling and
    // leaving precedes its disabling, so the two mirror each other.
    engine::RuntimeRegistry<VFXUI>::Join(this);
}

void VFXUI::OnDisabled() {
    engine::RuntimeRegistry<VFXUI>::Leave(this);
    KTN::KTNComponent::OnDisabled();
}

engine::Routine VFXUI::Init() {
    // OnPhaseExit needs this link to find its effect; without it the end of the animation would
    // leave both effect and canvas in the scene.
    if (auto* animator = GetComponent<engine::Animator>())
        for (VFXAnimationState* state : animator->GetBehaviours<VFXAnimationState>()) state->parentVFX = this;
    co_await KTNComponent::Init();
}

void VFXUI::DestroyVFXAndCanvas() {
    engine::Destroy(GetSceneObject());
    // An effect without a linked canvas is simply destroyed alone.
    if (engine::Canvas* canvas = parentCanvas.Get()) engine::Destroy(canvas->GetSceneObject());
}

// Removal is tied to leaving the animator state that carries this behaviour, so the animation's
// length decides when the effect goes, not the code that set the trigger.
void VFXAnimationState::OnPhaseExit(engine::Animator& /*animator*/,
                                    const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (VFXUI* effect = parentVFX.Get()) effect->DestroyVFXAndCanvas();
}

void GenericTextFeedbackUI::Describe(engine::FieldVisitor& v) {
    VFXUI::Describe(v);
    v.Field("text", text);
}

void TextWithScoreFeedbackUI::Describe(engine::FieldVisitor& v) {
    VFXUI::Describe(v);
    v.Field("feedbackText", feedbackText);
    v.Field("scoreText", scoreText);
}

void VFXMessageFeedbackUI::Describe(engine::FieldVisitor& v) {
    VFXUI::Describe(v);
    v.Field("messageText", messageText);
    v.Field("myAnimator", myAnimator);
    v.Field("particleSystem", particleSystem);
    v.Field("iconsGroup", iconsGroup);
    v.Field("icons", icons, kMaxIcons);
    v.Field("iconUnlockDelayTime", iconUnlockDelayTime, 0.0f, 60.0f);
    v.Field("unlockVFX", unlockVFX);
    v.Field("delayBeforeDisappearAnimation", delayBeforeDisappearAnimation, 0, ContentBounds::kMaxStepMs);
    v.Field("useUnlockVFX", useUnlockVFX);
}

engine::Routine VFXMessageFeedbackUI::Init() {
    // The countdown values are set before the base Init is awaited, so time spent there counts
    // towards the delay.
    startTime = static_cast<float>(engine::Time::TimeSinceStart());
    disappearTriggerHash = engine::Animator::StringToHash("disappear");
    update = true;
    co_await VFXUI::Init();
}

void VFXMessageFeedbackUI::OnFrame() {
    if (engine::Runtime::Current().GetInput().PointerDown()) {
        // A tap anywhere dismisses the message, pending icon unlocks included.
        StopAllRoutines();
        DestroyVFXAndCanvas();
        return;
    }
    // The delay is in milliseconds and the clock in seconds, so 1400 ends the display after 1.4
    // seconds. The update flag lets the trigger fire only once.
    if (update && engine::Time::TimeSinceStart() - startTime >= delayBeforeDisappearAnimation / 1000.0) {
        if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(disappearTriggerHash);
        update = false;
    }
}

void VFXMessageFeedbackUI::SetIcons(const std::vector<engine::Sprite*>& sprites) {
    // An empty list leaves the icon row as the template has it and starts no unlock routine.
    if (sprites.empty()) return;
    // Sprites beyond the available slots are ignored, and slots beyond the sprites keep their
    // state.
    for (size_t i = 0; i < sprites.size() && i < icons.size(); ++i)
        if (engine::Image* icon = icons[i].Get()) {
            icon->GetSceneObject()->SetActive(true);
            icon->sprite = sprites[i];
        }
    // The full number of sprites is passed, not the number of slots filled; UnlockIcons limits it
    // itself.
    StartRoutine(UnlockIcons(static_cast<int>(sprites.size())));
}

void VFXMessageFeedbackUI::Initialize(const std::vector<engine::Sprite*>& sprites, bool unlockEffect) {
    SetIcons(sprites);
    useUnlockVFX = unlockEffect;
}

engine::Routine VFXMessageFeedbackUI::UnlockIcons(int count) {
    // The creator sets useUnlockVFX right after the icons: it is read after this frame.
    co_await engine::WaitForNextFrame{};
    // Only a row of exactly three gets the raised middle icon, which moves up by 75 from where the
    // layout had placed it.
    if (count == 3) {
        // The row stops placing the icons so the middle one can stand higher.
        if (engine::HorizontalLayout* group = iconsGroup.Get()) group->SetEnabled(false);
        if (icons.size() > 1 && icons[1].Get())
            if (auto* rect = icons[1]->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(0.0f, 75.0f));
    }
    const int slots = std::min(count, static_cast<int>(icons.size()));
    for (int i = 0; i < slots; ++i) {
        // The wait comes before each icon, the first included: with a delay of 0.5, three icons
        // unlock at about 0.5, 1.0 and 1.5 seconds. An empty slot still takes its turn.
        co_await engine::WaitForSeconds{iconUnlockDelayTime};
        engine::Image* icon = icons[i].Get();
        if (icon == nullptr) continue;
        if (auto* unlock = icon->GetComponent<engine::Animator>()) unlock->SetEnabled(true);
        if (useUnlockVFX && unlockVFX.Get()) {
            // The burst is a child of the icon, so a zero position and unit scale put it right on
            // the icon at the icon's own size.
            engine::SceneObject* burst = engine::Instantiate(unlockVFX.Get(), icon->GetTransform());
            burst->GetTransform()->localPosition = glm::vec3(0.0f);
            burst->GetTransform()->localScale = glm::vec3(1.0f);
        }
    }
}

void VFXMessageFeedbackUI::PlayParticles(int particleCount) {
    engine::ParticleSystem* particles = particleSystem.Get();
    if (particles == nullptr) return;
    particles->GetSceneObject()->SetActive(true);
    particles->Play();
    // The count serves as an emission rate, not as a total, so the number of particles seen also
    // depends on how long the system emits.
    particles->rateOverTime = static_cast<float>(particleCount);
}

void VFXSimpleText::Describe(engine::FieldVisitor& v) {
    VFXUI::Describe(v);
    v.Field("messageText", messageText);
    v.Field("myAnimator", myAnimator);
    v.Field("delayBeforeDisappearAnimation", delayBeforeDisappearAnimation, 0, ContentBounds::kMaxStepMs);
    v.Field("autoDisappear", autoDisappear);
}

int VFXSimpleText::disappearTriggerHash() {
    // Hashed once and shared by all simple texts. The trigger is spelled with a capital, unlike
    // the "disappear" of the messages.
    static const int hash = engine::Animator::StringToHash("Disappear");
    return hash;
}

engine::Routine VFXSimpleText::Init() {
    // With autoDisappear off, no countdown starts and the text stays until MakeDisappear is
    // called.
    if (autoDisappear) StartRoutine(DisappearAfterDelay());
    co_await VFXUI::Init();
}

engine::Routine VFXSimpleText::DisappearAfterDelay() {
    // The delay is read once, when the routine gets here; a later change to the field does not
    // alter a wait already running.
    co_await engine::WaitForSeconds{delayBeforeDisappearAnimation / 1000.0f};
    MakeDisappear();
}

// Only starts the animation; the effect is destroyed when the animator leaves a linked state.
void VFXSimpleText::MakeDisappear() {
    if (engine::Animator* animator = myAnimator.Get()) animator->SetTrigger(disappearTriggerHash());
}

void VFXSimpleText::SetText(const std::string& value) {
    if (engine::RichText* shown = messageText.Get()) shown->text = value;
}
