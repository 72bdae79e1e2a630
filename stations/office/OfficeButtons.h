#pragma once
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"

namespace engine {
class Transform;
}
class ICharacterDestination;
class LevelComposition;
class TimedBalloon;
class WorkClock_Gameplay;

// A switched-on copy of the balloon template under the canvas, at the x and y of the point and the canvas's
// z plus zFix, its fill draining over fillTime level ms; none without a template.
TimedBalloon* OpenRequestBalloon(const TimedBalloon* balloonTemplate, engine::Transform* canvas,
                                 const AnchorReference& point, float zFix, int fillTime);

// An office button that makes timed requests: after a wait a balloon drains over it; a tap in time sends
// the hero; a time-out or the finished work starts the next wait.
class OfficeRequestButton : public ProductButton {
public:
    ENGINE_TYPE(OfficeRequestButton, ProductButton)
    void Describe(engine::FieldVisitor& visitor) override;
    // Listens for the start of the shift and waits blocked for the first request.
    void OnEnabled() override;
    void OnClickedSFX() override {}

    void StartOfShift(LevelComposition* composition);
    // Waits popupAppearanceDelay level ms, then opens a request.
    engine::Routine PopupEnabliing();
    virtual void SetBalloon(bool open, int fillTime);

    int popupAppearanceDelay = 0;
    int fillDuration = 0;
    TimedBalloon* balloonTemplate = nullptr;
    engine::Ref<engine::Transform> canvas;
    AnchorReference balloonPoint;
    bool blocked = false;
    engine::Ref<TimedBalloon> balloon;
    engine::RoutineHandle closeRoutine;

protected:
    void RestartRequests();
    // The request is taken: the time-out is cancelled and the button blocked.
    void TakeRequest();
    void CloseBalloon();
    virtual float BalloonZFix() const { return 0.0f; }
    virtual void OnRequestTimedOut() {}
};

// The office flower: watering it in time earns score points.
class Flower : public OfficeRequestButton {
public:
    ENGINE_TYPE(Flower, OfficeRequestButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;

    int points = 0;
    float zFix = -10.0f;

protected:
    float BalloonZFix() const override { return zFix; }
};

// The office landline: an answered ring earns likes once the hero reaches it; it stops ringing at the end.
class LandlinePhone : public OfficeRequestButton {
public:
    ENGINE_TYPE(LandlinePhone, OfficeRequestButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnClicked() override;
    // Only an answered ring gives the hero work.
    bool CanHeroWorkOnButton(Hero* /*hero*/) override { return blocked; }
    void OnWorkFinished(GameButton* button) override;
    void SetBalloon(bool open, int fillTime) override;
    void OnHeroArrivedAtDestination(ICharacterDestination* destination);
    void EndOfShift();

    int smcPoints = 0;
    bool levelFinished = false;

protected:
    void OnRequestTimedOut() override { blocked = true; }
};

// The office printer: worked by the hero, it prints for `delay` game ms and hands its product over then.
class Printer : public ProductButton {
public:
    ENGINE_TYPE(Printer, ProductButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnClicked() override;
    void OnWorkFinished(GameButton* button) override;
    void StartTimer();
    void EndTimer();

    bool blocked = false;
    engine::Ref<engine::Transform> canvas;
    WorkClock_Gameplay* workClockTemplate = nullptr;
    // Game milliseconds.
    int delay = 0;
};

// The office phone: a plain game-button tap, no work.
class Phone : public ProductButton {
public:
    ENGINE_TYPE(Phone, ProductButton)
    void OnClicked() override;
};
