#pragma once
// Development builds only: components of the test and benchmark scenes.
#if GAME_DEVELOPMENT
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/Listener.h"

namespace engine {
class Animator;
class CharacterController;
class InputField;
class Material;
class PostProcessing;
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;
class Slider;
class SpriteRenderer;
class TypeRegistry;
template <class T>
struct Reflection;
}  // namespace engine
class LevelBalancing;

// Walks its object with the arrow keys (or W, A, S, D) on the ground plane: the horizontal axis along x,
// the vertical axis along z, `moveSpeed` units a second.
class PlayerController : public engine::Component {
public:
    ENGINE_TYPE(PlayerController, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Takes the character mover of its object.
    void OnCreated() override;
    void OnFrame() override;

    float moveSpeed = 10.0f;
    engine::Ref<engine::CharacterController> characterController;
};

// Drives the blend shapes of a face from interface sliders, to try its expressions: after every frame
// blend shape i of `head` takes the value of slider i.
class BlendshapeSetter : public engine::Component {
public:
    ENGINE_TYPE(BlendshapeSetter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BlendshapeSetter>& r);
    void OnLateFrame() override;
    // Every slider back to 0.
    void ResetBlendshapes();

    engine::Ref<engine::SkinnedMeshRenderer> head;
    std::vector<engine::Ref<engine::Slider>> sliders;
};

// Exercises listeners on `levelFinished` while enabled: without `useContext` two listeners are added each
// with this component as owner and removed one by one when disabled; with it they are added inside one
// registration block, with the event system's debug flag on, and removed together by owner.
class TestGameEventSystem : public engine::Component {
public:
    ENGINE_TYPE(TestGameEventSystem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Opens the popup list's end-of-shift popup.
    void OpenWindow();
    // The class-wide listener; it does nothing.
    static void EmptyListener() {}

    bool useContext = false;

private:
    // Kept, so that the listeners added are the ones removed: each closure is a listener of its own.
    KTN::Callback<> emptyListener;
    KTN::Callback<> cachedListener;
};

// Exercises the conditional-hide markers of the settings editor on its fields. `IsShown` answers for a
// field name what the editor would: "hideIfTotoGreaterThan10" while `toto` is at most 10,
// "hiddenBySwitch" while `showHidden` is set, and a Foo's "foo" while the class-wide `Foo::showFoos` is
// set, which every frame copies from `showAllFoos`. Other fields are always shown.
class TestHideAttribute : public engine::Component {
public:
    ENGINE_TYPE(TestHideAttribute, engine::Component)
    struct Foo {
        void Describe(engine::FieldVisitor& visitor);
        // The class-wide `showFoos` (per run).
        static bool& showFoos();
        static bool ShowFoos() { return showFoos(); }

        engine::SceneObject* foo = nullptr;
        int pasFoo = 0;
    };

    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<TestHideAttribute>& r);
    // Describes Foo, with its class-wide condition, for the marker of its field.
    static void RegisterFoo(engine::TypeRegistry& registry);
    void OnFrame() override;
    bool HideIfTotoGreaterThan10Function() const { return toto <= 10; }
    bool IsShown(std::string_view field) const;

    int toto = 0;
    int hideIfTotoGreaterThan10 = 0;
    bool showHidden = false;
    int hiddenBySwitch = 0;
    bool showAllFoos = false;
    std::vector<Foo> foos;
    Foo oneFoo;
};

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
