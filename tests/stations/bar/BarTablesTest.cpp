/*
 * Covers three pieces of bar furniture: the scrambler that swaps buttons around, the table that
 * picks a customer point and the tea station that passes its upgrade mark on. Buttons get a
 * position, a work time and a hero point that all follow from their index, so a test can tell from
 * the position whose place a button has taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "stations/BuyableObject.h"
#include "stations/ProductButton.h"
#include "stations/bar/BarTableStation.h"
#include "stations/bar/ButtonScrambler.h"

namespace {

class BarTablesTest : public StationsTest {
protected:
    ProductButton* Placed(const std::string& name, float x, int workMs) {
        return MakeButton<ProductButton>(name, [&](ProductButton& b) {
            // The position doubles as an identity: button i starts at x = i.
            b.GetTransform()->SetPosition({x, 0.0f, 0.0f});
            b.workAnimation.duration = workMs;
            AddPoint(b, &GameButton::heroPoints, "heroPoints");
        });
    }
};

TEST_F(BarTablesTest, AScrambleMovesEveryButtonOfTwoOrMoreAndNoneOfFewer) {
    for (int count = 0; count < 5; ++count) {
        std::vector<ProductButton*> buttons;
        for (int i = 0; i < count; ++i)
            buttons.push_back(Placed("Button" + std::to_string(i), static_cast<float>(i), 100 * (i + 1)));
        // Noted before the scramble, since the buttons exchange their points during it.
        std::vector<AnchorPoint*> points;
        for (ProductButton* b : buttons) points.push_back(b->heroPoints.First());
        auto* scrambler = engine::SceneObject::Create("Scrambler")->AddComponent<ButtonScrambler>();
        scrambler->scrambleList = buttons;
        scrambler->Scramble();
        for (int i = 0; i < count; ++i) {
            const float x = buttons[i]->GetTransform()->GetPosition().x;
            if (count < 2) {
                EXPECT_FLOAT_EQ(x, static_cast<float>(i));
                continue;
            }
            // Every button has to leave its own place, so a shuffle that happens to leave one
            // where it was would fail here.
            EXPECT_NE(x, static_cast<float>(i)) << count << " buttons: button " << i << " moved";
            // The button now stands where button `from` stood: it takes that one's points and work.
            const int from = static_cast<int>(x);
            // Position, points and work time move together. If button 0 ends at x = 2, it must
            // hold points[2] and a work time of 300.
            EXPECT_EQ(buttons[i]->heroPoints.First(), points[from]);
            EXPECT_EQ(buttons[i]->workAnimation.duration, 100 * (from + 1));
        }
    }
}

TEST_F(BarTablesTest, ABarTableSendsEveryCustomerToItsFirstPoint) {
    auto* table = MakeButton<BarTableStation>("Table", [&](BarTableStation& t) {
        AddPoint(t, &Station::customerPoints, "customerPoints");
        AddPoint(t, &Station::customerPoints, "customerPoints");
    });
    // With two points to choose from, the first is returned, and no character is needed to choose
    // it.
    EXPECT_EQ(table->GetNearestCharacterPoint(nullptr), table->customerPoints.Item(0));
    auto* bare = MakeButton<BarTableStation>("Bare");
    // A table without customer points has nothing to return and throws.
    EXPECT_THROW(bare->GetNearestCharacterPoint(nullptr), std::runtime_error);
}

TEST_F(BarTablesTest, AHighTeaUpgradeMarkReachesItsTwinAndItsTable) {
    auto* twin = MakeButton<Station>("Twin");
    auto* decoration = engine::SceneObject::Create("TableDecoration")->AddComponent<BuyableObject>();
    auto* tea = MakeButton<HighTeaStation>("HighTea", [&](HighTeaStation& h) {
        h.secondHighTea = twin;
        h.table = decoration;
    });
    // One call on the tea station is enough; the twin and the decoration are not touched by the
    // test itself.
    tea->SetJustUpgraded(true);
    EXPECT_TRUE(tea->justUpgraded && twin->justUpgraded && decoration->justUpgraded);
    EXPECT_EQ(tea->GetSecondStation(), twin);
}

}  // namespace
