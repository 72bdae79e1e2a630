/*
 * Prints a "Screen:" line whenever the player comes to see something else, plus lines for
 * subtitles and dialogue. Location, level and dialogue changes arrive through listeners set up in
 * the constructor, while the splash scene, a playing animatic and the popup stack are polled by
 * Frame(). Both routes end in Show(), which remembers the last screen text and drops a repeat, so
 * the pollers may report the same screen every frame. Subtitles keep their own memory for the same
 * purpose.
 */
#include "ScreenLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "app/shell/SplashScreenImage.h"
#include "app/shell/SplashScreenPlayer.h"
#include "app/shell/ZEVSplashScreenManager.h"
#include "app/ui/PopupBaseWindow.h"
#include "app/ui/PopupManager.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelComposition.h"
#include "level/Location.h"
#include "story/TestAnimaticPlayer.h"
#include "story/dialogues/CinematicDialogBehaviour.h"

namespace {

// A null component counts as not shown, so callers pass their pointers unchecked.
bool Shows(const engine::Component* component) {
    return component && component->GetSceneObject()->ActiveInHierarchy();
}

// A window's object goes by its template's name.
std::string WindowName(const engine::Component& window) {
    std::string name = window.GetSceneObject()->GetName();
    const std::string clone = "(Clone)";
    // "Shop(Clone)" is cut from 11 characters to 4, "Shop". A name that is nothing but the suffix
    // stays whole rather than becoming empty.
    if (name.size() > clone.size() && name.ends_with(clone)) name.resize(name.size() - clone.size());
    return name;
}

}  // namespace

ScreenLog::ScreenLog(engine::Runtime& runtime, std::ostream& out) : runtime(runtime), out(out) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startingLocationLoad.AddListener(KTN::Listener::Of(this, &ScreenLog::OnLocationLoad));
    events.levelReady.AddListener(KTN::Listener::Of(this, &ScreenLog::OnLevelReady));
    events.animaticStart.AddListener(KTN::Listener::Of(this, &ScreenLog::OnAnimaticStart));
    // This listener is not on the event holder: the destructor must remove it by the handle kept
    // here, or the captured `this` would outlive the log.
    dialogueListener = CinematicDialogBehaviour::LineShown().AddListener(
        [this](const std::string& speaker, const std::string& line) { OnDialogueLine(speaker, line); });
}

void ScreenLog::OnDialogueLine(const std::string& speaker, const std::string& line) {
    out << "Dialogue: " << speaker << ": " << line << "\n" << std::flush;
}

void ScreenLog::OnAnimaticStart() {
    if (!animaticPlayer) animaticPlayer = runtime.FindObjectOfType<TestAnimaticPlayer>();
}

void ScreenLog::AnimaticFrame() {
    const TestAnimaticPlayer* player = animaticPlayer.Get();
    if (player == nullptr || !player->IsPlaying()) return;
    const std::string file = player->CurrentFile();
    if (!file.empty()) Show("animatic " + file);
    const std::string line = player->CurrentSubtitle();
    // An empty line is not printed but is still remembered below, so the same words after a gap
    // count as new: "Hi", "", "Hi" prints twice.
    if (line != animaticSubtitle && !line.empty()) out << "Subtitle: " << line << "\n" << std::flush;
    animaticSubtitle = line;
}

ScreenLog::~ScreenLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    CinematicDialogBehaviour::LineShown().RemoveListener(dialogueListener);
}

void ScreenLog::Show(const std::string& screen) {
    if (screen == shown) return;
    shown = screen;
    out << "Screen: " << screen << "\n" << std::flush;
}

void ScreenLog::OnLocationLoad(Location* location) {
    if (location == nullptr) return;
    Show(location->isGameplayLocation ? "location " + location->GetName()
                                      : "world map " + location->GetName());
}

void ScreenLog::OnLevelReady(LevelComposition* composition) {
    const LevelBalancing* balancing = composition ? composition->balancing : nullptr;
    Show("level " + (balancing ? balancing->GetName() : std::string("(no balancing)")));
}

void ScreenLog::Frame() {
    SplashFrame();
    AnimaticFrame();
    const std::vector<KTN::PopupBaseWindow*>& stack = KTN::PopupManager::stack();
    // The back of the stack is the window on top.
    const KTN::PopupBaseWindow* top = stack.empty() ? nullptr : stack.back();
    // A window the player saw before another came over it shows nothing new when that one closes: it is
    // printed as it comes on the stack, not each time it is on top again.
    std::erase_if(windowsShown, [&stack](const void* window) {
        // Windows that left the stack are forgotten, so one opened again prints again. The
        // pointers are only compared here, not followed.
        return std::find(stack.begin(), stack.end(), window) == stack.end();
    });
    if (top != topWindow && top != nullptr) {
        const std::string screen = "popup " + WindowName(*top);
        if (std::find(windowsShown.begin(), windowsShown.end(), top) == windowsShown.end()) {
            windowsShown.push_back(top);
            Show(screen);
        } else {
            // With A open, B comes over it and closes: A is on top again and already in the list.
            // Only Showing() has to follow, so `shown` is set without a line.
            shown = screen;
        }
    }
    // Null is stored for an empty stack too, so the same window coming back next is seen as a
    // change.
    topWindow = top;
}

void ScreenLog::SplashFrame() {
    // The splash manager tells when it is made; the scene is not searched every frame.
    const ZEVSplashScreenManager* splash = ZEVSplashScreenManager::Latest();
    if (splash == nullptr || !splash->GetSceneObject()->ActiveInHierarchy()) return;
    // The consent screen hides the rest: while it is up, neither video, picture nor subtitle is
    // looked at.
    if (splash->GDPR && splash->GDPR->ActiveInHierarchy()) return Show("consent");
    const SplashScreenPlayer* video = splash->videoPlayer;
    // A video object that is active but not in its playing state falls through to the picture.
    if (Shows(video) && video->state == SplashScreenPlayer::State::PLAYING && video->videoPlayer) {
        const std::string& file = video->videoPlayer->url();
        Show((file == splash->introCinematicPath ? "intro video " : "splash video ") + file);
    } else if (Shows(splash->imagePlayer) && splash->imagePlayer->sprite) {
        Show("splash picture " + splash->imagePlayer->sprite->GetName());
    }
    const std::string line = splash->subtitleText ? splash->subtitleText->text : std::string();
    // As with the animatic, a gap between two equal lines makes the second one print; a missing
    // text object reads as an empty line.
    if (line != subtitle && !line.empty()) out << "Subtitle: " << line << "\n" << std::flush;
    subtitle = line;
}
