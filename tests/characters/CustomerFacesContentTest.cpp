#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerData.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoodExpression.h"
#include "characters/CustomerParameters.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "level/clock/LevelClock.h"

namespace {

// The demo's customer kinds as the spawner makes them: their face picture follows the mood.
class CustomerFacesContent : public GameTestFixture {
protected:
    CustomerFacesContent() { contentDir = GAME_CONTENT_DIR; }
};

// A customer of five full hearts left waiting: the face starts content; with four or three hearts left it
// is happy, with two impatient, and angry when the mood dies.
TEST_F(CustomerFacesContent, DrainingHeartsShowAngrierFaces) {
    engine::Resources& resources = runtime->GetResources();
    const std::vector<std::string> faces = {"Sprites/FaceDelighted", "Sprites/FaceHappy",
                                            "Sprites/FaceContent", "Sprites/FaceImpatient",
                                            "Sprites/FaceAngry"};
    // The index of the picture's sprite in `faces`, -1 for another one.
    auto faceOf = [&](const engine::SpriteRenderer* picture) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (picture->sprite.Get() == resources.Load<engine::Sprite>(faces[i])) return static_cast<int>(i);
        return -1;
    };
    for (const char* kind : {"Characters/Family", "Characters/Tourist", "Characters/Businessman"}) {
        SCOPED_TRACE(kind);
        CustomerData data;
        data.customerTemplate = resources.Load<engine::SceneObject>(kind);
        ASSERT_NE(data.customerTemplate, nullptr);
        CustomerParameters record;
        record.initialMood = 5;
        record.maxMood = 5;
        Customer* customer = data.SpawnCustomer<Customer>(&record, nullptr);
        ASSERT_NE(customer, nullptr);
        auto* moodFace = customer->GetComponent<CustomerMoodExpression>();
        ASSERT_NE(moodFace, nullptr);
        const engine::SpriteRenderer* picture = moodFace->faceRenderer.Get();
        ASSERT_NE(picture, nullptr);
        runtime->StepFrames(1, 0.02f);  // first frame: the face is set up
        EXPECT_EQ(faceOf(picture), 2);

        CustomerMood* mood = customer->GetComponent<CustomerMood>();
        LevelClock::levelTime(0);
        mood->SetStateToBeforeMoodDropping(0, 1000);
        std::vector<int> shown = {faceOf(picture)};
        for (int t = 0; t <= 6000 && !mood->IsDead(); t += 100) {
            LevelClock::levelTime(t);
            mood->UpdateMood();
            if (faceOf(picture) != shown.back()) shown.push_back(faceOf(picture));
        }
        ASSERT_TRUE(mood->IsDead());
        EXPECT_EQ(shown, (std::vector<int>{2, 1, 3, 4}));
        engine::Destroy(customer->GetSceneObject());
    }
}

}  // namespace
