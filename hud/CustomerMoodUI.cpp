/*
 * Draws a customer's mood as a row of hearts on a canvas of its own that follows the customer.
 * Init makes the canvas and the hearts; each frame then moves the canvas, refills the hearts from
 * the mood, and lays the row out again when the selected heart changes. Mood and checkout events
 * update the cached heart count, play a glow, or fade and hide hearts. The heart images are moved
 * out of their hearts to become siblings under the canvas, so sorting, fading and destroying must
 * handle them one by one.
 */
#include "hud/CustomerMoodUI.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Animator.h"
#include "engine/Bytes.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/WaitForLevelTime.h"

namespace {
// Duration of the fade of unearned hearts at checkout.
constexpr float kCheckoutFade = 0.5f;

void SetImageEnabled(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

void SetImageScale(const engine::Ref<engine::Image>& image, float scale) {
    if (engine::Image* i = image.Get()) i->GetTransform()->localScale = glm::vec3(scale);
}

// The image sent last ends up first among its siblings, so the order of calls decides what lies
// behind what.
void SendToBack(const engine::Ref<engine::Image>& image) {
    if (engine::Image* i = image.Get()) i->GetTransform()->SetSiblingIndex(0);
}

void BringToFront(const engine::Ref<engine::Image>& image) {
    if (engine::Image* i = image.Get()) i->GetTransform()->SetAsLastSibling();
}
}  // namespace

// ---- HeartUI ----

void HeartUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("bgHeartSprite", bgHeartSprite);
    v.Field("regularHeart", regularHeart);
    v.Field("goldHeart", goldHeart);
    v.Field("emptyHeart", emptyHeart);
    v.Field("blink_1", blink_1);
    v.Field("blink_2", blink_2);
    v.Field("selectedHeartScale", selectedHeartScale);
    v.Field("filledHeart", filledHeart);
    v.Field("baseHeart", baseHeart);
    v.Field("bgHeart", bgHeart);
}

// Starts unselected with the fill image off, so that the first SetSelected(true) counts as a
// change.
void HeartUI::OnEnabled() {
    currentlySelected = false;
    SetImageEnabled(filledHeart, false);
    SetImageEnabled(baseHeart, true);
    cachedRect = GetComponent<engine::RectTransform>();
}

engine::RectTransform* HeartUI::rectTransform() {
    if (!cachedRect) cachedRect = GetComponent<engine::RectTransform>();
    return cachedRect.Get();
}

void HeartUI::ShowBase(engine::Sprite* sprite) {
    if (engine::Image* image = baseHeart.Get()) image->sprite = sprite;
}

// Takes a fraction from 0 to 1. A partial value changes just the filled image and leaves the base
// sprite alone; golden hearts ignore the call, so their sprite cannot be replaced by a regular
// one.
void HeartUI::Fill(float fill) {
    if (golden) return;
    if (std::abs(fill) < 0.00001f) {
        ShowBase(emptyHeart);
    } else if (fill == 1.0f) {
        if (engine::Image* image = filledHeart.Get()) image->SetFillAmount(1.0f);
        // A selected heart keeps the empty sprite as its base, because its filled image is drawn
        // as well; an unselected one has that image off and shows fullness through the base
        // sprite.
        ShowBase(currentlySelected ? emptyHeart : regularHeart);
    } else if (engine::Image* image = filledHeart.Get()) {
        image->SetFillAmount(fill);
    }
}

// Returns true just when the selection changed, which callers use to decide on a new layout. The
// scale goes on the images, not on the heart's own transform, since the images do not stay its
// children.
bool HeartUI::SetSelected(bool selected) {
    if (selected == currentlySelected) return false;
    currentlySelected = selected;
    const float scale = selected ? selectedHeartScale : 1.0f;
    SetImageScale(bgHeart, scale);
    SetImageScale(baseHeart, scale);
    SetImageScale(filledHeart, scale);
    if (selected)
        ShowBase(golden ? goldHeart : emptyHeart);
    else
        StopBlinking();
    SetImageEnabled(filledHeart, selected && !golden);
    return true;
}

void HeartUI::SetGolden(bool isGolden) {
    golden = isGolden;
    ShowBase(isGolden ? goldHeart : regularHeart);
}

void HeartUI::SetVisible(bool visible) {
    SetImageEnabled(filledHeart, visible);
    SetImageEnabled(baseHeart, visible);
    SetImageEnabled(bgHeart, visible);
}

// The images are faded separately because they no longer hang below the heart.
void HeartUI::FadeOut(float duration) {
    for (const engine::Ref<engine::Image>* image : {&filledHeart, &baseHeart, &bgHeart})
        if (engine::Image* i = image->Get()) engine::Tweens::FadeTo(i, 0.0f, duration);
}

// FillHearts calls this every frame of the blinking period, so the flag keeps a single routine
// running. It stays set after Blink ends by itself, and blinking starts again only after
// StopBlinking.
void HeartUI::StartBlinking() {
    if (isBlinking) return;
    isBlinking = true;
    blinkRoutine = StartRoutine(Blink());
}

// Stopping may leave either blink image showing, so the base sprite is replaced here.
void HeartUI::StopBlinking() {
    if (!isBlinking) return;
    isBlinking = false;
    blinkRoutine.Stop();
    ShowBase(bgHeartSprite);
}

engine::Routine HeartUI::Blink() {
    const GameParameters* parameters = GameParameters::Instance();
    const int flash = parameters ? parameters->heartBlinkFlashDuration : 150;
    const int length = parameters ? parameters->heartBlinkTimeDuration : 2500;
    SetImageEnabled(baseHeart, true);
    // A flash of no length would never let the level clock move on between images.
    if (flash <= 0) co_return;
    // Flashes come in whole pairs, so the total is rounded up: with 150 and 2500 the loop runs for
    // totals 0 to 2400, nine pairs, and lasts 2700.
    for (int total = 0; total < length; total += 2 * flash) {
        ShowBase(blink_1);
        co_await KTN::WaitForDurationInLevel(flash);
        ShowBase(blink_2);
        co_await KTN::WaitForDurationInLevel(flash);
    }
}

void HeartUI::ChangeTransformParent() {
    for (const engine::Ref<engine::Image>* image : {&filledHeart, &baseHeart, &bgHeart})
        if (*image) StartRoutine(MoveImage(*image));
}

// Moves an image up to the heart's parent so that images of different hearts can be sorted against
// each other. The reference is taken by value because the routine outlives the caller's loop.
engine::Routine HeartUI::MoveImage(engine::Ref<engine::Image> image) {
    engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    // Read before the parent changes, while it is still relative to the heart.
    const glm::vec2 recorded = rect->anchoredPosition();
    image->GetTransform()->SetParent(GetTransform()->GetParent(), true);
    // The row is laid out later in the same frame, so the heart's own position is final only after
    // this wait. An image recorded at (0, 4) in a heart at (30, 0) ends at (30, 4).
    co_await engine::WaitForEndOfFrame{};
    engine::RectTransform* own = rectTransform();
    // The image is checked again because it may have been destroyed during the wait; its rect must
    // not be used then.
    if (image && own) rect->SetAnchoredPosition(recorded + own->anchoredPosition());
}

// Needed before the heart itself is destroyed: its images are no longer its children and would
// stay on the canvas.
void HeartUI::DestroyAttachedSprites() {
    for (const engine::Ref<engine::Image>* image : {&filledHeart, &baseHeart, &bgHeart})
        if (engine::Image* i = image->Get()) engine::Destroy(i->GetSceneObject());
}

// The size is unscaled; callers multiply by the scale themselves. Without a filled image the rect
// is a default one.
engine::Rect HeartUI::GetSizeRect() const {
    const engine::Image* image = filledHeart.Get();
    const engine::RectTransform* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect() : engine::Rect{};
}

void HeartUI::SendUnselectedBaseAndFillToBack() {
    if (currentlySelected) return;
    SendToBack(baseHeart);
    SendToBack(filledHeart);
}

void HeartUI::SendUnselectedBackgroundToBack() {
    if (!currentlySelected) SendToBack(bgHeart);
}

void HeartUI::BringSelectedToFront() {
    if (!currentlySelected) return;
    BringToFront(bgHeart);
    BringToFront(baseHeart);
    BringToFront(filledHeart);
}

// ---- CustomerMoodUI ----

void CustomerMoodUI::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("customerMood", customerMood);
    v.Field("moodUIAnchor", moodUIAnchor);
    v.Field("heartUITemplate", heartUITemplate);
    v.Field("glowVFXTemplate", glowVFXTemplate);
    v.Field("moodIncreaseGlowSprite", moodIncreaseGlowSprite);
    v.Field("moodDecreaseGlowSprite", moodDecreaseGlowSprite);
    v.Field("spacingForHearts", spacingForHearts);
    v.Field("canvasGroup", canvasGroup);
    v.Field("AnchorOffset", AnchorOffset);
}

// Null without a mood. Event handlers first refuse a null customer and then compare with this, so
// a match also proves that customerMood is set and can be used directly.
Customer* CustomerMoodUI::OwnCustomer() const {
    const CustomerMood* mood = customerMood.Get();
    return mood ? mood->GetCustomer() : nullptr;
}

engine::Routine CustomerMoodUI::Init() {
    hearts.clear();
    if (!customerMood)
        if (Customer* customer = GetComponent<Customer>()) customerMood = customer->mood;
    const glm::vec3 anchor = moodUIAnchor ? moodUIAnchor->GetPosition() : GetTransform()->GetPosition();
    engine::Canvas* canvas = PlaneProjHelper::AddMoodCanvas(glm::vec3(anchor.x, anchor.y, 0.0f));
    engine::Transform* canvasTransform = canvas->GetTransform();
    canvasTransform->SetPosition(canvasTransform->GetPosition() + glm::vec3(0.0f, 0.0f, 0.1f));
    canvas->GetSceneObject()->SetName(GetSceneObject()->GetName() + " Mood Canvas");
    // Kept off until the end of the frame, when the hearts and their images have reached their
    // places.
    canvas->SetEnabled(false);
    parentCanvas = canvas;
    if (!canvasGroup) {
        engine::CanvasGroup* group = canvas->GetComponent<engine::CanvasGroup>();
        canvasGroup = group ? group : canvas->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    }
    // The row starts clear, waits one second and then fades in over half a second.
    canvasGroup->alpha = 0.0f;
    StartRoutine(SetAlpha(0.0f, 1.0f, 1.0f, 0.5f));
    if (glowVFXTemplate) {
        engine::SceneObject* glow = engine::Instantiate(glowVFXTemplate, canvasTransform);
        glow->SetActive(false);
        glowObject = glow;
    }
    InitForCurrentMood();
    co_await KTNComponent::Init();
}

// Listens first, then builds the row. The inner block ends the event context before any heart is
// made.
void CustomerMoodUI::InitForCurrentMood() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerCheckout.AddListener(KTN::Listener::Of(this, &CustomerMoodUI::OnCustomerCheckout));
        events.customerHeartCheckedout.AddListener(
            KTN::Listener::Of(this, &CustomerMoodUI::OnCustomerHeartPoppedToScore));
        events.moodDecreased.AddListener(KTN::Listener::Of(this, &CustomerMoodUI::OnMoodDecreased));
        events.tutorialCheckoutHeartPop.AddListener(
            KTN::Listener::Of(this, &CustomerMoodUI::OnTutorialHeartPoppedToScore));
    }
    const CustomerMood* mood = customerMood.Get();
    engine::Canvas* canvas = parentCanvas.Get();
    if (!mood || !canvas || !heartUITemplate) return;
    for (int i = 0; i < mood->GetMaxHearts(); ++i) {
        engine::SceneObject* heartObject = engine::Instantiate(heartUITemplate, canvas->GetTransform());
        HeartUI* heart = heartObject->GetComponent<HeartUI>();
        // An instance without a HeartUI is dropped, so the row can be shorter than the mood's
        // maximum; loops over it use the smaller of the two counts.
        if (!heart) {
            engine::Destroy(heartObject);
            continue;
        }
        // Started before the layout below, but it finishes at the end of the frame and so picks up
        // the laid-out positions.
        heart->ChangeTransformParent();
        hearts.emplace_back(heart);
    }
    currentNbFullHearts = mood->GetNumberOfFullHearts();
    // The result is not needed here, because the first layout has to happen whether or not the
    // selection changed.
    FillHearts();
    UpdatePositions();
    UpdateSortingOrder();
    StartRoutine(EnableCanvasAtEndOfFrame());
}

engine::Routine CustomerMoodUI::EnableCanvasAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::Canvas* canvas = parentCanvas.Get()) canvas->SetEnabled(true);
}

// Also ends the event listening, so no event handler touches the cleared row; InitForCurrentMood
// registers again.
void CustomerMoodUI::RemoveAllHearts() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    for (const engine::Ref<HeartUI>& heart : hearts) {
        if (HeartUI* h = heart.Get()) {
            h->DestroyAttachedSprites();
            engine::Destroy(h->GetSceneObject());
        }
    }
    hearts.clear();
    currentNbFullHearts = 0;
    if (engine::SceneObject* glow = glowObject.Get()) glow->SetActive(false);
}

void CustomerMoodUI::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    RemoveAllHearts();
    if (engine::Canvas* canvas = parentCanvas.Get()) engine::Destroy(canvas->GetSceneObject());
}

void CustomerMoodUI::OnFrame() {
    if (engine::Canvas* canvas = parentCanvas.Get()) FollowAnchor(canvas->GetTransform());
    const CustomerMood* mood = customerMood.Get();
    // Golden hearts do not drain, and skipping the refill keeps the selection made by
    // SetHeartsToGolden.
    if (mood && mood->IsGolden()) return;
    if (FillHearts()) {
        UpdatePositions();
        UpdateSortingOrder();
    }
}

void CustomerMoodUI::FollowAnchor(engine::Transform* canvas) {
    engine::Transform* anchorTransform = moodUIAnchor ? moodUIAnchor.Get() : GetTransform();
    // Once a move left the canvas where it was, the next one does too while the anchor's hierarchy, the
    // canvas's hierarchy and the offset are unchanged: a customer standing still costs a few comparisons.
    if (followSettled && engine::SameBits(AnchorOffset, settledOffset) && anchorPose.Holds(anchorTransform) &&
        canvasPose.Holds(canvas))
        return;
    const glm::vec3 before = canvas->localPosition;
    const glm::vec3 anchor = anchorTransform->GetPosition();
    canvas->SetPosition(glm::vec3(anchor.x, anchor.y, canvas->GetPosition().z) + AnchorOffset);
    // It takes one extra frame to settle: the frame that moves the canvas from A to B sees a
    // difference, the next one moves B to B and records the poses, and the one after that returns
    // early.
    followSettled = engine::SameBits(before, canvas->localPosition);
    if (!followSettled) return;
    settledOffset = AnchorOffset;
    anchorPose.Record(anchorTransform);
    canvasPose.Record(canvas);
}

// The heart at index currentNbFullHearts is the current one. With five hearts and a count of 3,
// hearts 0 to 2 are full, 3 is current and 4 is empty; a count of 5 leaves none current. Returns
// true if a selection changed, so moving the selection takes two passes.
bool CustomerMoodUI::FillHearts() {
    const CustomerMood* mood = customerMood.Get();
    if (!mood) return false;
    const int count = std::min(mood->GetMaxHearts(), static_cast<int>(hearts.size()));
    const int f = currentNbFullHearts;
    for (int i = 0; i < count; ++i) {
        HeartUI* heart = hearts[i].Get();
        if (!heart) continue;
        if (i < f) {
            heart->Fill(1.0f);
        } else if (i > f) {
            heart->Fill(0.0f);
        } else if (mood->GetState() == CustomerMood::State::MoodDropping) {
            const float e = mood->GetElapsedTime();
            const float d = mood->GetMoodDroppingDuration();
            const GameParameters* parameters = GameParameters::Instance();
            const float b = static_cast<float>(parameters ? parameters->heartBlinkTimeDuration : 2500);
            // The heart drains completely before the blinking period b begins. With d 10000 and b
            // 2500, an elapsed time of 3750 fills half, and blinking runs from 7500 to 10000. If d
            // is no longer than b, there is no draining, just blinking.
            if (d - b > e)
                heart->Fill(1.0f - e / (d - b));
            else if (e < d)
                heart->StartBlinking();
        } else {
            heart->Fill(mood->GetState() == CustomerMood::State::Dead ? 0.0f : 1.0f);
        }
    }
    // At most one heart changes its selection a pass, the lower index first.
    for (int i = 0; i < count; ++i)
        if (HeartUI* heart = hearts[i].Get(); heart && heart->SetSelected(i == f)) return true;
    return false;
}

// Centres the row on x = 0, allowing for one selected heart that is wider than the rest. With
// three hearts, a = 1, w = 40, s = 1.5 and the middle one selected, x starts at -70 and the hearts
// land at -50, 0 and 50.
void CustomerMoodUI::UpdatePositions() {
    if (hearts.empty() || !hearts.front()) return;
    const int n = static_cast<int>(hearts.size());
    const float a = spacingForHearts.Evaluate(static_cast<float>(n));
    const float w = hearts.front()->GetSizeRect().width;
    const float s = hearts.front()->selectedHeartScale;
    float x = -a * (w * static_cast<float>(n - 1) + w * s) / 2.0f;
    for (const engine::Ref<HeartUI>& ref : hearts) {
        HeartUI* heart = ref.Get();
        if (!heart) continue;
        // A heart takes the room of its drawn size: the images carry the selected scale.
        const engine::Image* fill = heart->filledHeart.Get();
        const float scale = fill ? fill->GetTransform()->localScale.x : heart->GetTransform()->localScale.x;
        const float step = a * heart->GetSizeRect().width * scale / 2.0f;
        // Half a heart's width is added before placing it and half after, so x is always at the
        // edge between two hearts.
        x += step;
        if (engine::RectTransform* rect = heart->rectTransform()) rect->SetAnchoredPosition({x, 0.0f});
        x += step;
    }
}

// The three passes must keep this order: unselected backgrounds go back last and so lie behind
// every unselected base and fill, then the selected heart's images come to the front.
void CustomerMoodUI::UpdateSortingOrder() {
    for (const engine::Ref<HeartUI>& heart : hearts)
        if (heart) heart->SendUnselectedBaseAndFillToBack();
    for (const engine::Ref<HeartUI>& heart : hearts)
        if (heart) heart->SendUnselectedBackgroundToBack();
    for (const engine::Ref<HeartUI>& heart : hearts)
        if (heart) heart->BringSelectedToFront();
}

void CustomerMoodUI::SetHeartsToGolden() {
    const CustomerMood* mood = customerMood.Get();
    const int count = std::min(mood ? mood->GetMaxHearts() : 0, static_cast<int>(hearts.size()));
    for (int i = 0; i < count; ++i) {
        if (HeartUI* heart = hearts[i].Get()) {
            // Deselecting comes before the golden sprite, because stopping a blink sets the base
            // sprite and would otherwise cover the gold.
            heart->SetSelected(false);
            heart->SetGolden(true);
        }
    }
    // The last heart is selected once it is golden, so it gets the larger scale with the gold
    // sprite and no filled image.
    if (count > 0)
        if (HeartUI* last = hearts[count - 1].Get()) last->SetSelected(true);
    UpdatePositions();
    UpdateSortingOrder();
}

// The displayed count is cached and catches up with the mood here, so the row changes when this is
// called and not when the mood does.
void CustomerMoodUI::OnHeartArrivedOnMoodUI(Customer* customer) {
    const CustomerMood* mood = customerMood.Get();
    if (!mood) return;
    currentNbFullHearts = mood->GetNumberOfFullHearts();
    ShowGlowOnCurrentHeart(customer, moodIncreaseGlowSprite);
    if (mood->IsGolden()) SetHeartsToGolden();
}

void CustomerMoodUI::OnMoodDecreased(Customer* customer) {
    if (!customer || customer != OwnCustomer()) return;
    currentNbFullHearts = customerMood->GetNumberOfFullHearts();
    ShowGlowOnCurrentHeart(customer, moodDecreaseGlowSprite);
}

void CustomerMoodUI::ShowGlowOnCurrentHeart(Customer* customer, engine::Sprite* sprite) {
    if (!customer || customer != OwnCustomer() || !glowObject || hearts.empty()) return;
    if (sprite)
        if (auto* image = glowObject->GetComponent<engine::Image>()) image->sprite = sprite;
    // A full mood points one past the row, so the index is clamped: five full hearts out of five
    // glow on index 4.
    const int k = std::clamp(customerMood->GetNumberOfFullHearts(), 0, static_cast<int>(hearts.size()) - 1);
    // Only the previous glow stops: the row's pending fade-in and canvas enabling go on.
    glowRoutine.Stop();
    glowRoutine = StartRoutine(Glow(k));
}

engine::Routine CustomerMoodUI::Glow(int k) {
    co_await engine::WaitForEndOfFrame{};
    engine::SceneObject* glow = glowObject.Get();
    // The row may have been cleared or rebuilt during the wait, so the index is checked again.
    HeartUI* heart = k < static_cast<int>(hearts.size()) ? hearts[k].Get() : nullptr;
    if (!glow || !heart) co_return;
    glow->SetActive(true);
    const engine::Rect rect = heart->GetSizeRect();
    const glm::vec3 centre(rect.center().x, rect.center().y, 0.0f);
    // The glow goes to the middle of the heart's rect, which need not be its pivot, so the scaled
    // centre is added to the heart's position.
    glow->GetTransform()->localPosition =
        heart->GetTransform()->localPosition + centre * heart->GetTransform()->localScale.x;
    // The glow shows for a second, then the "Close" trigger gets another second to play before the
    // object is switched off for reuse.
    co_await engine::WaitForSeconds{1.0f};
    if (auto* animator = glow->GetComponent<engine::Animator>()) animator->SetTrigger("Close");
    co_await engine::WaitForSeconds{1.0f};
    glow->SetActive(false);
}

// Gives the heart's offset within the canvas times the canvas scale, without the canvas's own
// position. The index is clamped to the row, so callers may pass -1 or the heart count.
glm::vec3 CustomerMoodUI::HeartPosition(int index) const {
    if (hearts.empty()) return glm::vec3(0.0f);
    const HeartUI* heart = hearts[std::clamp(index, 0, static_cast<int>(hearts.size()) - 1)].Get();
    return heart ? heart->GetTransform()->localPosition * PlaneProjHelper::CanvasScale() : glm::vec3(0.0f);
}

glm::vec3 CustomerMoodUI::FirstHeartPosition() const {
    return HeartPosition(checkedoutHearts);
}

glm::vec3 CustomerMoodUI::NextHeartPosition() const {
    return HeartPosition(currentNbFullHearts);
}

glm::vec3 CustomerMoodUI::SelectedHeartPosition() const {
    return HeartPosition(currentNbFullHearts - 1);
}

void CustomerMoodUI::FadeEmptyHearts() {
    const CustomerMood* mood = customerMood.Get();
    if (!mood) return;
    int k = mood->GetNumberOfFullHearts();
    // A partly filled heart still counts as earned: with 2 full hearts and 0.4 of the third, k
    // becomes 3 and fading starts at index 3.
    if (k < mood->GetMaxHearts() && mood->GetCurrentHeart() > 0.0f) ++k;
    const int count = std::min(mood->GetMaxHearts(), static_cast<int>(hearts.size()));
    for (int i = std::max(k, 0); i < count; ++i)
        if (HeartUI* heart = hearts[i].Get()) heart->FadeOut(kCheckoutFade);
}

void CustomerMoodUI::OnCustomerCheckout(Customer* customer) {
    if (!customer || customer != OwnCustomer()) return;
    FadeEmptyHearts();
    if (customerMood->IsGolden()) KTN::GameEventSystem::Events().checkedOutGoldenMoodCustomer.Invoke();
}

void CustomerMoodUI::OnCustomerHeartPoppedToScore(Customer* customer) {
    if (!customer || customer != OwnCustomer()) return;
    // Sent for each heart that pops, whereas checkedOutGoldenMoodCustomer is sent once per
    // checkout event.
    if (customerMood->IsGolden()) KTN::GameEventSystem::Events().checkedOutGoldenMood.Invoke();
    HideNextPaidHeart();
}

void CustomerMoodUI::OnTutorialHeartPoppedToScore() {
    HideNextPaidHeart();
}

// Hearts go from the left: the counter is the index of the next one to hide, so it is raised after
// use.
void CustomerMoodUI::HideNextPaidHeart() {
    if (!hearts.empty())
        if (HeartUI* heart =
                hearts[std::clamp(checkedoutHearts, 0, static_cast<int>(hearts.size()) - 1)].Get())
            heart->SetVisible(false);
    ++checkedoutHearts;
}

engine::Routine CustomerMoodUI::SetAlpha(float from, float to, float delay, float fadeTime) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    // A fade time of zero skips the loop and with it the division. The group is looked up again
    // after each wait, as it may be destroyed meanwhile.
    for (float elapsed = 0.0f; elapsed < fadeTime; elapsed += engine::Time::DeltaTime()) {
        if (engine::CanvasGroup* group = canvasGroup.Get())
            group->alpha = from + (to - from) * (elapsed / fadeTime);
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends without reaching the target exactly, so it is set here.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = to;
}

// ---- MoodDrop_UI ----

void MoodDrop_UI::Switch(bool on) {
    // The animator and images are looked up on the first switch and kept, so later spawns from the
    // pool do not search the hierarchy again.
    if (!found) {
        found = true;
        animator = GetSceneObject()->GetComponentInChildren<engine::Animator>(true);
        for (engine::Image* image : GetSceneObject()->GetComponentsInChildren<engine::Image>(true))
            images.emplace_back(image);
    }
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(on);
        // Rebinding is done just when switching on, so that a reused object does not carry on from
        // its previous animation state.
        if (on) a->Rebind();
    }
    for (const engine::Ref<engine::Image>& image : images)
        if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

void MoodDrop_UI::OnSpawn() {
    AutoDespawnPoolableComponent::OnSpawn();
    Switch(true);
}

// The visuals are switched off while the object waits in the pool; OnSpawn turns them on again.
void MoodDrop_UI::OnDespawn() {
    AutoDespawnPoolableComponent::OnDespawn();
    Switch(false);
}
