/*
 * Runs the switches of the test and benchmark scenes: mockup overlays, a benchmark, a character
 * lister and two buttons. Describe hands a component's listed fields to a visitor, and Reflect
 * registers methods by name. The benchmark collects renderers, their materials and animators in
 * OnFirstFrame; its switches then work on those lists, so objects created later stay untouched.
 * The character lister does its whole job on the first frame, from reading the file to writing the
 * result.
 */
#include "tools/tests/TestComponents.h"
#if GAME_DEVELOPMENT
#include <algorithm>
#include <fstream>

#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/FileRead.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "framework/ForEach.h"
#include "level/LevelsManifest.h"
#include "meta/SmcManager.h"
#include "tools/balancing/GeneratorInputs.h"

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
    alpha = std::clamp(a, 0.0f, 1.0f);
    // The whole colour is replaced, so a tint set elsewhere on the sprite is lost. Without a
    // sprite the clamped value is still kept in `alpha`.
    if (sprite) sprite->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

void Mockup::IncrementAlphaBy(float v) {
    // Going through SetAlpha keeps the sum in range: 0.9 + 0.25 gives 1.15, stored as 1.0. A step
    // back then lands on 0.75, not 0.9.
    SetAlpha(alpha + v);
}

void Mockup::IncreaseAlpha() {
    KTN::ForEach<Mockup>::Do([](Mockup* mockup) { mockup->IncrementAlphaBy(0.25f); });
}

void Mockup::DecreaseAlpha() {
    KTN::ForEach<Mockup>::Do([](Mockup* mockup) { mockup->IncrementAlphaBy(-0.25f); });
}

void Mockup::ShowHideMockup() {
    // Each object flips its own state, so a shown and a hidden mockup trade states rather than end
    // up alike.
    KTN::ForEach<Mockup>::Do([](Mockup* mockup) {
        engine::SceneObject* object = mockup->GetSceneObject();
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
    allMR.clear();
    allMRMaterials.clear();
    for (engine::MeshRenderer* renderer : runtime.FindObjectsOfType<engine::MeshRenderer>(true)) {
        allMR.push_back(renderer);
        // Both lists grow together: entry i here belongs to renderer i. SwapMaterials relies on
        // that, and on this being read before any swap, or gray would be recorded as the own
        // material.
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
    if (engine::Camera* camera = engine::Camera::main())
        PPP = camera->GetSceneObject()->GetComponent<engine::PostProcessing>();
    co_return;
}

void CharacterBenchmark::ShowHideEnvironment() {
    if (environment) environment->SetActive(!environment->ActiveSelf());
}

void CharacterBenchmark::ShowHideCharacters() {
    if (characters) characters->SetActive(!characters->ActiveSelf());
}

void CharacterBenchmark::SwapMaterials() {
    defaultMaterial = !defaultMaterial;
    // Both lists hold base-class pointers, so one lambda serves plain and skinned meshes. Skipping
    // a null renderer does not shift the index, so the others stay paired with their materials.
    const auto apply = [this](const std::vector<engine::Renderer*>& renderers,
                              const std::vector<engine::Material*>& own) {
        for (size_t i = 0; i < renderers.size(); ++i)
            if (renderers[i]) renderers[i]->SetSharedMaterial(defaultMaterial ? grayMaterial : own[i]);
    };
    apply(allMR, allMRMaterials);
    apply(allSMR, allSMRMaterials);
}

void CharacterBenchmark::EnableAnimators() {
    // Each animator flips from its own state: one that was off in the scene turns on when the rest
    // turn off.
    for (engine::Animator* animator : allAnimators)
        if (animator) animator->SetEnabled(!animator->IsEnabled());
}

void CharacterBenchmark::EnableAntiAliasing() {
    // The flag flips even when no effect was found, and the effect takes its value from the flag.
    // As the flag is true by default, the first press then turns anti-aliasing off.
    antiAliasing = !antiAliasing;
    if (PPP) PPP->antiAliasing = antiAliasing;
}

void CharacterBenchmark::SetScreenSizeFromWidth() {
    try {
        // `width` is assigned only once parsing succeeds, so a bad entry is logged and leaves both
        // sides and the screen as they were.
        width = Balancing::ParseWholeNumber(inputWidth, "CharacterBenchmark width");
    } catch (const NumberFormatError& error) {
        engine::Debug::LogError(error.what());
        return;
    }
    // 0.0625 is 1/16, which a float holds exactly. The cast drops the fraction: 1366 × 9 / 16 =
    // 768.375 becomes 768.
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
    // Multiplied as long long, since height × 16 can exceed an int. The remainder is dropped, so
    // the two directions need not agree: 768 gives 12288 / 9 = 1365, although 1366 gave 768.
    width = static_cast<int>(static_cast<long long>(height) * 16 / 9);
    if (inputWidth) inputWidth->SetText(std::to_string(width));
    SetScreen();
}

void CharacterBenchmark::SetScreen() {
    screenSize = glm::vec2(static_cast<float>(width), static_cast<float>(height));
    engine::Screen::SetResolution(width, height, true);
}

// ---- SymbolChecker

namespace {

// A file name of "Assets/" that stays inside it: no path separator, no "..", not empty.
bool InsideAssets(const std::string& name) {
    // Two dots in a row are refused anywhere, so "a..b" fails too. The name comes without its
    // extension, as Run adds ".txt".
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte that starts none.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Leads from 0xF0 to 0xF7 have returned already, so 0xF0 or more here means 0xF8 to 0xFF,
    // which start no sequence.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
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
    std::vector<std::string_view> seen;
    std::string result;
    for (size_t i = 0; i < text.size();) {
        // Cut to what is left, so a text that ends inside a sequence is not read past its end: a
        // final 0xE2 with one byte after it gives min(3, 2) = 2.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view character(text.data() + i, length);
        i += length;
        // Dropping both bytes covers CRLF files too: "ab\r\nba" yields "ab".
        if (character == "\n" || character == "\r") continue;
        if (std::find(seen.begin(), seen.end(), character) != seen.end()) continue;
        seen.push_back(character);
        result += character;
    }
    return result;
}

void SymbolChecker::Run() {
    engine::Debug::LogError("Start readying 1");
    if (!InsideAssets(inputFileName) || !InsideAssets(outputFileName)) {
        engine::Debug::LogError("SymbolChecker: the file names '" + inputFileName + "' and '" +
                                outputFileName + "' must be plain names inside Assets/");
        return;
    }
    const std::string input = "Assets/" + inputFileName + ".txt";
    const engine::FileText read = engine::ReadFile(input, engine::FileLimits::kStreaming);
    // This return comes before the output is opened, so a failed read leaves an earlier output
    // file intact.
    if (!read) {
        engine::Debug::LogError("SymbolChecker: can't read " + input +
                                (read.reason.empty() ? std::string() : ": " + read.reason));
        return;
    }
    const std::string characters = DistinctCharacters(read.text);
    size_t count = 0;
    // Counts characters, not bytes, by stepping as DistinctCharacters did: "aé€" takes 1 + 2 + 3 =
    // 6 bytes and counts as 3.
    for (size_t i = 0; i < characters.size(); i += SequenceLength(static_cast<unsigned char>(characters[i])))
        ++count;
    engine::Debug::LogError("count  " + std::to_string(count));
    const std::string output = "Assets/" + outputFileName + ".txt";
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << characters << "\n";
    // Closing flushes the buffer, so the test below sees late write errors too, along with a
    // failed open.
    out.close();
    if (!out) engine::Debug::LogError("SymbolChecker: can't write " + output);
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
