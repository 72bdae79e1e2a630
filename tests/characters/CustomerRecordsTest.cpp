/*
 * Reads the customer records of a small level scene and checks what they report and what a
 * customer takes over from them. LevelRecords loads the scene and hands out the list's own vector,
 * so the tests work on the entries the level uses. The luggage tests go from a customer's single
 * luggage slot to the constraints that fill it. The last test destroys the list while a customer
 * still uses one of its entries.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomersFixture.h"
#include "characters/LuggageConstraint.h"
#include "engine/SceneManager.h"
#include "level/LevelCustomerList.h"
#include "stations/Luggage.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

namespace {

class CustomerRecords : public CustomersTest {
protected:
    // The records of the fixture level scene.
    std::vector<CustomerParameters>& LevelRecords() {
        runtime->Scenes().LoadScene("Scenes/Level1");
        auto* list = runtime->FindObjectOfType<LevelCustomerList>();
        EXPECT_NE(list, nullptr);
        // A reference and not a copy, so a test can give a customer the address of an entry in the
        // level's own list.
        return list->customerList;
    }
};

}  // namespace

TEST_F(CustomerRecords, TextFormGivesTimeMoodAndOrderCount) {
    auto& records = LevelRecords();
    // Checked with ASSERT, since the lines below index up to entry 2.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].ToString(), "Customer {Time =12000; mood = 1/5; 2 order(s) }");
    EXPECT_EQ(records[2].ToString(), "Customer {Time =30000; mood = 3/4; 0 order(s) }");
    // A record made in code starts with mood 1 of 5, time 0 and no orders.
    EXPECT_EQ(CustomerParameters().ToString(), "Customer {Time =0; mood = 1/5; 0 order(s) }");
}

TEST_F(CustomerRecords, LevelSceneRecordsCarryOrdersKindsAndFlags) {
    auto& records = LevelRecords();
    ASSERT_EQ(records.size(), 3u);
    // Loading the same path gives the same object, so stations and services can be compared by
    // pointer.
    auto* desk = Load<StationParameters>("Stations/Desk");
    auto* lounge = Load<StationParameters>("Stations/Lounge");

    EXPECT_EQ(records[0].GetOrderCount(), 2);
    EXPECT_EQ(records[0].orderList[0].station, desk);
    EXPECT_EQ(records[0].orderList[1].service, Load<Service>("Services/Coffee"));
    EXPECT_FALSE(records[0].IsPersistant());
    EXPECT_EQ(records[0].PersistantStationParameters(), nullptr);

    EXPECT_EQ(records[1].SmcType, CustomerParameters::CharacterSmcType::C);
    // One order at such a station is enough, and PersistantStationParameters returns the station
    // of that order. Without one, as in the first record, it returns null.
    EXPECT_TRUE(records[1].IsPersistant()) << "its second order is at a persistent kind";
    EXPECT_EQ(records[1].PersistantStationParameters(), lounge);

    EXPECT_TRUE(records[2].Luggage);
    EXPECT_EQ(records[2].officeOutfit, LevelCustomerList::OfficeCustomerModel::Customer2B);
    EXPECT_EQ(records[2].SpawnPoint, 0);
}

TEST_F(CustomerRecords, OrderMoodGainComesFromItsService) {
    auto& records = LevelRecords();
    struct Case {
        const CustomerParameters::Order& order;
        int gain;
    };
    // A named object, because Case holds a reference to its order and needs it to live through the
    // loop. An order left at its defaults gains nothing.
    const CustomerParameters::Order none;
    for (const Case& c : {Case{records[0].orderList[0], 2},  // a hero treatment: the basic-service gain
                          Case{records[1].orderList[0], 0},  // an automatic lift ride
                          Case{records[1].orderList[1], 1},  // a self treatment
                          Case{none, 0}}) {
        EXPECT_EQ(c.order.GetMaxMoodGain(), c.gain);
    }
}

TEST_F(CustomerRecords, LuggageIsCarriedInTheRightHand) {
    Customer* customer = MakeCustomer("Guest");
    auto* suitcase = Load<Luggage>("Luggage/Suitcase");
    customer->SetLuggage(suitcase);
    EXPECT_TRUE(customer->LuggageHasBeenSet());
    EXPECT_EQ(customer->GetLuggage(), suitcase);
    // Handing over the luggage also creates its transform, which must exist before its parent can
    // be read.
    ASSERT_TRUE(customer->luggageTransform);
    EXPECT_EQ(customer->luggageTransform->GetParent(), customer->GetCharacter()->rightHand.Get());
}

TEST_F(CustomerRecords, ASecondLuggageThrows) {
    auto* constraint = Load<LuggageConstraint>("Constraints/Suitcase");
    Customer* customer = MakeCustomer("Guest");
    // Whether luggage was set is kept apart from which luggage it is. Null therefore uses up the
    // single assignment, and the next call throws even though the customer carries nothing.
    customer->SetLuggage(nullptr);
    EXPECT_TRUE(customer->LuggageHasBeenSet()) << "none counts as handed out";
    EXPECT_EQ(MessageOf([&] { customer->SetLuggage(nullptr); }), "Guest has already been given a luggage");
    // The constraint makes its own check before it hands out anything, hence a message different
    // from the customer's.
    EXPECT_EQ(MessageOf([&] { constraint->FulFill(customer); }),
              "customer Guest already has been set a luggage");
}

TEST_F(CustomerRecords, CompositeEntriesGiveAboutHalfTheCustomersTheEntrysLuggage) {
    auto* halfWithSuitcase = Load<LuggageConstraint>("Constraints/HalfWithSuitcase");
    auto* suitcase = Load<Luggage>("Luggage/Suitcase");
    EXPECT_FALSE(halfWithSuitcase->HasNoConstraint());
    // True although this constraint can hand out a suitcase, so it does not tell what a given
    // customer will carry.
    EXPECT_TRUE(halfWithSuitcase->HasNoLuggage());
    // An even draw over 400 customers gives 200 suitcases with a standard deviation of 10. The
    // limits of 120 and 280 lie eight deviations away, so chance alone practically never fails the
    // test.
    const int customers = 400;
    int withSuitcase = 0;
    for (int i = 0; i < customers; ++i) {
        Customer* customer = MakeCustomer("Guest" + std::to_string(i));
        halfWithSuitcase->FulFill(customer);
        // Set in both outcomes: a customer who draws nothing is given null, not skipped.
        EXPECT_TRUE(customer->LuggageHasBeenSet());
        const Luggage* given = customer->GetLuggage();
        EXPECT_TRUE(given == nullptr || given == suitcase);
        if (given == suitcase) ++withSuitcase;
    }
    EXPECT_GT(withSuitcase, customers * 3 / 10);
    EXPECT_LT(withSuitcase, customers * 7 / 10);
}

// A customer keeps its entry of the level's list when the list goes first (a level unloaded or restarted
// mid-shift destroys the list's object before the customers made after it): its hooks still read it.
TEST_F(CustomerRecords, ACustomerOutlivingTheLevelsListStillReadsItsEntry) {
    auto& records = LevelRecords();
    ASSERT_EQ(records.size(), 3u);
    Customer* customer = MakeCustomer("Guest");
    customer->SetParameters(&records[1]);
    // From here on `records` refers to a destroyed list and must not be used. The entry is read
    // only through the customer.
    engine::DestroyImmediate(runtime->FindObjectOfType<LevelCustomerList>()->GetSceneObject());
    ASSERT_NE(customer->Parameters(), nullptr);
    EXPECT_EQ(customer->Parameters()->SmcType, CustomerParameters::CharacterSmcType::C);
    EXPECT_EQ(customer->Parameters()->GetOrderCount(), 2);
    engine::DestroyImmediate(customer->GetSceneObject());  // its end reads the entry again
}
