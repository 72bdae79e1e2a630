/*
 * Builds balloons from templates and clears them away when stories and outros call for it.
 * OnCreated fills Parameters, and the create methods then take a template from the caller or from
 * there, copy it under a canvas or anchor, and hand the copy its text, service, station or
 * objective. A copy on a new canvas remembers that canvas as parentCanvas; one laid out in an
 * existing canvas does not. From OnEnabled to OnDisabled the manager also listens to game events,
 * which close dialog balloons or destroy children of its object.
 */
#include "story/dialogues/BalloonManager.h"

#include "app/ui/UI_Helper.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Canvas.h"
#include "engine/FieldCopy.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/TransformExtensions.h"
#include "level/BaseObjective.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/CompoundBalloon.h"
#include "stations/ServiceBalloon.h"
#include "stations/StationBalloon.h"
#include "stations/TimedBalloon.h"
#include "stations/Tray.h"
#include "stations/TrayHintBalloon.h"
#include "story/dialogues/DialogBalloon.h"
#include "story/dialogues/PhoneBalloon.h"

void BalloonManager::ClearAllBalloons() {
    if (BalloonManager* manager = Instance())
        KTN::TransformExtensions::DestroyAllChildren(manager->GetTransform());
}

TrayHintBalloon* BalloonManager::CreateTrayHintBalloon(glm::vec3 /*position*/) {
    BalloonManager* manager = Instance();
    if (manager == nullptr) return nullptr;
    const TrayHintBalloon* hint = manager->Parameters.TrayHintBalloon;
    if (hint == nullptr) {
        engine::Debug::LogError("No TrayHintBalloon template in the balloon parameters");
        return nullptr;
    }
    const Tray* tray = Tray::Instance();
    // No tray and a tray without the anchor both leave this null, so one check and one message
    // cover the two cases.
    engine::Transform* anchor = tray ? tray->OverloadBalloonAnchor.Get() : nullptr;
    if (anchor == nullptr) {
        engine::Debug::LogError("No tray with an OverloadBalloonAnchor to show the tray hint balloon at");
        return nullptr;
    }
    // The anchor stands in for a canvas: no balloon canvas is made and parentCanvas is not set
    // here.
    return KTN::UI_Helper::PopUITemplateWithAnchors(hint, anchor);
}

// Parameters is not visited, because its values come from the asset that OnCreated loads.
void BalloonManager::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
}

void BalloonManager::OnCreated() {
    Singleton::OnCreated();
    engine::Object* loaded =
        engine::Runtime::Current().GetResources().LoadAsset(BalloonParameters::kResourcePath);
    // The cast gives null both when nothing was loaded and when the asset has another type.
    // Parameters then keeps its defaults, null templates and a maxWidth of 300, and creating a
    // balloon from them logs an error and returns null.
    if (auto* asset = dynamic_cast<BalloonParameters*>(loaded)) engine::CopyFields(*asset, Parameters);
}

void BalloonManager::OnEnabled() {
    Singleton::OnEnabled();
    // The listeners are added for this object, the same one OnDisabled unregisters, so an event
    // added here or in ListenToCompounds needs no removal of its own.
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    ListenToCompounds(events);
    events.introFinished.AddListener(KTN::Listener::Of(this, &BalloonManager::OnStoryEnded));
    events.outroFinished.AddListener(KTN::Listener::Of(this, &BalloonManager::OnStoryEnded));
    events.tellStoryFinished.AddListener(KTN::Listener::Of(this, &BalloonManager::OnStoryEnded));
    events.outroStarted.AddListener(KTN::Listener::Of(this, &BalloonManager::OnOutroStarted));
    block.Dispose();
    // Children left from before the manager was enabled go too, so it starts with no balloons.
    KTN::TransformExtensions::DestroyAllChildren(GetTransform());
}

void BalloonManager::OnDisabled() {
    // The manager can be disabled when there is no event system, and then there is nothing to
    // unregister from.
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
    Singleton::OnDisabled();
}

const BalloonParameters* BalloonManager::CurrentParameters() {
    const BalloonManager* manager = Instance();
    // This points into the manager's own copy of the settings, not at the asset, so it must not be
    // kept longer than the manager lives.
    return manager ? &manager->Parameters : nullptr;
}

void BalloonManager::CloseAllChildrenDialogBalloons() {
    BalloonManager* manager = Instance();
    if (manager == nullptr) return;
    // Each balloon is asked to close rather than destroyed, unlike in ClearAllBalloons and
    // OnOutroStarted.
    for (DialogBalloon* balloon : manager->GetSceneObject()->GetComponentsInChildren<DialogBalloon>(false))
        balloon->Close(false);
}

void BalloonManager::OnStoryEnded() {
    CloseAllChildrenDialogBalloons();
}

void BalloonManager::OnOutroStarted(bool /*isVideo*/) {
    // Every balloon but the first child goes, from the last one down.
    engine::Transform* own = GetTransform();
    // With 4 children, i runs 4, 3, 2 and destroys the children at 3, 2 and 1, leaving the one at
    // 0. Going down keeps the remaining indices right whether a destroyed child leaves the list at
    // once or later. With one child or none the loop does not run.
    for (int i = own->ChildCount(); i > 1; --i) engine::Destroy(own->GetChild(i - 1)->GetSceneObject());
}

DialogBalloon* BalloonManager::CreateDialogBalloon(glm::vec3 worldPosition,
                                                   const BalloonParameters::BalloonPointer& pointer,
                                                   const std::string& textValue,
                                                   DialogBalloon* balloonTemplate) {
    // The false is hideInStories: dialog, post and phone balloons stay visible during stories,
    // while the gameplay balloons below pass true.
    DialogBalloon* balloon = CreateBalloonInNewCanvas(
        worldPosition, balloonTemplate ? balloonTemplate : Parameters.dialogBalloonTemplate, false);
    if (balloon == nullptr) return nullptr;
    balloon->SetText(textValue);
    balloon->SetPointer(pointer);
    return balloon;
}

DialogBalloon* BalloonManager::CreateDialogBalloon(glm::vec3 worldPosition,
                                                   const BalloonParameters::BalloonPointer& pointer,
                                                   const std::string& textValue, engine::Canvas* parentCanvas,
                                                   DialogBalloon* balloonTemplate) {
    // worldPosition matters only on this path; in an existing canvas the template's own layout
    // places the balloon.
    if (parentCanvas == nullptr)
        return CreateDialogBalloon(worldPosition, pointer, textValue, balloonTemplate);
    DialogBalloon* balloon = CreateBalloonInExistingCanvas(
        balloonTemplate ? balloonTemplate : Parameters.dialogBalloonTemplate, parentCanvas);
    if (balloon == nullptr) return nullptr;
    balloon->SetText(textValue);
    balloon->SetPointer(pointer);
    return balloon;
}

PostBalloon* BalloonManager::CreatePostBalloon(glm::vec3 worldPosition,
                                               const BalloonParameters::BalloonPointer& pointer,
                                               const std::string& textValue, PostBalloon* balloonTemplate) {
    // Takes the same steps as a dialog balloon, but falls back to the post template and has no
    // form for an existing canvas.
    PostBalloon* balloon = CreateBalloonInNewCanvas(
        worldPosition, balloonTemplate ? balloonTemplate : Parameters.PostBalloon, false);
    if (balloon == nullptr) return nullptr;
    balloon->SetText(textValue);
    balloon->SetPointer(pointer);
    return balloon;
}

PhoneBalloon* BalloonManager::CreatePhoneBalloon(glm::vec3 worldPosition, const std::string& textValue,
                                                 PhoneBalloonType phoneBalloonType) {
    return CreatePhoneBalloon(worldPosition, textValue, phoneBalloonType, nullptr);
}

PhoneBalloon* BalloonManager::CreatePhoneBalloon(glm::vec3 worldPosition, const std::string& textValue,
                                                 PhoneBalloonType phoneBalloonType,
                                                 engine::Canvas* parentCanvas) {
    // Every type other than Reciver gets the send template, so a new enum value would show as a
    // sent message until it is handled here.
    PhoneBalloon* balloonTemplate = phoneBalloonType == PhoneBalloonType::Reciver
                                        ? Parameters.phoneBalloonReceiveTemplate
                                        : Parameters.phoneBalloonSendTemplate;
    PhoneBalloon* balloon = parentCanvas ? CreateBalloonInExistingCanvas(balloonTemplate, parentCanvas)
                                         : CreateBalloonInNewCanvas(worldPosition, balloonTemplate, false);
    // A phone balloon gets its text only; no pointer is set, unlike on dialog and post balloons.
    if (balloon != nullptr) balloon->SetText(textValue);
    return balloon;
}

// parentCanvas must not be null, as it is used without a check; both callers test it first and
// take the new canvas path without one.
template <class T>
T* BalloonManager::CreateBalloonInExistingCanvas(T* balloonTemplate, engine::Canvas* parentCanvas) {
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError(std::string("No ") + T::StaticTypeName() +
                                " template in the balloon parameters");
        return nullptr;
    }
    return KTN::UI_Helper::PopUITemplateWithAnchors(balloonTemplate, parentCanvas->GetTransform());
}

template <class T>
T* BalloonManager::CreateBalloonInNewCanvas(glm::vec3 worldPosition, T* balloonTemplate, bool hideInStories,
                                            float balloonZPosition) {
    // The template is checked before the canvas is made, so a failed call leaves no empty canvas
    // behind.
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError(std::string("No ") + T::StaticTypeName() +
                                " template in the balloon parameters");
        return nullptr;
    }
    engine::Canvas* canvas =
        PlaneProjHelper::AddBalloonCanvas(worldPosition, hideInStories, balloonZPosition);
    canvas->GetSceneObject()->SetName(std::string(T::StaticTypeName()) + "Canvas");
    T* balloon = engine::Instantiate(balloonTemplate, canvas->GetTransform());
    // Balloon::ActivatePointableAtCanvas reads this reference and does nothing while it is unset.
    balloon->parentCanvas = canvas;
    return balloon;
}

ServiceBalloon* BalloonManager::CreateServiceBalloon(glm::vec3 worldPosition, Service* theService,
                                                     ServiceBalloonType serviceBalloonType) {
    ServiceBalloon* balloon =
        CreateBalloonInNewCanvas(worldPosition, Parameters.serviceBalloonTemplate, true);
    if (balloon != nullptr) balloon->InitWithService(theService, serviceBalloonType);
    return balloon;
}

ServiceBalloon* BalloonManager::CreateBarServiceBalloon(glm::vec3 worldPosition, Service* theService,
                                                        ServiceBalloonType serviceBalloonType) {
    // Differs from CreateServiceBalloon only in its template.
    ServiceBalloon* balloon = CreateBalloonInNewCanvas(worldPosition, Parameters.barBalloonTemplate, true);
    if (balloon != nullptr) balloon->InitWithService(theService, serviceBalloonType);
    return balloon;
}

StationBalloon* BalloonManager::CreateStationBalloon(glm::vec3 worldPosition,
                                                     StationParameters* stationParameters) {
    StationBalloon* balloon =
        CreateBalloonInNewCanvas(worldPosition, Parameters.stationBalloonTemplate, true);
    if (balloon != nullptr) balloon->InitWithStationParameters(stationParameters);
    return balloon;
}

ObjectiveBallon* BalloonManager::CreateObjectiveBalloon(glm::vec3 worldPosition, BaseObjective* objective) {
    ObjectiveBallon* balloonTemplate = Parameters.objectiveBallonTemplate;
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError("No ObjectiveBallon template in the balloon parameters");
        return nullptr;
    }
    // The steps match CreateBalloonInNewCanvas, with the depth taken from the objective. A null
    // objective gives depth 0 and is still passed on to InitWithObjective.
    engine::Canvas* canvas = PlaneProjHelper::AddBalloonCanvas(
        worldPosition, true, objective ? objective->gaugeWorldZPosition : 0.0f);
    canvas->GetSceneObject()->SetName("ObjectiveBallonCanvas");
    ObjectiveBallon* balloon = engine::Instantiate(balloonTemplate, canvas->GetTransform());
    balloon->parentCanvas = canvas;
    // The caller gets what InitWithObjective returns, not the local pointer.
    return balloon->InitWithObjective(objective);
}

TimedBalloon* BalloonManager::CreateBalloonFromTemplate(TimedBalloon* balloonTemplate,
                                                        engine::Transform* parent, glm::vec3 position,
                                                        int fillTime) {
    // A missing template is not logged here, unlike in the methods that read Parameters.
    if (balloonTemplate == nullptr) return nullptr;
    TimedBalloon* balloon = engine::Instantiate(balloonTemplate, parent);
    // The position is set after parenting and in world space, so the parent's own place does not
    // shift it.
    balloon->GetTransform()->SetPosition(position);
    // The copy is switched on explicitly, so an inactive template still gives a visible balloon.
    balloon->GetSceneObject()->SetActive(true);
    // A fillTime of 5000 starts a five second fill animation; 0 or a negative value leaves the
    // balloon without one.
    if (fillTime > 0) balloon->InitFillAnimation(fillTime);
    return balloon;
}
