#pragma once
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "minigames/core/BaseMinigameState.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameWindow.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class SceneObject;
class Sprite;
class Texture;
class VerticalLayout;
}  // namespace engine

class DerezivaMinigamePreset : public MiniGamePreset {
public:
    ENGINE_TYPE(DerezivaMinigamePreset, MiniGamePreset)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* UneditedPicture = nullptr;
    // The picture to rebuild; its texture must be readable.
    engine::Sprite* EditedPicture = nullptr;
    // The bands of the picture: as many rows, each cycling through as many views.
    int Divisions = 4;
};

class DerezivaMinigameWindow;

// One row of the picture: a carousel of the picture's bands behind a left and a right button.
class DerezivaPictureRow : public engine::Component {
public:
    ENGINE_TYPE(DerezivaPictureRow, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(DerezivaMinigameWindow* minigame, engine::Texture* pictureTexture, int divisions, float width,
              float height, int targetIndex);
    // The band views in a random order that never starts on the row's own band.
    void InitChunks();
    void OnButtonLeft();
    void OnButtonRight();
    void SetButtonsInteractable(bool val);
    bool IsAligned() const;
    const std::vector<int>& IndexList() const { return _indexList; }

    engine::Ref<engine::RawImage> pictureChunk;
    engine::Ref<engine::RectTransform> pictureChunksContainer;
    engine::Ref<engine::RectTransform> buttonsParent;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Texture> _texture;
    int _divisions = 0;
    float _width = 0.0f;
    float _height = 0.0f;
    int _targetIndex = 0;
    int _currentIndex = 0;
    std::vector<engine::Ref<engine::RectTransform>> _pictureChunks;
    std::vector<int> _indexList;
    DerezivaMinigameWindow* _minigame = nullptr;
    engine::Ref<engine::RectTransform> _currentChunk;
    engine::Ref<engine::RectTransform> _nextChunk;

private:
    // The view shown slides out towards `direction` (-1 left, +1 right) and the next one in.
    void Slide(int direction);
};

// The photo-edit minigame: the player turns each row's bands until the whole picture shows, uploads it,
// and a win unlocks the level's photo-app post.
class DerezivaMinigameWindow : public MiniGameWindow {
public:
    ENGINE_TYPE(DerezivaMinigameWindow, MiniGameWindow)
    DerezivaMinigameWindow();
    ~DerezivaMinigameWindow() override;
    void Describe(engine::FieldVisitor& visitor) override;

    const std::type_info& PresetType() const override { return typeid(DerezivaMinigamePreset); }
    // The preset, then the rows; a picture whose pixels cannot be read fails the start.
    void InitMiniGameWindow(MiniGame* minigame, Customer* customer) override;
    // Hearts by the time left (tutorial plays too; every heart with the cheat); a win raises the success,
    // the photo-edit achievement and the post unlock, in that order.
    void OnGameFinished() override;

    void Init();
    // A new texture of the sprite's area of its texture; none, with an error line naming the sprite,
    // when that cannot be read.
    static std::unique_ptr<engine::Texture> TextureFromSprite(const engine::Sprite* sprite);
    // The first row press closes the hint.
    void OnButtonRowClcik();
    // With every row aligned: the rows lock and the upload button shows.
    void OnRowMove();
    bool AreAllRowsAligned() const;
    void OnButtonUpload();
    engine::Routine FinishRoutine();
    engine::RectTransform* ButtonParent() const { return buttonParent.Get(); }

    engine::Ref<engine::Image> finishedImage;
    engine::Ref<engine::CanvasGroup> imageGroup;
    engine::Ref<engine::CanvasGroup> editedGroup;
    engine::Ref<engine::Animator> uploadingPictureAnimator;
    engine::Ref<engine::VerticalLayout> pictureRowsContainer;
    engine::Ref<DerezivaPictureRow> pictureRowTemplate;
    engine::Ref<engine::RectTransform> buttonParent;
    engine::Ref<engine::SceneObject> buttonUpload;
    DerezivaMinigamePreset* selectedGame = nullptr;
    bool firstTouch = false;
    std::vector<engine::Ref<DerezivaPictureRow>> pictureRows;

private:
    std::unique_ptr<engine::Texture> texture;
};

class DerezivaState : public BaseMinigameState<DerezivaMinigameWindow> {
public:
    ENGINE_TYPE(DerezivaState, BaseMinigameState<DerezivaMinigameWindow>)
};
