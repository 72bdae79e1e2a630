/*
 * Shows a customer's mood on its face, its picture and its animator. Init() takes the customer
 * from the mood component and subscribes to mood and selection events; each handler ignores other
 * customers, turns the hearts into a ratio and picks a face and an angriness value from two
 * thresholds. A drop to the angry level can also start a routine in which the customer posts on a
 * phone, once per component. OnDisabled() removes the listeners.
 */
#include "characters/CustomerMoodExpression.h"

#include "app/data/AnimationPropsSettings.h"
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/FacialExpression.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/WaitForLevelTime.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

namespace {
// Both waits are counted in level time; the time the animator takes to reach the posting state
// comes on top of them.
constexpr int kPostDelay = 1000;
constexpr int kPostDuration = 5000;
}  // namespace

int CustomerMoodExpression::angrinessParamHash() {
    // A function-local static, so the name is hashed once, on the first call.
    static const int hash = engine::Animator::StringToHash("angriness");
    return hash;
}

void CustomerMoodExpression::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("customerMood", customerMood);
    visitor.Field("customer", customer);
    visitor.Field("veryAngryFace", veryAngryFace);
    visitor.Field("angryFace", angryFace);
    visitor.Field("neutralFace", neutralFace);
    visitor.Field("happyFace", happyFace);
    visitor.Field("veryHappyFace", veryHappyFace);
    visitor.Field("isAngryPostDone", isAngryPostDone);
    visitor.Field("faceRenderer", faceRenderer);
    visitor.Field("veryAngrySprite", veryAngrySprite);
    visitor.Field("angrySprite", angrySprite);
    visitor.Field("neutralSprite", neutralSprite);
    visitor.Field("happySprite", happySprite);
    visitor.Field("veryHappySprite", veryHappySprite);
}

engine::Routine CustomerMoodExpression::Init() {
    CustomerMood* mood = customerMood.Get();
    // The mood must already have been given its customer. Otherwise the routine ends here without
    // subscribing, and later mood events have no effect on this component.
    customer = mood ? mood->GetCustomer() : nullptr;
    if (!customer) co_return;
    ShowFace(Face::Neutral);
    SetAngriness(0);
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.moodDecreased.AddListener(KTN::Listener::Of(this, &CustomerMoodExpression::OnMoodDecreased));
    events.moodIncreased.AddListener(KTN::Listener::Of(this, &CustomerMoodExpression::OnMoodIncreased));
    // Selecting or deselecting changes no hearts. The handler works from the present mood and the
    // handUp flag, so it also serves to refresh the face and angriness.
    events.customerSelected.AddListener(KTN::Listener::Of(this, &CustomerMoodExpression::OnMoodDecreased));
    events.customerDeselected.AddListener(KTN::Listener::Of(this, &CustomerMoodExpression::OnMoodDecreased));
    co_return;
}

void CustomerMoodExpression::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

int CustomerMoodExpression::CountedHearts() const {
    const CustomerMood* mood = customerMood.Get();
    if (mood == nullptr) return 0;
    const int full = mood->fullHearts();
    // A partly drained heart counts as whole, so 1 full heart and 0.3 of the next give 2. At the
    // maximum the current heart adds nothing.
    return full + (full < mood->GetMaxHearts() && mood->GetCurrentHeart() > 0.0f ? 1 : 0);
}

CustomerMoodExpression::Levels CustomerMoodExpression::MoodLevels() const {
    const GameParameters* parameters = GameParameters::Instance();
    const CustomerMood* mood = customerMood.Get();
    const int maxHearts = mood ? mood->GetMaxHearts() : 0;
    // Without a mood or with a maximum of 0 the ratio is 0, which avoids dividing by zero. With
    // the fallback thresholds and 4 hearts at most, 1 heart (0.25) is angry, 2 (0.5) are neutral
    // and 3 (0.75) are happy.
    return {maxHearts > 0 ? static_cast<float>(CountedHearts()) / static_cast<float>(maxHearts) : 0.0f,
            parameters ? parameters->angryMoodThreshold : 0.4f,
            parameters ? parameters->happyMoodThreshold : 0.6f};
}

// Picks the face from the present hearts rather than from the size of the drop. Dead is tested
// first, as its ratio of 0 would otherwise pass for merely angry. The angry threshold belongs to
// the angry range and the happy threshold to the happy one.
void CustomerMoodExpression::OnMoodDecreased(Customer* changed) {
    Customer* own = customer.Get();
    CustomerMood* mood = customerMood.Get();
    if (own == nullptr || changed != own || mood == nullptr) return;
    const auto [ratio, angry, happy] = MoodLevels();
    if (mood->IsDead()) {
        ShowFace(Face::VeryAngry);
    } else if (ratio <= angry) {
        ShowFace(Face::Angry);
        SetAngriness(1);
        const CustomerParameters* record = own->Parameters();
        // One post per life, even when the mood drops again while the post is under way.
        if (record && record->SmcType == CustomerParameters::CharacterSmcType::A && !isAngryPostDone &&
            !angryPostRoutine.IsRunning())
            angryPostRoutine = StartRoutine(AngryPost());
    } else if (ratio < happy) {
        ShowFace(Face::Neutral);
        SetAngriness(1);
    } else {
        ShowFace(Face::Happy);
        SetAngriness(0);
    }
    // Runs after the choice above and overrides its angriness. With 0 full hearts and a draining
    // one of 5, the ratio 0.2 first gives the angry face and 1, then this raises the value to 2
    // and clears the facial expression just blended in. The picture set by ShowFace() stays. A
    // raised hand leaves the first choice in place.
    if (mood->fullHearts() == 0 && !own->handUp) {
        SetAngriness(2);
        if (Character* character = own->GetCharacter()) character->ClearCurrentFacialExpression();
    }
}

// IncreaseMood() raises its event before adding the hearts, so the levels read here are those
// before the gain. At or below the angry threshold both face and angriness stay as they are.
// Unlike after a drop, a neutral face here goes with angriness 0.
void CustomerMoodExpression::OnMoodIncreased(Customer* changed) {
    Customer* own = customer.Get();
    CustomerMood* mood = customerMood.Get();
    if (own == nullptr || changed != own || mood == nullptr) return;
    const auto [ratio, angry, happy] = MoodLevels();
    Face face;
    if (mood->fullHearts() >= mood->GetMaxHearts())
        face = Face::VeryHappy;
    else if (ratio >= happy)
        face = Face::Happy;
    else if (ratio > angry)
        face = Face::Neutral;
    else
        return;
    ShowFace(face);
    SetAngriness(0);
}

void CustomerMoodExpression::ShowFace(Face face) {
    FacialExpression* const expressions[] = {veryAngryFace, angryFace, neutralFace, happyFace, veryHappyFace};
    const engine::Ref<engine::Sprite>* const sprites[] = {&veryAngrySprite, &angrySprite, &neutralSprite,
                                                          &happySprite, &veryHappySprite};
    // The value of the face is the index into both arrays, so their order must match the order of
    // the Face values.
    const auto index = static_cast<size_t>(face);
    if (Customer* own = customer.Get())
        if (Character* character = own->GetCharacter())
            character->BlendInFacialExpression(expressions[index]);
    engine::SpriteRenderer* picture = faceRenderer.Get();
    engine::Sprite* sprite = sprites[index]->Get();
    // A face without a sprite leaves the previous picture in place.
    if (picture != nullptr && sprite != nullptr) picture->sprite = sprite;
}

void CustomerMoodExpression::SetAngriness(int value) {
    if (Customer* own = customer.Get())
        if (Character* character = own->GetCharacter())
            character->AnimatorSetInt(angrinessParamHash(), value);
}

// Plays the post in steps: raise the animator flag, wait for the posting pose, show balloon and
// phone, then take both away and lower the flag. Without a character it ends at once and
// isAngryPostDone stays false.
engine::Routine CustomerMoodExpression::AngryPost() {
    engine::Ref<Customer> own = customer;
    Character* character = own ? own->GetCharacter() : nullptr;
    if (character == nullptr) co_return;
    character->AnimatorSetBool("angryPost", true);
    co_await KTN::WaitForDurationInLevel(kPostDelay);
    // Checks layer 0 once per frame, so that the balloon and the phone do not appear before the
    // posting state is reached. There is no time limit on this wait.
    for (;;) {
        engine::Animator* animator = character->GetAnimator();
        if (animator && animator->GetCurrentAnimatorStateInfo(0).fullPathHash == kPostingStateHash) break;
        co_await engine::WaitForNextFrame{};
    }
    const BalloonManager* manager = BalloonManager::Instance();
    // Uses the manager's first pointer, or a default one when there is no manager or its list is
    // empty.
    const auto pointer = manager && !manager->Parameters.pointers.empty()
                             ? manager->Parameters.pointers[0]
                             : BalloonParameters::BalloonPointer{};
    engine::Ref<DialogBalloon> balloon = own->CreatePostBallon(pointer, "#waiting !");
    // The phone in the right hand, shown at once at its own size.
    AnimationPropsSettings phone;
    const GameParameters* parameters = GameParameters::Instance();
    phone.propTemplate = parameters ? parameters->CustomerPostProp : nullptr;
    phone.rightHand = true;
    phone.propScale = glm::vec3(1.0f);
    // With no prop template the post goes on with the balloon alone, and the release at the end is
    // skipped by the same test.
    if (phone.propTemplate != nullptr) character->AddProp(phone);
    co_await KTN::WaitForDurationInLevel(kPostDuration);
    // The balloon may have gone during the wait, so it is looked up again before closing.
    if (DialogBalloon* shown = balloon.Get()) shown->Close(false);
    character->AnimatorSetBool("angryPost", false);
    // Set only at the end, so until then it is the running check in OnMoodDecreased() that
    // prevents a second post.
    isAngryPostDone = true;
    if (phone.propTemplate != nullptr) character->ReleaseProp(phone, glm::vec3(0.0f), true);
}
