#pragma once
#include <vector>

#include "app/data/TimedAnimation.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"
#include "stations/Station.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace KTN {
class SFX;
}
class Balloon;
class GameButton;
class Hero;
class LevelComposition;
class Service;

// A table watching linked stations: after cleanValue counted departures, once all of them are free, it turns
// dirty (trash, a balloon) and blocks them until the hero cleans it. Clean tables earn a bonus at the end of
// the shift. Not entered in the station registry.
class CleanTableStation : public Station, public ISimpleGameDataProvider {
public:
    ENGINE_TYPE(CleanTableStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // The tap, then the hero's mark on the trash and the cleaning work queued on him.
    void OnClicked() override;
    bool CanHeroWorkOnButton(Hero* /*hero*/) override { return dirty; }
    bool IsDirty() const { return dirty; }

    // A customer left a linked station after that service.
    void LeaveAtStation(Service* lastService);
    bool IsStationsFree() const;
    void SetBalloon(bool open);
    void SetStationsBlock(bool block);
    void GiveBonusForCleaning();
    void WorkStarted(GameButton* gameButton);
    void WorkFinished(GameButton* gameButton);
    void OutroStarted(bool isInGameCine);
    void OnStartOfShift(LevelComposition* compo);
    // Multiplies the cleaning work's duration by the factor, truncated to whole milliseconds (a shop bonus).
    void SetDurationModifyer(float modifyer);
    // In the bar, enables the clean-table bonus (class-wide, set by a shop bonus).
    static bool& IsBarCleanTableBonus();

    // The simple-game side: the cleaning ends with the game.
    void OnStartGame() override {}
    void OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, BaseGesture* gesture) override;
    void Randomize(const std::vector<int>& /*indexes*/) override {}
    BaseGesture* GetTemplate(GestureType paramGestureType) override;

    std::vector<engine::Ref<Station>> cleanStations;
    int cleanValue = 0;
    engine::Ref<engine::SceneObject> trash;
    engine::Ref<engine::Transform> balloonCanvas;
    Balloon* ballonTemplate = nullptr;
    TimedAnimation workAnim;
    KTN::SFX* finishSFX = nullptr;
    std::vector<Service*> ignoreServices;
    int cleanCounter = 0;
    // The table still has to be cleaned.
    bool dirty = false;
    engine::Ref<Balloon> balloon;

private:
    void ShowTrash(bool shown);
};
