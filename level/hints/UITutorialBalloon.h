#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
class SpotHighlight;

// A tutorial balloon of the interface layer: the balloon object opening and closing with its animator,
// an optional full-screen blocker shown while it is open, and an optional button that takes the owner's
// action, and an optional spotlight round what it explains. Without its balloon object it does nothing.
class UITutorialBalloon : public engine::Component {
public:
    ENGINE_TYPE(UITutorialBalloon, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The balloon object on, "Open", the blocker on, the spotlight on with its hole where it is.
    virtual void Init();
    // Init(), then the action listens to the button.
    virtual void Init(std::function<void()> action);
    // "Close", the blocker and the spotlight off; the balloon object is left to the closing animation.
    virtual void Close();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> go;
    engine::Ref<engine::SceneObject> blocker;
    engine::Ref<SpotHighlight> spotHighlight;
    engine::Ref<engine::Button> ClickButton;
};

// A tutorial balloon that shows several texts in turn, each tap cross-fading to the next; the owner's
// action runs once the last has been seen.
class UITutorialMultiTextBalloon : public UITutorialBalloon {
public:
    ENGINE_TYPE(UITutorialMultiTextBalloon, UITutorialBalloon)
    void Describe(engine::FieldVisitor& visitor) override;
    // NextText, for the template's tap area.
    static void Reflect(engine::Reflection<UITutorialMultiTextBalloon>& r);

    using UITutorialBalloon::Init;
    // With more than one key: the first shows at once and leaves the list; then the base's Init.
    void Init() override;
    // Init(), then the action is what the last text's tap runs (not a listener of the button).
    void Init(std::function<void()> action) override;
    // The next text when one remains and no fade runs, else the close action.
    void NextText();
    // The next key into the upper field, faded in over half a second.
    void SetNextText();

    engine::Ref<engine::TextGraphic> lowerHintTextfield;
    engine::Ref<engine::TextGraphic> upperHintTextfield;
    // Localization keys of the texts still to show.
    std::vector<std::string> hints;
    bool isMultiText = false;
    std::function<void()> onBalloonClose;
    // True while a cross-fade runs.
    bool blocked = false;

private:
    engine::Routine CrossFade(float speed);
};
