/*
 * Shows the products that a level unlocks and closes itself after a stay. Init finds the level's
 * entry in the unlock settings, fills the text and the pictures from it, and starts CloseRoutine.
 * That routine and OnClosed share InvokeOnClose, so the callback runs on the first of the two
 * paths and not again on the second.
 */
#include "meta/NewProductsPopup.h"

#include "app/data/LevelBalancing.h"
#include "app/effects/CameraGroup.h"
#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "stations/Product.h"
#include "stations/ProductUnlockSettings.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

void NewProductsPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("stayTime", stayTime);
    v.Field("unlockedProductTemplate", unlockedProductTemplate);
    v.Field("productUnlockSettings", productUnlockSettings);
    v.Field("unlockedText", unlockedText);
    v.Field("unlockedProductKey", unlockedProductKey);
    v.Field("unlockedProductsKey", unlockedProductsKey);
}

void NewProductsPopup::Init(LevelBalancing* level, std::function<void()> callback) {
    onClose = std::move(callback);
    ProductUnlockSettings* settings = productUnlockSettings;
    // The settings set on the popup win; the shared asset is asked for only when it exists, so
    // settings may stay null.
    if (settings == nullptr && ProductUnlockSettings::HasAsset())
        settings = ProductUnlockSettings::Instance();
    const ProductUnlockInfo* entry = nullptr;
    if (settings != nullptr)
        for (const ProductUnlockInfo& each : settings->productUnlocks)
            if (each.balancing == level) {
                // Levels are matched by address, and the first entry for the level wins.
                entry = &each;
                break;
            }
    if (entry != nullptr) {
        // Zero or one product takes the single key, two or more the plural one.
        if (engine::TextGraphic* text = unlockedText.Get())
            text->text = KTN::Localization::Localize(entry->newProducts.size() < 2 ? unlockedProductKey
                                                                                   : unlockedProductsKey);
        engine::Transform* parent =
            unlockedProductTemplate ? unlockedProductTemplate->GetTransform()->GetParent() : nullptr;
        if (unlockedProductTemplate != nullptr)
            for (const Product* product : entry->newProducts) {
                engine::Image* image = engine::Instantiate(unlockedProductTemplate, parent);
                // Switches each copy on, so the template itself can stay inactive in the scene. A
                // null product still gets its picture, with no sprite.
                image->GetSceneObject()->SetActive(true);
                image->sprite = product ? product->sprite : nullptr;
            }
    }
    // Started even when no entry was found, so the popup still closes and the callback still runs.
    StartRoutine(CloseRoutine());
}

engine::Routine NewProductsPopup::CloseRoutine() {
    co_await engine::WaitForSeconds{stayTime};
    if (CameraGroup* camera = CameraGroup::Instance()) camera->FadeCamera(true, 0.5f);
    const std::function<void()> beforeClose = [this] { InvokeOnClose(); };
    co_await CloseAfterStay(InGameCinematicSceneLoader::FadeInTime, beforeClose);
}

void NewProductsPopup::InvokeOnClose() {
    // Taken out and cleared before the call, so a callback that leads to OnClosed does not run
    // twice.
    if (auto callback = std::move(onClose)) {
        onClose = nullptr;
        callback();
    }
}

void NewProductsPopup::OnClosed() {
    PopupBaseWindow::OnClosed();
    InvokeOnClose();
}
