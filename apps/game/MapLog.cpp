#include "MapLog.h"

#include <fmt/format.h>

#include "Counted.h"
#include "app/data/LevelBalancing.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "level/ScoreSystem.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"

void MapLog::Frame() {
    // Recorded when made; a search runs at most once per change of the loaded scenes.
    MainScreenController* current = MainScreenController::Instance();
    if (current != screen.Get()) {
        screen = current;
        chapterTitle.clear();
        nodes.clear();
    }
    if (current == nullptr || !current->GetSceneObject()->ActiveInHierarchy()) return;
    // The chapter as its title is written (on opening and on each change of chapter).
    const engine::RichText* title = current->chapterText.Get();
    const std::string text = title ? title->text : std::string();
    if (!text.empty() && text != chapterTitle) {
        chapterTitle = text;
        out << fmt::format("Map: chapter {}\n", current->CurrentChapter()) << std::flush;
    }
    for (WorldMapDayButton_UI* node : runtime.FindObjectsOfType<WorldMapDayButton_UI>())
        if (node->balancing != nullptr && !node->forceLocked) ObserveNode(*node, nodes[node]);
}

void MapLog::ObserveNode(WorldMapDayButton_UI& node, Node& seen) {
    int shown = 0;
    for (const engine::Ref<engine::SceneObject>& star : node.stars)
        if (star && star->ActiveInHierarchy()) ++shown;
    // Printed once the shown stars are those of the stored result: after a reveal, not at each star.
    if (shown != seen.starsShown && shown > 0) {
        const auto result = ScoreSystem::GetLevelResult(node.balancing);
        if (result && result->starsReached == shown) {
            seen.starsShown = shown;
            out << fmt::format("Map: {} shows {}\n", node.balancing->GetName(), Counted(shown, "star"))
                << std::flush;
        }
    }
    const engine::Animator* unlock = node.unlockAnimator.Get();
    const bool unlocking = unlock && unlock->IsEnabled();
    if (unlocking && !seen.unlocking)
        out << fmt::format("Map: {} unlocked\n", node.balancing->GetName()) << std::flush;
    seen.unlocking = unlocking;
}
