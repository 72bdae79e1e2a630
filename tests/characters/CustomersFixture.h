#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "GameTestFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/Hero.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "stations/Inventory.h"

// The game with tests/characters/fixtures as its content: station kinds with services, luggage and its
// constraints, balancings listed by locations, a level scene with its customer list and a camera scene.
class CustomersTest : public GameTestFixture {
protected:
    CustomersTest() {
        contentDir =
            (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "characters" / "fixtures").lexically_normal();
    }

    template <class T>
    T* Load(std::string_view path) {
        T* asset = runtime->GetResources().Load<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }

    // A customer object: its visual component with a right hand, then the behaviour.
    Customer* MakeCustomer(std::string name) {
        engine::SceneObject* object = engine::SceneObject::Create(std::move(name));
        auto* character = object->AddComponent<Character>();
        character->rightHand =
            engine::SceneObject::Create("RightHand", object->GetTransform())->GetTransform();
        return object->AddComponent<Customer>();
    }

    // The product goes into the first empty slot of the hero's tray.
    static void Carry(Hero* hero, Product* product) {
        Inventory* tray = hero->GetInventory();
        for (int i = 0; i < tray->GetCapacity(); ++i)
            if (tray->GetSlotAt(i)->IsEmpty()) {
                tray->GetSlotAt(i)->Fill(product);
                return;
            }
        FAIL() << "tray full";
    }
};
