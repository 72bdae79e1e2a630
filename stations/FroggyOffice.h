#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"
#include "stations/StartGame.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class ICharacterDestination;
class LevelBalancing;
class LevelComposition;
class MiniGame;
class TimedBalloon;
class Product;

// The office pet at its desk, a frog or a cat: through the shift it works down the level's list of requests.
// A food request drains a balloon over its seat until the hero brings the food (score points); a photo
// request sends it to the photo corner, where a tap starts the pets' photo minigame (likes on a win). A
// time-out moves on to the next request. The shop's pet bonuses scale the points and the balloons' time.
class FroggyOffice : public ProductButton {
public:
    ENGINE_TYPE(FroggyOffice, ProductButton)

    // The pet's requests and waits for one level.
    struct OfficePetBalancingData {
        enum class PetAction : int { Food = 0, Photo = 1 };
        void Describe(engine::FieldVisitor& visitor);

        std::vector<PetAction> actionsList;
        LevelBalancing* Balancing = nullptr;
        // Level ms.
        int AskFoodDelay = 0;
        int PhotoRequestDelay = 0;
    };

    void Describe(engine::FieldVisitor& visitor) override;

    // True when the pet going to or staying in the photo corner is a cat (read by the photo minigame);
    // one for the runtime.
    static bool& IsCat();
    // A pet holds the photo corner; one for the runtime, reset when a pet is enabled.
    static bool& IsPhotoCornerBusy();

    // Listens for the shift, starts blocked and untappable, records its home seat.
    void OnEnabled() override;
    void OnClicked() override;
    void OnClickedSFX() override {}
    // Whether the hero carries the asked food; when not, the food request starts again.
    bool CanHeroWorkOnButton(Hero* hero) override;
    void OnWorkFinished(GameButton* button) override;

    void StartOfShift(LevelComposition* composition);
    // Starts the next request of the level's list; nothing once the list is done.
    void ProcceedNextAction();
    void SetBalloon(bool open, int fillTime);
    void OnHeroArrivedAtDestination(ICharacterDestination* destination);
    void MinigameFinished(MiniGame* minigame);
    void EndOfShift();
    // Waits for a free photo corner, goes there and asks for a photo.
    engine::Routine MovePetToThePhotoCorner();
    void MovePetBack();

    // points and fillDuration scaled by the shop's bonus, truncated.
    void SetPointsModifyer(float modifyer) { points = static_cast<int>(points * modifyer); }
    void SetDropTimeModifyer(float modifyer) { fillDuration = static_cast<int>(fillDuration * modifyer); }

    // The frog's moves of the tutorial: to the photo corner and back, and straight home when it is skipped.
    void TutorMoveToPhoto();
    void TutorMoveBack();
    void TutorReset();

    // Seconds.
    float ToFloorMoveDuration = 0.0f;
    float ToPhotoFloorMoveDuration = 0.0f;
    float ToPhotoPlaceMoveDuration = 0.0f;
    // Level ms.
    int fillDuration = 0;
    int points = 0;
    TimedBalloon* balloonTemplate = nullptr;
    TimedBalloon* photoCornerBalloonTemplate = nullptr;
    engine::Ref<engine::Transform> canvas;
    Product* askedProduct = nullptr;
    engine::Ref<engine::Transform> walkPoint_base;
    engine::Ref<engine::Transform> walkPoint_photo;
    engine::Ref<engine::Transform> seatPoint_photo;
    engine::Ref<engine::Animator> animator;
    bool isCat = false;
    StartGame photoCornerMinigame;
    OfficePetBalancingData defaultConfig;
    std::vector<OfficePetBalancingData> balancingData;
    AnchorReference balloonPoint;
    AnchorReference photoPointBalloon;
    bool blocked = false;
    engine::Ref<TimedBalloon> balloon;
    engine::RoutineHandle closeRoutine;
    bool levelFinished = false;
    bool isInPhotoCorner = false;
    glm::vec3 seatPoint_base{0.0f};
    std::string minigamePlayed;
    engine::RoutineHandle goBackRoutine;
    OfficePetBalancingData currentConfig;
    int index = 0;

private:
    // One move of the pet: a cross-fade, then its tween to the point (world) or the local position.
    struct Move {
        const char* state;
        float fade;
        engine::Ref<engine::Transform> to;
        bool toLocal;
        glm::vec3 local;
        float duration;
    };
    engine::Routine FoodRequest();
    engine::Routine MoveBack();
    engine::Routine TutorMoves(std::vector<Move> moves);
    // Cross-fades the state, then tweens the pet; none without a point to go to.
    engine::TweenHandle StartMove(const Move& move);
    // The pet's latest move is still playing.
    bool Moving() const;
    void CrossFade(const char* state, float seconds);
    void CloseBalloon();
    void SetTappable(bool tappable);
    engine::RoutineHandle tutorRoutine;
    engine::TweenHandle moving;
};
