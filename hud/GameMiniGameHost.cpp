/*
 * Answers the minigames' questions about the level and carries out their requests on customers,
 * hero and story. InstallGameMiniGameHost fills the shared MiniGameHost, and static hooks of three
 * minigame windows, with pointers to the functions above it. Scheduler, spawner and hero are
 * fetched at the time of the call, and without them the functions return null or do nothing. Apart
 * from CloneCustomer, functions that take a customer, product or luggage need a non-null one.
 */
#include "hud/GameMiniGameHost.h"

#include <optional>
#include <vector>

#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/Hero.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"
#include "hud/FillImage.h"
#include "hud/VFXManager.h"
#include "level/LevelScheduler.h"
#include "level/LevelVisibility.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"
#include "minigames/Cutting/CuttingMinigameWindow.h"
#include "minigames/Photo/PhotoMinigameWindow.h"
#include "minigames/core/MiniGameHost.h"
#include "stations/FroggyOffice.h"
#include "stations/Luggage.h"
#include "stations/Product.h"
#include "stations/Station.h"
#include "stations/bar/BarRestockers.h"
#include "story/cinematics/CineDirectorController.h"

namespace {

LevelBalancing* CurrentLevel() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler ? scheduler->CurrentLevel : nullptr;
}

bool CinePlaying() {
    return CineDirectorController::CinePlaying();
}

bool InGameCine() {
    const CineDirectorController* director = CineDirectorController::Instance();
    return director != nullptr && director->inGameCine;
}

// The speed is set before Resume, so the timeline goes on at the new speed. With `resume` false
// only the speed changes, and a paused timeline is not resumed here.
void SetCinematicSpeed(double speed, bool resume) {
    CineDirectorController* director = CineDirectorController::Instance();
    if (director == nullptr) return;
    director->SetTimelineSpeed(speed);
    if (resume) director->Resume();
}

// Makes a separate customer for a minigame: a copy of the given one or, for null, a new one from
// the spawner. Returns null when there is nothing to copy and no spawner, or when no customer
// comes out. Nothing here keeps the result, so its lifetime is up to the caller.
Customer* CloneCustomer(Customer* customer, const TimedAnimation* animation) {
    Customer* copy = nullptr;
    if (customer != nullptr) {
        copy = engine::Instantiate(customer);
    } else if (CustomerSpawner* spawner = CustomerSpawner::Instance()) {
        copy = spawner->InstantiateCustomer<Customer>(nullptr, nullptr);
    }
    if (copy == nullptr) return nullptr;
    // The shadow is found by its object name, so renaming that object in the character would leave
    // the shadow on the copy. A copy without one is fine.
    if (engine::Transform* shadow =
            KTN::TransformExtensions::FindRecursive(copy->GetTransform(), "CharacterShadow"))
        engine::Destroy(shadow->GetSceneObject());
    KTN::TransformExtensions::Reset(copy->GetTransform());
    // The animation is optional, and a copy without a character is still returned, just not
    // animated.
    if (animation != nullptr)
        if (Character* character = copy->GetCharacter()) {
            TimedAnimationPlayer::StartPlayOn(*animation, character);
            character->AnimateInMinigames(true);
        }
    return copy;
}

// The bar comes in as a plain Component; one that is null or not a FillImage is ignored.
void FillBar(engine::Component* bar, float amount) {
    if (auto* fill = dynamic_cast<FillImage*>(bar)) fill->Fill(amount);
}

void PopParticleVFX(engine::SceneObject* vfx, glm::vec2 position, float liveTime) {
    if (VFXManager* manager = VFXManager::Instance()) manager->PopParticleVFX(vfx, position, liveTime);
}

engine::SceneObject* CustomerObject(Customer* customer) {
    return customer->GetSceneObject();
}

engine::Sprite* ProductSprite(const Product* product) {
    return product->sprite;
}

CharacterBodyType* CustomerBodyType(Customer* customer) {
    const Character* character = customer->GetCharacter();
    return character ? character->BodyType() : nullptr;
}

// Being at no station gives nullopt and not 0, so the caller can tell it from a station whose
// level is 0.
std::optional<int> CustomerStationLevel(Customer* customer) {
    const Station* station = customer->currentStation();
    if (station == nullptr) return std::nullopt;
    return station->CurrentUpgradeLevel();
}

Luggage* CustomerLuggage(Customer* customer) {
    return customer->GetLuggage();
}

// A customer without parameters counts as 0.
int CustomerMCount(Customer* customer) {
    return customer->Parameters() ? customer->Parameters()->MCount : 0;
}

Service* CustomerOrderService(Customer* customer) {
    const CustomerParameters::Order* order = customer->currentOrder();
    return order ? order->service : nullptr;
}

// The queue is cleared before the exit is ordered, so the clearing cannot remove anything that
// MoveToExit adds.
void CustomerToExit(Customer* customer, bool clearStateQueue) {
    if (clearStateQueue) customer->ClearStateQueue();
    customer->MoveToExit(false);
}

engine::SceneObject* LuggageForm(const Luggage* luggage, engine::Transform* parent,
                                 const MiniGame* miniGame) {
    return luggage->InstantiateForMiniGame(parent, miniGame);
}

void HeroToIdle() {
    if (Hero* hero = Hero::Instance()) hero->ToIdleState();
}

void HeroServiceChainCombo() {
    if (Hero* hero = Hero::Instance()) hero->IncreaseServiceChainCombo();
}

int ChampagneNeededAmount() {
    return BarCustomCheckoutState::ChampagneNeededAmount();
}

bool PetIsCat() {
    return FroggyOffice::IsCat();
}

// Tells which kinds the level hides; entry i belongs to objectsToCut[i]. A null kind still gets an
// entry, false, because leaving it out would shift the later ones: with three kinds, the first
// null, the second visible and the third hidden, the result is {false, false, true}. nullopt means
// that no restocker was found, an empty vector that it has no kinds.
std::optional<std::vector<bool>> HiddenKindsToCut(const LevelBalancing* level) {
    const LimeCutRestocker* restocker = engine::Runtime::Current().FindObjectOfType<LimeCutRestocker>();
    if (restocker == nullptr) return std::nullopt;
    std::vector<bool> hidden;
    for (const LevelVisibility* kind : restocker->objectsToCut)
        hidden.push_back(kind != nullptr && kind->isHiddenFor(level));
    return hidden;
}

}  // namespace

void InstallGameMiniGameHost() {
    MiniGameHost& host = MiniGameHost::Installed();
    host.currentLevel = &CurrentLevel;
    host.cinePlaying = &CinePlaying;
    host.inGameCine = &InGameCine;
    host.setCinematicSpeed = &SetCinematicSpeed;
    host.cloneCustomer = &CloneCustomer;
    host.fillBar = &FillBar;
    host.popParticleVFX = &PopParticleVFX;
    host.customerObject = &CustomerObject;
    host.customerBodyType = &CustomerBodyType;
    host.productSprite = &ProductSprite;
    host.customerStationLevel = &CustomerStationLevel;
    host.customerLuggage = &CustomerLuggage;
    host.customerMCount = &CustomerMCount;
    host.customerOrderService = &CustomerOrderService;
    host.customerToExit = &CustomerToExit;
    host.luggageForm = &LuggageForm;
    host.heroToIdle = &HeroToIdle;
    host.heroServiceChainCombo = &HeroServiceChainCombo;
    // These last three are static members of the minigame windows themselves and not part of the
    // host.
    ChampagneMiniGame::ChampagneMiniGameWindow::neededAmount = &ChampagneNeededAmount;
    PhotoMinigamePetsWindow::petIsCat = &PetIsCat;
    CuttingMiniGame::CuttingMinigameWindow::hiddenKindsToCut = &HiddenKindsToCut;
}
