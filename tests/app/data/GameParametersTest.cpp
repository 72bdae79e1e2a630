/*
 * Checks look-ups in the game-wide and application-wide parameters: combo texts and scores, stock
 * pictures, gesture templates and screen ratios. The fixture tests share one runtime and read the
 * GameParameters instance that set-up fetched, while the ratio tests build their own objects and
 * need no runtime. Across the tables, an index past the end falls back to the last entry, and an
 * empty table gives a default value plus an error line. The last test reads the game's own content
 * instead, so its numbers follow those assets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "app/data/ApplicationParameters.h"
#include "app/data/ApplicationParametersManager.h"
#include "app/data/GameParameters.h"
#include "app/localization/Localization.h"
#include "characters/CustomersFixture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "minigames/gestures/SwipeGesture.h"

namespace {

// The fixture's game parameters (combo start 2, three checkout-combo entries, two chain entries, three
// stock pictures) with a localization that knows every combo key but "combo.superb".
class GameParametersTest : public CustomersTest {
protected:
    void SetUp() override {
        CustomersTest::SetUp();
        auto localization = std::make_unique<KTN::Localization>();
        // The text of chain.one holds a backslash followed by the letter n, not a line break. The
        // chain test expects a real line break back, so it covers that conversion as well.
        localization->_dictionary = {{"combo.good", "Good!"},
                                     {"combo.great", "Great!"},
                                     {"chain.one", "Chain\\nx1"},
                                     {"chain.two", "Chain x2"}};
        // Settled, so that the first look-up does not load the (absent) tables over the texts above.
        localization->_currentLanguage = engine::SystemLanguage::English;
        // The resources take ownership here and the local pointer is empty afterwards, so the
        // dictionary and the language must be filled in before this line.
        runtime->GetResources().Add("Localization", std::move(localization));
        parameters = GameParameters::Instance();
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // use the pointer without a null check.
        ASSERT_NE(parameters, nullptr);
    }
    GameParameters* parameters = nullptr;
};

}  // namespace

TEST_F(GameParametersTest, CheckoutComboTakesTheStepFromTheStartClampedToTheTable) {
    struct Case {
        int combo;
        const char* text;
        int score;
    };
    // The index is the combo minus the start of 2: combo 2 reads entry 0, combo 4 entry 2, and
    // combo 9 would be entry 7 and is held at 2. Combo 1 lies below the start and gives no text
    // and no score. A key without a translation comes back as the key itself.
    for (const Case& c : {Case{1, "", 0}, Case{2, "Good!", 10}, Case{3, "Great!", 20},
                          Case{4, "combo.superb", 30}, Case{9, "combo.superb", 30}}) {
        EXPECT_EQ(parameters->TextForCheckoutCombo(c.combo), c.text) << c.combo;
        EXPECT_EQ(parameters->ScoreForCheckoutCombo(c.combo), c.score) << c.combo;
    }
}

TEST_F(GameParametersTest, ServiceChainComboStartsAtOne) {
    struct Case {
        int combo;
        const char* text;
        int score;
    };
    // Here the index is the combo minus 1, so 1 reads the first entry and 7 is held at the second,
    // while 0 gives nothing.
    for (const Case& c :
         {Case{0, "", 0}, Case{1, "Chain\nx1", 5}, Case{2, "Chain x2", 15}, Case{7, "Chain x2", 15}}) {
        EXPECT_EQ(parameters->TextForServiceChaiCombo(c.combo), c.text) << c.combo;
        EXPECT_EQ(parameters->ScoreForServiceChainCombo(c.combo), c.score) << c.combo;
    }
}

// Index -3 is raised to 0 and 99 lowered to 2. Comparing pointers works because loading the same
// path again yields the same sprite object.
TEST_F(GameParametersTest, StockPictureIsClampedToTheList) {
    auto* first = Load<engine::Sprite>("Sprites/Stock0");
    auto* last = Load<engine::Sprite>("Sprites/Stock2");
    EXPECT_EQ(parameters->spriteForStock(-3), first);
    EXPECT_EQ(parameters->spriteForStock(1), Load<engine::Sprite>("Sprites/Stock1"));
    EXPECT_EQ(parameters->spriteForStock(99), last);
}

TEST_F(GameParametersTest, EmptyTablesGiveDefaultsWithAnErrorLine) {
    GameParameters empty;
    engine::LogCapture log;
    EXPECT_EQ(empty.spriteForStock(0), nullptr);
    EXPECT_EQ(empty.TextForCheckoutCombo(5), "");
    EXPECT_EQ(empty.ScoreForCheckoutCombo(5), 0);
    EXPECT_EQ(empty.TextForServiceChaiCombo(2), "");
    EXPECT_EQ(empty.ScoreForServiceChainCombo(2), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "is empty"), 5);
    // The start is compared before the table is touched, so combo 1 adds no sixth error even
    // though the table is empty.
    EXPECT_EQ(empty.TextForCheckoutCombo(1), "") << "below the start nothing is looked up";
    EXPECT_EQ(log.Count(engine::LogType::Error), 5);
}

TEST_F(GameParametersTest, GestureTemplateMatchesTheExactType) {
    auto* swipe = engine::SceneObject::Create("SwipeGesture")->AddComponent<SwipeGesture>();
    auto* both = engine::SceneObject::Create("BothGestures")->AddComponent<SwipeGesture>();
    // The combined value is listed first on purpose: a look-up that tested single bits would
    // return its template for SingleSwipe, and would also find one for LoopSwipe instead of
    // failing.
    const auto swipeOrLoop = static_cast<GestureType>(static_cast<int>(GestureType::SingleSwipe) |
                                                      static_cast<int>(GestureType::LoopSwipe));
    parameters->templatesForGestureTypes = {{swipeOrLoop, both}, {GestureType::SingleSwipe, swipe}};
    EXPECT_EQ(GameParameters::GetTemplateForGesture(GestureType::SingleSwipe), swipe);
    EXPECT_EQ(MessageOf([] { GameParameters::GetTemplateForGesture(GestureType::LoopSwipe); }),
              "No prefab for gesture type found LoopSwipe");
}

TEST(ApplicationParametersRatios, NearestRatioTakesTheSmallestDistanceAndTheEarlierOnATie) {
    ApplicationParameters parameters;
    parameters.supportedRatios = {{4, 3, 6.0f}, {16, 9, 5.0f}, {18, 9, 4.5f}, {32, 18, 7.0f}};
    struct Case {
        float screen;
        int width, height;
        float zoom;
    };
    // At 1.55 the distance to 4:3 is about 0.217 and to 16:9 about 0.228, so 4:3 wins narrowly.
    // 16:9 and 32:18 are the same ratio, and the zoom of 5 rather than 7 shows that the earlier
    // record was kept. A portrait screen of 0.5 still gets the closest record, 4:3.
    for (const Case& c : {Case{2.1f, 18, 9, 4.5f}, Case{1.55f, 4, 3, 6.0f}, Case{16.0f / 9.0f, 16, 9, 5.0f},
                          Case{0.5f, 4, 3, 6.0f}}) {
        const auto nearest = parameters.NearestRatio(c.screen);
        EXPECT_EQ(nearest.width, c.width) << c.screen;
        EXPECT_EQ(nearest.height, c.height) << c.screen;
        EXPECT_EQ(nearest.cameraZoom, c.zoom) << c.screen;
    }
    // 18:9 is the widest shape in this list, so the bar record is not picked by the largest ratio.
    EXPECT_EQ(parameters.BarRatio().width, 32);
}

TEST(ApplicationParametersRatios, NoRatiosGiveADefaultRecordWithAnErrorLine) {
    ApplicationParameters parameters;
    engine::LogCapture log;
    EXPECT_EQ(parameters.NearestRatio(1.5f).width, 0);
    EXPECT_EQ(parameters.BarRatio().height, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "has no supported ratios"), 2);
}

TEST_F(GameParametersTest, ApplicationParametersAreLoadedOnceTheyExist) {
    engine::LogCapture log;
    EXPECT_EQ(ApplicationParametersManager::Parameters(), nullptr) << "the fixture content has none";
    // The resources own the new object and hand back a plain pointer, which the next look-up must
    // return. The earlier null result must therefore not be remembered.
    auto* added = runtime->GetResources().Add("Parameters/ApplicationParameters",
                                              std::make_unique<ApplicationParameters>());
    EXPECT_EQ(ApplicationParametersManager::Parameters(), added) << "a failed load is tried again";
}

namespace {
class GameContent : public GameTestFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp.
    GameContent() { contentDir = GAME_CONTENT_DIR; }
};
}  // namespace

TEST_F(GameContent, ParameterAssetsLoadThroughTheirAccessors) {
    const GameParameters* parameters = GameParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->timeForQuickAssign, 10000);
    EXPECT_EQ(parameters->checkoutComboStartsOnClient, 2);
    // With a start of 2, three entries cover combos 2, 3 and 4, and longer combos repeat the
    // third. Texts and scores are read by the same index, so both lists need the same length.
    EXPECT_EQ(parameters->checkoutComboText.size(), 3u);
    EXPECT_EQ(parameters->checkoutComboScore.size(), 3u);
    // Fatal, since calling front() on an empty list is undefined.
    ASSERT_FALSE(parameters->TrayInfo.empty());
    EXPECT_EQ(parameters->TrayInfo.front().TraySize, 3);
    EXPECT_FLOAT_EQ(parameters->angryMoodThreshold, 0.4f);

    ApplicationParameters* application = ApplicationParametersManager::Parameters();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application, ApplicationParameters::Instance());
    ASSERT_EQ(application->supportedRatios.size(), 3u);
    EXPECT_EQ(application->NearestRatio(2.1f).width, 18);
    EXPECT_EQ(application->BarRatio().width, 18);
}
