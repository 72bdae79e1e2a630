/*
 * Loads the definition of a simple game, repairs its gesture list and starts plays of it. Reading
 * a definition runs the check, which drops gestures of no single kind and corrects numbers out of
 * range, so the runner meets a list it can play. Play creates a fresh scene object with a runner
 * on it and hands over control; from then on the runner drives the popups and the provider.
 */
#include "minigames/gestures/SimpleGame.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/debug/CheatFunction.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"
#include "minigames/gestures/SimpleGameRunner.h"

void SimpleGame::Describe(engine::FieldVisitor& visitor) {
    ResultGame::Describe(visitor);
    visitor.Field("quickActionTime", quickActionTime, 0, ContentBounds::kMaxShiftMs);
    visitor.Field("Randomize", Randomize);
    visitor.Field("gesturesParameters", gesturesParameters);
    // Checked on reading only; when the fields are visited for another purpose the list stays as
    // it is.
    if (visitor.IsReading()) CheckRead();
}

void SimpleGame::CheckRead() {
    std::vector<GestureParameters> kept;
    for (size_t i = 0; i < gesturesParameters.size(); ++i) {
        GestureParameters& gesture = gesturesParameters[i];
        // The index in the message is the position in the list as read, before any gesture is
        // dropped.
        const auto problem = [&](const std::string& text) {
            engine::Debug::LogError(fmt::format("The simple game '{}', gesture {}: {}", GetName(), i, text));
        };
        if (!gesture.HasOneKind()) {
            problem(fmt::format("gestureType {} is not exactly one kind; the gesture is skipped",
                                static_cast<int>(gesture.gestureType)));
            continue;
        }
        // Written as a negated range test so that NaN, which fails both comparisons, is caught too
        // and becomes 0. A tolerance of 1.4 becomes 1, one of -0.2 becomes 0.
        if (!(gesture.gameTolerance >= 0.0f && gesture.gameTolerance <= 1.0f)) {
            const float clamped = gesture.gameTolerance > 1.0f ? 1.0f : 0.0f;
            problem(fmt::format("gameTolerance {} lies outside 0..1; {} is used", gesture.gameTolerance,
                                clamped));
            gesture.gameTolerance = clamped;
        }
        if (gesture.repeatCount < 1) {
            problem(fmt::format("repeatCount {} is below 1; 1 is used", gesture.repeatCount));
            gesture.repeatCount = 1;
        }
        kept.push_back(gesture);
    }
    gesturesParameters = std::move(kept);
}

int SimpleGame::GetMaxMoodGain() const {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->maxMoodGainForSimpleGame : 3;
}

SimpleGameRunner* SimpleGame::Play(ISimpleGameDataProvider* dataProvider) {
    engine::SceneObject* object = engine::SceneObject::Create("SG_" + GetName());
    // Told before the runner exists, so the provider hears of the start ahead of Randomize,
    // GetTemplate and OnNewGesture, which all come from Execute.
    if (dataProvider != nullptr) dataProvider->OnStartGame();
    // Held by a Ref because Execute can run through to EndGame, which destroys the runner's object
    // at once; a plain pointer would then dangle.
    engine::Ref<SimpleGameRunner> runner = object->AddComponent<SimpleGameRunner>();
    runner->Execute(this, dataProvider);
    // None when the sequence already ended (a game without gestures).
    return runner.Get();
}

void SimpleGame::FinishSimpleGame() {
    for (BaseGesture* gesture : engine::Runtime::Current().FindObjectsOfType<BaseGesture>())
        gesture->CheatFinish();
}

#if GAME_DEVELOPMENT
void SimpleGame::Reflect(engine::Reflection<SimpleGame>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("FinishSimpleGame", &SimpleGame::FinishSimpleGame),
                     KTN::CheatCategory::InGame));
}
#endif
