#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/GestureTemplate.h"
#include "engine/Listeners.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"

namespace KTN {
class SFX;
}
namespace engine {
class Animator;
class Image;
class Transform;
}  // namespace engine
class MinigameHintInfo;
class SimpleGame;
class SimpleGameRunner;

// What the drawings of the tracing minigames share: a picture inside a minigame window that plays a simple
// game with itself as data provider, one gesture popup per stroke placed over the stroke's spot, and the
// picture parts of each stroke (its part, its seal, the erasing picture over it) switched as the strokes
// progress. The drawings decide what each step shows; this holds the arrays, the popup placing, the
// templates and the start and stop of the play.
class GestureDrawing : public KTN::KTNComponent, public ISimpleGameDataProvider {
public:
    ENGINE_TYPE(GestureDrawing, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // A drawing that goes takes its listeners with it.
    void OnDestroyed() override;

    // Progress at which a stroke counts as drawn.
    static constexpr float kStrokeDone = 0.95f;

    // The image's object switched on or off, when there is an image.
    static void SetImageProgress(engine::Image* image, bool enable);
    // Every image of the list on or off.
    static void SetImagesProgress(const std::vector<engine::Image*>& images, bool enable);
    // The entry at `index` modulo the list's length; none for an empty list.
    static engine::Image* EntryAt(const std::vector<engine::Image*>& images, int index);

    // One of the names drawn at random and its object searched depth first under `root`; throws, naming
    // the window, when no such object holds a D or the drawing cannot play.
    template <class D>
    static D* PickDrawing(engine::Transform* root, const std::vector<std::string>& names) {
        std::string picked;
        D* drawing = dynamic_cast<D*>(FindDrawing(root, names, picked));
        if (drawing == nullptr) throw std::runtime_error(WrongDrawing(root, picked));
        drawing->CheckPlayable();
        return drawing;
    }
    // Throws when the drawing has no game or no gesture positions.
    void CheckPlayable() const;
    // The drawing's object on, then the simple game played with the drawing as its provider (an error line
    // instead when it cannot play).
    void StartToPlay();
    // The draw phase's start: OnGameFinish sets `trigger` on the phase's animator (a listener that stays),
    // then StartToPlay.
    void StartFromPhase(engine::Animator& animator, const std::string& trigger);
    // Every listener of the drawing removed; the running sequence's popup closed and its runner gone.
    void OnGameOver();

    // gesturePositions, drawingPart and erasingPart take the play's order; the seals keep theirs.
    void Randomize(const std::vector<int>& indexes) override;
    // The drawing's own template for the type, else the game parameters' (which throw without one).
    BaseGesture* GetTemplate(GestureType type) override;

    // The first entry's template for the type, else the game parameters' (which throw without one).
    static BaseGesture* TemplateFor(const std::vector<GestureTemplate>& templates, GestureType type);
    // The popup at the screen point (depth 0, main camera) of the place's world position, turned as the
    // place is locally.
    static void PlaceGestureAt(BaseGesture* gesture, const engine::Transform* place);

    SimpleGame* game = nullptr;
    std::vector<engine::Transform*> gesturePositions;
    std::vector<engine::Image*> drawingPart;
    std::vector<engine::Image*> sealPart;
    std::vector<engine::Image*> erasingPart;
    engine::Listeners<> OnGameFinish;
    engine::Listeners<> OnGestureFinish;
    engine::Image* currentImage = nullptr;
    engine::Image* sealImage = nullptr;
    engine::Image* eraseImage = nullptr;
    std::vector<GestureTemplate> templatesForGestureTypes;
    engine::Ref<SimpleGameRunner> runner;

private:
    static GestureDrawing* FindDrawing(engine::Transform* root, const std::vector<std::string>& names,
                                       std::string& picked);
    static std::string WrongDrawing(engine::Transform* root, const std::string& picked);

protected:
    // onGestureProgress heard by OnGestureProgress until the drawing's listeners are removed.
    void ListenToProgress();
    virtual void OnGestureProgress(BaseGesture* gesture) = 0;
    // The popup placed at the stroke's position (index modulo their count).
    void PlaceGesture(int index, BaseGesture* gesture) const;
    // The three current entries taken for the stroke at `index`.
    void TakeCurrentImages(int index);
    // The current part and seal on and the erasing picture off, when there is a current stroke.
    void ShowCurrentStroke();
    // The hint pointed at the first stored stroke, raised when it has a text.
    void RequestHint(MinigameHintInfo* hint, float yOffset) const;
    // The sounds of the drawings play on the minigame group.
    static void PlaySound(KTN::SFX* sfx);
    static void PlayCorrectSound();
};
