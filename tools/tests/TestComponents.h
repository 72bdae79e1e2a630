#pragma once
// Development builds only: components of the test and benchmark scenes.
#if GAME_DEVELOPMENT
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class InputField;
class Material;
class PostProcessing;
class Renderer;
class SceneObject;
class SpriteRenderer;
template <class T>
struct Reflection;
}  // namespace engine
class LevelBalancing;

// Placeholders of test scenes; they do nothing.
class PopupDebugger : public engine::Component {
public:
    ENGINE_TYPE(PopupDebugger, engine::Component)
};
class TestCompression : public engine::Component {
public:
    ENGINE_TYPE(TestCompression, engine::Component)
};

// A design overlay picture laid over the scene, faded in and out by key bindings.
class Mockup : public engine::Component {
public:
    ENGINE_TYPE(Mockup, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<Mockup>& r);

    // `alpha` clamped to 0..1; the picture becomes white with it.
    void SetAlpha(float a);
    void IncrementAlphaBy(float v);
    // On every loaded mockup, inactive ones included.
    static void IncreaseAlpha();
    static void DecreaseAlpha();
    static void ShowHideMockup();

    engine::SpriteRenderer* sprite = nullptr;
    float alpha = 0.0f;
};

// Measures what the characters cost: switches the environment, the characters, their materials, their
// animators, anti-aliasing and the screen size from buttons.
class CharacterBenchmark : public engine::Component {
public:
    ENGINE_TYPE(CharacterBenchmark, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<CharacterBenchmark>& r);
    engine::Routine OnFirstFrame() override;

    void ShowHideEnvironment();
    void ShowHideCharacters();
    // Every collected renderer draws with `grayMaterial` while `defaultMaterial` is set, else its own.
    void SwapMaterials();
    void EnableAnimators();
    void EnableAntiAliasing();
    // Height = whole part of width × 9 / 16, shown in its field, then the screen is set.
    void SetScreenSizeFromWidth();
    // Width = whole part of height × 16 / 9, shown in its field, then the screen is set.
    void SetScreenSizeFromHeight();
    void SetScreen();

    engine::SceneObject* environment = nullptr;
    engine::SceneObject* characters = nullptr;
    bool defaultMaterial = false;
    engine::Material* grayMaterial = nullptr;
    std::vector<engine::Renderer*> allMR;
    std::vector<engine::Material*> allMRMaterials;
    std::vector<engine::Renderer*> allSMR;
    std::vector<engine::Material*> allSMRMaterials;
    std::vector<engine::Animator*> allAnimators;
    engine::PostProcessing* PPP = nullptr;
    bool antiAliasing = true;
    engine::InputField* inputWidth = nullptr;
    engine::InputField* inputHeight = nullptr;
    int width = 1920;
    int height = 1080;
    glm::vec2 screenSize{1920.0f, 1080.0f};
};

// Lists the distinct characters of a text file of "Assets/", for building font atlases: reads
// "Assets/<input>.txt" and writes its characters once each, in order of first appearance, to
// "Assets/<output>.txt".
class SymbolChecker : public engine::Component {
public:
    ENGINE_TYPE(SymbolChecker, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    // The distinct characters (UTF-8 sequences) of the lines, line breaks left out.
    static std::string DistinctCharacters(const std::string& text);
    void Run();

    std::string inputFileName;
    std::string outputFileName;
};

// Keeps its object out of sight while a scene is edited; the game has no editing mode, so in play it
// leaves the object where it is.
class EditorHideInScene : public engine::Component {
public:
    ENGINE_TYPE(EditorHideInScene, engine::Component)
};

// A scene button that starts the level of its balancing.
class OpenSceneDirectlyButton : public engine::Component {
public:
    ENGINE_TYPE(OpenSceneDirectlyButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<OpenSceneDirectlyButton>& r);
    void OpenScene();

    LevelBalancing* balancing = nullptr;
};

// A scene button that resets the likes score.
class ResetSmcButton : public engine::Component {
public:
    ENGINE_TYPE(ResetSmcButton, engine::Component)
    static void Reflect(engine::Reflection<ResetSmcButton>& r);
    void OnButtonClicked();
};

#endif
