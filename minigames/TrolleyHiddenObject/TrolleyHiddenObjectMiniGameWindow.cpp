/*
 * Builds one round of the trolley game and turns taps into a win or a loss of time. Initialisation
 * picks the asked kind, shares the decoy count among other kinds, puts the copies on the places
 * and hooks up their listeners. A tap then runs from the button to Clicked, through the flash and
 * fade routine to delayedClick, and from there to the window's CorrectClicked or ErrorClicked. The
 * preset pointer is set first, since both the layout and the time penalty read it.
 */
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectMiniGameWindow.h"

#include <fmt/format.h>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/core/MiniGameHost.h"

namespace TrolleyHiddenObject {

namespace {
// Works on templates as well as on spawned items. The button's object is preferred over the item's
// own, and the result can be null, so callers test it.
engine::Image* ImageOf(const Merchandise* item) {
    const engine::Button* button = item->button.Get();
    return button ? button->GetComponent<engine::Image>() : item->GetComponent<engine::Image>();
}

// Linear per channel, alpha included: white to green at t = 0.5 gives (0.5, 1, 0.5, 1). t is not
// clamped, so a curve value outside 0..1 overshoots the end colours.
engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

void TrolleyHiddenObjectPreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("totalCount", totalCount);
    visitor.Field("typeCount", typeCount);
    visitor.Field("timeLostPerMistake", timeLostPerMistake);
}

void Merchandise::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("correct", correct);
    visitor.Field("error", error);
    visitor.Field("flashDuration", flashDuration);
    visitor.Field("fadeDuration", fadeDuration);
    visitor.Field("flashCurve", flashCurve);
    visitor.Field("fadeCurve", fadeCurve);
    visitor.Field("delayedClick", delayedClick);
    visitor.Field("button", button);
}

void Merchandise::Clicked() {
    StartRoutine(FlashAndFade());
}

engine::Routine Merchandise::FlashAndFade() {
    // Durations are held in milliseconds: 300 becomes 0.3 seconds. A duration of 0 skips its loop,
    // so t / flash never divides by zero.
    const float flash = static_cast<float>(flashDuration) / 1000.0f;
    const engine::Color colour = IsAsked ? correct : error;
    for (float t = 0.0f; t < flash; t += engine::Time::UnscaledDeltaTime()) {
        if (engine::Image* image = ImageOf(this))
            image->color = Blend(engine::Color::white, colour, flashCurve.Evaluate(t / flash));
        co_await engine::WaitForNextFrame{};
    }
    engine::Image* image = ImageOf(this);
    // The fade starts from the colour the flash left and scales only its alpha, so the item keeps
    // its green or red while it disappears.
    const engine::Color start = image ? image->color : engine::Color::white;
    const float fade = static_cast<float>(fadeDuration) / 1000.0f;
    for (float t = 0.0f; t < fade; t += engine::Time::UnscaledDeltaTime()) {
        if (image != nullptr) image->color.a = start.a * fadeCurve.Evaluate(t / fade);
        co_await engine::WaitForNextFrame{};
    }
    // The item is switched off before the listeners hear of it, so they run when it is already
    // gone from view.
    GetSceneObject()->SetActive(false);
    delayedClick.Invoke();
}

void SpriteBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("image", image);
}

void SpriteBalloon::ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) {
    if (engine::Image* shown = image.Get()) shown->sprite = newSprite;
}

void TrolleyHiddenObjectMiniGameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("spawnPlaceParents", spawnPlaceParents);
    visitor.Field("merchandiseTemplates", merchandiseTemplates);
    visitor.Field("customerPosition", customerPosition);
    visitor.Field("customerAnimation", customerAnimation);
    visitor.Field("balloon", balloon);
}

void TrolleyHiddenObjectMiniGameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame =
        BaseInit<TrolleyHiddenObjectPreset, TrolleyHiddenObjectState, TrolleyHiddenObjectMiniGameWindow>(
            minigame, customer);
    std::vector<Merchandise*> list;
    for (const engine::Ref<Merchandise>& kind : merchandiseTemplates)
        if (kind) list.push_back(kind.Get());
    // Checked before anything is drawn or cleared: the random index needs a non-empty list, and
    // ClearSpawnPlaces and the modulo below need a parent with at least one place.
    if (list.empty() || spawnPlaceParents == nullptr || spawnPlaceParents->ChildCount() == 0)
        throw std::runtime_error("the window " + GetSceneObject()->GetName() +
                                 " has no item kinds or places");
    const int kinds = static_cast<int>(list.size());
    // One kind is reserved for the asked item, so decoys can use at most kinds - 1. With 4 kinds,
    // a typeCount of 4 is cut to 3.
    if (selectedGame->typeCount >= kinds) {
        engine::Debug::LogWarning(
            fmt::format("Not enough object types ({} < {})", kinds, selectedGame->typeCount + 1));
        selectedGame->typeCount = kinds - 1;
    }
    engine::Random& random = engine::Random::Current();
    const size_t askedAt = random.Index(list.size());
    Merchandise* asked = list[askedAt];
    // Removing the asked kind keeps it out of the decoy draw, as long as the templates name each
    // kind once.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(askedAt));
    if (SpriteBalloon* shown = balloon.Get()) {
        const engine::Image* picture = ImageOf(asked);
        shown->ChangeBalloonDisplayedSprite(picture ? picture->sprite.Get() : nullptr);
    }
    proposedMerchandises.clear();
    ClearSpawnPlaces();
    const int places = spawnPlaceParents->ChildCount();
    // One place is kept for the asked item: with 20 places, a totalCount of 20 is cut to 19, and
    // the 20 items then fill the trolley exactly.
    if (selectedGame->totalCount >= places) {
        engine::Debug::LogWarning(
            fmt::format("Not enough spawn places ({0} < {1})", places, selectedGame->totalCount + 1));
        selectedGame->totalCount = places - 1;
    }
    std::vector<Merchandise*> kindsOfItems;
    int remaining = selectedGame->totalCount;
    for (int k = selectedGame->typeCount; k >= 1 && !list.empty(); --k) {
        const size_t at = random.Index(list.size());
        Merchandise* kind = list[at];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
        // Dividing what remains by the kinds still to draw spreads the rounding so that the sum is
        // exact: 20 decoys of 3 kinds give 20 / 3 = 6, then 14 / 2 = 7, then 7 / 1 = 7.
        const int n = remaining / k;
        for (int i = 0; i < n; ++i) kindsOfItems.push_back(kind);
        remaining -= n;
    }
    kindsOfItems.push_back(asked);
    std::vector<bool> taken(static_cast<size_t>(places), false);
    for (Merchandise* kind : kindsOfItems) {
        const int drawn = random.Int(0, places - 1);
        int place = drawn;
        // Takes the first free place from the drawn one onwards, wrapping at the end: with 5
        // places, a draw of 4 when 4 is taken tries 0 next. The limit on totalCount leaves a free
        // place for each item.
        for (int probe = 0; probe < places && taken[static_cast<size_t>(place)]; ++probe)
            place = (place + 1) % places;
        if (taken[static_cast<size_t>(place)]) place = drawn;
        taken[static_cast<size_t>(place)] = true;
        Merchandise* item = engine::Instantiate(kind, spawnPlaceParents->GetChild(place));
        // Compares template pointers, not the new copy, which has its own address.
        item->IsAsked = kind == asked;
        engine::Transform* transform = item->GetTransform();
        transform->localPosition = {0.0f, 0.0f, 0.0f};
        transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        transform->localScale = {1.0f, 1.0f, 1.0f};
        // The outcome hangs on delayedClick rather than on the button, so a win or penalty comes
        // only after the fade.
        if (item->IsAsked)
            item->delayedClick.AddListener([this] { CorrectClicked(); });
        else
            item->delayedClick.AddListener([this] { ErrorClicked(); });
        if (engine::Button* button = item->button.Get())
            button->onClick.AddListener([item] { item->Clicked(); });
        proposedMerchandises.emplace_back(item);
    }
    customerClone = CloneCustomer(customer, customerAnimation);
    engine::SceneObject* copy = MiniGameHost::Installed().CustomerObject(customerClone);
    if (copy != nullptr && customerPosition != nullptr)
        copy->GetTransform()->SetParent(customerPosition, false);
}

// Needs a non-null spawnPlaceParents, which InitMiniGameWindow has checked by then. The places
// themselves stay; only what stands on them is destroyed.
void TrolleyHiddenObjectMiniGameWindow::ClearSpawnPlaces() {
    for (engine::Transform* place : spawnPlaceParents->Children())
        for (engine::Transform* child : place->Children()) engine::Destroy(child->GetSceneObject());
}

void TrolleyHiddenObjectMiniGameWindow::OnOpened() {
    MiniGameWindow::OnOpened();
    if (SpriteBalloon* shown = balloon.Get()) shown->GetSceneObject()->SetActive(true);
}

void TrolleyHiddenObjectMiniGameWindow::CorrectClicked() {
    // A second tap on the asked item ends its fade too; the play wins once.
    if (victory || IsFinished()) return;
    // Set before the trigger, so a later call returns early even while the game is not yet
    // finished.
    victory = true;
    if (engine::Animator* animator = gameplayAnimator.Get()) animator->SetTrigger("victory");
    if (SpriteBalloon* shown = balloon.Get()) shown->Close(false);
}

void TrolleyHiddenObjectMiniGameWindow::ErrorClicked() {
    // The call comes a whole flash and fade after the tap, about 0.6 seconds by default, and the
    // game may have ended in between.
    if (IsFinished()) return;
    LooseTime(selectedGame->timeLostPerMistake);
}

// Completion is reported on entering this phase and the finish on leaving it, so the window stays
// open for as long as the phase lasts.
void TrolleyHiddenObjectVictory::OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameCompleted();
}

void TrolleyHiddenObjectVictory::OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (_context != nullptr) _context->OnGameFinished();
}

}  // namespace TrolleyHiddenObject
