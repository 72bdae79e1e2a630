#include "story/dialogues/BalloonManager.h"

#include "app/ui/UI_Helper.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "level/BaseObjective.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/CompoundBalloon.h"
#include "stations/ServiceBalloon.h"
#include "stations/StationBalloon.h"
#include "stations/Tray.h"
#include "stations/TrayHintBalloon.h"
#include "story/dialogues/DialogBalloon.h"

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
    engine::Transform* anchor = tray ? tray->OverloadBalloonAnchor.Get() : nullptr;
    if (anchor == nullptr) {
        engine::Debug::LogError("No tray with an OverloadBalloonAnchor to show the tray hint balloon at");
        return nullptr;
    }
    return KTN::UI_Helper::PopUITemplateWithAnchors(hint, anchor);
}

DialogBalloon* BalloonManager::CreateDialogBalloon(glm::vec3 worldPosition,
                                                   BalloonParameters::BalloonPointer pointer,
                                                   const std::string& textValue,
                                                   DialogBalloon* balloonTemplate) {
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError("No dialog balloon template to show \"" + textValue + "\"");
        return nullptr;
    }
    engine::Canvas* canvas = PlaneProjHelper::AddWorldCanvas(worldPosition, false, false);
    auto* balloon = engine::Instantiate(balloonTemplate, canvas->GetTransform());
    balloon->parentCanvas = canvas;
    balloon->pointer = pointer;
    balloon->text = textValue;
    return balloon;
}

DialogBalloon* BalloonManager::CreateDialogBalloon(glm::vec3 worldPosition,
                                                   BalloonParameters::BalloonPointer pointer,
                                                   const std::string& textValue, engine::Canvas* parentCanvas,
                                                   DialogBalloon* balloonTemplate) {
    if (balloonTemplate == nullptr) balloonTemplate = Parameters.dialogBalloonTemplate;
    if (parentCanvas == nullptr)
        return CreateDialogBalloon(worldPosition, pointer, textValue, balloonTemplate);
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError("No dialog balloon template to show \"" + textValue + "\"");
        return nullptr;
    }
    auto* balloon = engine::Instantiate(balloonTemplate, parentCanvas->GetTransform());
    balloon->GetTransform()->SetPosition(worldPosition);
    balloon->parentCanvas = parentCanvas;
    balloon->pointer = pointer;
    balloon->text = textValue;
    return balloon;
}

void BalloonParameters::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("pointers", pointers);
    visitor.Field("dialogBalloonTemplate", dialogBalloonTemplate);
    visitor.Field("postBalloonTemplate", postBalloonTemplate);
    visitor.Field("serviceBalloonTemplate", serviceBalloonTemplate);
    visitor.Field("stationBalloonTemplate", stationBalloonTemplate);
    visitor.Field("barBalloonTemplate", barBalloonTemplate);
    visitor.Field("TrayHintBalloon", TrayHintBalloon);
    visitor.Field("objectiveBalloonTemplate", objectiveBalloonTemplate);
    visitor.Field("compoundBalloonTemplate", compoundBalloonTemplate);
    visitor.Field("barCompoundBalloonTemplate", barCompoundBalloonTemplate);
}

void BalloonManager::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("Parameters", Parameters);
}

DialogBalloon* BalloonManager::CreatePostBalloon(glm::vec3 worldPosition,
                                                 BalloonParameters::BalloonPointer pointer,
                                                 const std::string& textValue,
                                                 DialogBalloon* balloonTemplate) {
    return CreateDialogBalloon(worldPosition, pointer, textValue,
                               balloonTemplate ? balloonTemplate : Parameters.postBalloonTemplate);
}

template <class T>
T* BalloonManager::CreateBalloonInNewCanvas(glm::vec3 worldPosition, T* balloonTemplate, bool hideInStories) {
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError(std::string("No ") + T::StaticTypeName() +
                                " template in the balloon parameters");
        return nullptr;
    }
    engine::Canvas* canvas = PlaneProjHelper::AddBalloonCanvas(worldPosition, hideInStories, 0.0f);
    canvas->GetSceneObject()->SetName(std::string(T::StaticTypeName()) + "Canvas");
    T* balloon = engine::Instantiate(balloonTemplate, canvas->GetTransform());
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
    ObjectiveBallon* balloonTemplate = Parameters.objectiveBalloonTemplate;
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError("No ObjectiveBallon template in the balloon parameters");
        return nullptr;
    }
    engine::Canvas* canvas = PlaneProjHelper::AddBalloonCanvas(
        worldPosition, true, objective ? objective->gaugeWorldZPosition : 0.0f);
    canvas->GetSceneObject()->SetName("ObjectiveBallonCanvas");
    ObjectiveBallon* balloon = engine::Instantiate(balloonTemplate, canvas->GetTransform());
    balloon->parentCanvas = canvas;
    return balloon->InitWithObjective(objective);
}

ObjectiveBallon* BalloonManager::CreateBalloonFromTemplate(ObjectiveBallon* balloonTemplate,
                                                           engine::Transform* parent, glm::vec3 position,
                                                           int fillTime) {
    if (balloonTemplate == nullptr) return nullptr;
    ObjectiveBallon* balloon = engine::Instantiate(balloonTemplate, parent);
    balloon->GetTransform()->SetPosition(position);
    balloon->GetSceneObject()->SetActive(true);
    if (fillTime > 0) balloon->InitFillAnimation(fillTime);
    return balloon;
}
