/*
 * Checks the office computer's photo transfer, its screen button and the photo corner. A completed
 * shoot turns on the computer's notice, a seated customer's transfer then fills the progress, and
 * the upload button appears at its end. Leaving the station resets the screen and reports the
 * customer's likes. The screen and the corner both depend on whether a customer is at the station.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "characters/Customer.h"
#include "engine/Graphic.h"
#include "engine/Text.h"
#include "stations/office/PhotoStations.h"

namespace {

// The computer's station with its screen parts, a 1 s transfer, and a customer who can sit there.
class PhotoStationsTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        auto part = [](const char* name) { return engine::SceneObject::Create(name); };
        notif = part("Notif");
        uploadButton = part("UploadButton");
        // Off from the start, so that a button found on later shows that the transfer has ended.
        uploadButton->SetActive(false);
        pc = MakeButton<DesktopPCStation>("PCStation", [&](DesktopPCStation& s) {
            s.pcNotif = notif;
            s.uploadButton = uploadButton;
            s.upload = part("Upload");
            s.outline = part("Outline");
            s.indicator = part("Indicator")->AddComponent<engine::Image>();
            s.uploadingFill = part("Uploading")->AddComponent<engine::Image>();
            s.progressText = part("Progress")->AddComponent<engine::Text>();
            s.delay = 1.0f;
            s.uploadDelay = 0.5f;
        });
        engine::SceneObject* object = engine::SceneObject::Create("Guest");
        object->AddComponent<Character>();
        guest = object->AddComponent<Customer>();
        // The guest points to the fixture's record, where the test reads the result back.
        guest->parameters = &record;
        // No text function is given, so just the label is stored in heard.
        Record<KTN::GameEvent<Customer*>, Customer*>(events().serviceBalloonClicked, "balloon");
        Record<KTN::GameEvent<Customer*>, Customer*>(events().OnCustomerSmcScore, "likes");
        // This event carries no argument, so it is listened to directly and not through Record.
        events().photoShootCompleted.AddListener(KTN::Listener::Of([this] { heard.push_back("photo"); }),
                                                 this);
    }
    // Reserves first and then arrives; the station takes the customer as its current one from here
    // on.
    void Sit(Station* station) {
        station->ReserveStation(guest);
        station->CustomerHasArrived(guest);
    }
    std::string Progress() const { return pc->progressText.Get()->text; }

    engine::SceneObject* notif = nullptr;
    engine::SceneObject* uploadButton = nullptr;
    DesktopPCStation* pc = nullptr;
    Customer* guest = nullptr;
    CustomerParameters record;
};

TEST_F(PhotoStationsTest, TheUploadButtonWaitsForTheTransferWhichCountsWholePercents) {
    // The shoot comes before the customer sits down, which gives the computer something to
    // transfer.
    events().photoShootCompleted.Invoke();
    EXPECT_TRUE(notif->ActiveSelf());
    Sit(pc);
    EXPECT_FALSE(uploadButton->ActiveSelf()) << "the transfer still runs";
    std::set<std::string> shown;
    // 30 steps of 0.05 s are 1.5 s, past the end of the 1 s transfer, so the last text is seen as
    // well.
    for (int i = 0; i < 30; ++i) {
        runtime->Step(0.05f);
        // A set keeps distinct texts, so its size shows that the progress moved in steps rather
        // than jumping from start to end.
        shown.insert(Progress());
    }
    EXPECT_TRUE(uploadButton->ActiveSelf());
    EXPECT_FALSE(notif->ActiveSelf());
    EXPECT_FALSE(pc->filling);
    EXPECT_GT(shown.size(), 5u);
    EXPECT_TRUE(shown.count("100%"));
    for (const std::string& text : shown) {
        ASSERT_EQ(text.back(), '%') << text;
        // stoi stops at the first character that is no digit, so "40%" reads as 40.
        const int value = std::stoi(text);
        EXPECT_TRUE(value >= 0 && value <= 100) << text;
    }
    // Freeing the station does three things at once: it sets the text back, writes the customer's
    // SmcType and raises the likes, after which no customer is held.
    pc->FreeStation();
    EXPECT_EQ(Progress(), "0%");
    EXPECT_EQ(record.SmcType, CustomerParameters::CharacterSmcType::B);
    EXPECT_EQ(heard, (std::vector<std::string>{"photo", "likes"}));
    EXPECT_EQ(pc->currentCustomer.Get(), nullptr);
}

TEST_F(PhotoStationsTest, AScreenTapGoesToTheCustomerAtTheComputerElseIsAFakeMistake) {
    DesktopPC* screen = MakeButton<DesktopPC>("Screen", [&](DesktopPC& s) { s.station = pc; });
    // With nobody at the computer the tap is heard neither as a balloon click nor as anything else
    // recorded.
    screen->OnClicked();
    EXPECT_TRUE(heard.empty());
    Sit(pc);
    screen->OnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"balloon"});
}

TEST_F(PhotoStationsTest, ACornerWorkAfterItsCustomerLeftRaisesNoPhoto) {
    PhotoCorner* corner = MakeButton<PhotoCorner>("Corner");
    // Work finished with no customer in the corner is ignored; the same event counts once the
    // guest sits there.
    events().workFinished.Invoke(corner);
    EXPECT_TRUE(heard.empty());
    Sit(corner);
    events().workFinished.Invoke(corner);
    EXPECT_EQ(heard, std::vector<std::string>{"photo"});
}

}  // namespace
