/*
 * Gives test and benchmark scenes their behaviour: moving a character, driving blend shapes,
 * exercising event listeners and conditional field hiding, fading overlay pictures, switching
 * rendering costs and listing the characters of a text file. The components work independently of
 * one another and act from engine hooks such as OnCreated, OnFrame and OnFirstFrame, or from
 * methods that Reflect registers under a string name. Describe passes a component's fields to a
 * visitor, base class first. Some state is shared beyond one instance: TestHideAttribute keeps a
 * class-wide flag, and the Mockup key actions work on all loaded mockups.
 */
#include "tools/testscene/TestComponents.h"
#if GAME_DEVELOPMENT
#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/FieldVisitor.h"
#include "engine/FileRead.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/LogCheck.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextFileWriter.h"
#include "engine/Toggle.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/FieldDrawingAttributes.h"
#include "framework/ForEach.h"
#include "framework/GameEventSystem.h"
#include "hud/ResultScreenPopup.h"  // Required for: the end-of-shift popup's type
#include "level/LevelsManifest.h"
#include "meta/likes/SmcManager.h"
#include "tools/balancing/GeneratorInputs.h"

// ---- PlayerController

void PlayerController::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("moveSpeed", moveSpeed);
    visitor.Field("characterController", characterController);
}

void PlayerController::OnCreated() {
    // Replaces whatever the field held before, so a reference assigned earlier does not survive
    // creation. Without a CharacterController on the object, OnFrame returns early and nothing
    // moves.
    characterController = GetComponent<engine::CharacterController>();
}

void PlayerController::OnFrame() {
    engine::CharacterController* mover = characterController.Get();
    if (mover == nullptr) return;
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.GetInput();
    const glm::vec3 direction(input.GetAxis("Horizontal"), 0.0f, input.GetAxis("Vertical"));
    // Scaling by deltaTime keeps the speed independent of the frame rate: at moveSpeed 10, a full
    // axis and a frame of 0.02 s give a step of 0.2 units.
    mover->Move(direction * moveSpeed * runtime.Time().deltaTime);
}

// ---- BlendshapeSetter

void BlendshapeSetter::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("head", head);
    visitor.Field("sliders", sliders);
}

void BlendshapeSetter::Reflect(engine::Reflection<BlendshapeSetter>& r) {
    // The string is the name the method is registered under, separate from the C++ identifier, so
    // renaming the method does not rename the binding.
    r.Add(engine::Method("ResetBlendshapes", &BlendshapeSetter::ResetBlendshapes));
}

void BlendshapeSetter::OnLateFrame() {
    engine::SkinnedMeshRenderer* face = head.Get();
    if (face == nullptr) return;
    // The position in `sliders` is the blend shape index, so reordering the list remaps the face.
    // An empty slot leaves its shape's weight untouched and does not shift the slots after it.
    for (size_t i = 0; i < sliders.size(); ++i)
        if (const engine::Slider* slider = sliders[i].Get())
            face->SetBlendShapeWeight(static_cast<int>(i), slider->value());
}

void BlendshapeSetter::ResetBlendshapes() {
    // Only the sliders move here; the face follows when OnLateFrame next copies their values.
    for (const engine::Ref<engine::Slider>& slider : sliders)
        if (slider) slider->SetValue(0.0f);
}

// ---- TestGameEventSystem

void TestGameEventSystem::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("useContext", useContext);
}

void TestGameEventSystem::OnEnabled() {
    KTN::GameEvent<>& levelFinished = KTN::GameEventSystem::Events().levelFinished;
    if (!useContext) {
        // Stored before it is added because OnDisabled must hand the same listener back. The
        // OpenWindow listener is not stored: it is built again from the same object and method for
        // removal, which works only while both builds compare equal.
        emptyListener = KTN::Listener::Of([] { EmptyListener(); });
        levelFinished.AddListener(emptyListener, this);
        levelFinished.AddListener(KTN::Listener::Of(this, &TestGameEventSystem::OpenWindow), this);
        return;
    }
    // Has to stay in scope until the last AddListener below. Those calls pass no owner, and
    // OnDisabled later removes the listeners by owner alone.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::debug() = true;
    emptyListener = KTN::Listener::Of([] { EmptyListener(); });
    cachedListener = KTN::Listener::Of([this] {
        EmptyListener();
        OpenWindow();
    });
    levelFinished.AddListener(emptyListener);
    levelFinished.AddListener(cachedListener);
    KTN::GameEventSystem::debug() = false;
}

void TestGameEventSystem::OnDisabled() {
    KTN::GameEventSystem::debug() = true;
    // This choice has to match the one OnEnabled made, so `useContext` must keep its value while
    // the component is enabled.
    if (useContext) {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    } else {
        KTN::GameEvent<>& levelFinished = KTN::GameEventSystem::Events().levelFinished;
        levelFinished.RemoveListener(emptyListener);
        levelFinished.RemoveListener(KTN::Listener::Of(this, &TestGameEventSystem::OpenWindow));
    }
    KTN::GameEventSystem::debug() = false;
}

void TestGameEventSystem::OpenWindow() {
    if (KTN::PopupList* list = KTN::PopupManager::popupList())
        KTN::PopupManager::PopWindow(list->endOfShiftPopup);
}

// ---- TestHideAttribute

namespace {

struct FooState {
    bool showFoos = false;
};

}  // namespace

void TestHideAttribute::Foo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("foo", foo);
    visitor.Field("pasFoo", pasFoo);
}

bool& TestHideAttribute::Foo::showFoos() {
    // Returned by reference, so OnFrame writes through it and ShowFoos reads the same flag.
    return engine::RuntimeLocal<FooState>::Get().showFoos;
}

void TestHideAttribute::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("toto", toto);
    visitor.Field("hideIfTotoGreaterThan10", hideIfTotoGreaterThan10);
    visitor.Field("showHidden", showHidden);
    visitor.Field("hiddenBySwitch", hiddenBySwitch);
    visitor.Field("showAllFoos", showAllFoos);
    visitor.Field("foos", foos);
    visitor.Field("oneFoo", oneFoo);
}

void TestHideAttribute::Reflect(engine::Reflection<TestHideAttribute>& r) {
    r.Add(engine::Method("HideIfTotoGreaterThan10Function",
                         &TestHideAttribute::HideIfTotoGreaterThan10Function));
}

void TestHideAttribute::RegisterFoo(engine::TypeRegistry& registry) {
    engine::TypeDescription& foo = registry.RegisterValue<Foo>("TestHideAttribute.Foo");
    // A second registration finds the method already there and stops, so ShowFoos is not listed
    // twice.
    if (!foo.methods.empty()) return;
    foo.methods.push_back(engine::StaticMethod("ShowFoos", &Foo::ShowFoos));
    foo.methods.back().declaringType = &foo;
}

void TestHideAttribute::OnFrame() {
    // The flag is shared by all instances: with several of these components in a scene, the one
    // updated last in a frame decides.
    Foo::showFoos() = showAllFoos;
}

// The names compared here repeat the strings given to the visitor in the Describe methods, so a
// field renamed there must be renamed here too. The markers are static and therefore built once,
// on first use.
bool TestHideAttribute::IsShown(std::string_view field) const {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (field == "hideIfTotoGreaterThan10") {
        const engine::TypeDescription* type = registry.Description(typeid(TestHideAttribute));
        static const KTN::ConditionalHideFunctionAttribute marker("HideIfTotoGreaterThan10Function", true);
        // A type without a description counts as shown. The condition is found by its registered
        // name and needs an object to run on, which the lambda supplies. With `toto` at 10 the
        // field is shown, with 11 it is hidden.
        return type == nullptr || marker.GetConditionalHideAttributeResult(
                                      *type, [this] { return const_cast<TestHideAttribute*>(this); });
    }
    if (field == "hiddenBySwitch") {
        static const KTN::ConditionalHideAttribute marker("showHidden", true);
        // This marker names a field instead of a method, so the object itself is enough and no
        // type description is looked up.
        return marker.GetConditionalHideAttributeResult(*const_cast<TestHideAttribute*>(this));
    }
    if (field == "foo") {
        const engine::TypeDescription* type = registry.Description(typeid(Foo));
        static const KTN::ConditionalHideFunctionAttribute marker("ShowFoos", true);
        // ShowFoos is static, so no object is passed, and the answer is the same for `oneFoo` and
        // for the entries of `foos`. Until RegisterFoo has described the type, the field counts as
        // shown.
        return type == nullptr || marker.GetConditionalHideAttributeResult(*type);
    }
    return true;
}

// ---- Mockup

void Mockup::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("sprite", sprite);
    visitor.Field("alpha", alpha);
}

void Mockup::Reflect(engine::Reflection<Mockup>& r) {
    r.Add(engine::Method("SetAlpha", &Mockup::SetAlpha, {"a"}));
    r.Add(engine::Method("IncrementAlphaBy", &Mockup::IncrementAlphaBy, {"v"}));
}

void Mockup::SetAlpha(float a) {
    // The clamped value is what gets stored, so steps past an end are not remembered: 0.9 plus
    // 0.25 becomes 1.0, and the next step down gives 0.75. The value is kept even when there is no
    // sprite to colour.
    alpha = std::clamp(a, 0.0f, 1.0f);
    if (sprite) sprite->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

void Mockup::IncrementAlphaBy(float v) {
    SetAlpha(alpha + v);
}

void Mockup::IncreaseAlpha() {
    KTN::ForEach<Mockup>::Do([](Mockup* mockup) { mockup->IncrementAlphaBy(0.25f); });
}

void Mockup::DecreaseAlpha() {
    KTN::ForEach<Mockup>::Do([](Mockup* mockup) { mockup->IncrementAlphaBy(-0.25f); });
}

void Mockup::ShowHideMockup() {
    KTN::ForEach<Mockup>::Do([](Mockup* mockup) {
        engine::SceneObject* object = mockup->GetSceneObject();
        // Flips each object's own state, so a mix of visible and hidden mockups swaps instead of
        // becoming uniform.
        object->SetActive(!object->ActiveSelf());
    });
}

// ---- CharacterBenchmark

void CharacterBenchmark::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("environment", environment);
    visitor.Field("characters", characters);
    visitor.Field("defaultMaterial", defaultMaterial);
    visitor.Field("grayMaterial", grayMaterial);
    visitor.Field("antiAliasing", antiAliasing);
    visitor.Field("inputWidth", inputWidth);
    visitor.Field("inputHeight", inputHeight);
    visitor.Field("width", width);
    visitor.Field("height", height);
    visitor.Field("screenSize", screenSize);
}

void CharacterBenchmark::Reflect(engine::Reflection<CharacterBenchmark>& r) {
    r.Add(engine::Method("ShowHideEnvironment", &CharacterBenchmark::ShowHideEnvironment));
    r.Add(engine::Method("ShowHideCharacters", &CharacterBenchmark::ShowHideCharacters));
    r.Add(engine::Method("SwapMaterials", &CharacterBenchmark::SwapMaterials));
    r.Add(engine::Method("EnableAnimators", &CharacterBenchmark::EnableAnimators));
    r.Add(engine::Method("EnableAntiAliasing", &CharacterBenchmark::EnableAntiAliasing));
    r.Add(engine::Method("SetScreenSizeFromWidth", &CharacterBenchmark::SetScreenSizeFromWidth));
    r.Add(engine::Method("SetScreenSizeFromHeight", &CharacterBenchmark::SetScreenSizeFromHeight));
}

engine::Routine CharacterBenchmark::OnFirstFrame() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // Entry i of a renderer list belongs to entry i of its material list, so the two are cleared
    // and filled together. The materials are recorded here, before SwapMaterials can replace them;
    // renderers created later are not part of the lists.
    allMR.clear();
    allMRMaterials.clear();
    for (engine::MeshRenderer* renderer : runtime.FindObjectsOfType<engine::MeshRenderer>(true)) {
        allMR.push_back(renderer);
        allMRMaterials.push_back(renderer->sharedMaterial());
    }
    allSMR.clear();
    allSMRMaterials.clear();
    for (engine::SkinnedMeshRenderer* renderer :
         runtime.FindObjectsOfType<engine::SkinnedMeshRenderer>(true)) {
        allSMR.push_back(renderer);
        allSMRMaterials.push_back(renderer->sharedMaterial());
    }
    allAnimators = runtime.FindObjectsOfType<engine::Animator>(true);
    // Without a main camera PPP keeps its null default, and EnableAntiAliasing then changes only
    // its own flag.
    if (engine::Camera* camera = engine::Camera::main())
        PPP = camera->GetSceneObject()->GetComponent<engine::PostProcessing>();
    // Makes the function a coroutine, as its Routine return type needs; the work above runs
    // without a pause.
    co_return;
}

void CharacterBenchmark::ShowHideEnvironment() {
    if (environment) environment->SetActive(!environment->ActiveSelf());
}

void CharacterBenchmark::ShowHideCharacters() {
    if (characters) characters->SetActive(!characters->ActiveSelf());
}

void CharacterBenchmark::SwapMaterials() {
    // Flipped before it is applied: starting from false, the first call puts `grayMaterial` on the
    // renderers and the second gives them their recorded materials back.
    defaultMaterial = !defaultMaterial;
    // Indexes `own` by the position in `renderers`, so both lists must have the same length, which
    // OnFirstFrame ensures by pushing to them in pairs.
    const auto apply = [this](const std::vector<engine::Renderer*>& renderers,
                              const std::vector<engine::Material*>& own) {
        for (size_t i = 0; i < renderers.size(); ++i)
            if (renderers[i]) renderers[i]->SetSharedMaterial(defaultMaterial ? grayMaterial : own[i]);
    };
    apply(allMR, allMRMaterials);
    apply(allSMR, allSMRMaterials);
}

void CharacterBenchmark::EnableAnimators() {
    // Each animator is toggled from its own state, so one that was disabled beforehand starts to
    // run when the others stop.
    for (engine::Animator* animator : allAnimators)
        if (animator) animator->SetEnabled(!animator->IsEnabled());
}

void CharacterBenchmark::EnableAntiAliasing() {
    antiAliasing = !antiAliasing;
    if (PPP) PPP->antiAliasing = antiAliasing;
}

void CharacterBenchmark::SetScreenSizeFromWidth() {
    try {
        // When the text can't be parsed, the exception comes before the assignment, so width,
        // height and the resolution stay as they were.
        width = Balancing::ParseWholeNumber(inputWidth, "CharacterBenchmark width");
    } catch (const NumberFormatError& error) {
        engine::Debug::LogError(error.what());
        return;
    }
    // 0.0625 is 1/16, and the cast drops the fraction: 1920 gives 1080, and 1366 gives 768.375,
    // stored as 768.
    height = static_cast<int>(static_cast<float>(width) * 9.0f * 0.0625f);
    if (inputHeight) inputHeight->SetText(std::to_string(height));
    SetScreen();
}

void CharacterBenchmark::SetScreenSizeFromHeight() {
    try {
        height = Balancing::ParseWholeNumber(inputHeight, "CharacterBenchmark height");
    } catch (const NumberFormatError& error) {
        engine::Debug::LogError(error.what());
        return;
    }
    // Multiplied as long long, because a large height times 16 could overflow an int. The division
    // truncates, so a round trip can lose a pixel: 1366 wide gives 768 high, and 768 gives back
    // 1365.
    width = static_cast<int>(static_cast<long long>(height) * 16 / 9);
    if (inputWidth) inputWidth->SetText(std::to_string(width));
    SetScreen();
}

void CharacterBenchmark::SetScreen() {
    // Reads both members, so callers must have updated width and height before they call this.
    screenSize = glm::vec2(static_cast<float>(width), static_cast<float>(height));
    engine::Screen::SetResolution(width, height, true);
}

// ---- SymbolChecker

namespace {

// A file name of "Assets/" that stays inside it: no path separator, no "..", not empty.
bool InsideAssets(const std::string& name) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    // Ranges are tested from the top down, so each later test can assume a smaller byte. For
    // example 0xE2 gives 3 and 0xC3 gives 2, while 0xF8 and above give 1.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    // Covers ASCII and the continuation bytes 0x80 to 0xBF. The result is never 0, so loops that
    // step by it always advance, even through malformed text.
    return 1;
}

}  // namespace

void SymbolChecker::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("inputFileName", inputFileName);
    visitor.Field("outputFileName", outputFileName);
}

engine::Routine SymbolChecker::OnFirstFrame() {
    Run();
    co_return;
}

std::string SymbolChecker::DistinctCharacters(const std::string& text) {
    // The views point into `text`, not into `result`, whose buffer may move as it grows.
    std::vector<std::string_view> seen;
    std::string result;
    for (size_t i = 0; i < text.size();) {
        // The minimum keeps a sequence cut off at the end of the text within bounds: a final 0xE2
        // 0x82 announces 3 bytes but is taken as 2.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view character(text.data() + i, length);
        // Advances before the `continue` statements below; after them, a skipped character would
        // repeat forever. For "abca", a line feed and "b", the result is "abc".
        i += length;
        if (character == "\n" || character == "\r") continue;
        if (std::find(seen.begin(), seen.end(), character) != seen.end()) continue;
        seen.push_back(character);
        result += character;
    }
    return result;
}

void SymbolChecker::Run() {
    engine::Debug::LogError("Start readying 1");
    // Both names are checked before any file is touched, so a bad output name shows up before the
    // input is read.
    ENGINE_FAIL_IF(!InsideAssets(inputFileName) || !InsideAssets(outputFileName),
                   "SymbolChecker: the file names '" + inputFileName + "' and '" + outputFileName +
                       "' must be plain names inside Assets/");
    // The extension is added here, so the field holds the bare name: "symbols" reads
    // Assets/symbols.txt.
    const std::string input = "Assets/" + inputFileName + ".txt";
    const engine::FileText read = engine::ReadFile(input, engine::FileLimits::kStreaming);
    ENGINE_FAIL_IF(!read, "SymbolChecker: can't read " + input +
                              (read.reason.empty() ? std::string() : ": " + read.reason));
    const std::string characters = DistinctCharacters(read.text);
    size_t count = 0;
    // Steps by sequence because size() counts bytes: an ASCII letter, a two-byte and a three-byte
    // character make 6 bytes but a count of 3. A cut-off last sequence steps past the end and
    // still counts once.
    for (size_t i = 0; i < characters.size(); i += SequenceLength(static_cast<unsigned char>(characters[i])))
        ++count;
    engine::Debug::LogError("count  " + std::to_string(count));
    // The added line break ends the single line; input made only of line breaks yields a file with
    // just that one.
    engine::TextFileWriter().Write("Assets/" + outputFileName + ".txt", characters + "\n",
                                   "SymbolChecker output");
}

// ---- Scene buttons

void OpenSceneDirectlyButton::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("balancing", balancing);
}

void OpenSceneDirectlyButton::Reflect(engine::Reflection<OpenSceneDirectlyButton>& r) {
    r.Add(engine::Method("OpenScene", &OpenSceneDirectlyButton::OpenScene));
}

void OpenSceneDirectlyButton::OpenScene() {
    LevelsManifest::StartLevel(balancing, false);
}

void ResetSmcButton::Reflect(engine::Reflection<ResetSmcButton>& r) {
    r.Add(engine::Method("OnButtonClicked", &ResetSmcButton::OnButtonClicked));
}

void ResetSmcButton::OnButtonClicked() {
    // Without a manager instance the click does nothing.
    if (SmcManager* manager = SmcManager::Instance()) manager->ResetSmc();
}

#endif
