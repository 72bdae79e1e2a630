#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class RichText;
class SceneObject;
}  // namespace engine

// The window that shows single dialogue lines of timeline clips as subtitles. A tap on (dialogSkipped)
// and a skipped cinematic close it.
class SubtitleManager : public KTN::Singleton<SubtitleManager> {
public:
    ENGINE_TYPE(SubtitleManager, KTN::Singleton<SubtitleManager>)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Shows the window with the text; a line that pauses raises dialogShown.
    void OpenWithText(const std::string& line, bool pauses);
    void CloseSubtitle();
    bool IsOpened() const;

    engine::Ref<engine::SceneObject> subtitleWindow;
    engine::Ref<engine::RichText> text;
};
