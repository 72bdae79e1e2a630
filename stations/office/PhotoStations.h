#pragma once
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"
#include "stations/Station.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class ICharacterDestination;
class TimedBalloon;

// Runs the action every 0.15 s of game time while the accumulated time is under 1 s (seven times).
void RunPhotoParticles(engine::Component* owner, std::function<void()> particles);

// The office corner where the hero takes a customer's photo; the photo then transfers to the computer.
class PhotoCorner : public Station {
public:
    ENGINE_TYPE(PhotoCorner, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    void OnHeroArrivedAtDestination(ICharacterDestination* destination);
    // The work on the corner's own occupant raises photoShootCompleted; after the customer left, nothing.
    void OnWorkFinished(GameButton* button);
    void Particles();
    // The blink and particles alone, for tutorial scenes.
    void ShowEffectFromTutorial();

    float effectSpeed = 0.0f;
    // The transfer icon that blinks.
    engine::Ref<engine::Image> transferIcon;
    engine::Ref<engine::Transform> particlesPoint;
    engine::Ref<engine::Transform> particlesPoint2;

private:
    void Blink();
};

// The station at the office computer: once the photo has transferred and its customer is there, the hero
// uploads it; the customer scores likes on leaving.
class DesktopPCStation : public Station {
public:
    ENGINE_TYPE(DesktopPCStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void CustomerHasArrived(Customer* customer) override;
    void FreeStation() override;

    void OnNextPeopleUpload();
    void OnPhotoCompleted();
    void FillImage();
    void OnHeroStartWork();
    void OnRageQuit(Customer* customer);
    void Particles();

    engine::Ref<engine::SceneObject> pcNotif;
    engine::Ref<engine::SceneObject> upload;
    engine::Ref<engine::SceneObject> uploadButton;
    engine::Ref<engine::SceneObject> outline;
    engine::Ref<engine::Image> indicator;
    engine::Ref<engine::Image> uploadingFill;
    engine::Ref<engine::Text> progressText;
    // Seconds.
    float delay = 0.0f;
    float uploadDelay = 0.0f;
    engine::Ref<engine::Transform> particlesPoint;
    engine::Ref<engine::Transform> particlesPoint2;
    engine::Ref<Customer> currentCustomer;
    bool filling = false;

private:
    void OnHeroArrivedAtDestination(ICharacterDestination* destination);
    void ShowUploadButton(bool shown);
    void ResetFills();
};

// The computer's screen: a tap goes on to the customer at the computer.
class DesktopPC : public ProductButton {
public:
    ENGINE_TYPE(DesktopPC, ProductButton)
    enum class BalloonType : int { DefaultSMC = 0, RurodozMessage = 1 };
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    // With a customer at the computer, a tap on its service balloon; without one, a fake mistake.
    void OnClicked() override;
    void SetBalloon(bool open, int fillTime, BalloonType type);

    int popupAppearanceDelay = 0;
    TimedBalloon* balloonTemplate = nullptr;
    TimedBalloon* rurodozTemplate = nullptr;
    engine::Ref<engine::Transform> canvas;
    engine::Ref<DesktopPCStation> station;
    AnchorReference balloonPoint;
    bool blocked = false;
    engine::Ref<TimedBalloon> balloon;
    float zFix = -10.0f;
    BalloonType type = BalloonType::DefaultSMC;
};
