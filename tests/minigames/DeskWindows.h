#pragma once
// The desk and form minigame windows as their tests and benchmarks play them: each Make function builds
// the window's template (DeskTestSupport.h's base, then the window's own parts) and its minigame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/CheckLobby/CheckMinigameWindow.h"
#include "minigames/Clipboard/ClipboardMinigameWindow.h"
#include "minigames/Dereziva/DerezivaMinigameWindow.h"
#include "minigames/DeskTestSupport.h"
#include "minigames/InformationDevice/InformationDeviceMiniGame.h"
#include "minigames/Photo/PhotoMinigameWindow.h"
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectMiniGameWindow.h"
#include "minigames/core/MinigameSlider.h"

namespace desktest {

// A check lobby form of three boxes at x = 100, 200, 300 (the last a signature) and a pen.
inline Made<CheckLobby::CheckMinigameWindow, CheckLobby::CheckMinigamePreset> MakeCheckLobby(
    engine::Runtime& runtime) {
    auto made =
        MakeWindow<CheckLobby::CheckMinigameWindow, CheckLobby::CheckMinigamePreset>(runtime, "Check");
    made.preset->ShouldTriggerSuccessEvent = true;
    CheckLobby::CheckMinigameWindow* window = made.windowTemplate;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* object = Child(made.object->GetTransform(), "Node" + std::to_string(i));
        auto* node = object->AddComponent<CheckInNode>();
        node->Button = object->AddComponent<engine::Button>();
        node->CheckBoxHint = Child(object->GetTransform(), "Hint");
        node->Sign = Child(object->GetTransform(), "Sign");
        engine::SceneObject* box = Child(object->GetTransform(), "Box");
        box->GetTransform()->localPosition = {100.0f * (i + 1), 0, 0};
        node->CheckInBoxRect = box->GetComponent<engine::RectTransform>();
        node->LongSign = i == 2;
        window->checkinNodes.push_back(node);
    }
    window->penRect = Child(made.object->GetTransform(), "Pen")->GetComponent<engine::RectTransform>();
    return made;
}

// A clipboard of pages of three sign places, five check box positions at x = 10, 20, ..., 50, the slider and
// the pen; the preset has pages of 3 and 2 boxes.
inline Made<ClipboardMinigameWindow, ClipboardMinigamePreset> MakeClipboard(engine::Runtime& runtime) {
    auto made = MakeWindow<ClipboardMinigameWindow, ClipboardMinigamePreset>(runtime, "Clipboard");
    made.preset->Papers = {{3}, {2}};
    ClipboardMinigameWindow* window = made.windowTemplate;
    engine::Transform* root = made.object->GetTransform();
    engine::SceneObject* templates = Child(root, "Templates");
    templates->SetActive(false);
    engine::SceneObject* page = Child(templates->GetTransform(), "Page");
    auto* list = page->AddComponent<ClipboardList>();
    list->Rect = page->GetComponent<engine::RectTransform>();
    auto* fly = page->AddComponent<engine::Animator>();
    fly->SetEnabled(false);
    list->animator = fly;
    for (int k = 0; k < 3; ++k)
        list->SignPlaces.push_back(
            Child(page->GetTransform(), "Place" + std::to_string(k))->GetComponent<engine::RectTransform>());
    window->listTemplate = list;
    window->listPlace = Child(root, "Pages")->GetComponent<engine::RectTransform>();
    window->listShiftVector = {5.0f, -5.0f};
    engine::SceneObject* nodeObject = Child(templates->GetTransform(), "Node");
    auto* node = nodeObject->AddComponent<CheckInNode>();
    node->Rect = nodeObject->GetComponent<engine::RectTransform>();
    node->Button = nodeObject->AddComponent<engine::Button>();
    node->Sign = Child(nodeObject->GetTransform(), "Sign");
    node->CheckBoxHint = Child(nodeObject->GetTransform(), "Hint");
    node->CheckBoxRect =
        Child(nodeObject->GetTransform(), "BoxGraphics")->GetComponent<engine::RectTransform>();
    node->CheckInBoxRect =
        Child(nodeObject->GetTransform(), "BoxRect")->GetComponent<engine::RectTransform>();
    window->CheckInNodeTemplate = node;
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* position = Child(root, "Position" + std::to_string(i));
        position->GetTransform()->localPosition = {10.0f * (i + 1), 0, 0};
        window->checkBoxPositions.push_back(position->GetComponent<engine::RectTransform>());
    }
    engine::SceneObject* sliderObject = Child(root, "Slider");
    sliderObject->SetActive(false);
    window->sliderGo = sliderObject;
    window->slider = sliderObject->AddComponent<MinigameSlider>();
    engine::SceneObject* pen = Child(root, "Pen");
    auto* holder = pen->AddComponent<ClipboardPenHolder>();
    holder->rect = pen->GetComponent<engine::RectTransform>();
    window->penHolder = holder;
    return made;
}

// A board of four flights from the patterns (A, A), (A, B), (B, A), (B, B) over four destinations and four
// times, and the customer's pass; every button flashes over 0.2 s and stays enabled after.
inline Made<InformationDevice::InformationDeviceMiniGame, InformationDevice::DeviceMinigamePreset>
MakeInformationDevice(engine::Runtime& runtime) {
    using namespace InformationDevice;
    auto made = MakeWindow<InformationDeviceMiniGame, DeviceMinigamePreset>(runtime, "Device");
    const auto flight = [](char destination, char time) {
        PossibleFlight f;
        f.destinationToken = destination;
        f.timeToken = time;
        return f;
    };
    made.preset->DestinationChoices = {flight('A', 'A'), flight('A', 'B'), flight('B', 'A'),
                                       flight('B', 'B')};
    InformationDeviceMiniGame* window = made.windowTemplate;
    window->destinations = {{"Oslo", nullptr}, {"Rome", nullptr}, {"Lima", nullptr}, {"Kyiv", nullptr}};
    window->boardTimes = {{"10:00"}, {"11:00"}, {"12:00"}, {"13:00"}};
    const auto button = [](engine::Transform* parent, const std::string& name) {
        engine::SceneObject* object = Child(parent, name);
        auto* made = object->AddComponent<FlightButton>();
        made->destination = Child(object->GetTransform(), "Destination")->AddComponent<engine::Text>();
        made->boardTime = Child(object->GetTransform(), "Time")->AddComponent<engine::Text>();
        engine::SceneObject* hall = Child(object->GetTransform(), "Hall");
        Child(hall->GetTransform(), "HallText")->AddComponent<engine::Text>();
        made->hallGroup = hall;
        engine::SceneObject* tap = Child(object->GetTransform(), "Tap");
        tap->AddComponent<engine::Image>();
        tap->AddComponent<engine::Button>();
        engine::AnimationCurve linear({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
        made->correctClic = {engine::Color::green, engine::Color::green, linear, 200, true};
        made->errorClic = {engine::Color::red, engine::Color::red, linear, 200, true};
        return made;
    };
    window->buttonTemplate = button(Child(made.object->GetTransform(), "Board")->GetTransform(), "Flight");
    window->customerPass = button(made.object->GetTransform(), "Pass");
    return made;
}

// A trolley of 21 places, four kinds of items (each with its sprite of `sprites`), the balloon and a
// gameplay animator Search -> (victory) -> Victory (0.2 s) -> Done.
inline Made<TrolleyHiddenObject::TrolleyHiddenObjectMiniGameWindow,
            TrolleyHiddenObject::TrolleyHiddenObjectPreset>
MakeTrolley(engine::Runtime& runtime, engine::Sprite* sprites) {
    using namespace TrolleyHiddenObject;
    auto made = MakeWindow<TrolleyHiddenObjectMiniGameWindow, TrolleyHiddenObjectPreset>(runtime, "Trolley");
    made.preset->gameDuration = 30000;
    made.preset->heartsTimes = {5000, 10000, 20000};
    TrolleyHiddenObjectMiniGameWindow* window = made.windowTemplate;
    engine::Transform* root = made.object->GetTransform();
    window->spawnPlaceParents = Child(root, "Places")->GetTransform();
    for (int i = 0; i < 21; ++i) Child(window->spawnPlaceParents, "Place");
    engine::SceneObject* templates = Child(root, "Kinds");
    templates->SetActive(false);
    for (int k = 0; k < 4; ++k) {
        engine::SceneObject* kind = Child(templates->GetTransform(), "Kind" + std::to_string(k));
        kind->AddComponent<engine::Image>()->sprite = &sprites[k];
        auto* item = kind->AddComponent<Merchandise>();
        item->button = kind->AddComponent<engine::Button>();
        item->fadeCurve = engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
        window->merchandiseTemplates.push_back(item);
    }
    engine::SceneObject* balloonObject = Child(root, "Balloon");
    balloonObject->SetActive(false);
    auto* balloon = balloonObject->AddComponent<SpriteBalloon>();
    balloon->image = balloonObject->AddComponent<engine::Image>();
    window->balloon = balloon;
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->parameters.push_back({"victory", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Search";
    layer.states = {minigametest::State("Search", 1.0f, nullptr, "Victory", "victory"),
                    minigametest::State("Victory", 0.2f, "TrolleyHiddenObjectVictory", "Done", nullptr),
                    minigametest::State("Done", 1.0f, nullptr, "Search", "victory")};
    layer.states[0].loop = layer.states[2].loop = true;
    controller->layers.push_back(layer);
    auto* gameplay = Child(root, "Gameplay")->AddComponent<engine::Animator>();
    gameplay->runtimeAnimatorController = static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/Trolley", std::move(controller)));
    window->gameplayAnimator = gameplay;
    return made;
}

// A pet photo window: the iris, its canvas group, the shoot button with its glow, the frog and the cat.
inline Made<PhotoMinigamePetsWindow, PhotoMinigamePetsPreset> MakePetPhoto(engine::Runtime& runtime) {
    auto made = MakeWindow<PhotoMinigamePetsWindow, PhotoMinigamePetsPreset>(runtime, "Pets");
    PhotoMinigamePetsWindow* window = made.windowTemplate;
    engine::Transform* root = made.object->GetTransform();
    engine::SceneObject* iris = Child(root, "Iris");
    window->iris = iris->GetTransform();
    window->irisCanvasGroup = iris->AddComponent<engine::CanvasGroup>();
    window->buttonClickIrisOpenValue = 0.25f;
    window->shootButton = Child(root, "Shoot")->AddComponent<engine::Button>();
    engine::SceneObject* glow = Child(root, "Glow");
    glow->AddComponent<engine::Image>();
    window->shootButtonGlow = glow->GetComponent<engine::RectTransform>();
    window->frogAnimator = Child(root, "Frog")->AddComponent<engine::Animator>();
    window->catAnimator = Child(root, "Cat")->AddComponent<engine::Animator>();
    return made;
}

// A photo-edit window of a 400 x 400 row container, a row template with its band view and two buttons, the
// upload button, the two groups and the uploading animator; the picture is `picture`.
inline Made<DerezivaMinigameWindow, DerezivaMinigamePreset> MakeDereziva(engine::Runtime& runtime,
                                                                         engine::Sprite* picture) {
    auto made = MakeWindow<DerezivaMinigameWindow, DerezivaMinigamePreset>(runtime, "Edit");
    DerezivaMinigameWindow* window = made.windowTemplate;
    engine::Transform* root = made.object->GetTransform();
    made.preset->EditedPicture = picture;
    engine::SceneObject* rows = Child(root, "Rows", {400, 400});
    window->pictureRowsContainer = rows->AddComponent<engine::VerticalLayout>();
    window->buttonParent = Child(root, "Buttons")->GetComponent<engine::RectTransform>();
    engine::SceneObject* templates = Child(root, "Templates");
    templates->SetActive(false);
    engine::SceneObject* rowObject = Child(templates->GetTransform(), "Row");
    auto* row = rowObject->AddComponent<DerezivaPictureRow>();
    engine::SceneObject* chunks = Child(rowObject->GetTransform(), "Chunks");
    row->pictureChunksContainer = chunks->GetComponent<engine::RectTransform>();
    row->pictureChunk = Child(chunks->GetTransform(), "Chunk")->AddComponent<engine::RawImage>();
    engine::SceneObject* buttons = Child(rowObject->GetTransform(), "RowButtons");
    row->buttonsParent = buttons->GetComponent<engine::RectTransform>();
    row->leftButton = Child(buttons->GetTransform(), "Left")->AddComponent<engine::Button>();
    row->rightButton = Child(buttons->GetTransform(), "Right")->AddComponent<engine::Button>();
    window->pictureRowTemplate = row;
    window->buttonUpload = Child(root, "Upload");
    window->buttonUpload->SetActive(false);
    window->imageGroup = Child(root, "ImageGroup")->AddComponent<engine::CanvasGroup>();
    engine::SceneObject* edited = Child(root, "EditedGroup");
    window->editedGroup = edited->AddComponent<engine::CanvasGroup>();
    edited->SetActive(false);
    window->finishedImage = edited->AddComponent<engine::Image>();
    auto* uploading = Child(root, "Uploading")->AddComponent<engine::Animator>();
    uploading->SetEnabled(false);
    window->uploadingPictureAnimator = uploading;
    window->hintInfo.HintText = "hint.edit";
    return made;
}

}  // namespace desktest
