// The tray's per-frame binding of its items to the inventory's slots, side by side with a hand loop that
// reads the same six slots and writes the same sprite and colour to six images.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/shell/GameTypes.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "stations/Inventory.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/Tray.h"
#include "stations/TrayItem.h"

namespace {

// A tray of six items over an inventory of two full, two reserved and two empty slots, bound once.
struct TrayScene {
    TrayScene() {
        // Echo stays off for the life of the scene, and the destructor turns it back on.
        engine::Debug::SetEcho(false);
        RegisterGameTypes(engine::TypeRegistry::Global());
        runtime = std::make_unique<engine::Runtime>("");
        auto parameters = std::make_unique<GameParameters>();
        parameters->TrayInfo = {{6, 6, 600.0f, 120.0f}};
        runtime->GetResources().Add("Parameters/GameParameters", std::move(parameters));
        for (const char* name : {"Coffee", "Tea"}) {
            auto product = std::make_unique<Product>();
            product->SetName(name);
            // The resources take over the product and its sprite. Only the returned pointers are
            // kept, so they are good no longer than the runtime.
            auto* added = static_cast<Product*>(
                runtime->GetResources().Add(std::string("Products/") + name, std::move(product)));
            added->sprite = static_cast<engine::Sprite*>(runtime->GetResources().Add(
                std::string("Sprites/") + name, std::make_unique<engine::Sprite>()));
            products.push_back(added);
        }
        engine::SceneObject* root = engine::SceneObject::Create("Tray");
        root->AddComponent<engine::RectTransform>();
        tray = root->AddComponent<Tray>();
        engine::SceneObject* items = engine::SceneObject::Create("Items", root->GetTransform());
        items->AddComponent<engine::RectTransform>();
        tray->itemsGrid = items->AddComponent<engine::GridLayout>();
        engine::SceneObject* item = engine::SceneObject::Create("ItemTemplate");
        item->AddComponent<engine::RectTransform>();
        auto* trayItem = item->AddComponent<TrayItem>();
        engine::SceneObject* picture = engine::SceneObject::Create("Picture", item->GetTransform());
        picture->AddComponent<engine::RectTransform>();
        trayItem->Image = picture->AddComponent<engine::Image>();
        // The template is a single item with one picture; the tray is given the grid and this
        // template, not ready-made items.
        tray->trayItemTemplate = trayItem;

        inventory = std::make_unique<Inventory>(6);
        // LootObject is handed a product but no inventory, so the inventory registers for events
        // before anything is looted.
        inventory->RegisterEvents();
        LootObject(products[0]).Execute();
        LootObject(products[1]).Execute();
        // The two reservations join the two looted products, leaving two of the six slots empty,
        // so each branch of the hand loop runs twice per frame.
        inventory->ReserveSlot(std::make_shared<ProductReservation>(products[0]));
        inventory->ReserveSlot(std::make_shared<ProductReservation>(products[1]));
        // Six further instances of the item template supply the images that the hand loop writes
        // to.
        for (int i = 0; i < 6; ++i) images.push_back(engine::Instantiate(trayItem)->Image.Get());
        // The first frame runs here, so that building the items is not part of the measured
        // frames.
        tray->OnFrame();
    }
    // The inventory goes before the runtime whose products it refers to. Both are reset by hand
    // because members are otherwise destroyed after this body, when echo would already be on
    // again.
    ~TrayScene() {
        inventory.reset();
        runtime.reset();
        engine::Debug::SetEcho(true);
    }
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<Product*> products;
    std::unique_ptr<Inventory> inventory;
    Tray* tray = nullptr;
    std::vector<engine::Image*> images;
};

void BM_TrayFrameSixItems(benchmark::State& state) {
    TrayScene scene;
    // A tray with another number of items would give a time that can't be compared with the hand
    // loop. After SkipWithError the timed loop below does not run.
    if (scene.tray->TrayItems.size() != 6) state.SkipWithError("the tray did not build six items");
    for (auto _ : state) {
        scene.tray->OnFrame();
        // Makes the compiler treat the frame's writes as seen, so they can't be optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TrayFrameSixItems)->Unit(benchmark::kNanosecond);

// The floor: the same reads and writes by hand, without the tray.
void BM_HandBindingSixImages(benchmark::State& state) {
    // Built by the same constructor as for the tray's benchmark, so both read slots in the same
    // states.
    TrayScene scene;
    const Inventory& inventory = *scene.inventory;
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            const InventorySlot* slot = inventory.GetSlotAt(i);
            engine::Image* image = scene.images[i];
            if (slot->IsEmpty()) {
                // An empty slot only hides its image; the old sprite and colour stay until the
                // slot is filled.
                image->SetEnabled(false);
                continue;
            }
            image->sprite = slot->GetPreviewSprite();
            image->SetEnabled(true);
            // White leaves the sprite's own colours alone, and alpha alone tells a reserved slot
            // (0.5) from a full one (1.0).
            image->color = engine::Color{1.0f, 1.0f, 1.0f, slot->IsReserved() ? 0.5f : 1.0f};
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HandBindingSixImages)->Unit(benchmark::kNanosecond);

}  // namespace
