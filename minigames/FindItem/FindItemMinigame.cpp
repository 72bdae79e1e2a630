/*
 * Builds a find-the-item board from a preset and answers the taps on it. InitMiniGameWindow stores
 * the preset in selectedGame first, because Init reads the counts and random switches from there.
 * Init then settles the asked place, shuffles the places if told to, and makes one object per
 * place from the correct or the incorrect template. Taps arrive at OnItemClick, which either
 * finishes the game or starts the wrong-tap effect.
 */
#include "minigames/FindItem/FindItemMinigame.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/ui/ScalePulse.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameHost.h"

namespace FindItemMinigame {

void FindItemMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("itemsCount", itemsCount);
    visitor.Field("itemSpawnPositionIndex", itemSpawnPositionIndex);
    visitor.Field("randomizePosition", randomizePosition);
    visitor.Field("randomizeItems", randomizeItems);
}

void ItemInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("spawnPosition", spawnPosition);
    visitor.Field("sprite", sprite);
}

void FindItemMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("items", items);
    visitor.Field("incorrectItem", incorrectItem);
    visitor.Field("correctItem", correctItem);
    visitor.Field("itemsParent", itemsParent);
    visitor.Field("requestedItemPulse", requestedItemPulse);
    visitor.Field("requestedItemImage", requestedItemImage);
    visitor.Field("incorrectColor", incorrectColor);
}

void FindItemMinigameWindow::Reflect(engine::Reflection<FindItemMinigameWindow>& r) {
    // The method is registered under a string, so renaming it in C++ does not change the name it
    // is bound by.
    r.Add(engine::Method("OnItemClick", &FindItemMinigameWindow::OnItemClick, {"correct"}));
}

void FindItemMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    selectedGame =
        BaseInit<FindItemMinigamePreset, FindItemState, FindItemMinigameWindow>(minigame, customer);
    Init(MiniGameHost::Installed().ProductSprite(minigame ? minigame->Product : nullptr));
}

namespace {
// The item's picture: the image on its object, else the first under it.
engine::Image* PictureOf(engine::SceneObject* item) {
    if (auto* own = item->GetComponent<engine::Image>()) return own;
    const std::vector<engine::Image*> under = item->GetComponentsInChildren<engine::Image>(true);
    return under.empty() ? nullptr : under.front();
}
}  // namespace

void FindItemMinigameWindow::Init(engine::Sprite* requestedItemSprite) {
    const int places = static_cast<int>(items.size());
    const int wanted = selectedGame ? selectedGame->itemsCount : 0;
    if (places < wanted)
        engine::Debug::LogError(fmt::format(
            "The selected profile has {0} items, though the minigame is limited with {1} item places.",
            wanted, places));
    // Capped to the places that exist: a preset asking for 6 on a window with 4 logs the error and
    // still lays out 4. Without a preset this is 0 and the board stays empty.
    const int n = std::min(wanted, places);
    engine::Random& random = engine::Random::Current();
    int asked = selectedGame ? selectedGame->itemSpawnPositionIndex : 0;
    // A fixed index outside the laid-out places is drawn anew, or no item would be the asked one:
    // with n = 4, index 4 is replaced by Int(0, 3). The n > 0 test keeps that range from being
    // empty.
    if (n > 0 && ((selectedGame && selectedGame->randomizePosition) || asked >= n || asked < 0))
        asked = random.Int(0, n - 1);
    // Sorting by random keys moves whole entries, so a decoy sprite stays with its position. All
    // places take part, even beyond n, so which of them get used varies too. `asked` indexes the
    // shuffled list, so a fixed index can still land anywhere on the board.
    if (selectedGame && selectedGame->randomizeItems) {
        std::vector<std::pair<float, ItemInfo>> keyed;
        for (const ItemInfo& item : items) keyed.emplace_back(random.Float(0.0f, 1.0f), item);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].second;
    }
    for (int i = 0; i < n; ++i) {
        const bool isAsked = i == asked;
        const engine::SceneObject* itemTemplate = isAsked ? correctItem : incorrectItem;
        // A missing template leaves its place empty and the rest of the layout goes on.
        if (itemTemplate == nullptr) continue;
        engine::SceneObject* item = engine::Instantiate(itemTemplate, itemsParent);
        item->SetActive(true);
        if (const engine::Transform* place = items[static_cast<size_t>(i)].spawnPosition)
            item->GetTransform()->SetPosition(place->GetPosition());
        // The asked place ignores its own decoy sprite and shows the requested one.
        if (engine::Image* picture = PictureOf(item))
            picture->sprite = isAsked ? requestedItemSprite : items[static_cast<size_t>(i)].sprite;
    }
    if (engine::Image* requested = requestedItemImage.Get()) requested->sprite = requestedItemSprite;
    ShowHint();
}

void FindItemMinigameWindow::OnItemClick(bool correct) {
    if (IsFinished()) return;
    HideHint();
    if (correct)
        OnGameFinished();
    else
        OnIncorrectItemClick();
}

void FindItemMinigameWindow::OnIncorrectItemClick() {
    if (ScalePulse* pulse = requestedItemPulse.Get()) pulse->StartPulse();
    if (engine::Image* requested = requestedItemImage.Get())
        engine::Tweens::ColorTo(requested, incorrectColor, 0.2f)->SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace FindItemMinigame
