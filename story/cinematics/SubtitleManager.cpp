/*
 * Shows one subtitle line in a window and closes it when a dialogue or a cinematic is skipped. A
 * pausing line raises dialogShown, which makes the Skip panel offer its dialogue button; pressing
 * that raises dialogSkipped, which comes back here and closes the window.
 */
#include "story/cinematics/SubtitleManager.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void SubtitleManager::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("subtitleWindow", subtitleWindow);
    visitor.Field("text", text);
}

void SubtitleManager::OnEnabled() {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.dialogSkipped.AddListener(KTN::Listener::Of(this, &SubtitleManager::CloseSubtitle));
    events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &SubtitleManager::CloseSubtitle));
}

void SubtitleManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// The text is set before the window opens, so the previous line does not show. Calling it while
// open simply replaces the line.
void SubtitleManager::OpenWithText(const std::string& line, bool pauses) {
    if (engine::RichText* shown = text.Get()) shown->text = line;
    if (engine::SceneObject* window = subtitleWindow.Get()) window->SetActive(true);
    if (pauses) KTN::GameEventSystem::Events().dialogShown.Invoke();
}

void SubtitleManager::CloseSubtitle() {
    if (engine::SceneObject* window = subtitleWindow.Get()) window->SetActive(false);
}

// A missing window counts as closed.
bool SubtitleManager::IsOpened() const {
    const engine::SceneObject* window = subtitleWindow.Get();
    return window != nullptr && window->ActiveSelf();
}
