/*
 * Builds a complete tracing minigame in memory for tests and records what happens while it is
 * played. One call makes the preset, the window template, its drawing and the strokes, and ties
 * them together through a game whose window is that template; the opened window and gesture popups
 * are then looked up in the current runtime. Presets, games and controllers are handed over to the
 * runtime's resources, so the raw pointers given back last no longer than those hold them. The
 * recorders for events and sounds work apart from the builder and must be listening before the
 * play they are to observe.
 */
#pragma once
// The tracing minigames for tests: a simple game of single swipes, a drawing with one position, part,
// seal and erasing picture per stroke (and a hint when asked), inside a window template whose gameplay
// animator runs "Draw" (the draw phase) then, on "success", "Victory" (the victory phase, 0.1 s) and
// "Done". The gesture popups come from gesturetest's templates.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GestureTestSupport.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "framework/AudioManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"
#include "minigames/gestures/GestureDrawing.h"
#include "minigames/gestures/SimpleGame.h"

namespace drawingtest {

inline engine::Image* Picture(const std::string& name, engine::SceneObject* parent) {
    return gesturetest::Child(name.c_str(), parent)->AddComponent<engine::Image>();
}

// Reads the picture's own switch alone: a picture under a hidden parent still counts as shown.
inline bool Shown(const engine::Image* image) {
    return image->GetSceneObject()->ActiveSelf();
}

// "Games/<name>Strokes": `strokes` single swipes.
inline SimpleGame* Strokes(engine::Runtime& runtime, const std::string& name, int strokes) {
    // Add takes ownership and returns the base type, hence the cast. The path is built from
    // `name`, so each minigame in a runtime needs a name of its own.
    auto* game = static_cast<SimpleGame*>(
        runtime.GetResources().Add("Games/" + name + "Strokes", std::make_unique<SimpleGame>()));
    for (int i = 0; i < strokes; ++i)
        game->gesturesParameters.push_back(gesturetest::Gesture(GestureType::SingleSwipe));
    return game;
}

// The drawing's arrays filled under its object: Position<i> at x = 100 i, Part<i>, Seal<i>, Erase<i>, for
// i from `first`.
inline void FillDrawing(GestureDrawing* drawing, SimpleGame* game, int strokes, int first = 0) {
    // Entries are appended, never replaced, and one index in the four arrays belongs to one
    // stroke. To extend a drawing, pass its present stroke count as `first`: with first = 2 and
    // strokes = 3 the new objects are Position2 to Position4 at x = 200, 300 and 400.
    drawing->game = game;
    engine::SceneObject* object = drawing->GetSceneObject();
    for (int i = first; i < first + strokes; ++i) {
        const std::string n = std::to_string(i);
        drawing->gesturePositions.push_back(
            gesturetest::Child(("Position" + n).c_str(), object, {100.0f * i, 0, 0})->GetTransform());
        drawing->drawingPart.push_back(Picture("Part" + n, object));
        drawing->sealPart.push_back(Picture("Seal" + n, object));
        drawing->erasingPart.push_back(Picture("Erase" + n, object));
    }
}

// Names: "Draw", "Victory", "Done"; the phases' behaviour types given.
inline engine::AnimatorController* GameplayController(engine::Runtime& runtime, const char* drawPhase,
                                                      const char* victoryPhase) {
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->parameters.push_back({"success", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Draw";
    // Draw waits for the "success" trigger. Victory names no trigger, so it moves on by itself
    // once its 0.1 s are over; Done leads back to itself.
    layer.states = {minigametest::State("Draw", 1.0f, drawPhase, "Victory", "success"),
                    minigametest::State("Victory", 0.1f, victoryPhase, "Done", nullptr),
                    minigametest::State("Done", 1.0f, nullptr, "Done", "success")};
    // The flags are set by index, and before the push: the controller gets a copy of the layer, so
    // later changes would not reach it.
    layer.states[0].loop = layer.states[2].loop = true;
    controller->layers.push_back(layer);
    return static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add(std::string("Animation/") + drawPhase, std::move(controller)));
}

// A window template of type W with preset P and a drawing D named "Drawing" of `strokes` strokes.
template <class W, class P, class D>
struct DrawingMinigame {
    P* preset = nullptr;
    W* windowTemplate = nullptr;
    D* drawingTemplate = nullptr;
    MiniGame* game = nullptr;
    SimpleGame* strokes = nullptr;

    W* Open() const { return engine::Runtime::Current().FindObjectOfType<W>(); }
    std::vector<BaseGesture*> Popups() const {
        return engine::Runtime::Current().FindObjectsOfType<BaseGesture>();
    }
};

template <class W, class P, class D>
DrawingMinigame<W, P, D> MakeDrawingMinigame(engine::Runtime& runtime, const std::string& name, int strokes,
                                             const char* drawPhase, const char* victoryPhase) {
    gesturetest::SetUpGestures(runtime);
    DrawingMinigame<W, P, D> made;
    engine::Resources& resources = runtime.GetResources();
    made.preset = static_cast<P*>(resources.Add("Games/" + name + "Preset", std::make_unique<P>()));
    made.preset->gameDuration = 10000;
    made.preset->heartsTimes = {2000, 6000};
    made.preset->scoreForHearts = {10, 25};
    made.preset->Description = "none";
    made.preset->gameName = {"Drawing"};
    engine::SceneObject* window = engine::SceneObject::Create(name + "Window", minigametest::Templates());
    minigametest::Rect(window, {800, 600});
    window->AddComponent<engine::Canvas>();
    // There are two animators: this one runs the window, while the one on Gameplay below runs the
    // drawing's phases and is handed to the window as gameplayAnimator.
    window->AddComponent<engine::Animator>()->runtimeAnimatorController =
        minigametest::WindowController(runtime, 0.0f);
    minigametest::Rect(engine::SceneObject::Create("Background", window->GetTransform()), {800, 600});
    made.windowTemplate = window->AddComponent<W>();
    made.windowTemplate->levelPresets = {{nullptr, {made.preset}}};
    made.windowTemplate->topBarTemplate = minigametest::TopBarTemplate();
    engine::SceneObject* gameplay = gesturetest::Child("Gameplay", window);
    auto* animator = gameplay->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = GameplayController(runtime, drawPhase, victoryPhase);
    made.windowTemplate->gameplayAnimator = animator;
    engine::SceneObject* drawing = gesturetest::Child("Drawing", gesturetest::Child("Board", window));
    made.drawingTemplate = drawing->AddComponent<D>();
    made.strokes = Strokes(runtime, name, strokes);
    // The arrays get exactly as many entries as the game has gestures, so gesture i has its
    // position and pictures at index i.
    FillDrawing(made.drawingTemplate, made.strokes, strokes);
    made.game = static_cast<MiniGame*>(resources.Add("Games/" + name, std::make_unique<MiniGame>()));
    made.game->window = made.windowTemplate;
    return made;
}

// The minigame events of a play, in order: "progress", "success <hearts>", "failed", "finished <score>".
struct MinigameEvents {
    MinigameEvents() = default;
    explicit MinigameEvents(const void* owner) { Listen(owner); }
    // The listeners hold `this`, so the recorder must stay at its address while events can still
    // arrive; a copy would have the old lines but receive no new ones. `owner` is the key they are
    // registered under.
    void Listen(const void* owner) {
        auto& events = KTN::GameEventSystem::Events();
        events.miniGameProgress.AddListener(
            KTN::Listener::Of([this](MiniGame*) { log.push_back("progress"); }), owner);
        events.miniGameSuccess.AddListener(
            KTN::Listener::Of([this](int hearts) { log.push_back("success " + std::to_string(hearts)); }),
            owner);
        events.miniGameFailed.AddListener(KTN::Listener::Of([this](MiniGame*) { log.push_back("failed"); }),
                                          owner);
        events.miniGameFinished.AddListener(KTN::Listener::Of([this](MiniGame* game) {
                                                log.push_back("finished " + std::to_string(game->FinalScore));
                                            }),
                                            owner);
    }
    // Matches whole lines, so "success" alone finds nothing: ask for "success 2".
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
    std::vector<std::string> log;
};

// A sound of one clip, and how often sounds started since the last StopAll; Listen makes the audio
// manager that plays them.
struct Sounds {
    void Listen() {
        for (const char* name : {"GlobalMasterVolume", "GlobalMusicVolume", "GlobalSFXVolume"})
            mixer.ExposeParameter(name, 0.0f);
        engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
        // The object is off while the component is added, so the manager becomes active only after
        // its mixer is set, and by then the mixer already has the three volume parameters.
        object->SetActive(false);
        object->AddComponent<KTN::AudioManager>()->masterMixer = &mixer;
        object->SetActive(true);
        GameParameters::Instance()->miniGameAMG = mixer.AddGroup("Minigames");
    }
    KTN::SFX* Make(KTN::SFX& sfx, const char* name) {
        // The sound gets a bare pointer to the clip. Holding clips by unique_ptr keeps their
        // addresses fixed as the vector grows, and this struct must outlive any playing of them.
        clips.push_back(std::make_unique<engine::AudioClip>(name, 1.0f));
        sfx.sounds.push_back({clips.back().get(), 1.0f, 1.0f, true});
        return &sfx;
    }
    static int Played(const KTN::SFX& sfx) {
        int count = 0;
        // Entries are matched by the address of the SFX, so two sounds with equal clips are
        // counted apart, and one listed twice counts as 2.
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            count += playing.sfx.Get() == &sfx;
        return count;
    }
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    engine::AudioMixer mixer{"Master"};
};

}  // namespace drawingtest
