/*
 * Runs the bar counter as a row of slots whose state lies in Available, HaveGlass and Coctail
 * together. A glass enters through SpawnGlass, which marks the slot as waiting; SpawnCoctails
 * claims a waiting slot at once and PlaceCocktail, perhaps after a delay, swaps the glass for the
 * cocktail; RemoveCoctail takes the object away again. The lookups in between only read those
 * three fields. Slots live by value in a vector, so work that outlasts a call carries an index and
 * finds the slot again. The list of asked products and the two time factors belong to no single
 * controller.
 */
#include "stations/CoctailController.h"

#include <algorithm>

#include "app/data/ContentBounds.h"
#include "app/data/GameParameters.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/WaitForMilliseconds.h"
#include "level/clock/CustomInvoke.h"
#include "stations/Product.h"
#include "stations/bar/Glass.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace {
// State behind the three static accessors. It outlasts any one controller, and the factors start
// at 1, which leaves the times they multiply unchanged.
struct CoctailControllerLocal {
    std::vector<Product*> currentAskingProducts;
    float preparationTimeMult = 1.0f;
    float decayTimeMult = 1.0f;
};

// Slots, kinds and hint entries of one counter: a handful in any content.
constexpr size_t kMaxEntries = 64;
// Applied to both sides of the flying copy's sizeDelta: a 100 by 40 template flies at 150 by 60.
constexpr float kFlyScale = 1.5f;
// Serves as the length of the fade and as the wait before the flying copy is destroyed, so the two
// must stay equal or the fade is cut short.
constexpr float kFadeSeconds = 0.2f;

void FakeHeroMistake() {
    if (Hero* hero = Hero::Instance()) hero->FakeMistake();
}

}  // namespace

void CoctailController::CoctailSlot::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Type", Type);
    visitor.Field("SlotTransform", SlotTransform);
    visitor.Field("ObjectSpawned", ObjectSpawned);
    visitor.Field("Available", Available);
    visitor.Field("Coctail", Coctail);
    visitor.Field("HaveGlass", HaveGlass);
}

void CoctailController::CoctailData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Type", Type);
    visitor.Field("CoctailTemplate", CoctailTemplate);
    visitor.Field("GlassTemplate", GlassTemplate);
}

void CoctailController::CocktailHintData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("AskedProduct", AskedProduct);
    visitor.Field("GameButtons", GameButtons, kMaxEntries);
    visitor.Field("PossibleTrayProducts", PossibleTrayProducts, kMaxEntries);
    visitor.Field("TrayProductsHintButton", TrayProductsHintButton, kMaxEntries);
}

void CoctailController::Describe(engine::FieldVisitor& visitor) {
    KTN::Singleton<CoctailController>::Describe(visitor);
    visitor.Field("blueBottleBonusTimedAnimation", blueBottleBonusTimedAnimation);
    // The delay is described with a lower bound of 0 and an upper bound of kMaxStepMs; the lists
    // around it are described with a maximum of kMaxEntries.
    visitor.Field("CoctailsDestroyDelay", CoctailsDestroyDelay, 0, ContentBounds::kMaxStepMs);
    visitor.Field("HintData", HintData, kMaxEntries);
    visitor.Field("coctailSlots", coctailSlots, kMaxEntries);
    visitor.Field("coctailsData", coctailsData, kMaxEntries);
    visitor.Field("decoFlyingTemplate", decoFlyingTemplate);
    visitor.Field("TwoDecoCocktails", TwoDecoCocktails, kMaxEntries);
    visitor.Field("cocktailHeroPoint", cocktailHeroPoint);
}

// The list of asked products is static and would carry over into the next level, so the controller
// listens for the clearing of a level to empty it.
void CoctailController::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &CoctailController::ClearAskingProducts));
}

void CoctailController::OnDisabled() {
    // The event system may already be gone when the controller is switched off; then there is
    // nothing to unregister from.
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Hands out the shared list itself, so what a caller adds or removes is seen by all other users.
std::vector<Product*>& CoctailController::CurrentAskingProducts() {
    return engine::RuntimeLocal<CoctailControllerLocal>::Get().currentAskingProducts;
}

float& CoctailController::BarCocktailPreparationTimeMult() {
    return engine::RuntimeLocal<CoctailControllerLocal>::Get().preparationTimeMult;
}

float& CoctailController::BarCocktailDecayTimeMult() {
    return engine::RuntimeLocal<CoctailControllerLocal>::Get().decayTimeMult;
}

// Searches in list order, so the first of two entries with the same kind wins. Callers must handle
// null, which is returned after the error line.
const CoctailController::CoctailData* CoctailController::DataFor(CoctailType type) const {
    for (const CoctailData& data : coctailsData)
        if (data.Type == type) return &data;
    engine::Debug::LogError("CoctailController " + GetSceneObject()->GetName() +
                            ": coctailsData has no entry for the kind " +
                            std::to_string(static_cast<int>(type)));
    return nullptr;
}

// The pointer leads into the vector and is good only until coctailSlots changes size, so it should
// not be kept across a delay.
CoctailController::CoctailSlot* CoctailController::SlotAt(int index) {
    if (index < 0 || index >= static_cast<int>(coctailSlots.size())) return nullptr;
    return &coctailSlots[static_cast<size_t>(index)];
}

// Identifies a slot by its address, not its contents: the third element gives 2, while null or a
// copy of a slot gives -1.
int CoctailController::IndexOf(const CoctailSlot* slot) const {
    if (slot == nullptr || coctailSlots.empty() || slot < coctailSlots.data() ||
        slot >= coctailSlots.data() + coctailSlots.size())
        return -1;
    return static_cast<int>(slot - coctailSlots.data());
}

// Every check comes before the first write, so a false result leaves the slot as it was.
// ObjectSpawned is overwritten without destroying the old object, so the slot passed in must not
// hold one.
bool CoctailController::SpawnGlass(CoctailSlot* slot, CoctailType type) {
    if (slot == nullptr) return false;
    const CoctailData* data = DataFor(type);
    if (data == nullptr || !engine::IsAlive(data->GlassTemplate)) {
        if (data != nullptr)
            engine::Debug::LogError("CoctailController " + GetSceneObject()->GetName() +
                                    ": the glass of kind " + std::to_string(static_cast<int>(type)) +
                                    " has no GlassTemplate");
        return false;
    }
    slot->Available = true;
    Glass* glass = engine::Instantiate(data->GlassTemplate, slot->SlotTransform.Get());
    glass->GetSceneObject()->SetActive(false);
    // This reference is how GetSlotByGlass recognises the glass and how PlaceCocktail finds it to
    // destroy it.
    slot->ObjectSpawned = glass->GetSceneObject();
    slot->HaveGlass = true;
    slot->Type = type;
    return true;
}

// Works in two stages: the slot is chosen and claimed now, and the visible swap is left to
// PlaceCocktail.
void CoctailController::SpawnCoctails(CoctailType type, bool isDelayedVisuals) {
    auto found = std::find_if(coctailSlots.begin(), coctailSlots.end(), [type](const CoctailSlot& slot) {
        return slot.Available && slot.Type == type;
    });
    if (found == coctailSlots.end()) {
        FakeHeroMistake();
        return;
    }
    const CoctailData* data = DataFor(type);
    if (data == nullptr) return;
    const UnfinishedCoctail* cocktail = data->CoctailTemplate;
    // Tested before the claim below, so an unusable template does not cost the waiting glass its
    // slot.
    ENGINE_FAIL_IF(!engine::IsAlive(cocktail) || cocktail->SpoiledSprite() == nullptr,
                   "CoctailController " + GetSceneObject()->GetName() + ": the cocktail of kind " +
                       std::to_string(static_cast<int>(type)) +
                       (engine::IsAlive(cocktail) ? " has no Spoiled sprite in unfinishedCoctailsData"
                                                  : " has no CoctailTemplate"));
    // Claimed here and not in PlaceCocktail, because a second call during the delay would
    // otherwise pick the same glass. With RedIce glasses waiting in slots 0 and 1, two quick calls
    // take 0 and then 1.
    found->Available = false;
    const int index = static_cast<int>(found - coctailSlots.begin());
    const GameParameters* parameters = GameParameters::Instance();
    // Without delayed visuals, or without GameParameters, the delay is 0.
    const int delay = isDelayedVisuals && parameters ? parameters->lootToTrayTravelDuration : 0;
    KTN::CustomInvoke::Invoke(
        this, [this, index, type] { PlaceCocktail(index, type); }, delay);
}

// Looks up the slot and the templates again, since time may have passed since SpawnCoctails
// checked them. Available is already false at this point.
void CoctailController::PlaceCocktail(int slotIndex, CoctailType type) {
    CoctailSlot* slot = SlotAt(slotIndex);
    const CoctailData* data = DataFor(type);
    if (slot == nullptr || data == nullptr || !engine::IsAlive(data->CoctailTemplate)) return;
    // The reference is empty when the glass has gone in the meantime; the cocktail is placed all
    // the same.
    if (engine::SceneObject* glass = slot->ObjectSpawned.Get()) engine::Destroy(glass);
    UnfinishedCoctail* cocktail = engine::Instantiate(data->CoctailTemplate, slot->SlotTransform.Get());
    slot->ObjectSpawned = cocktail->GetSceneObject();
    slot->Type = type;
    slot->Coctail = cocktail;
    // Stays true through the swap, so the slot counts as taken and GetSlotForGlass does not offer
    // it.
    slot->HaveGlass = true;
    // The slot and the hero point are handed over before SetActive, so a copy of a switched-off
    // template has both by the time it starts.
    cocktail->SetSlot(this, slotIndex);
    cocktail->heroPoints = cocktailHeroPoint;
    // A template kept switched off starts mixing when its copy is switched on here.
    cocktail->GetSceneObject()->SetActive(true);
}

// Clears only the object and the cocktail. HaveGlass and Available keep their values, so
// GetSlotForGlass offers the slot again only once HaveGlass is false too.
void CoctailController::RemoveCoctail(CoctailSlot* slot) {
    if (slot == nullptr) return;
    if (engine::SceneObject* spawned = slot->ObjectSpawned.Get()) engine::Destroy(spawned);
    slot->ObjectSpawned.Reset();
    slot->Coctail.Reset();
}

// A slot is free only when all three marks are clear; a slot merely reserved for a glass has
// Available set and is passed over.
CoctailController::CoctailSlot* CoctailController::GetSlotForGlass() {
    for (CoctailSlot& slot : coctailSlots)
        if (!slot.Available && !slot.Coctail && !slot.HaveGlass) return &slot;
    return nullptr;
}

// Available without HaveGlass means a slot promised to a glass that is not there yet; SpawnGlass
// ends that state by setting HaveGlass.
CoctailController::CoctailSlot* CoctailController::GetSlotForGlassReserved() {
    for (CoctailSlot& slot : coctailSlots)
        if (slot.Available && !slot.Coctail && !slot.HaveGlass) return &slot;
    return nullptr;
}

// Ignores the kind of the glass. Finding nothing makes the hero fake a mistake, so code that only
// wants to ask should call IsAvailableSlotForSingleColor.
CoctailController::CoctailSlot* CoctailController::GetAvailableSlotForSingleColor() {
    for (CoctailSlot& slot : coctailSlots)
        if (slot.Available) return &slot;
    FakeHeroMistake();
    return nullptr;
}

bool CoctailController::IsAvailableSlotForSingleColor() const {
    return std::any_of(coctailSlots.begin(), coctailSlots.end(),
                       [](const CoctailSlot& s) { return s.Available; });
}

// The same condition as the search in SpawnCoctails, so true means a spawn of this kind made right
// now finds its slot.
bool CoctailController::IsAvailableSlots(CoctailType type) const {
    return std::any_of(coctailSlots.begin(), coctailSlots.end(),
                       [type](const CoctailSlot& s) { return s.Available && s.Type == type; });
}

// Kind does not matter here, and a reserved slot counts even before its glass has been spawned.
bool CoctailController::IsAnyGlass() const {
    return std::any_of(coctailSlots.begin(), coctailSlots.end(),
                       [](const CoctailSlot& s) { return s.Available && !s.Coctail; });
}

// Finds glasses only while they wait: once SpawnCoctails has claimed the slot, the glass is no
// longer found, even if it still stands there during the delay. Null is refused because it would
// equal the empty reference of a reserved slot.
CoctailController::CoctailSlot* CoctailController::GetSlotByGlass(const engine::SceneObject* objSpawned) {
    for (CoctailSlot& slot : coctailSlots)
        if (slot.Available && objSpawned != nullptr && slot.ObjectSpawned.Get() == objSpawned) return &slot;
    return nullptr;
}

// The first taken slot decides the answer. HaveGlass is also true for a cocktail, so the button
// may belong to one.
GameButton* CoctailController::GetAnyGlass() {
    for (CoctailSlot& slot : coctailSlots) {
        if (!slot.HaveGlass) continue;
        engine::SceneObject* object = slot.ObjectSpawned.Get();
        return object ? object->GetComponent<GameButton>() : nullptr;
    }
    return nullptr;
}

// With no slots at all this is true, as all_of is for an empty range.
bool CoctailController::CheckGlassesFull() const {
    return std::all_of(coctailSlots.begin(), coctailSlots.end(),
                       [](const CoctailSlot& s) { return s.HaveGlass; });
}

// Slot order decides, not the order of productList: with B in slot 0 and A in slot 1, asking for A
// and B returns the cocktail of B. States other than Spoiled all count.
UnfinishedCoctail* CoctailController::ContainsProducts(const std::vector<Product*>& productList) {
    if (productList.empty()) return nullptr;
    for (CoctailSlot& slot : coctailSlots) {
        UnfinishedCoctail* cocktail = slot.Coctail.Get();
        if (cocktail == nullptr || cocktail->CurrentState == UnfinishedCoctail::State::Spoiled) continue;
        if (std::find(productList.begin(), productList.end(), cocktail->loot.product) != productList.end())
            return cocktail;
    }
    return nullptr;
}

void CoctailController::FlyAnimation(engine::Transform* destination, engine::Sprite* sprite,
                                     GameButton* decoButton, float bounceFactor, KTN::SFX* arriveSFX,
                                     bool fadeOutOnArrival) {
    ENGINE_FAIL_IF(!engine::IsAlive(decoFlyingTemplate) || destination == nullptr || decoButton == nullptr,
                   "CoctailController " + GetSceneObject()->GetName() +
                       ": FlyAnimation needs decoFlyingTemplate, " + "a destination and a button");
    auto* flying = engine::Instantiate(decoFlyingTemplate, GetTransform());
    flying->GetSceneObject()->SetActive(true);
    // The copy is a child of the controller but starts at the world position of the button.
    flying->GetTransform()->SetPosition(decoButton->GetTransform()->GetPosition());
    flying->sizeDelta *= kFlyScale;
    if (auto* renderer = flying->GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
        renderer->sprite = sprite;
    StartRoutine(Fly(flying->GetSceneObject(), destination, bounceFactor, arriveSFX, fadeOutOnArrival));
}

// Holds references instead of pointers because both objects may be destroyed during the waits;
// each use checks them again.
engine::Routine CoctailController::Fly(engine::Ref<engine::SceneObject> flying,
                                       engine::Ref<engine::Transform> destination, float bounceFactor,
                                       KTN::SFX* arriveSFX, bool fadeOutOnArrival) {
    const GameParameters* parameters = GameParameters::Instance();
    const int travel = parameters ? parameters->lootToCocktailTravelDuration : 0;
    if (parameters) KTN::SFXSingletonPlayer::StaticPlay(parameters->flyingProductSFX, parameters->trayAMG);
    if (flying && destination)
        MoveTransformWithCMR::MoveTransform(flying->GetTransform(), flying->GetTransform()->GetPosition(),
                                            destination->GetPosition(), travel, bounceFactor, {});
    // Waits as long as the move takes, so the arrival sound and the fade begin when the copy
    // lands.
    co_await KTN::WaitForMilliseconds(travel);
    if (parameters) KTN::SFXSingletonPlayer::StaticPlay(arriveSFX, parameters->stationAMG);
    if (fadeOutOnArrival && flying)
        if (auto* renderer = flying->GetComponentInChildren<engine::SpriteRenderer>())
            engine::Tweens::FadeTo(renderer, 0.0f, kFadeSeconds);
    // This wait also runs without a fade, so the copy then rests at the destination for 0.2
    // seconds before it is destroyed.
    co_await engine::WaitForSeconds{kFadeSeconds};
    if (engine::SceneObject* object = flying.Get()) engine::Destroy(object);
}

void RegisterTypesOfCoctailController(engine::TypeRegistry& registry) {
    registry.Register<CoctailController>();
}
