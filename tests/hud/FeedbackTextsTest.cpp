#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/localization/Localization.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/FeedbackSimpleText.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "hud/HeartVFXCanvas.h"
#include "hud/VFXManager.h"
#include "hud/VFXUI.h"
#include "level/CarlsNests.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/objectives/ObjectiveFixture.h"
#include "meta/likes/SmcTier.h"
#include "story/cinematics/CinematicsHolder.h"

namespace {

// A message's animator: shown until the trigger, then a short disappearing state that ends the effect.
constexpr const char* kMessageController = R"({"type": "AnimatorController", "fields": {
  "parameters": [{"name": "disappear", "type": 3}, {"name": "Disappear", "type": 3}],
  "layers": [{"states": [
    {"name": "Shown", "length": 1, "loop": true, "transitions": [
      {"destinationState": "Out", "conditions": [{"mode": 0, "parameter": "disappear"}]},
      {"destinationState": "Out", "conditions": [{"mode": 0, "parameter": "Disappear"}]}]},
    {"name": "Out", "length": 0.25, "behaviours": [{"type": "VFXAnimationState"}],
     "transitions": [{"destinationState": "Gone", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Gone", "length": 1, "loop": true}]}]}})";
// A floating text's: one rise of 1 s, with or without the state that ends the effect.
constexpr const char* kRiseController = R"({"type": "AnimatorController", "fields": {"layers": [{"states": [
    {"name": "Rise", "length": 1, "behaviours": [{"type": "VFXAnimationState"}],
     "transitions": [{"destinationState": "Gone", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Gone", "length": 1, "loop": true}]}]}})";
constexpr const char* kRiseWithoutEndController =
    R"({"type": "AnimatorController", "fields": {"layers": [{"states": [
    {"name": "Rise", "length": 1, "transitions": [{"destinationState": "Gone", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Gone", "length": 1, "loop": true}]}]}})";
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="utf-8"?>
<localizationData>
  <localization><id>gamePlay_vfxText_stars</id><English>[X] star!</English></localization>
  <localization><id>gamePlay_vfxText_star</id><English>[X] stars!</English></localization>
  <localization><id>gamePlay_vfxText_startOfService</id><English>Service starts!</English></localization>
  <localization><id>gamePlay_vfxText_endOfService</id><English>Service is over!</English></localization>
  <localization><id>gamePlay_vfxText_likes</id><English>likes</English></localization>
  <localization><id>event_allDone</id><English>All done!</English></localization>
  <localization><id>event_success</id><English>Objective done!</English></localization>
</localizationData>)";

// A running shift (ObjectiveFixture) with a feedback manager whose text templates wait under an inactive
// holder: a message with three icon slots (each with a disabled unlock animator), particles and a layout
// row; a plain message; a floating text and a floating score text. The message anchor is at (0, 5, 0), the
// star thresholds 100, 200, 300 and the star particles 0, 20, 40. Texts come from a small English table.
class FeedbackTextsTest : public ObjectiveFixture {
protected:
    FeedbackTextsTest() {
        Write("Resources/Animation/Message.asset.json", kMessageController);
        Write("Resources/Animation/Rise.asset.json", kRiseController);
        Write("Resources/Animation/RiseWithoutEnd.asset.json", kRiseWithoutEndController);
        Write("StreamingAssets/Localization/Feedback.xml", kTexts);
        Write("Resources/Localization.asset.json", R"({"type": "Localization", "fields": {
            "supportedLanguages": [10], "localisationFilesPath": ["Localization/Feedback.xml"]}})");
    }
    void Write(const std::string& path, const char* text) {
        std::filesystem::create_directories((contentDir / path).parent_path());
        std::ofstream(contentDir / path) << text;
    }

    void SetUp() override {
        ObjectiveFixture::SetUp();
        balancing.starScore = {100, 200, 300};
        parameters->scoreAMG = mixer.AddGroup("Score");
        parameters->firstStarReachedSFX = Sound(firstStar, "First");
        parameters->secondStarReachedSFX = Sound(secondStar, "Second");
        parameters->thirdStarReachedSFX = Sound(thirdStar, "Third");
        KTN::Localization::Localize("event_success");  // reads the table, as the game's start does

        holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        message = MessageTemplate();
        simple = Under<VFXSimpleText>("Simple");
        simple->messageText = simple->GetSceneObject()->AddComponent<engine::RichText>();
        simple->myAnimator = Animated(simple->GetSceneObject(), "Animation/Message");
        generic = Under<GenericTextFeedbackUI>("Generic");
        generic->text = generic->GetSceneObject()->AddComponent<engine::RichText>();
        Animated(generic->GetSceneObject(), "Animation/Rise");
        scored = Under<TextWithScoreFeedbackUI>("Scored");
        scored->feedbackText =
            engine::SceneObject::Create("Text", scored->GetTransform())->AddComponent<engine::RichText>();
        scored->scoreText =
            engine::SceneObject::Create("Score", scored->GetTransform())->AddComponent<engine::RichText>();
        Animated(scored->GetSceneObject(), "Animation/Rise");

        engine::SceneObject* managerObject = engine::SceneObject::Create("VFX");
        managerObject->SetActive(false);
        vfx = managerObject->AddComponent<VFXManager>();
        vfx->messageFeedbackVFXTemplate = message;
        vfx->simpleTextVFXTemplate = simple;
        vfx->genericTextVFXTemplate = generic;
        vfx->checkoutComboVFXTemplate = scored;
        vfx->serviceChainComboVFXTemplate = scored;
        vfx->objectiveAdvanceVFXTemplate = scored;
        vfx->starIcon = &star;
        vfx->startOfServiceIcon = &start;
        vfx->endOfServiceIcon = &end;
        vfx->particlesCountForStars = {0, 20, 40};
        engine::SceneObject* anchor = engine::SceneObject::Create("Anchor");
        anchor->GetTransform()->SetPosition({0, 5, 0});
        vfx->messageFeedbackVFXAnchor = anchor->GetTransform();
        managerObject->SetActive(true);
    }

    template <class T>
    T* Under(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, holder->GetTransform());
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<T>();
    }
    engine::Animator* Animated(engine::SceneObject* object, const char* controller) {
        auto* animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController =
            runtime->GetResources().Load<engine::AnimatorController>(controller);
        return animator;
    }
    VFXMessageFeedbackUI* MessageTemplate() {
        auto* made = Under<VFXMessageFeedbackUI>("Message");
        made->messageText = made->GetSceneObject()->AddComponent<engine::RichText>();
        made->myAnimator = Animated(made->GetSceneObject(), "Animation/Message");
        engine::SceneObject* particles = engine::SceneObject::Create("Particles", made->GetTransform());
        particles->SetActive(false);
        made->particleSystem = particles->AddComponent<engine::ParticleSystem>();
        engine::SceneObject* row = engine::SceneObject::Create("Icons", made->GetTransform());
        row->AddComponent<engine::RectTransform>();
        made->iconsGroup = row->AddComponent<engine::HorizontalLayout>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* slot = engine::SceneObject::Create("Icon", row->GetTransform());
            slot->AddComponent<engine::RectTransform>();
            made->icons.emplace_back(slot->AddComponent<engine::Image>());
            slot->AddComponent<engine::Animator>()->SetEnabled(false);
            slot->SetActive(false);
        }
        engine::SceneObject* unlock = engine::SceneObject::Create("Unlock", holder->GetTransform());
        made->unlockVFX = unlock;
        return made;
    }

    // The live effects of a kind (the templates are inactive).
    template <class T>
    std::vector<T*> Live() {
        return runtime->FindObjectsOfType<T>();
    }
    static std::vector<engine::Sprite*> IconsShown(VFXMessageFeedbackUI* shown) {
        std::vector<engine::Sprite*> sprites;
        for (const auto& icon : shown->icons)
            if (icon->GetSceneObject()->ActiveSelf()) sprites.push_back(icon->sprite.Get());
        return sprites;
    }
    void Step(float seconds, float frame = 0.25f) {
        const double until = engine::Time::TimeSinceStart() + seconds - 1e-6;
        while (engine::Time::TimeSinceStart() < until) runtime->Step(frame);
    }

    KTN::SFX firstStar, secondStar, thirdStar;
    engine::Sprite star, start, end;
    engine::SceneObject* holder = nullptr;
    VFXMessageFeedbackUI* message = nullptr;
    VFXSimpleText* simple = nullptr;
    GenericTextFeedbackUI* generic = nullptr;
    TextWithScoreFeedbackUI* scored = nullptr;
    VFXManager* vfx = nullptr;
};

// A message of 1000 ms fires "disappear" in the first frame at or after 1.0 s from its first frame, once;
// its disappearing state then removes it together with its canvas.
TEST_F(FeedbackTextsTest, AMessageDisappearsOnceAfterItsDelayAndTakesItsCanvas) {
    VFXMessageFeedbackUI* shown = vfx->CreateMessageFeedbackTextVFX("Hello", 1000, {}, false, {1, 2, 0});
    ASSERT_NE(shown, nullptr);
    engine::Ref<engine::Canvas> canvas(shown->parentCanvas.Get());
    ASSERT_NE(canvas.Get(), nullptr);
    EXPECT_EQ(canvas->GetSceneObject()->GetName(), "VFXTextCanvas");
    EXPECT_EQ(shown->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_EQ(shown->messageText->text, "Hello");
    engine::Ref<VFXMessageFeedbackUI> alive(shown);
    runtime->Step(0.25f);
    const float first = shown->startTime;
    while (shown->update) runtime->Step(0.25f);
    EXPECT_DOUBLE_EQ(engine::Time::TimeSinceStart() - first, 1.0) << "the first frame at 1.0 s";
    EXPECT_TRUE(shown->myAnimator->GetCurrentAnimatorStateInfo(0).IsName("Out"));
    Step(0.5f);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(canvas.Get(), nullptr) << "the canvas goes with its text";
}

// A floating text stays as long as its animation: it goes when its animator leaves the state carrying the
// ending behaviour, and never without one.
TEST_F(FeedbackTextsTest, AFloatingTextLastsItsAnimationAndStaysWithoutTheEndingState) {
    struct Case {
        const char* controller;
        bool gone;
    };
    for (const Case& c : {Case{"Animation/Rise", true}, Case{"Animation/RiseWithoutEnd", false}}) {
        SCOPED_TRACE(c.controller);
        generic->GetComponent<engine::Animator>()->runtimeAnimatorController =
            runtime->GetResources().Load<engine::AnimatorController>(c.controller);
        engine::Ref<GenericTextFeedbackUI> text(vfx->CreateGenericTextVFX("Quick!", {0, 0, 0}));
        ASSERT_NE(text.Get(), nullptr);
        EXPECT_EQ(text->text->text, "Quick!");
        Step(0.75f);
        EXPECT_NE(text.Get(), nullptr);
        Step(1.0f);
        EXPECT_EQ(text.Get() == nullptr, c.gone);
    }
}

// A tap anywhere removes the message and its canvas in that frame; its pending icon unlocks never come.
TEST_F(FeedbackTextsTest, ATapRemovesTheMessageWithItsPendingUnlocks) {
    VFXMessageFeedbackUI* shown =
        vfx->CreateMessageFeedbackTextVFX("Hi", 5000, {&star, &star, &star}, true, {});
    engine::Ref<VFXMessageFeedbackUI> alive(shown);
    engine::Ref<engine::Canvas> canvas(shown->parentCanvas.Get());
    engine::Ref<engine::Animator> lastUnlock(shown->icons[2]->GetComponent<engine::Animator>());
    Step(0.75f);
    EXPECT_TRUE(shown->icons[0]->GetComponent<engine::Animator>()->IsEnabled()) << "the first unlocked";
    runtime->GetInput().InjectPointerDown({10, 10});
    runtime->Step(0.25f);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(canvas.Get(), nullptr);
    EXPECT_EQ(lastUnlock.Get(), nullptr);
}

// Icons: none leaves the slots and the row alone; one or two keep the row; three switch it off and raise
// the middle icon by 75. Each unlocks iconUnlockDelayTime after the previous one (the first 0.5 s after the
// frame that follows the message), with its unlock effect when asked.
TEST_F(FeedbackTextsTest, IconsShowAndUnlockOneAfterAnother) {
    for (int count = 0; count <= 3; ++count) {
        SCOPED_TRACE(count);
        const std::vector<engine::Sprite*> icons(count, &star);
        VFXMessageFeedbackUI* shown = vfx->CreateMessageFeedbackTextVFX("Stars", 5000, icons, true, {});
        const glm::vec2 middle = shown->icons[1]->GetComponent<engine::RectTransform>()->anchoredPosition();
        EXPECT_EQ(IconsShown(shown), icons);
        EXPECT_TRUE(shown->useUnlockVFX);
        runtime->Step(0.25f);
        Step(0.5f);
        auto unlocked = [shown] {
            int n = 0;
            for (const auto& icon : shown->icons) n += icon->GetComponent<engine::Animator>()->IsEnabled();
            return n;
        };
        EXPECT_EQ(unlocked(), count > 0 ? 1 : 0);
        Step(1.0f);
        EXPECT_EQ(unlocked(), count);
        EXPECT_EQ(shown->iconsGroup->IsEnabled(), count != 3);
        EXPECT_EQ(shown->icons[1]->GetComponent<engine::RectTransform>()->anchoredPosition().y - middle.y,
                  count == 3 ? 75.0f : 0.0f);
        int bursts = 0;
        for (const auto& icon : shown->icons) bursts += icon->GetTransform()->ChildCount();
        EXPECT_EQ(bursts, count) << "one unlock effect per icon";
        shown->DestroyVFXAndCanvas();
        runtime->Step(0.25f);
    }
}

// A plain message fires "Disappear" by itself after its delay; without autoDisappear it waits for
// MakeDisappear.
TEST_F(FeedbackTextsTest, APlainMessageDisappearsByItselfOnlyWhenAsked) {
    for (const bool autoDisappear : {true, false}) {
        SCOPED_TRACE(autoDisappear);
        simple->autoDisappear = autoDisappear;
        VFXSimpleText* shown = vfx->ShowSimpleText(FeedbackSimpleText{"3", 500});
        ASSERT_NE(shown, nullptr);
        engine::Ref<VFXSimpleText> alive(shown);
        EXPECT_EQ(shown->messageText->text, "3");
        EXPECT_EQ(shown->delayBeforeDisappearAnimation, 500);
        EXPECT_EQ(shown->GetTransform()->GetParent()->GetPosition().y, 5.0f) << "at the message anchor";
        Step(1.0f);
        EXPECT_EQ(alive.Get() == nullptr, autoDisappear);
        if (!autoDisappear) {
            shown->MakeDisappear();
            Step(0.75f);
            EXPECT_EQ(alive.Get(), nullptr);
        }
    }
}

// The canvas carrying HeartVFXCanvas is off while the game is paused.
TEST_F(FeedbackTextsTest, APauseHidesTheHeartsCanvas) {
    engine::SceneObject* object = engine::SceneObject::Create("Hearts");
    auto* canvas = object->AddComponent<engine::Canvas>();
    object->AddComponent<HeartVFXCanvas>();
    Events().pauseChanged.Invoke(true);
    EXPECT_FALSE(canvas->IsEnabled());
    Events().pauseChanged.Invoke(false);
    EXPECT_TRUE(canvas->IsEnabled());
}

// One score change shows a message and plays a sound for each threshold it crosses, lower star first: the
// first star's key takes "stars", the others "star"; 800 + 200 n ms; n star icons; particles from the
// second star on.
TEST_F(FeedbackTextsTest, StarMessagesForEachThresholdCrossed) {
    struct Shown {
        std::string text;
        int delay;
        size_t icons;
        bool particles;
        float rate;
        bool operator==(const Shown&) const = default;
    };
    struct Case {
        int from, to;
        std::vector<Shown> shown;
        std::vector<int> sounds;  // first, second, third star
    };
    const std::vector<Case> cases = {
        {0, 150, {{"1 star!", 1000, 1, false, 0.0f}}, {1, 0, 0}},
        {150, 320, {{"2 stars!", 1200, 2, true, 20.0f}, {"3 stars!", 1400, 3, true, 40.0f}}, {0, 1, 1}},
        {120, 180, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        ClearSounds();
        vfx->previousScore = c.from;
        Events().scoreChanged.Invoke(c.to);
        std::vector<Shown> shown;
        for (VFXMessageFeedbackUI* m : Live<VFXMessageFeedbackUI>()) {
            engine::ParticleSystem* particles = m->particleSystem.Get();
            const bool on = particles->GetSceneObject()->ActiveSelf();
            shown.push_back({m->messageText->text, m->delayBeforeDisappearAnimation, IconsShown(m).size(), on,
                             on ? particles->rateOverTime : 0.0f});
            EXPECT_EQ(IconsShown(m), std::vector<engine::Sprite*>(IconsShown(m).size(), &star));
            m->DestroyVFXAndCanvas();
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ((std::vector<int>{Played(firstStar), Played(secondStar), Played(thirdStar)}), c.sounds);
        EXPECT_EQ(vfx->previousScore, c.to);
        runtime->Step(0.25f);
    }
}

// A short particle list gives no particles and the rest of the message still shows.
TEST_F(FeedbackTextsTest, AShortParticleListGivesNoParticles) {
    vfx->particlesCountForStars = {0};
    vfx->OnStarReached(2);
    ASSERT_EQ(Live<VFXMessageFeedbackUI>().size(), 1u);
    EXPECT_FALSE(Live<VFXMessageFeedbackUI>()[0]->particleSystem->GetSceneObject()->ActiveSelf());
}

// Combos: a checkout combo below its start shows an empty text and "+0"; a chain combo of 0 shows nothing,
// one of 1 its text 10 ms of level time later.
TEST_F(FeedbackTextsTest, ComboTextsAndTheirTiming) {
    Events().checkoutComboEvent.Invoke(0);
    ASSERT_EQ(Live<TextWithScoreFeedbackUI>().size(), 1u);
    EXPECT_EQ(Live<TextWithScoreFeedbackUI>()[0]->feedbackText->text, "");
    EXPECT_EQ(Live<TextWithScoreFeedbackUI>()[0]->scoreText->text, "+0");
    Live<TextWithScoreFeedbackUI>()[0]->DestroyVFXAndCanvas();
    Frames(1);

    Events().serviceChainCombo.Invoke(0);
    Frames(5);
    EXPECT_TRUE(Live<TextWithScoreFeedbackUI>().empty());
    const int now = LevelClock::levelTime();
    Events().serviceChainCombo.Invoke(1);
    EXPECT_TRUE(Live<TextWithScoreFeedbackUI>().empty()) << "not at once";
    while (LevelClock::levelTime() < now + 9) runtime->Step(0.001f);
    EXPECT_TRUE(Live<TextWithScoreFeedbackUI>().empty());
    runtime->Step(0.001f);
    EXPECT_EQ(Live<TextWithScoreFeedbackUI>().size(), 1u);
}

// A successful objective shows "event_success" at its message point after showEndMessageDelay ms of level
// time: with its score when it has one, as a plain text without; a failed one, or an empty "event_allDone",
// shows nothing.
TEST_F(FeedbackTextsTest, ObjectiveEndMessages) {
    struct Case {
        int score;
        bool succeeded;
        bool allDoneEmpty;
        int generic, scoredTexts;
    };
    for (const Case& c : {Case{0, true, false, 1, 0}, Case{40, true, false, 0, 1},
                          Case{40, false, false, 0, 0}, Case{40, true, true, 0, 0}}) {
        SCOPED_TRACE(c.score);
        KTN::Localization::Instance()->_dictionary["event_allDone"] = c.allDoneEmpty ? "" : "All done!";
        auto* objective = MakeObjective<StepsObjective>();
        objective->scoreForObjective = c.score;
        objective->showEndMessageDelay = 100;
        const int now = LevelClock::levelTime();
        objective->End(c.succeeded);
        UntilLevelTime(now + 80);
        EXPECT_TRUE(Live<VFXUI>().empty()) << "it waits in level time";
        UntilLevelTime(now + 100);
        Frames(1);
        EXPECT_EQ(static_cast<int>(Live<GenericTextFeedbackUI>().size()), c.generic);
        EXPECT_EQ(static_cast<int>(Live<TextWithScoreFeedbackUI>().size()), c.scoredTexts);
        for (VFXUI* text : Live<VFXUI>()) {
            if (auto* withScore = dynamic_cast<TextWithScoreFeedbackUI*>(text)) {
                EXPECT_EQ(withScore->feedbackText->text, "Objective done!");
                EXPECT_EQ(withScore->scoreText->text, "+40");
            }
            text->DestroyVFXAndCanvas();
        }
        engine::Destroy(objective->GetSceneObject());
        Frames(1);
    }
}

// The start of service shows its message with its icon and plays the entering music; a challenge level's
// shows nothing and leaves the music. The shop and a likes tier show their own messages.
TEST_F(FeedbackTextsTest, ServiceShopAndLikesMessages) {
    auto* music = engine::SceneObject::Create("Music")->AddComponent<KTN::MusicManager>();
    engine::AudioClip clip("Shop", 10.0f);
    KTN::Music shop;
    shop.main = &clip;
    parameters->enteringShopMusic = &shop;
    auto messages = [this] {
        std::vector<std::string> texts;
        for (VFXMessageFeedbackUI* m : Live<VFXMessageFeedbackUI>()) {
            texts.push_back(m->messageText->text);
            m->DestroyVFXAndCanvas();
        }
        Frames(1);
        return texts;
    };
    balancing.isChallenge = true;
    StartOfShift();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(music->currentMusic.Get(), nullptr);

    // The location's music follows 2 s of game time later, unless a tutorial follows the intro: then the
    // entering music only interrupts what plays.
    KTN::Music lobby;
    lobby.main = &clip;
    runtime->GetResources().Add("LevelsManifest", std::make_unique<LevelsManifest>());
    auto* location =
        static_cast<Location*>(runtime->GetResources().Add("Locations/Lobby", std::make_unique<Location>()));
    location->AddLevel(&balancing, -1);
    location->locationMusic = &lobby;
    LevelsManifest::Instance()->locations.push_back(location);
    balancing.isChallenge = false;
    engine::TimelineAsset tutorial;
    engine::SceneObject* cinematics = engine::SceneObject::Create("Cinematics");
    cinematics->AddComponent<CinematicsHolder>()->TutorialAfterStoryAsset = &tutorial;
    StartOfShift();
    EXPECT_EQ(messages(), std::vector<std::string>{"Service starts!"});
    Frames(150);
    EXPECT_NE(music->currentMusic.Get(), &lobby) << "a tutorial follows: no location music";
    engine::DestroyImmediate(cinematics);

    music->Stop(false);
    StartOfShift();
    ASSERT_EQ(Live<VFXMessageFeedbackUI>().size(), 1u);
    EXPECT_EQ(IconsShown(Live<VFXMessageFeedbackUI>()[0]), std::vector<engine::Sprite*>{&start});
    EXPECT_EQ(messages(), std::vector<std::string>{"Service starts!"});
    EXPECT_EQ(music->currentMusic.Get(), &shop);
    Frames(95);
    EXPECT_EQ(music->currentMusic.Get(), &shop) << "1.92 s";
    Frames(40);
    EXPECT_EQ(music->currentMusic.Get(), &lobby) << "cross-faded in from 2 s";

    Events().startOfShop.Invoke();
    EXPECT_EQ(messages(), std::vector<std::string>{"Welcome to the Shop!"});
    SmcTier tier;
    tier.MaxScore = 250;
    Events().OnTierLevelReached.Invoke(&tier);
    EXPECT_EQ(messages(), std::vector<std::string>{"+250 likes"});
}

// Quick actions, services and assigns put their text over the customer, a cleaned table its bonus where it
// was cleaned; the mouse and the mole their score where they were found, the mouse's text turned to its
// nest's side. A key missing from the table shows as the key.
TEST_F(FeedbackTextsTest, BonusAndFoundTextsSitWhereTheyHappened) {
    parameters->ScorePerCleanStation = 15;
    engine::SceneObject* guest = engine::SceneObject::Create("Guest");
    guest->GetTransform()->SetPosition({4.0f, 1.0f, 0.0f});
    guest->AddComponent<Character>();
    auto* customer = guest->AddComponent<Customer>();
    CustomerParameters kind;
    customer->parameters = &kind;
    const glm::vec3 anchor = customer->GetCharacter()->GetBalloonAnchorPosition();
    auto shownAt = [this] {
        std::vector<std::pair<std::string, glm::vec3>> shown;
        for (VFXUI* effect : Live<VFXUI>()) {
            std::string text;
            if (auto* plain = dynamic_cast<GenericTextFeedbackUI*>(effect)) text = plain->text->text;
            if (auto* withScore = dynamic_cast<TextWithScoreFeedbackUI*>(effect))
                text = withScore->feedbackText->text + " " + withScore->scoreText->text;
            shown.emplace_back(text, effect->parentCanvas->GetTransform()->GetPosition());
            effect->DestroyVFXAndCanvas();
        }
        Frames(1);
        return shown;
    };
    auto at = [](const std::vector<std::pair<std::string, glm::vec3>>& shown) {
        return shown.size() == 1 ? glm::vec2(shown[0].second) : glm::vec2(-1.0f);
    };
    Events().quickAction.Invoke(customer);
    Events().quickService.Invoke(customer);
    Events().quickAssign.Invoke(customer);
    const auto quick = shownAt();
    ASSERT_EQ(quick.size(), 3u);
    EXPECT_EQ(quick[0].first, "gamePlay_vfxText_qAction");
    EXPECT_EQ(quick[1].first, "gamePlay_vfxText_qService");
    EXPECT_EQ(quick[2].first, "gamePlay_vfxText_qAssign");
    for (const auto& [text, place] : quick) EXPECT_EQ(glm::vec2(place), glm::vec2(anchor)) << text;

    Events().trashCleanBonus.Invoke(glm::vec3(2.0f, 3.0f, 0.0f));
    const auto clean = shownAt();
    EXPECT_EQ(at(clean), glm::vec2(2.0f, 3.0f));
    EXPECT_EQ(clean.at(0).first, "gamePlay_vfxText_cleanBonus +15");

    CarlsNests::CarlsNestInfo nest;
    nest.TextFeedbackXPivot = 0.2f;
    engine::SceneObject* mouseObject = engine::SceneObject::Create("Mouse");
    mouseObject->GetTransform()->SetPosition({-3.0f, 2.0f, 0.0f});
    auto* mouse = mouseObject->AddComponent<FindTheMouseGame>();
    mouse->messageMouseFound = "event_success";
    mouse->currentNest = nest;
    Events().mouseFound.Invoke(mouse);
    const std::vector<TextWithScoreFeedbackUI*> found = Live<TextWithScoreFeedbackUI>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetComponent<engine::RectTransform>()->pivot, glm::vec2(0.2f, 0.5f));
    const auto mouseText = shownAt();
    EXPECT_EQ(mouseText.at(0).first, "Objective done! +50");
    EXPECT_EQ(at(mouseText), glm::vec2(-3.0f, 2.0f));

    engine::SceneObject* mole = engine::SceneObject::Create("Mole");
    mole->GetTransform()->SetPosition({1.0f, -1.0f, 0.0f});
    Events().moleFound.Invoke(mole->GetTransform());
    const auto moleText = shownAt();
    EXPECT_EQ(moleText.at(0).first, "You've found Dive!!! +50");
    EXPECT_EQ(at(moleText), glm::vec2(1.0f, -1.0f));
}

// A missing template is one error line naming its field, and that effect is skipped.
TEST_F(FeedbackTextsTest, AMissingTemplateIsReportedAndSkipped) {
    vfx->genericTextVFXTemplate = nullptr;
    vfx->checkoutComboVFXTemplate = nullptr;
    vfx->messageFeedbackVFXTemplate = nullptr;
    struct Case {
        const char* field;
        std::function<void()> raise;
    };
    const std::vector<Case> cases = {
        {"genericTextVFXTemplate", [this] { Events().trashCleanBonus.Invoke(glm::vec3(0)); }},
        {"checkoutComboVFXTemplate", [this] { Events().checkoutComboEvent.Invoke(0); }},
        {"messageFeedbackVFXTemplate", [this] { Events().startOfShop.Invoke(); }},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        c.raise();
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string(c.field) + " is not set in VFX manager"), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.field;
        EXPECT_TRUE(Live<VFXUI>().empty());
    }
}

}  // namespace
