/*
 * A picture puzzle: the edited picture is cut into horizontal bands, with one row for each band. A
 * row holds views of all bands in shuffled order and shows one at a time; its buttons slide the
 * neighbouring view in. When a slide ends, the row tells the window, which checks the rows and,
 * once they all show their own band, locks them and offers the upload button. Upload plays a short
 * closing sequence and then scores. The window owns the texture that the rows draw from.
 */
#include "minigames/Dereziva/DerezivaMinigameWindow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MiniGameHost.h"
#include "minigames/core/MinigameFinish.h"

void DerezivaMinigamePreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("UneditedPicture", UneditedPicture);
    visitor.Field("EditedPicture", EditedPicture);
    visitor.Field("Divisions", Divisions);
}

void DerezivaPictureRow::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("pictureChunk", pictureChunk);
    visitor.Field("pictureChunksContainer", pictureChunksContainer);
    visitor.Field("buttonsParent", buttonsParent);
    visitor.Field("leftButton", leftButton);
    visitor.Field("rightButton", rightButton);
}

void DerezivaPictureRow::Init(DerezivaMinigameWindow* minigame, engine::Texture* pictureTexture,
                              int divisions, float width, float height, int targetIndex) {
    _minigame = minigame;
    _texture = pictureTexture;
    // Kept at 1 or more, because the count is a divisor in the texture coordinates and the modulus
    // in Slide.
    _divisions = std::max(1, divisions);
    _width = width;
    _height = height;
    _targetIndex = targetIndex;
    // A position in the shuffled _indexList, not a band number.
    _currentIndex = 0;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->sizeDelta = {width, height};
    // Relies on the size, texture, target and index set above.
    InitChunks();
    if (engine::RectTransform* buttons = buttonsParent.Get())
        if (minigame->ButtonParent() != nullptr)
            buttons->GetTransform()->SetParent(minigame->ButtonParent()->GetTransform());
    if (engine::Button* button = leftButton.Get()) button->onClick.AddListener([this] { OnButtonLeft(); });
    if (engine::Button* button = rightButton.Get()) button->onClick.AddListener([this] { OnButtonRight(); });
}

void DerezivaPictureRow::InitChunks() {
    engine::Random& random = engine::Random::Current();
    std::vector<std::pair<float, int>> keyed;
    // Shuffles by giving each band a random key and sorting by it: keys 0.7, 0.2 and 0.5 for bands
    // 0, 1 and 2 give the order 1, 2, 0.
    for (int i = 0; i < _divisions; ++i) keyed.emplace_back(random.Float(0.0f, 1.0f), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _indexList.clear();
    for (const auto& [key, index] : keyed) _indexList.push_back(index);
    // Keeps a row from starting solved: with target 1, the order 1, 2, 0 becomes 0, 2, 1. With a
    // single band the swap changes nothing and the row starts aligned.
    if (_indexList.front() == _targetIndex) std::swap(_indexList.front(), _indexList.back());
    _pictureChunks.clear();
    engine::RawImage* first = pictureChunk.Get();
    if (first == nullptr) throw std::runtime_error("a picture row has no band view");
    engine::Transform* container =
        pictureChunksContainer ? pictureChunksContainer->GetTransform() : GetTransform();
    for (int k = 0; k < _divisions; ++k) {
        // The view set in the scene serves as the first band and as the model for the others,
        // which start hidden.
        engine::RawImage* view = k == 0 ? first : engine::Instantiate(first, container);
        if (k > 0) view->GetSceneObject()->SetActive(false);
        auto* rect = view->GetComponent<engine::RectTransform>();
        if (rect != nullptr) rect->sizeDelta = {_width, _height};
        view->texture = _texture.Get();
        // Shows one band at full width: with 4 divisions, band 3 starts at 0.75 and is 0.25 high.
        view->uvRect = {
            0.0f, static_cast<float>(_indexList[static_cast<size_t>(k)]) / static_cast<float>(_divisions),
            1.0f, 1.0f / static_cast<float>(_divisions)};
        _pictureChunks.emplace_back(rect);
    }
    _currentChunk = _pictureChunks[static_cast<size_t>(_currentIndex)];
}

bool DerezivaPictureRow::IsAligned() const {
    // Goes through the list to turn the position into a band number: with the order 0, 2, 1 and
    // target 1, only position 2 is aligned.
    return _indexList[static_cast<size_t>(_currentIndex)] == _targetIndex;
}

void DerezivaPictureRow::SetButtonsInteractable(bool val) {
    if (engine::Button* button = leftButton.Get()) button->interactable = val;
    if (engine::Button* button = rightButton.Get()) button->interactable = val;
}

void DerezivaPictureRow::OnButtonLeft() {
    Slide(-1);
}

void DerezivaPictureRow::OnButtonRight() {
    Slide(+1);
}

void DerezivaPictureRow::Slide(int direction) {
    // A row slides once at a time: its buttons stay locked until its slide ends.
    if (leftButton && !leftButton->interactable) return;
    if (_minigame != nullptr) _minigame->OnButtonRowClcik();
    SetButtonsInteractable(false);
    engine::RectTransform* current = _currentChunk.Get();
    if (current != nullptr) engine::Tweens::AnchorPosXTo(current, direction * _width, 0.2f);
    // Left steps forward and right steps back, both wrapping round. Adding _divisions - 1 avoids a
    // negative value: with 4 bands, right from 0 gives 3 % 4 = 3.
    _currentIndex =
        direction < 0 ? (_currentIndex + 1) % _divisions : (_currentIndex + _divisions - 1) % _divisions;
    engine::RectTransform* next = _pictureChunks[static_cast<size_t>(_currentIndex)].Get();
    _nextChunk = next;
    if (next == nullptr) return;
    // The new band waits on the side opposite to the movement and is placed before it is shown: on
    // a left slide the old one leaves to -width and the new one enters from +width.
    next->SetAnchoredPosition({-direction * _width, 0.0f});
    next->GetSceneObject()->SetActive(true);
    engine::Tweens::AnchorPosXTo(next, 0.0f, 0.2f)
        ->OnComplete([this, old = engine::Ref<engine::RectTransform>(current)] {
            // With a single band the old and new views are the same object, which must stay
            // visible. The old one is held by reference because it may be gone when the slide
            // ends.
            if (engine::RectTransform* shown = old.Get(); shown != nullptr && shown != _nextChunk.Get())
                shown->GetSceneObject()->SetActive(false);
            _currentChunk = _nextChunk;
            // Unlock before telling the window: if this move solves the picture, OnRowMove locks
            // the rows again, and the reverse order would reopen this one.
            SetButtonsInteractable(true);
            if (_minigame != nullptr) _minigame->OnRowMove();
        });
}

DerezivaMinigameWindow::DerezivaMinigameWindow() = default;
// Defined where engine/Texture.h is included, since destroying the owned texture needs its
// complete type.
DerezivaMinigameWindow::~DerezivaMinigameWindow() = default;

void DerezivaMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("finishedImage", finishedImage);
    visitor.Field("imageGroup", imageGroup);
    visitor.Field("editedGroup", editedGroup);
    visitor.Field("uploadingPictureAnimator", uploadingPictureAnimator);
    visitor.Field("pictureRowsContainer", pictureRowsContainer);
    visitor.Field("pictureRowTemplate", pictureRowTemplate);
    visitor.Field("buttonParent", buttonParent);
    visitor.Field("buttonUpload", buttonUpload);
}

void DerezivaMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    // Init reads the preset through selectedGame, so this assignment comes first.
    selectedGame =
        BaseInit<DerezivaMinigamePreset, DerezivaState, DerezivaMinigameWindow>(minigame, customer);
    Init();
}

// Copies just the sprite's own area out of its texture, so that coordinates 0 to 1 in the rows
// span this picture and not a whole sheet it may share. Returns null when there is no source or
// the copy fails; Init turns that into an exception.
std::unique_ptr<engine::Texture> DerezivaMinigameWindow::TextureFromSprite(const engine::Sprite* sprite) {
    if (sprite == nullptr || sprite->texture.Get() == nullptr) {
        engine::Debug::LogError("The picture to edit has no sprite or texture");
        return nullptr;
    }
    auto made = std::make_unique<engine::Texture>();
    if (!made->CopyArea(*sprite->texture.Get(), sprite->rect, sprite->GetName())) return nullptr;
    return made;
}

void DerezivaMinigameWindow::Init() {
    if (engine::Image* image = finishedImage.Get()) image->sprite = selectedGame->EditedPicture;
    ShowHint();
    texture = TextureFromSprite(selectedGame->EditedPicture);
    if (texture == nullptr)
        throw std::runtime_error("the picture of " + selectedGame->GetName() + " cannot be cut into rows");
    if (!pictureRowTemplate || !pictureRowsContainer)
        throw std::runtime_error("the window " + GetSceneObject()->GetName() +
                                 " has no picture row or container");
    const int divisions = std::max(1, selectedGame->Divisions);
    auto* container = pictureRowsContainer->GetComponent<engine::RectTransform>();
    // Without a RectTransform on the container the area is empty and the rows get size 0.
    const engine::Rect area = container ? container->rect() : engine::Rect{};
    pictureRows.clear();
    // Rows are created from the highest band down: with 4 divisions the first row wants band 3 and
    // the last band 0. A container 600 high gives each row 150.
    for (int t = divisions - 1; t >= 0; --t) {
        DerezivaPictureRow* row =
            engine::Instantiate(pictureRowTemplate.Get(), pictureRowsContainer->GetTransform());
        row->GetSceneObject()->SetActive(true);
        row->Init(this, texture.get(), divisions, area.width, area.height / static_cast<float>(divisions), t);
        pictureRows.emplace_back(row);
    }
}

void DerezivaMinigameWindow::OnButtonRowClcik() {
    // Rows report each slide they start, but the hint needs hiding just once.
    if (firstTouch) return;
    firstTouch = true;
    HideHint();
}

bool DerezivaMinigameWindow::AreAllRowsAligned() const {
    // A row in mid-slide is judged by the band it is moving to, because Slide changes the index at
    // its start. A row that no longer exists counts as aligned.
    return std::all_of(pictureRows.begin(), pictureRows.end(),
                       [](const engine::Ref<DerezivaPictureRow>& row) { return !row || row->IsAligned(); });
}

void DerezivaMinigameWindow::OnRowMove() {
    if (!AreAllRowsAligned()) return;
    // Slide refuses to run while its left button is locked, so this freezes the solved picture.
    for (const engine::Ref<DerezivaPictureRow>& row : pictureRows)
        if (row) row->SetButtonsInteractable(false);
    if (engine::SceneObject* upload = buttonUpload.Get()) upload->SetActive(true);
}

void DerezivaMinigameWindow::OnButtonUpload() {
    // Hidden first, so that a second press does not start the closing sequence again.
    if (engine::SceneObject* upload = buttonUpload.Get()) upload->SetActive(false);
    StartRoutine(FinishRoutine());
}

engine::Routine DerezivaMinigameWindow::FinishRoutine() {
    StopUpdate();
    if (engine::CanvasGroup* group = imageGroup.Get()) group->GetSceneObject()->SetActive(false);
    if (engine::CanvasGroup* group = editedGroup.Get()) {
        group->GetSceneObject()->SetActive(true);
        engine::Tweens::FadeTo(group, 1.0f, 0.5f);
    }
    // Shorter than the 0.5 s fade, so the animator starts 0.1 s before the picture is fully shown.
    // Scoring follows 2.4 s after the fade began.
    co_await engine::WaitForSeconds{0.4f};
    if (engine::Animator* animator = uploadingPictureAnimator.Get()) animator->SetEnabled(true);
    co_await engine::WaitForSeconds{2.0f};
    OnGameFinished();
}

void DerezivaMinigameWindow::OnGameFinished() {
    // Must precede the scoring, so that a repeated finish does not score twice.
    if (!MarkFinished()) return;
    MinigameFinish::Outcome outcome;
    // Handed to the scorer as a callback; it captures nothing and looks up the current level when
    // it runs, not here.
    outcome.afterSuccess = [] {
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.derezivaEditedAchievement.Invoke();
        events.OnDerezivaPostUnlocked.Invoke(MiniGameHost::Installed().CurrentLevel());
    };
    MinigameFinish::Score(*this, selectedGame->scoreForHeart, outcome);
}
