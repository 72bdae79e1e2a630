/*
 * Checks how a face travels from its settings to a character's head: by timed blends, by blinking
 * and mouth movement laid over it, and by the mood of a customer. The first fixture builds
 * characters that share one head mesh, one material and one parameters asset; the second adds
 * hearts, an animator and a face picture. Tests set state or raise an event, step the runtime by a
 * chosen time, then read the head renderer, the character or the animator. Blends, blinks and
 * mouths follow the game clock, while the angry post waits on the level clock, which its test sets
 * by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CustomersFixture.h"
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/CharacterParameters.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoodExpression.h"
#include "characters/CustomerParameters.h"
#include "characters/FacialExpression.h"
#include "characters/FacialExpressionOverride.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

namespace {

using Settings = FacialExpression::Settings;
// Index of the first value after the fifteen blend shapes, which take 0 to 14. It is one of the
// material values, so it reaches the head through the renderer's material properties and not as a
// blend shape weight.
constexpr int kAngriness = 15;

// Characters whose heads have the fifteen face blend shapes and share one head material; face timing
// from a parameters asset with the default 100 ms blend.
class FacesTest : public CustomersTest {
protected:
    // MakeCharacter hands out these three pointers as they are, so the assets have to exist before
    // the first character is made.
    void SetUp() override {
        CustomersTest::SetUp();
        auto mesh = std::make_unique<engine::Mesh>();
        // The tests reach the shapes by index, so what counts here is the number of names. The
        // mesh with two names further down is the opposite case, a head that takes no face.
        for (int i = 0; i < Settings::kBlendShapeCount; ++i)
            mesh->blendShapeNames.push_back("shape" + std::to_string(i));
        headMesh = static_cast<engine::Mesh*>(runtime->GetResources().Add("Meshes/Head", std::move(mesh)));
        headMaterial = static_cast<engine::Material*>(
            runtime->GetResources().Add("Materials/Head", std::make_unique<engine::Material>()));
        parameters = static_cast<CharacterParameters*>(
            runtime->GetResources().Add("Parameters/Character", std::make_unique<CharacterParameters>()));
    }

    // The component is added before its parameters are assigned, so being enabled at this point
    // starts no blinking. A test that wants the blink routine has to switch the object off and on
    // again afterwards.
    Character* MakeCharacter(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* head = engine::SceneObject::Create("Head", object->GetTransform())
                         ->AddComponent<engine::SkinnedMeshRenderer>();
        head->sharedMesh = headMesh;
        head->SetSharedMaterial(headMaterial);
        auto* character = object->AddComponent<Character>();
        character->headSkinnedMeshRenderer = head;
        character->characterParameters = parameters;
        return character;
    }
    // Gives the blend shapes and the material values the same number, so a check at one index can
    // stand for the whole face.
    static std::shared_ptr<Settings> Face(float value) {
        auto face = std::make_shared<Settings>();
        for (int i = 0; i < Settings::kValueCount; ++i) face->At(i) = value;
        return face;
    }
    // Reads what the renderer holds, not what the character is heading for, so a new face appears
    // here once a step has applied it. The result is dereferenced at once: the head must have the
    // full set of face shapes, since a smaller mesh yields no settings.
    static float Shown(Character* character, int index) {
        return Settings::GetSettingsFromSkinnedMesh(character->GetHeadSkinnedMeshRenderer())->At(index);
    }
    // Steps one frame of `seconds` (a float frame time; the clock is a double).
    void Step(float seconds) { runtime->Step(seconds); }

    // The runtime's resources own these three assets; the fixture keeps plain pointers. Characters
    // made in one test share them, so a change to the parameters reaches both of two talking
    // characters.
    engine::Mesh* headMesh = nullptr;
    engine::Material* headMaterial = nullptr;
    CharacterParameters* parameters = nullptr;
};

}  // namespace

// Follows one 100 ms blend past its end. Counted from its start, 50 ms shows 50, 100 ms shows the
// full 100 with the blend still set, and 101 ms drops the blend while the face stays.
TEST_F(FacesTest, BlendShowsTheFaceAfterItsDurationAndEndsAtTheNextStep) {
    Character* character = MakeCharacter("Guest");
    // An eighth of a second is exact in a float, so it brings no rounding error into the start
    // time below.
    Step(0.125f);
    character->BlendInFacialExpressionSettings(Face(0.0f));  // current: read from the head
    // A frame of zero seconds lets the character update without moving the clock.
    Step(0.0f);
    character->BlendInFacialExpressionSettings(Face(100.0f));
    const int start = character->facialExpressionBlendStartTime;
    Step(0.05f);
    // The clock is read in whole milliseconds, and one millisecond of this blend is worth 1, hence
    // the tolerance.
    EXPECT_NEAR(Shown(character, 3), 50.0f, 1.0f);
    EXPECT_NE(character->blendingFacialExpressionSettings, nullptr);
    Step(0.05f);
    // The checks below hold at exactly this moment: a millisecond earlier the face would be at 99,
    // a millisecond later the blend would be gone. An ASSERT stops the test if the steps did not
    // add up.
    ASSERT_EQ(Character::GameMilliseconds(), start + 100);
    EXPECT_FLOAT_EQ(Shown(character, 3), 100.0f);
    EXPECT_FLOAT_EQ(Shown(character, kAngriness), 100.0f);
    EXPECT_NE(character->blendingFacialExpressionSettings, nullptr);
    // One millisecond beyond the duration is enough to end the blend; reaching the duration is
    // not.
    Step(0.001f);
    EXPECT_EQ(character->blendingFacialExpressionSettings, nullptr);
    EXPECT_FLOAT_EQ(Shown(character, 3), 100.0f);
}

// The second blend must start from the 50 on the head. Half way back to 0 that gives 25; a start
// from the old face 0 would show 0, and a start from the unreached target 100 would show 50.
TEST_F(FacesTest, BlendDuringABlendStartsFromTheFaceShown) {
    Character* character = MakeCharacter("Guest");
    character->SetCurrentFacialExpressionSettings(Face(0.0f));
    Step(0.125f);
    character->BlendInFacialExpressionSettings(Face(100.0f));
    Step(0.05f);  // half way: 50
    character->BlendInFacialExpressionSettings(Face(0.0f));
    // The start face is captured by the call itself, before a further step runs.
    EXPECT_NEAR(character->previousFacialExpression->At(0), 50.0f, 1.0f);
    Step(0.05f);  // half way back: 25
    EXPECT_NEAR(Shown(character, 0), 25.0f, 1.0f);
}

// Covers two ways to interrupt a blend: clearing leaves the head as it is with no current face,
// while setting a face replaces both the current face and the blend.
TEST_F(FacesTest, ClearingFreezesTheHeadAndSettingStopsABlend) {
    Character* character = MakeCharacter("Guest");
    character->SetCurrentFacialExpressionSettings(Face(0.0f));
    Step(0.125f);
    character->BlendInFacialExpressionSettings(Face(100.0f));
    Step(0.05f);
    // Taken in mid-blend, about 50, so a blend that kept running would move away from it during
    // the next step.
    const float frozen = Shown(character, 0);
    character->ClearCurrentFacialExpression();
    Step(0.05f);
    EXPECT_FLOAT_EQ(Shown(character, 0), frozen);
    EXPECT_EQ(character->GetCurrentFacialExpressionSettings(), nullptr);

    // No face is current after the clearing, so this blend has to take its start from the head, as
    // the first blend of a new character does.
    character->BlendInFacialExpressionSettings(Face(100.0f));
    Step(0.02f);
    character->SetCurrentFacialExpressionSettings(Face(10.0f));
    EXPECT_EQ(character->blendingFacialExpressionSettings, nullptr);
    // Had the blend toward 100 survived, these 50 ms would have carried the face well away from
    // 10.
    Step(0.05f);
    EXPECT_FLOAT_EQ(Shown(character, 0), 10.0f);
}

// The eyes show the larger of the face's own value and the blink weight. With a weight of 50, a
// face at 20 is raised to 50 and a face at 80 stays at 80, so a blink cannot open eyes that the
// face holds more closed.
TEST_F(FacesTest, BlinkClosesEyesOverTheFaceButNeverOpensThem) {
    Character* character = MakeCharacter("Guest");
    character->SetAutoEyeBlink(true);
    // Set by hand: the blink routine was not started for this character, so nothing changes the
    // weight during the steps.
    character->eyeBlendShapeWeight = 50.0f;
    struct Case {
        float face, shown;
    };
    for (const Case& c : {Case{20.0f, 50.0f}, Case{80.0f, 80.0f}}) {
        character->SetCurrentFacialExpressionSettings(Face(c.face));
        Step(0.02f);
        EXPECT_FLOAT_EQ(Shown(character, FacialExpression::blinkRightIndex), c.shown) << c.face;
        EXPECT_FLOAT_EQ(Shown(character, FacialExpression::blinkLeftIndex), c.shown) << c.face;
        // The mouth is the control: it keeps the face's value, which shows that the blink touches
        // the eyes alone.
        EXPECT_FLOAT_EQ(Shown(character, FacialExpression::mouthSulkIndex), c.face) << c.face;
    }
}

// Runs the blink routine itself and watches its weight frame by frame, since the exact frame of
// each phase depends on a random wait.
TEST_F(FacesTest, BlinkRoutineClosesThenOpensTheEyesOnGameTime) {
    // Ranges one apart pin the random choice to about 100 ms of waiting and 200 ms of blinking.
    // One blink then fits into the 30 frames of 20 ms below, 600 ms in total. They are set before
    // the object is enabled again, because enabling starts the routine.
    parameters->eyeBlinkFrequency = {100, 101};
    parameters->eyeBlinkDuration = {200, 201};
    Character* character = MakeCharacter("Guest");
    character->GetSceneObject()->SetActive(false);
    character->GetSceneObject()->SetActive(true);  // enabling with parameters starts the blinking
    character->SetAutoEyeBlink(true);
    character->SetCurrentFacialExpressionSettings(Face(0.0f));
    // Closing (rising to 100), shut for a frame, opening (falling to 0), then open until the next blink.
    bool closing = false, shut = false, opened = false;
    // The flags build on one another: shut counts after closing was seen, and opened after shut.
    // The weight of 0 before the blink therefore cannot pass for eyes that have opened again.
    for (int frame = 0; frame < 30 && !opened; ++frame) {
        Step(0.02f);
        const float weight = character->eyeBlendShapeWeight;
        closing = closing || (weight > 0.0f && weight < 100.0f);
        shut = shut || (closing && weight == 100.0f);
        opened = shut && weight == 0.0f;
    }
    EXPECT_TRUE(closing);
    EXPECT_TRUE(shut);
    EXPECT_TRUE(opened);
    Step(0.02f);  // the weight is set at the end of a frame and shown at the next
    EXPECT_FLOAT_EQ(Shown(character, FacialExpression::blinkRightIndex), 0.0f);
}

// Without a head the blink has nothing to write to. The character reports it with its object's
// name, once in the single frame stepped, and the frame still completes.
TEST_F(FacesTest, BlinkWithoutHeadLogsTheObjectName) {
    Character* character = MakeCharacter("Guest");
    character->headSkinnedMeshRenderer = nullptr;
    character->SetAutoEyeBlink(true);
    // Capturing starts after the setup, so the count covers the step alone.
    engine::LogCapture log;
    Step(0.02f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Guest has no headSkinnedMeshRenderer"), 1);
}

// The mouth's phase comes from the game clock and not from the moment the movement was enabled.
// The first character starts 100 ms before the second, and yet both show the same value in the
// same frame.
TEST_F(FacesTest, TwoTalkingCharactersMoveTheirMouthsInStep) {
    // Two keys joined by a slope of 100 make a straight line from 0 to 100, so the weight is the
    // phase times 100 and can be calculated by hand below.
    parameters->mouthOpenAnimationCurve =
        engine::AnimationCurve({{0.0f, 0.0f, 100.0f, 100.0f}, {1.0f, 100.0f, 100.0f, 100.0f}});
    Character* first = MakeCharacter("First");
    Character* second = MakeCharacter("Second");
    first->EnableMouthMovement(1000);
    Step(0.1f);
    second->EnableMouthMovement(1000);
    for (int frame = 0; frame < 5; ++frame) {
        Step(0.03f);
        const int now = Character::GameMilliseconds();
        // The mouth runs through its curve three times a second. At 130 ms, 3 * 130 = 390 of 1000
        // gives a weight of 39; at 400 ms, 1200 wraps to 200 and gives 20.
        const float expected =
            static_cast<float>(static_cast<int>(3.0f * static_cast<float>(now)) % 1000) / 10.0f;
        EXPECT_NEAR(Shown(first, FacialExpression::mouthOpenIndex), expected, 0.01f);
        EXPECT_FLOAT_EQ(Shown(first, FacialExpression::mouthOpenIndex),
                        Shown(second, FacialExpression::mouthOpenIndex));
    }
    // The first mouth was enabled for 1000 ms and has used 100 + 5 * 30 = 250 of them. Three
    // thirds of a second bring it to 1250, past its end.
    Step(1.0f / 3.0f);
    Step(1.0f / 3.0f);
    Step(1.0f / 3.0f);
    EXPECT_FALSE(first->overrideMouthMovement);
    // The end time goes back to 0 together with the flag, so no old end time is left behind.
    EXPECT_EQ(first->moveMouthEndTime, 0);
}

// The two heads use the same material object, so a value written into it would show on both. The
// anger value has to be kept per renderer.
TEST_F(FacesTest, HeadsSharingAMaterialShowTheirOwnAngerValues) {
    Character* calm = MakeCharacter("Calm");
    Character* angry = MakeCharacter("Angry");
    calm->SetCurrentFacialExpressionSettings(Face(0.0f));
    angry->SetCurrentFacialExpressionSettings(Face(1.0f));
    Step(0.02f);
    EXPECT_FLOAT_EQ(Shown(calm, kAngriness), 0.0f);
    EXPECT_FLOAT_EQ(Shown(angry, kAngriness), 1.0f);
    // The shared material still has its own value although the angry head shows 1.
    EXPECT_FLOAT_EQ(headMaterial->GetFloat("_Angriness"), 0.0f);
}

// A mesh with fewer shapes than a face needs is refused as a whole: reading gives no settings, and
// applying writes neither the shapes that do exist nor the material values.
TEST_F(FacesTest, HeadWithoutTheFaceShapesIsLeftAlone) {
    Character* character = MakeCharacter("Guest");
    auto small = std::make_unique<engine::Mesh>();
    small->blendShapeNames = {"a", "b"};
    character->GetHeadSkinnedMeshRenderer()->sharedMesh =
        static_cast<engine::Mesh*>(runtime->GetResources().Add("Meshes/Small", std::move(small)));
    EXPECT_EQ(character->GenerateFacialExpressionSettingsFromSkinnedMesh(), nullptr);
    Face(50.0f)->ApplyToSkinnedMesh(character->GetHeadSkinnedMeshRenderer());
    // Shape 0 exists on the small mesh, so a partial write would have left 50 here.
    EXPECT_FLOAT_EQ(character->GetHeadSkinnedMeshRenderer()->GetBlendShapeWeight(0), 0.0f);
    EXPECT_FALSE(character->GetHeadSkinnedMeshRenderer()->HasPropertyBlock());
}

// The text has a title, then one line per value, with a blank line between the blend shapes and
// the material values. Numbers are printed without trailing zeros, 12.5 and 1.
TEST_F(FacesTest, SettingsTextListsEveryValueWithTheMaterialValuesApart) {
    Settings settings;
    settings.mouthOpen = 12.5f;
    settings.materialTears = 1.0f;
    const std::string text = settings.ToString();
    // Searching backwards from position 0 can match at the very start or not at all, which makes
    // this a check of the beginning of the text.
    EXPECT_EQ(text.rfind("FacialExpression.Settings\neyebrowRightAngry: 0\n", 0), 0u) << text;
    // Also pins the border between the groups: mouthOpen is the last blend shape, and
    // materialAngriness follows the blank line.
    EXPECT_NE(text.find("\nmouthOpen: 12.5\n\nmaterialAngriness: 0\nmaterialTears: 1\nmaterialSmirk: 0"),
              std::string::npos)
        << text;
}

// The override sets its face as the current one with no blend, so the result can be checked
// without stepping a frame.
TEST_F(FacesTest, OverrideShowsItsFaceAtOnceOrWarnsWithoutCharacter) {
    Character* character = MakeCharacter("Statue");
    auto* expression = static_cast<FacialExpression*>(
        runtime->GetResources().Add("Faces/Smile", std::make_unique<FacialExpression>()));
    expression->settings->mouthSmile = 80.0f;
    auto* pin = character->GetSceneObject()->AddComponent<FacialExpressionOverride>();
    pin->ChangeExpression(expression);
    // Compares pointers: the character uses the expression's own settings object, not a copy with
    // equal values.
    EXPECT_EQ(character->GetCurrentFacialExpressionSettings(), expression->settings);

    // The plant has no Character, so adding the override there is enough to log one warning, again
    // without a frame.
    engine::LogCapture log;
    engine::SceneObject::Create("Plant")->AddComponent<FacialExpressionOverride>();
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "FacialExpressionOverride component cannot find a Character component"),
              1);
}

namespace {

// A customer with a mood, its mood face, five expressions told apart by their sulk value, a face picture
// with one sprite per expression and an animator that goes to the posting state while "angryPost" is set.
class MoodFaceTest : public FacesTest {
protected:
    // Objects are wired from the inside out: assets, balloon manager, character with animator,
    // customer, mood, and the mood face last. The fields have to be filled before the closing
    // step, because the mood face initialises itself in that first frame.
    void SetUp() override {
        FacesTest::SetUp();
        using Kind = engine::AnimatorControllerParameterType;
        auto controller = std::make_unique<engine::AnimatorController>();
        controller->parameters = {{"angryPost", Kind::Bool, 0.0f, 0, false},
                                  {"angriness", Kind::Int, 0.0f, 0, false},
                                  {"handUp", Kind::Bool, 0.0f, 0, false}};
        engine::AnimatorControllerLayer layer;
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        // The one transition leads from idle to posting. Nothing leads back, so the animator stays
        // in the posting state even after the flag is cleared.
        engine::AnimatorStateTransition toPost;
        toPost.destinationState = "Post";
        toPost.conditions = {{engine::AnimatorConditionMode::If, "angryPost", 0.0f}};
        idle.transitions = {toPost};
        engine::AnimatorState post;
        post.name = "Post";
        post.loop = true;
        // The mood face recognises the posting state by this hash, so the state made here has to
        // carry the same constant.
        post.fullPathHash = CustomerMoodExpression::kPostingStateHash;
        layer.states = {idle, post};
        controller->layers = {layer};
        auto* asset = runtime->GetResources().Add("Animation/Customer", std::move(controller));

        manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        // The template is inactive and stands outside the manager's children, so it is not counted
        // as a post later.
        auto* balloonTemplate = engine::SceneObject::Create("PostTemplate")->AddComponent<PostBalloon>();
        balloonTemplate->GetSceneObject()->SetActive(false);
        manager->Parameters.PostBalloon = balloonTemplate;
        manager->Parameters.pointers = {BalloonParameters::BalloonPointer{"Right"}};

        character = MakeCharacter("Guest");
        animator = character->GetSceneObject()->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = static_cast<engine::AnimatorController*>(asset);
        character->characterAnimator = animator;
        customer = character->GetSceneObject()->AddComponent<Customer>();
        // The customer refers to the fixture's record, so a test can still choose the type after
        // SetUp has run.
        customer->parameters = &record;
        mood = character->GetSceneObject()->AddComponent<CustomerMood>();
        mood->InitWithHeartsAndCustomer(3, 3, customer);
        moodFace = character->GetSceneObject()->AddComponent<CustomerMoodExpression>();
        moodFace->customerMood = mood;
        // Ordered from very angry to very happy, the order that gives the numbers 1 to 5 their
        // meaning in Target and Picture.
        FacialExpression** faces[] = {&moodFace->veryAngryFace, &moodFace->angryFace, &moodFace->neutralFace,
                                      &moodFace->happyFace, &moodFace->veryHappyFace};
        for (int i = 0; i < 5; ++i) {
            auto* face = static_cast<FacialExpression*>(runtime->GetResources().Add(
                "Faces/" + std::to_string(i), std::make_unique<FacialExpression>()));
            // The sulk value serves as a name tag: face i carries i + 1, so a blend target can be
            // identified by its value, and 0 is left for no face.
            face->settings->mouthSulk = static_cast<float>(i + 1);
            *faces[i] = face;
        }
        moodFace->faceRenderer = engine::SceneObject::Create("Face", character->GetTransform())
                                     ->AddComponent<engine::SpriteRenderer>();
        // Same order as the faces above, so that a sprite and a face with the same number belong
        // together.
        engine::Ref<engine::Sprite>* sprites[] = {&moodFace->veryAngrySprite, &moodFace->angrySprite,
                                                  &moodFace->neutralSprite, &moodFace->happySprite,
                                                  &moodFace->veryHappySprite};
        for (int i = 0; i < 5; ++i) {
            faceSprites[i] = static_cast<engine::Sprite*>(runtime->GetResources().Add(
                "FaceSprites/" + std::to_string(i), std::make_unique<engine::Sprite>()));
            *sprites[i] = faceSprites[i];
        }
        Step(0.02f);  // first frame: Init
    }
    // Sets the hearts and raises a mood change of the customer.
    void Mood(int full, float current, bool decrease = true) {
        // The hearts are written directly and the event is raised separately, so a test can pair a
        // heart count with either direction, such as an increase that still leaves the customer
        // angry.
        mood->fullHearts(full);
        mood->currentHeart = current;
        auto& events = KTN::GameEventSystem::Events();
        (decrease ? events.moodDecreased : events.moodIncreased).Invoke(customer);
    }
    // The face blended toward: 1 very angry ... 5 very happy; 0 none.
    float Target() const {
        // A target exists while a blend is running. Read it soon after a mood change: once the 100
        // ms have passed the blend is dropped and this returns 0, though the face is still shown.
        auto target = character->blendingFacialExpressionSettings;
        return target ? target->mouthSulk : 0.0f;
    }
    int Angriness() const { return animator->GetInteger("angriness"); }
    // The face picture's sprite, numbered as Target(); 0 none.
    float Picture() const {
        // Sprites are told apart by address, and a missing sprite must not match an empty entry,
        // hence the null check.
        const engine::Sprite* shown = moodFace->faceRenderer->sprite.Get();
        for (int i = 0; i < 5; ++i)
            if (shown != nullptr && faceSprites[i] == shown) return static_cast<float>(i + 1);
        return 0.0f;
    }

    // Has to stay alive as long as the customer refers to it, which is why it is a member and not
    // a local of SetUp.
    CustomerParameters record;
    BalloonManager* manager = nullptr;
    Character* character = nullptr;
    engine::Animator* animator = nullptr;
    Customer* customer = nullptr;
    CustomerMood* mood = nullptr;
    CustomerMoodExpression* moodFace = nullptr;
    // Entry i is the sprite of face number i + 1.
    engine::Sprite* faceSprites[5] = {};
};

}  // namespace

// A partly filled current heart counts as a whole one: 1 full and 0.5 current make 2, while an
// empty current heart adds nothing. With 3 of 3 full the current heart is not added, or the count
// would be 4.
TEST_F(MoodFaceTest, HeartsCountTheCurrentHeartUnlessAllAreFull) {
    struct Case {
        int full;
        float current;
        int counted;
    };
    for (const Case& c : {Case{1, 0.5f, 2}, Case{1, 0.0f, 1}, Case{3, 1.0f, 3}, Case{0, 0.2f, 1}}) {
        mood->fullHearts(c.full);
        mood->currentHeart = c.current;
        EXPECT_EQ(moodFace->CountedHearts(), c.counted) << c.full << " " << c.current;
    }
}

// The cases run in order and build on one another. The increase to 0.5 of a heart counts 1 of 3,
// below the angry line, so it has to leave the face 2 and angriness 1 of the case before it.
TEST_F(MoodFaceTest, DecreasesAndIncreasesPickTheFaceAndAngriness) {
    record.SmcType = CustomerParameters::CharacterSmcType::B;
    EXPECT_FLOAT_EQ(Target(), 3.0f);  // neutral at start
    EXPECT_FLOAT_EQ(Picture(), 3.0f);
    struct Case {
        int full;
        float current;
        bool decrease;
        float face;
        int angriness;
    };
    // Three hearts: 2 of 3 is happy (0.67), 1 of 3 angry (0.33); an increase below the angry line changes
    // nothing.
    for (const Case& c :
         {Case{1, 0.5f, true, 4.0f, 0}, Case{1, 0.0f, true, 2.0f, 1}, Case{0, 0.5f, false, 2.0f, 1},
          Case{1, 0.5f, false, 4.0f, 0}, Case{3, 1.0f, false, 5.0f, 0}}) {
        // No frame is stepped between the cases, so the new blend is still running when its target
        // is read.
        Mood(c.full, c.current, c.decrease);
        EXPECT_FLOAT_EQ(Target(), c.face) << c.full << " " << c.current;
        EXPECT_FLOAT_EQ(Picture(), c.face) << "the picture shows the same face";
        EXPECT_EQ(Angriness(), c.angriness) << c.full << " " << c.current;
    }
    // No full heart left and the hand not up: angriness 2 and no face on the head; the picture keeps the
    // angry face.
    Mood(0, 0.5f);
    // One counted heart of three gives 0.33 here as in the second case, but there one heart was
    // full. It is the lack of a full heart that raises angriness from 1 to 2.
    EXPECT_EQ(Angriness(), 2);
    EXPECT_EQ(character->GetCurrentFacialExpressionSettings(), nullptr);
    EXPECT_FLOAT_EQ(Picture(), 2.0f);
    // Another customer's change is not ours.
    Customer* other = MakeCharacter("Other")->GetSceneObject()->AddComponent<Customer>();
    KTN::GameEventSystem::Events().moodIncreased.Invoke(other);
    EXPECT_EQ(Angriness(), 2);
}

// Follows the post of a type A customer through its stages: the flag is set at once, the post
// appears after 1000 ms of level time in the posting state, and later the flag and the phone are
// taken away. Further drops start no second post.
TEST_F(MoodFaceTest, AngryTypeAPostsOnceAfterThePostingState) {
    record.SmcType = CustomerParameters::CharacterSmcType::A;
    GameParameters* game = GameParameters::Instance();
    ASSERT_NE(game, nullptr);
    game->CustomerPostProp = Load<engine::SceneObject>("Props/Phone");
    // The level time is set by hand from here on, apart from the game clock that the steps move.
    // The drop at 1000 makes the post due at 2000.
    LevelScheduler::levelTime(1000);
    Mood(0, 0.5f);
    EXPECT_TRUE(animator->GetBool("angryPost"));
    int posts = 0;
    // Posts are grandchildren of the manager: its children are canvases, and the posts hang below
    // them.
    auto countPosts = [&] {
        int count = 0;
        for (engine::Transform* canvas : manager->GetTransform()->Children()) count += canvas->ChildCount();
        return count;
    };
    // These frames also give the animator time to enter the posting state, so at the end of the
    // loop the level time alone holds the post back.
    for (int t = 1020; t <= 1900; t += 20) {
        LevelScheduler::levelTime(t);
        Step(0.02f);
    }
    EXPECT_EQ(countPosts(), 0);  // 1000 ms of level time first
    LevelScheduler::levelTime(2000);
    Step(0.02f);
    Step(0.02f);
    // The post needs this state as well as the time. An ASSERT separates a faulty animator setup
    // from a missing post.
    ASSERT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash,
              CustomerMoodExpression::kPostingStateHash);
    posts = countPosts();
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(character->HaveProp());  // the phone
    Mood(0, 0.2f);                       // a second drop while posting starts no second post
    // 5100 ms after the post came up, its time is over; the flag, the phone and the done mark are
    // then checked together.
    LevelScheduler::levelTime(7100);
    Step(0.02f);
    Step(0.02f);
    EXPECT_TRUE(moodFace->isAngryPostDone);
    EXPECT_FALSE(animator->GetBool("angryPost"));
    EXPECT_FALSE(character->HaveProp());
    // The mark set above blocks this drop, even though the level time then jumps far beyond
    // another waiting time.
    Mood(0, 0.1f);
    LevelScheduler::levelTime(20000);
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(countPosts(), 1);
    EXPECT_FALSE(animator->GetBool("angryPost"));
}

// A type C customer without a full heart gets the angry face on the head instead of a post.
TEST_F(MoodFaceTest, OtherLikesTypesNeverPost) {
    record.SmcType = CustomerParameters::CharacterSmcType::C;
    Mood(0, 0.5f);
    EXPECT_FALSE(animator->GetBool("angryPost"));
    // Differs from type B above, whose head is left without a face in the same situation.
    EXPECT_FLOAT_EQ(Target(), 2.0f);
}
