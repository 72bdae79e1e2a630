/*
 * Builds a bar counter in code for test fixtures to derive from. SetUp fills the controller while
 * its object is switched off and switches it on as the last step, so activation finds slots,
 * templates and cocktail data complete. Tests then place glasses, let the controller work on them,
 * move time on in fixed frames and read the cocktail back from its slot. `bar` and `inventory` are
 * null until SetUp has run, so a derived SetUp calls this one first.
 */
#pragma once
#include <memory>
#include <string>

#include "../StationsFixture.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "stations/CoctailController.h"
#include "stations/Inventory.h"
#include "stations/bar/Glass.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace bar_test {

// In seconds. StepMs divides by the same 50 ms, so the two have to change together.
inline constexpr float kFrame = 0.05f;

// A counter of three slots with GreenLime glasses and cocktails (mixing 1000, ready 3000, spoiling
// 2000 level ms), the level clock running and an inventory of two slots. Game time starts a second in,
// so a first tap is never taken for the second of a double tap.
class CoctailControllerTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        inventory = std::make_unique<Inventory>(2);
        inventory->RegisterEvents();
        RunLevelClock();
        runtime->StepFrames(20, kFrame);
        // Has to exist before the first CocktailTemplate call, which stores this pointer in the
        // template.
        spoiled = static_cast<engine::Sprite*>(
            runtime->GetResources().Add("Sprites/Spoiled", std::make_unique<engine::Sprite>()));

        engine::SceneObject* object = engine::SceneObject::Create("Bar");
        object->SetActive(false);
        bar = object->AddComponent<CoctailController>();
        for (int i = 0; i < 3; ++i) {
            CoctailController::CoctailSlot slot;
            slot.SlotTransform = engine::SceneObject::Create("Slot" + std::to_string(i))->GetTransform();
            bar->coctailSlots.push_back(slot);
        }
        CoctailController::CoctailData data;
        data.Type = CoctailType::GreenLime;
        data.CoctailTemplate = CocktailTemplate("GreenLimeCocktail");
        data.GlassTemplate = Template<Glass>("GreenGlass");
        bar->coctailsData.push_back(data);
        bar->CoctailsDestroyDelay = 200;
        engine::SceneObject* flying = engine::SceneObject::Create("FlyingDeco");
        flying->SetActive(false);
        bar->decoFlyingTemplate = flying->AddComponent<engine::RectTransform>();
        engine::SceneObject::Create("Picture", flying->GetTransform())
            ->AddComponent<engine::SpriteRenderer>();
        object->SetActive(true);
    }
    void TearDown() override {
        // The inventory registered for events in SetUp, so it goes before the base fixture is
        // taken down.
        inventory.reset();
        StationsTest::TearDown();
    }
    // T has to be a component with a materialControler field, which is wired here to the control
    // on the same object.
    template <class T>
    T* Template(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::SpriteRenderer>();
        auto* control = object->AddComponent<SimpleInstancedMaterialControl>();
        T* made = object->AddComponent<T>();
        made->materialControler = control;
        return made;
    }
    UnfinishedCoctail* CocktailTemplate(const std::string& name) {
        auto* cocktail = Template<UnfinishedCoctail>(name);
        cocktail->cookingTime = 1000;
        cocktail->readyTime = 3000;
        cocktail->spoiledTime = 2000;
        cocktail->loot.product = coffee();
        cocktail->unfinishedCoctailsData = {{UnfinishedCoctail::State::Spoiled, spoiled}};
        return cocktail;
    }
    // Puts glasses into the first `count` slots, switched on as their fly-in would.
    void Glasses(int count) {
        // Fills from slot 0 upwards, so `count` can be at most 3, the number of slots. A refused
        // glass is a failure that leaves this helper at once, while the calling test runs on.
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(bar->SpawnGlass(&bar->coctailSlots[i], CoctailType::GreenLime));
            bar->coctailSlots[i].ObjectSpawned->SetActive(true);
        }
    }
    // Gives null while the slot has no cocktail, so tests check the result before reading from it.
    UnfinishedCoctail* Cocktail(int slot) { return bar->coctailSlots[slot].Coctail.Get(); }
    // Steps whole frames only: 1250 gives 25 frames, while 1120 would give 22 and drop the last 20
    // ms.
    void StepMs(int ms) { runtime->StepFrames(ms / 50, kFrame); }

    CoctailController* bar = nullptr;
    engine::Sprite* spoiled = nullptr;
    std::unique_ptr<Inventory> inventory;
};

}  // namespace bar_test
