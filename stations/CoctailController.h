#pragma once
#include <string>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "stations/CoctailType.h"

namespace engine {
class AudioClip;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace KTN {
class SFX;
}
class GameButton;
class Glass;
class Product;
class UnfinishedCoctail;

// The bar's scene singleton: the counter's glass and cocktail slots. A slot is empty, holds a glass
// waiting for a cocktail, a glass being filled, or a cocktail.
class CoctailController : public KTN::Singleton<CoctailController> {
public:
    using CoctailType = ::CoctailType;

    // One place on the counter.
    struct CoctailSlot {
        void Describe(engine::FieldVisitor& visitor);
        CoctailType Type = CoctailType::GreenLime;
        engine::Ref<engine::Transform> SlotTransform;
        engine::Ref<engine::SceneObject> ObjectSpawned;
        // A glass stands (or is being placed) here and waits for a cocktail.
        bool Available = false;
        engine::Ref<UnfinishedCoctail> Coctail;
        // Taken by a glass or a cocktail.
        bool HaveGlass = false;
    };
    // The templates of one kind's cocktail and glass.
    struct CoctailData {
        void Describe(engine::FieldVisitor& visitor);
        CoctailType Type = CoctailType::GreenLime;
        UnfinishedCoctail* CoctailTemplate = nullptr;
        Glass* GlassTemplate = nullptr;
    };
    // The preparation buttons of one asked cocktail, for the product-asked hint.
    struct CocktailHintData {
        void Describe(engine::FieldVisitor& visitor);
        Product* AskedProduct = nullptr;
        std::vector<GameButton*> GameButtons;
        std::vector<Product*> PossibleTrayProducts;
        std::vector<GameButton*> TrayProductsHintButton;
    };

    ENGINE_TYPE(CoctailController, KTN::Singleton<CoctailController>)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The products the bar's customers are asking for now, for the whole class: a product asked twice is
    // listed twice. Emptied when a level is cleared.
    static std::vector<Product*>& CurrentAskingProducts();
    // Mixing and ready time factors of new cocktails, for the whole run (shop bonuses).
    static float& BarCocktailPreparationTimeMult();
    static float& BarCocktailDecayTimeMult();

    // Puts a glass of the kind into the slot, switched off until its fly-in lands; false with an error
    // line when the kind has no data.
    bool SpawnGlass(CoctailSlot* slot, CoctailType type);
    // Turns the first glass of the kind waiting into a cocktail, after lootToTrayTravelDuration level ms
    // with delayed visuals; a fake mistake when none waits.
    void SpawnCoctails(CoctailType type, bool isDelayedVisuals);
    void RemoveCoctail(CoctailSlot* slot);
    CoctailSlot* GetSlotForGlass();
    CoctailSlot* GetSlotForGlassReserved();
    CoctailSlot* GetAvailableSlotForSingleColor();
    bool IsAvailableSlotForSingleColor() const;
    bool IsAvailableSlots(CoctailType type) const;
    bool IsAnyGlass() const;
    CoctailSlot* GetSlotByGlass(const engine::SceneObject* objSpawned);
    GameButton* GetAnyGlass();
    bool CheckGlassesFull() const;
    UnfinishedCoctail* ContainsProducts(const std::vector<Product*>& productList);
    // The slot at the index, none outside the list; cocktails and glasses keep an index, never a pointer.
    CoctailSlot* SlotAt(int index);
    int IndexOf(const CoctailSlot* slot) const;
    // The data of the kind, none with an error line naming the controller.
    const CoctailData* DataFor(CoctailType type) const;
    // A flying copy of the sprite from the button to the destination, faded out on arrival when asked.
    void FlyAnimation(engine::Transform* destination, engine::Sprite* sprite, GameButton* decoButton,
                      float bounceFactor, KTN::SFX* arriveSFX, bool fadeOutOnArrival);

    TimedAnimation blueBottleBonusTimedAnimation;
    // Level milliseconds between a discard and the removal of what was discarded (the tray's long press
    // waits it too).
    int CoctailsDestroyDelay = 0;
    std::vector<CocktailHintData> HintData;
    std::vector<CoctailSlot> coctailSlots;
    std::vector<CoctailData> coctailsData;
    engine::RectTransform* decoFlyingTemplate = nullptr;
    std::vector<Product*> TwoDecoCocktails;
    AnchorReference cocktailHeroPoint;

private:
    void PlaceCocktail(int slotIndex, CoctailType type);
    void ClearAskingProducts() { CurrentAskingProducts().clear(); }
    engine::Routine Fly(engine::Ref<engine::SceneObject> flying, engine::Ref<engine::Transform> destination,
                        float bounceFactor, KTN::SFX* arriveSFX, bool fadeOutOnArrival);
};
