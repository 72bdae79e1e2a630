/*
 * Checks the link between the minigames and the rest of the game: that the hooks of MiniGameHost
 * and of some window classes are set, and that questions about a customer asked through the host
 * get the right answers. The tests read the installed host and register nothing themselves, so
 * they rely on the registration being done before a test body runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"
#include "minigames/Cutting/CuttingMinigameWindow.h"
#include "minigames/Photo/PhotoMinigameWindow.h"
#include "minigames/core/MiniGameHost.h"
#include "stations/Luggage.h"
#include "stations/Service.h"
#include "stations/Station.h"

namespace {

using GameMiniGameHostTest = GameTestFixture;

// The games reach the customers, the hero and the stations only through the host: an entry left unset makes
// its games quietly do nothing (a customer who never leaves, no glasses asked for), so the game sets them
// all.
TEST_F(GameMiniGameHostTest, RegisteringTheGameSetsEveryEntry) {
    const MiniGameHost& host = MiniGameHost::Installed();
    // Written out by hand, so a new hook is covered only once it gets a line here. The last three
    // are static members of window classes and not of the host, but are required just the same.
    const std::vector<std::pair<const char*, bool>> entries = {
        {"currentLevel", host.currentLevel != nullptr},
        {"cinePlaying", host.cinePlaying != nullptr},
        {"inGameCine", host.inGameCine != nullptr},
        {"setCinematicSpeed", host.setCinematicSpeed != nullptr},
        {"cloneCustomer", host.cloneCustomer != nullptr},
        {"fillBar", host.fillBar != nullptr},
        {"popParticleVFX", host.popParticleVFX != nullptr},
        {"customerObject", host.customerObject != nullptr},
        {"customerBodyType", host.customerBodyType != nullptr},
        {"customerStationLevel", host.customerStationLevel != nullptr},
        {"customerLuggage", host.customerLuggage != nullptr},
        {"customerMCount", host.customerMCount != nullptr},
        {"customerOrderService", host.customerOrderService != nullptr},
        {"customerToExit", host.customerToExit != nullptr},
        {"luggageForm", host.luggageForm != nullptr},
        {"productSprite", host.productSprite != nullptr},
        {"heroToIdle", host.heroToIdle != nullptr},
        {"heroServiceChainCombo", host.heroServiceChainCombo != nullptr},
        {"champagne neededAmount", ChampagneMiniGame::ChampagneMiniGameWindow::neededAmount != nullptr},
        {"photo petIsCat", PhotoMinigamePetsWindow::petIsCat != nullptr},
        {"cutting hiddenKindsToCut", CuttingMiniGame::CuttingMinigameWindow::hiddenKindsToCut != nullptr},
    };
    // EXPECT and not ASSERT, so one run names all the unset hooks and does not stop at the first.
    for (const auto& [name, set] : entries) EXPECT_TRUE(set) << name;
}

// What a game asks of a customer, with and without each thing it asks about; no customer answers none.
TEST_F(GameMiniGameHostTest, ACustomersAnswersFollowTheCustomer) {
    const MiniGameHost& host = MiniGameHost::Installed();
    engine::LogCapture log;  // a bare customer reports it has no character
    Customer* customer = engine::SceneObject::Create("Guest")->AddComponent<Customer>();
    EXPECT_EQ(host.CustomerObject(customer), customer->GetSceneObject());
    // The level is an optional, which keeps a customer without a station apart from one at a
    // station of level 0. The other answers fall back to null or 0.
    EXPECT_EQ(host.CustomerStationLevel(customer), std::nullopt);
    EXPECT_EQ(host.CustomerLuggage(customer), nullptr);
    EXPECT_EQ(host.CustomerMCount(customer), 0);
    EXPECT_EQ(host.CustomerOrderService(customer), nullptr);
    EXPECT_EQ(host.CustomerBodyType(customer), nullptr);

    auto* station = engine::SceneObject::Create("Desk")->AddComponent<Station>();
    station->CurrentUpgradeLevel(2);
    customer->currentStation(station);
    // Luggage, service and parameters are locals handed over by address, and the checks compare
    // those addresses, so they have to live until the last question about them.
    Luggage suitcase;
    customer->_luggage = &suitcase;
    Treatment checkIn;
    CustomerParameters parameters;
    parameters.MCount = 2;
    // One order with its first field null; the service in the second field is what
    // CustomerOrderService has to find.
    parameters.orderList = {{nullptr, &checkIn}};
    customer->SetParameters(&parameters);
    EXPECT_EQ(host.CustomerStationLevel(customer), 2);
    EXPECT_EQ(host.CustomerLuggage(customer), &suitcase);
    EXPECT_EQ(host.CustomerMCount(customer), 2);
    EXPECT_EQ(host.CustomerOrderService(customer), &checkIn);

    // Null gives the empty answer of each type, so a game may put these four questions without
    // first checking that it has a customer.
    EXPECT_EQ(host.CustomerObject(nullptr), nullptr);
    EXPECT_EQ(host.CustomerStationLevel(nullptr), std::nullopt);
    EXPECT_EQ(host.CustomerLuggage(nullptr), nullptr);
    EXPECT_EQ(host.CustomerMCount(nullptr), 0);
}

}  // namespace
