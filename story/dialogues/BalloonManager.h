#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "story/dialogues/BalloonParameters.h"

class BaseObjective;
class CompoundAssembler;
class CompoundBalloon;
class CompoundRecipeStep;
class GameButton;
class DialogBalloon;
class ObjectiveBallon;
class PhoneBalloon;
class PostBalloon;
class Service;
class ServiceBalloon;
class StationBalloon;
class StationParameters;
class TimedBalloon;
class TrayHintBalloon;
enum class ServiceBalloonType : int;
enum class PhoneBalloonType : int;
namespace KTN {
class EventHolder;
}
namespace engine {
class Canvas;
class SceneObject;
class Transform;
}  // namespace engine

// The factory of every balloon kind; balloons are made under its object, so its children are the level's
// balloons. Its parameters are the settings asset at "Parameters/BalloonParameters", read when the manager
// is made. While enabled it closes the open dialog balloons at the end of every cinematic and story.
class BalloonManager : public KTN::Singleton<BalloonManager> {
public:
    ENGINE_TYPE(BalloonManager, KTN::Singleton<BalloonManager>)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    // Listens to the cinematics' ends, the outro's start and the compound events, then clears every balloon.
    void OnEnabled() override;
    void OnDisabled() override;

    // Destroys every child of the manager's object; nothing without a manager.
    static void ClearAllBalloons();
    // The parameters of the scene's manager; none without a manager.
    static const BalloonParameters* CurrentParameters();
    // Closes (not forced) every active dialog balloon under the manager's object.
    static void CloseAllChildrenDialogBalloons();
    // The tray hint balloon: a copy of the parameters' template, laid out under the tray's
    // OverloadBalloonAnchor; the position is not used. None without a manager; none with an error line
    // without a template or a tray anchor.
    static TrayHintBalloon* CreateTrayHintBalloon(glm::vec3 position);
    // A copy of the template (the parameters' dialogBalloonTemplate without one) on a new balloon canvas at
    // the position, showing the text with the pointer; none, with an error line, without any template.
    DialogBalloon* CreateDialogBalloon(glm::vec3 worldPosition,
                                       const BalloonParameters::BalloonPointer& pointer,
                                       const std::string& textValue, DialogBalloon* balloonTemplate);
    // The same in an existing canvas (a new canvas without one): the copy keeps its template's layout and
    // has no parentCanvas, so destroying it leaves the canvas.
    DialogBalloon* CreateDialogBalloon(glm::vec3 worldPosition,
                                       const BalloonParameters::BalloonPointer& pointer,
                                       const std::string& textValue, engine::Canvas* parentCanvas,
                                       DialogBalloon* balloonTemplate);
    // A post balloon, made like a dialog balloon from the template or, without one, from the parameters'
    // PostBalloon.
    PostBalloon* CreatePostBalloon(glm::vec3 worldPosition, const BalloonParameters::BalloonPointer& pointer,
                                   const std::string& textValue, PostBalloon* balloonTemplate);
    // A phone message balloon from the receive template for a received one, else the send template, on a
    // new canvas or in an existing one.
    PhoneBalloon* CreatePhoneBalloon(glm::vec3 worldPosition, const std::string& textValue,
                                     PhoneBalloonType phoneBalloonType);
    PhoneBalloon* CreatePhoneBalloon(glm::vec3 worldPosition, const std::string& textValue,
                                     PhoneBalloonType phoneBalloonType, engine::Canvas* parentCanvas);

    // Gameplay balloons, each from the parameters' template on a new balloon canvas at the position
    // (hidden during stories), then filled; none, with an error line, without a template.
    ServiceBalloon* CreateServiceBalloon(glm::vec3 worldPosition, Service* theService,
                                         ServiceBalloonType serviceBalloonType);
    ServiceBalloon* CreateBarServiceBalloon(glm::vec3 worldPosition, Service* theService,
                                            ServiceBalloonType serviceBalloonType);
    StationBalloon* CreateStationBalloon(glm::vec3 worldPosition, StationParameters* stationParameters);
    // An objective balloon for the objective from the parameters' template, on a new balloon canvas at
    // the objective's gaugeWorldZPosition; none, with an error line, without a template.
    ObjectiveBallon* CreateObjectiveBalloon(glm::vec3 worldPosition, BaseObjective* objective);
    // A copy of the template under the parent at the world position, active, its filler emptying over
    // `fillTime` level milliseconds when above 0; none without a template.
    static TimedBalloon* CreateBalloonFromTemplate(TimedBalloon* balloonTemplate, engine::Transform* parent,
                                                   glm::vec3 position, int fillTime);

    BalloonParameters Parameters;

    // The compound balloon's driving on the compound events, listened to while the manager is enabled.
    void OnCompoundStarting(CompoundAssembler* assembler);
    void OnCompoundFirstStep(CompoundRecipeStep* step);
    void OnCompoundStep(CompoundRecipeStep* step);
    void OnCompoundStepFinished(CompoundRecipeStep* step);
    void OnCompoundCancelled(CompoundAssembler* assembler);
    void OnAllCompoundsCancelled();
    void OnCompoundWorkFinished(GameButton* button);
    // The world position of the open compound balloon; the zero vector without one.
    glm::vec3 CompoundBalloonPosition() const;
    // The compound in progress and its balloon.
    engine::Ref<CompoundAssembler> currentCompoundAssembler;
    engine::Ref<CompoundBalloon> currentCompoundBalloon;

private:
    void ListenToCompounds(KTN::EventHolder& events);
    void CloseCompoundBalloon();
    // A copy of the template under a new balloon canvas named after the balloon's type and "Canvas".
    template <class T>
    T* CreateBalloonInNewCanvas(glm::vec3 worldPosition, T* balloonTemplate, bool hideInStories,
                                float balloonZPosition = 0.0f);
    // A copy of the template under the canvas, keeping the template's layout; no parentCanvas.
    template <class T>
    T* CreateBalloonInExistingCanvas(T* balloonTemplate, engine::Canvas* parentCanvas);
    // The end of a cinematic or story closes the dialog balloons.
    void OnStoryEnded();
    // The outro clears the balloons but the first.
    void OnOutroStarted(bool isVideo);
};
