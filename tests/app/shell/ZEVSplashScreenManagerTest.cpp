/*
 * Takes the splash manager through its whole course: consent, start of the services, pictures and
 * videos, intro with subtitles, and the load of scene 1. SetUp builds the splash scene with its
 * helper objects switched off, so whatever is active later was switched on during the test. Walk
 * feeds in a list of entries, steps frames and writes what it sees into the same list that the
 * event listeners fill, which gives one ordered record to compare. Tests that are not about
 * consent store it first or call the intro directly, since the manager otherwise waits for the
 * accept button.
 */
#include <gtest/gtest.h>

#include "app/SplashTestFixture.h"
#include "app/data/Config.h"
#include "app/shell/SplashScreenImage.h"
#include "app/shell/SplashScreenPlayer.h"
#include "app/shell/ZEVSplashScreenManager.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "framework/PlayerData.h"
#include "services/AppAnalyticsStartup.h"
#include "services/AttributionManager.h"

namespace {

// A quarter second is exact in binary, so frame times add up without rounding and the subtitle
// test can name exact frames.
constexpr float kFrame = 0.25f;

// The splash scene as build index 0 and the game's scene 1 (holding "Game"), the splash manager with its
// picture and video players, consent screen, subtitle panel and the services' objects switched off.
class SplashManagerTest : public SplashFixture {
protected:
    void SetUp() override {
        SplashFixture::SetUp();
        engine::SceneManager& scenes = runtime->Scenes();
        scenes.SetBuildList({"Scenes/Splash", "Scenes/Game"});
        scenes.RegisterBuilder("Scenes/Splash", [this](engine::Scene&) { BuildSplash(); });
        scenes.RegisterBuilder("Scenes/Game", [](engine::Scene&) { engine::SceneObject::Create("Game"); });
        RecordAnimaticEvents();
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.requestOpenLoadingScreen.AddListener(KTN::Listener::Of([this] { raised.push_back("open"); }),
                                                    this);
        events.requestCloseLoadingScreen.AddListener(KTN::Listener::Of([this] { raised.push_back("close"); }),
                                                     this);
        // Loaded last, when builders and listeners are in place. The tests use the manager without
        // stepping a frame first, so the scene has to be built by the time this returns.
        scenes.LoadScene(0);
    }
    void BuildSplash() {
        manager = engine::SceneObject::Create("Splash")->AddComponent<ZEVSplashScreenManager>();
        engine::SceneObject* pictures = engine::SceneObject::Create("Pictures");
        // Switched off before the component is added, so the image slots below are filled before
        // its first activation.
        pictures->SetActive(false);
        manager->imagePlayer = pictures->AddComponent<SplashScreenImage>();
        // Goes over the addresses of the two image fields, so that both get an image object of
        // their own under the same parent.
        for (engine::Image** slot :
             {&manager->imagePlayer->imageAnimated, &manager->imagePlayer->imageFullscreen}) {
            engine::SceneObject* object = engine::SceneObject::Create("Picture", pictures->GetTransform());
            object->AddComponent<engine::RectTransform>();
            *slot = object->AddComponent<engine::Image>();
        }
        manager->videoPlayer = MakeVideoPlayer<SplashScreenPlayer>();
        manager->introCinematicPath = "Videos/Intro.mp4";
        manager->GDPR = engine::SceneObject::Create("Consent");
        // Off at the start, so the consent test can tell that the manager brought the screen up.
        manager->GDPR->SetActive(false);
        manager->acceptGDPRButton = manager->GDPR->AddComponent<engine::Button>();
        manager->subtitiesObject = engine::SceneObject::Create("Subtitles");
        manager->subtitiesObject->SetActive(false);
        manager->subtitleText = manager->subtitiesObject->AddComponent<engine::RichText>();
        engine::SceneObject* attribution = engine::SceneObject::Create("AttributionManager");
        // The services stay off until the manager starts them, which IsListening makes visible to
        // the tests.
        attribution->SetActive(false);
        manager->attributionManager = attribution->AddComponent<AttributionManager>();
        engine::SceneObject* analytics = engine::SceneObject::Create("AnalyticsStartup");
        analytics->SetActive(false);
        manager->analyticsManager = analytics->AddComponent<AppAnalyticsStartup>();
    }
    // One entry lasts 0.25 + 0.5 + 0.25 = 1 s, which is four frames.
    static SplashContainer Entry(const char* image, const char* video = "") {
        SplashContainer entry;
        entry.image = image;
        entry.video = video;
        entry.fadeInTime = 0.25f;
        entry.stayTime = 0.5f;
        entry.fadeOutTime = 0.25f;
        return entry;
    }
    // Plays the walk with these entries until scene 1 is loaded (or `limit` frames), logging each picture
    // by its size and each video by its file.
    bool Walk(std::vector<SplashContainer> entries, int limit = 200) {
        manager->splashScreens = std::move(entries);
        manager->ShowSplash();
        const engine::Sprite* lastPicture = nullptr;
        std::string lastVideo;
        for (int i = 0; i < limit; ++i) {
            // Comes before the manager is read, because loading scene 1 takes the splash scene and
            // its manager away. As the check precedes the step, a limit of 1 means exactly one
            // frame, with the final return looking once more.
            if (runtime->FindObject("Game")) return true;
            if (manager && manager->imagePlayer) {
                const engine::Sprite* picture = manager->imagePlayer->sprite;
                // A picture is logged when the sprite differs from the one seen a frame earlier
                // and its object is on, so a picture that stays for several frames gives one
                // entry. The texture width tells the files apart: 1 for A.png, 2 for B.png.
                if (picture && picture != lastPicture && manager->imagePlayer->GetSceneObject()->ActiveSelf())
                    raised.push_back("picture " + std::to_string(picture->texture->width));
                lastPicture = picture;
                const std::string video = manager->videoPlayer->videoPlayer->url();
                // The address is read each frame, so it is logged just when it changes; an empty
                // one is ignored.
                if (!video.empty() && video != lastVideo) raised.push_back("video " + video);
                lastVideo = video;
            }
            runtime->Step(kFrame);
        }
        return runtime->FindObject("Game") != nullptr;
    }

    ZEVSplashScreenManager* manager = nullptr;
};

}  // namespace

TEST_F(SplashManagerTest, TheFirstEntryWithAVideoEndsTheWalkAndItsEndStartsTheIntro) {
    // Consent is stored for the current profile up front; without it the walk would stop at the
    // consent screen.
    KTN::PlayerData::SaveInt(ZEVSplashScreenManager::GDPRKey, 1);
    ASSERT_TRUE(
        Walk({Entry("Splash/A.png"), Entry("Splash/B.png", "Videos/Logo.mp4"), Entry("Splash/C.png")}));
    // B shows its picture before its video, and C does not appear because the video ended the
    // walk. The single animaticFinished belongs to the intro; the logo video raises no such event.
    EXPECT_EQ(raised, (std::vector<std::string>{"picture 1", "picture 2", "video Videos/Logo.mp4",
                                                "video Videos/Intro.mp4", "animaticFinished intro played",
                                                "open", "close"}));
}

TEST_F(SplashManagerTest, WithoutAVideoTheLastPictureLoadsSceneOneWithoutTheIntro) {
    KTN::PlayerData::SaveInt(ZEVSplashScreenManager::GDPRKey, 1);
    // An intro path is set here too, yet no video entry means that nothing leads to it.
    ASSERT_TRUE(Walk({Entry("Splash/A.png"), Entry("Splash/B.png")}));
    EXPECT_EQ(raised, (std::vector<std::string>{"picture 1", "picture 2", "open", "close"}));
}

// What watches the splash screens reads the manager without a search: known from its creation until its
// scene goes.
TEST_F(SplashManagerTest, TheManagerIsKnownFromItsCreationUntilItsSceneGoes) {
    EXPECT_EQ(ZEVSplashScreenManager::Latest(), manager);
    KTN::PlayerData::SaveInt(ZEVSplashScreenManager::GDPRKey, 1);
    // Once scene 1 is in, the fixture's own pointer no longer refers to a live object, so it is
    // not used again and Latest() alone is compared.
    ASSERT_TRUE(Walk({Entry("Splash/A.png")}));
    EXPECT_EQ(ZEVSplashScreenManager::Latest(), nullptr);
}

TEST_F(SplashManagerTest, NoEntriesLoadSceneOneRightAfterTheServicesStart) {
    KTN::PlayerData::SaveInt(ZEVSplashScreenManager::GDPRKey, 1);
    // Fetched before the walk, while the manager still exists.
    AttributionManager* attribution = manager->attributionManager;
    bool listeningAtLoad = false;
    // The state is sampled inside the open request, since the attribution object goes away with
    // the splash scene and could not be asked after the walk.
    KTN::GameEventSystem::Events().requestOpenLoadingScreen.AddListener(
        KTN::Listener::Of([&] { listeningAtLoad = attribution->IsListening(); }), this);
    ASSERT_TRUE(Walk({}, 1));
    EXPECT_TRUE(listeningAtLoad);
    EXPECT_EQ(raised, (std::vector<std::string>{"open", "close"}));
}

TEST_F(SplashManagerTest, UnreadablePictureIsReportedAndCountsAsShown) {
    KTN::PlayerData::SaveInt(ZEVSplashScreenManager::GDPRKey, 1);
    engine::LogCapture log;
    // The bad entries come first, so "picture 1" in the record proves that the walk went on after
    // both errors.
    ASSERT_TRUE(Walk({Entry("Splash/Missing.png"), Entry("../Outside.png"), Entry("Splash/A.png")}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "could not be shown"), 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"picture 1", "open", "close"}));
}

TEST_F(SplashManagerTest, ConsentWaitsForAcceptUnlessGivenOrTheEditionHasNoSDKs) {
    // Eight frames are 2 s, while with consent given an empty walk finishes in one frame, so the
    // wait must come from the consent step.
    EXPECT_FALSE(Walk({}, 8));
    EXPECT_TRUE(manager->GDPR->ActiveSelf());
    EXPECT_FALSE(manager->attributionManager->IsListening()) << "services wait for the consent step";
    manager->acceptGDPRButton->onClick.Invoke();
    // Starts the splash again with consent now given, and this time scene 1 must arrive within
    // three frames.
    ASSERT_TRUE(Walk({}, 3));
    EXPECT_EQ(KTN::PlayerData::LoadInt(ZEVSplashScreenManager::GDPRKey, 0), 1);
    // Reading the same key under another profile returns the fallback 0, so the value saved by the
    // accept button belongs to the first profile.
    KTN::PlayerData::SetCurrentProfileIndex(1);
    EXPECT_EQ(KTN::PlayerData::LoadInt(ZEVSplashScreenManager::GDPRKey, 0), 0)
        << "stored for that profile only";
}

TEST_F(SplashManagerTest, AnEditionWithoutSDKsShowsNoConsent) {
    // No consent is stored in this test, so getting to scene 1 in a single frame shows that the
    // step was passed over.
    engine::SceneObject::Create("Config")->AddComponent<Config>()->isDisableSDKs = true;
    ASSERT_TRUE(Walk({}, 1));
}

TEST_F(SplashManagerTest, SubtitleShowsFromItsStartSecondUntilJustAfterItsEnd) {
    AnimaticInfo info;
    info.Subtitles.resize(1);
    info.Subtitles[0].Text = "Hello";
    info.Subtitles[0].startTime = "00.02";
    info.Subtitles[0].endTime = "00.04";
    // The manager keeps a pointer to this local object, which therefore has to live as long as
    // frames are stepped.
    manager->subtitlesInfo = &info;
    manager->PlayIntroCinematic();
    EXPECT_TRUE(manager->subtitiesObject->ActiveSelf());
    // At 0.25 s a frame, start second 2 is frame 8 and end second 4 is frame 16, which still shows
    // the line. Frame 17, at 4.25 s, is the first without it, and frame 7, at 1.75 s, the last
    // before it.
    const std::pair<int, const char*> frames[] = {{7, ""}, {8, "Hello"}, {16, "Hello"}, {17, ""}};
    // Kept across the rows, so the frame numbers are totals since the intro began and not steps
    // per row.
    int stepped = 0;
    for (auto [frame, line] : frames) {
        for (; stepped < frame; ++stepped) runtime->Step(kFrame);
        EXPECT_EQ(manager->subtitleText->text, line) << "after " << frame * kFrame << " s";
    }
}

TEST_F(SplashManagerTest, SkippingTheIntroLoadsSceneOneOnce) {
    // Called directly, so the intro runs with neither entries nor stored consent.
    manager->PlayIntroCinematic();
    runtime->StepFrames(4, kFrame);
    manager->videoPlayer->skipButton->onClick.Invoke();
    // Ten seconds go well past the skip, so a second load would add another "open" and "close" to
    // the record.
    runtime->StepFrames(40, kFrame);
    EXPECT_NE(runtime->FindObject("Game"), nullptr);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"animaticEnd", "animaticFinished intro skipped", "open", "close"}));
}
