/*
 * Drives a renderer's tint, emission and texture through one property block: setters store a
 * value, write it into the block and send the whole block. Fades and blinks are routines that call
 * these setters every frame, so the last writer in a frame wins. A flag raised by a fade-in and
 * lowered by a fade-out decides whether the emission blink may write and whether stopping it
 * resets the look. The second class runs an operation on itself first, then on the active controls
 * in its list.
 */
#include "app/effects/SimpleInstancedMaterialControl.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/HudHooks.h"
#include "engine/FieldVisitor.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"

namespace {
// A game parameters' value, or the default without parameters.
template <class T>
T FromParameters(T GameParameters::*field, T fallback) {
    const GameParameters* game = GameParameters::Instance();
    return game ? game->*field : fallback;
}
// Linear per channel, alpha included, and f is not clamped here. White to red at f = 0.25 gives
// (1, 0.75, 0.75).
engine::Color Blend(engine::Color from, engine::Color to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
            from.a + (to.a - from.a) * f};
}
}  // namespace

int SimpleInstancedMaterialControl::TintPropertyID() {
    // Looked up on the first call, then kept for the rest of the run.
    static const int id = engine::Material::PropertyToId("_Color");
    return id;
}

int SimpleInstancedMaterialControl::EmissionPropertyID() {
    static const int id = engine::Material::PropertyToId("_Emission");
    return id;
}

int SimpleInstancedMaterialControl::MainTexPropertyID() {
    static const int id = engine::Material::PropertyToId("_MainTex");
    return id;
}

void SimpleInstancedMaterialControl::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("rend", rend);
    visitor.Field("spriteRenderer", spriteRenderer);
    visitor.Field("tint", tint);
    visitor.Field("defaultTint", defaultTint);
    visitor.Field("emission", emission);
    visitor.Field("defaultEmission", defaultEmission);
    visitor.Field("highlightBalancing", highlightBalancing);
}

void SimpleInstancedMaterialControl::OnCreated() {
    // Fills `rend` before anything is sent: SendMaterialProperties reads the field directly and
    // does no lookup of its own.
    GetRenderer();
    props.Clear();
    if (engine::SpriteRenderer* sprite = GetSpriteRenderer()) {
        // Without a sprite the control never takes part in the start-of-shift highlight.
        if (!sprite->sprite.Get()) return;
        // Puts a texture into the block, which is also what makes later sends keep the texture up
        // to date.
        props.SetTexture(MainTexPropertyID(), sprite->sprite->texture.Get());
    }
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &SimpleInstancedMaterialControl::HighLight));
}

engine::Renderer* SimpleInstancedMaterialControl::GetRenderer() const {
    // Order of choice: the renderer already set, the sprite renderer, then a component of this
    // object. The field spriteRenderer is read directly because GetSpriteRenderer calls back here
    // and the two would recurse without end.
    if (!rend.Get()) rend = spriteRenderer.Get() ? spriteRenderer.Get() : GetComponent<engine::Renderer>();
    return rend.Get();
}

engine::SpriteRenderer* SimpleInstancedMaterialControl::GetSpriteRenderer() const {
    // Any other kind of renderer gives null, so callers must expect none; the cast is then tried
    // again on each call.
    if (!spriteRenderer.Get()) spriteRenderer = dynamic_cast<engine::SpriteRenderer*>(GetRenderer());
    return spriteRenderer.Get();
}

engine::Sprite* SimpleInstancedMaterialControl::GetSprite() const {
    engine::SpriteRenderer* renderer = GetSpriteRenderer();
    return renderer ? renderer->sprite.Get() : nullptr;
}

void SimpleInstancedMaterialControl::SendMaterialProperties() {
    engine::Renderer* renderer = rend.Get();
    if (renderer == nullptr) return;
    // The sprite may have changed since the last send, so its texture is read again. A block
    // without a texture stays without one, and if the sprite is gone the last texture stays.
    if (props.HasTexture(MainTexPropertyID()))
        if (engine::Sprite* sprite = GetSprite())
            props.SetTexture(MainTexPropertyID(), sprite->texture.Get());
    renderer->SetPropertyBlock(props);
}

// Leaves only the sprite's texture in the block and sends nothing. The tint and emission fields
// keep their values, but these enter the block again only through their setters.
void SimpleInstancedMaterialControl::UpdateData() {
    Record("UpdateData");
    GetRenderer();
    props.Clear();
    if (engine::Sprite* sprite = GetSprite()) props.SetTexture(MainTexPropertyID(), sprite->texture.Get());
}

void SimpleInstancedMaterialControl::CheckForMaterialsToControl() {
    Record("CheckForMaterialsToControl");
}

// The tint step shared by the setters and the blink; it also overwrites the `tint` field, so
// ShowObject and HideObject start from the last colour applied.
void SimpleInstancedMaterialControl::ApplyTint(engine::Color color) {
    tint = color;
    props.SetColor(TintPropertyID(), color);
    SendMaterialProperties();
}

void SimpleInstancedMaterialControl::ApplyEmission(float value) {
    emission = value;
    props.SetFloat(EmissionPropertyID(), value);
    SendMaterialProperties();
}

void SimpleInstancedMaterialControl::SetTint(engine::Color color) {
    Record("SetTint");
    ApplyTint(color);
}

void SimpleInstancedMaterialControl::SetEmission(float value) {
    ApplyEmission(value);
}

// Writes both values before a single send, where the separate setters would send the block twice.
void SimpleInstancedMaterialControl::SetEmissionAndTint(float value, engine::Color color) {
    emission = value;
    tint = color;
    props.SetFloat(EmissionPropertyID(), value);
    props.SetColor(TintPropertyID(), color);
    SendMaterialProperties();
}

void SimpleInstancedMaterialControl::SetDefaultTintAndApply(engine::Color color) {
    Record("SetDefaultTintAndApply");
    // Stored as well as applied, since ResetValues returns to this colour.
    defaultTint = color;
    ApplyTint(color);
}

void SimpleInstancedMaterialControl::SetDefaultemissionAndApply(float value) {
    defaultEmission = value;
    ApplyEmission(value);
}

void SimpleInstancedMaterialControl::ResetValues() {
    SetEmissionAndTint(defaultEmission, defaultTint);
}

void SimpleInstancedMaterialControl::StopHighlight() {
    // Ends fades, tint blinks and a pending StopBlink too. It has to precede the reset, or a
    // routine still running could write over the defaults.
    StopAllRoutines();
    ResetValues();
}

void SimpleInstancedMaterialControl::ShowObject() {
    Record("ShowObject");
    // Sets alpha to exactly 1 and keeps the colour. An earlier partial alpha is not restored: 0.4,
    // hidden and then shown, comes back as 1.
    ApplyTint({tint.r, tint.g, tint.b, 1.0f});
}

void SimpleInstancedMaterialControl::HideObject() {
    Record("HideObject");
    ApplyTint({tint.r, tint.g, tint.b, 0.0f});
}

void SimpleInstancedMaterialControl::SetObjectVisibility(bool visible) {
    if (visible)
        ShowObject();
    else
        HideObject();
}

void SimpleInstancedMaterialControl::FadeInEmission() {
    // Without game parameters the fade goes to 0.5 in 100 ms.
    FadeInEmission(FromParameters(&GameParameters::materialHighlightEmission, 0.5f),
                   FromParameters(&GameParameters::materialHighlightFadeSpeed, 100));
}

void SimpleInstancedMaterialControl::FadeOutEmission() {
    FadeOutEmission(FromParameters(&GameParameters::materialHighlightEmission, 0.5f),
                    FromParameters(&GameParameters::materialHighlightFadeSpeed, 100));
}

void SimpleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDuration) {
    Record("FadeInEmission");
    // From here the emission blink stops writing, and StopHighlightBlink leaves the faded-in
    // emission in place, until a fade-out lowers the flag.
    overrideBlinking = true;
    // Starts from 0 whatever the current emission is.
    FadeEmission(0.0f, emissionValue, fadeDuration);
}

void SimpleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDuration) {
    Record("FadeOutEmission");
    // A blink that is still running may write the emission again from its next step.
    overrideBlinking = false;
    FadeEmission(emissionValue, 0.0f, fadeDuration);
}

void SimpleInstancedMaterialControl::FadeEmission(float from, float to, int fadeDuration) {
    // An inactive object takes the end value at once: no routine can run on it.
    if (!GetSceneObject()->ActiveInHierarchy()) {
        SetEmission(to);
        return;
    }
    // One emission fade at a time: two would write different values in the same frame.
    StopRoutine(co_fadeEmission);
    // Milliseconds to seconds, with a negative duration taken as 0: 100 becomes 0.1.
    co_fadeEmission = StartRoutine(FadeRoutine(from, to, std::max(fadeDuration, 0) / 1000.0f));
}

engine::Routine SimpleInstancedMaterialControl::FadeRoutine(float from, float to, float seconds) {
    const double start = engine::Time::TimeSinceStart();
    for (;;) {
        // The subtraction is done in double and only the small difference narrowed, so steps stay
        // fine however long the game has run.
        const auto t = static_cast<float>(engine::Time::TimeSinceStart() - start);
        // Tested before the division below, so a duration of 0 never divides and goes straight to
        // the end value.
        if (t >= seconds) break;
        // From 0 to 0.5 over 0.1 s, 0.025 s in: 0.5 * 0.25 = 0.125.
        SetEmission(from + (to - from) * (t / seconds));
        co_await engine::WaitForNextFrame{};
    }
    // The last step inside the loop falls short of the end, so the exact value is set here.
    SetEmission(to);
}

void SimpleInstancedMaterialControl::ErrorBlink() {
    Record("ErrorBlink");
    const GameParameters* game = GameParameters::Instance();
    // There is no fallback colour: without game parameters nothing blinks.
    if (game != nullptr)
        BlinkTint(game->materialErrorBlinkColor, game->materialErrorNumberOfBlinks,
                  game->materialErrorOneBlinkDuration);
}

void SimpleInstancedMaterialControl::FlickBlink() {
    Record("FlickBlink");
    const GameParameters* game = GameParameters::Instance();
    if (game != nullptr && GetSceneObject()->ActiveInHierarchy())
        BlinkTint(game->materialFlickColor, game->materialFlickNumberOfBlinks,
                  game->materialFlickBlinkDuration);
}

// At the fallback of 500 ms a blink, the count lasts 500,000 s, close to six days.
void SimpleInstancedMaterialControl::HighlightBlink() {
    Record("HighlightBlink");
    // A million blinks: endless until stopped.
    BlinkEmission(FromParameters(&GameParameters::materialHighlightEmission, 0.5f), 1000000,
                  FromParameters(&GameParameters::materialHighlightOneBlinkDuration, 500));
}

void SimpleInstancedMaterialControl::StopHighlightBlink() {
    Record("StopHighlightBlink");
    StopRoutine(co_blinkEmission);
    // After a fade-in only the blink ends. Otherwise every routine of this control stops and the
    // default tint and emission return.
    if (!overrideBlinking) StopHighlight();
}

// Blinks between white and the colour, not from the default tint. The routine's handle is not
// kept, so a new tint blink does not replace one in progress.
void SimpleInstancedMaterialControl::BlinkTint(engine::Color color, int numberOfBlinks, int blinkDuration) {
    Record("BlinkTint");
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    StartRoutine(BlinkRoutine(numberOfBlinks, blinkDuration / 1000.0f,
                              [this, color](float f) { ApplyTint(Blend(engine::Color::white, color, f)); }));
}

void SimpleInstancedMaterialControl::BlinkEmission(float emissionValue, int numberOfBlinks,
                                                   int blinkDuration) {
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    // Replaces the blink in progress, so that a single one drives the emission.
    StopRoutine(co_blinkEmission);
    co_blinkEmission =
        StartRoutine(BlinkRoutine(numberOfBlinks, blinkDuration / 1000.0f, [this, emissionValue](float f) {
            // Under a fade-in the blink keeps its timing but leaves the emission alone.
            if (!overrideBlinking) SetEmission(emissionValue * f);
        }));
}

// `apply` is taken by value so that it lives in the routine's own frame across the waits; a
// reference to the caller's temporary would dangle after the first one.
engine::Routine SimpleInstancedMaterialControl::BlinkRoutine(int numberOfBlinks, float seconds,
                                                             std::function<void(float)> apply) {
    // A blink is a rise and a fall of equal length. With 500 ms each takes 0.25 s, so 0.1 s into
    // the rise f is 0.4, and 0.1 s into the fall 0.6 is applied.
    const float half = seconds * 0.5f;
    for (int blink = 0; blink < numberOfBlinks; ++blink) {
        for (const bool rising : {true, false}) {
            // Each half is timed from its own start, and a half ends on the first frame at or past
            // its length, so a blink can last slightly longer than asked.
            const double start = engine::Time::TimeSinceStart();
            for (;;) {
                const auto t = static_cast<float>(engine::Time::TimeSinceStart() - start);
                // With a length of 0 this leaves at once every time: the routine finishes without
                // applying a value or waiting.
                if (t >= half) break;
                const float f = std::clamp(half > 0.0f ? t / half : 1.0f, 0.0f, 1.0f);
                apply(rising ? f : 1.0f - f);
                co_await engine::WaitForNextFrame{};
            }
        }
    }
}

// Runs at the start of a shift, and goes on only in the level this control is set up for and only
// if the saved flag is still 0.
void SimpleInstancedMaterialControl::HighLight(LevelComposition* /*composition*/) {
    const LevelBalancing* level = highlightBalancing.Get();
    if (level == nullptr || HudHooks::Installed().CurrentLevel() != level) return;
    // The key holds the object's name, so objects of the same name share one flag and the first to
    // highlight uses it up for the others.
    const std::string key = fmt::format("{0}{1}", HighlightPrefsKey, GetSceneObject()->GetName());
    if (KTN::PlayerData::LoadInt(key, 0) != 0) return;
    // Saved before the blink starts, so a highlight cut short is not repeated.
    KTN::PlayerData::SaveInt(key, 1);
    HighlightBlink();
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(StopBlink());
}

engine::Routine SimpleInstancedMaterialControl::StopBlink() {
    // Five blinks at the fallback of 500 ms each.
    co_await engine::WaitForSeconds{2.5f};
    // Kept as the last step: it may stop all routines of this control, this one among them.
    StopHighlightBlink();
}

void MultipleInstancedMaterialControl::Describe(engine::FieldVisitor& visitor) {
    SimpleInstancedMaterialControl::Describe(visitor);
    visitor.Field("autoFindControls", autoFindControls);
    visitor.Field("controlled", controlled, 1024);
}

void MultipleInstancedMaterialControl::OnEnabled() {
    // Repeated on each enabling, and the result replaces a list that came from content.
    if (autoFindControls) CheckForMaterialsToControl();
}

void MultipleInstancedMaterialControl::CheckForMaterialsToControl() {
    SimpleInstancedMaterialControl::CheckForMaterialsToControl();
    const std::vector<SimpleInstancedMaterialControl*> found =
        GetSceneObject()->GetComponentsInChildren<SimpleInstancedMaterialControl>(true);
    // Cleared before the early return, so that no earlier entries remain when nothing else is
    // found.
    controlled.clear();
    // The search can return this control too, so a single result leaves nothing to list. With four
    // found, this one included, three are kept.
    if (found.size() < 2) return;
    controlled.reserve(found.size() - 1);
    for (SimpleInstancedMaterialControl* control : found)
        if (control != this) controlled.emplace_back(control);
}

// Runs the operation on each listed control that still exists and is active in the hierarchy;
// inactive ones miss it and do not catch up later. Callers apply the operation to this control
// themselves beforehand.
template <class Operation>
void MultipleInstancedMaterialControl::OnAll(Operation operation) {
    // A list from content may name this control or one that names it back: each control is reached once
    // per operation, never in a loop.
    if (applyingToAll) return;
    // Any way out below this line has to lower the flag again, or later operations would reach no
    // listed control.
    applyingToAll = true;
    // A copy: an operation may enable an object whose control then finds its own children again.
    const std::vector<engine::Ref<SimpleInstancedMaterialControl>> controls = controlled;
    // References are resolved one by one as the loop gets to them, so a control destroyed by an
    // earlier operation is skipped.
    for (const engine::Ref<SimpleInstancedMaterialControl>& ref : controls)
        if (SimpleInstancedMaterialControl* control = ref.Get())
            if (control != this && control->GetSceneObject()->ActiveInHierarchy()) operation(control);
    applyingToAll = false;
}

void MultipleInstancedMaterialControl::SetObjectVisibility(bool visible) {
    SimpleInstancedMaterialControl::SetObjectVisibility(visible);
    OnAll([visible](SimpleInstancedMaterialControl* c) { c->SetObjectVisibility(visible); });
}

void MultipleInstancedMaterialControl::ShowObject() {
    SimpleInstancedMaterialControl::ShowObject();
    OnAll([](SimpleInstancedMaterialControl* c) { c->ShowObject(); });
}

void MultipleInstancedMaterialControl::SetDefaultTintAndApply(engine::Color color) {
    SimpleInstancedMaterialControl::SetDefaultTintAndApply(color);
    OnAll([color](SimpleInstancedMaterialControl* c) { c->SetDefaultTintAndApply(color); });
}

void MultipleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDuration) {
    SimpleInstancedMaterialControl::FadeInEmission(emissionValue, fadeDuration);
    // Each listed control raises its own flag and runs its own fade, with the same two values.
    OnAll([=](SimpleInstancedMaterialControl* c) { c->FadeInEmission(emissionValue, fadeDuration); });
}

void MultipleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDuration) {
    SimpleInstancedMaterialControl::FadeOutEmission(emissionValue, fadeDuration);
    OnAll([=](SimpleInstancedMaterialControl* c) { c->FadeOutEmission(emissionValue, fadeDuration); });
}

void MultipleInstancedMaterialControl::ErrorBlink() {
    SimpleInstancedMaterialControl::ErrorBlink();
    OnAll([](SimpleInstancedMaterialControl* c) { c->ErrorBlink(); });
}

void MultipleInstancedMaterialControl::HighlightBlink() {
    SimpleInstancedMaterialControl::HighlightBlink();
    OnAll([](SimpleInstancedMaterialControl* c) { c->HighlightBlink(); });
}

void MultipleInstancedMaterialControl::StopHighlightBlink() {
    SimpleInstancedMaterialControl::StopHighlightBlink();
    // Each control decides by its own flag whether to reset, so one that was faded in separately
    // keeps its emission.
    OnAll([](SimpleInstancedMaterialControl* c) { c->StopHighlightBlink(); });
}
