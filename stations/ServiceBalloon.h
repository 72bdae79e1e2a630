#pragma once
#include <vector>

#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GridLayout;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
namespace KTN {
class UIPointable;
}
class Customer;
class Service;
enum class ServiceBalloonType : int;

// The quick-service filler of a customer's balloon: runs down over the service's quick-service time on
// the level clock, empty (and left alone) from the end of the window on.
void UpdateQuickServiceFill(engine::Image* filler, const Service* service, int serviceEndTime,
                            bool& fillIsEmpty);

// The balloon over a customer that shows the products it asks for, and blinks on a mistake.
class ServiceBalloon : public Balloon {
public:
    ENGINE_TYPE(ServiceBalloon, Balloon)

    // The filler layout of one balloon type.
    struct FillImage {
        void Describe(engine::FieldVisitor& visitor);
        ::ServiceBalloonType ServiceBalloonType{};
        engine::Ref<engine::Image> Image;
        engine::Ref<engine::Image> ErrorImage;
        engine::Ref<engine::SceneObject> FillObject;
        engine::Ref<engine::SceneObject> BalloonInside;
        engine::Ref<KTN::UIPointable> Pointable;
    };

    void Describe(engine::FieldVisitor& visitor) override;

    // The service, with its quick-service window starting now on the level clock; one picture, or one per
    // product of a request of several; tappable at its canvas; onServiceBalloonCreated with its object.
    void InitWithService(Service* theService, ServiceBalloonType type);
    // Shows the sprites, in order, in place of the ones shown before.
    void InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites);
    void ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) override;
    // Restarts the quick-service window now, `newDuration` level ms long.
    ServiceBalloon* OverrideEndTime(int newDuration);
    // Without a list, or when the list holds the balloon's service: shows the replacement sprite, or the
    // service's own balloon sprite when none is given.
    void ReplaceWithFakeService(engine::Sprite* replacementSprite, const std::vector<Service*>* unavailable);
    // "+" and the score.
    void SetScore(int score);
    // Closes once. A bar checkout balloon shows its check mark, 500 level ms later the checkout picture,
    // and 1000 level ms after that closes, forced; a forced close or a rage quit closes at once.
    void Close(bool isForced) override;
    // Stops a running error blink and starts a new one from its first blink.
    void DisplayMistake();
    // serviceBalloonClicked with its customer (a money delivery guy's order is validated instead); an error
    // line without one.
    void OnClicked();
    // The filler, except while an in-level cinematic pauses the level.
    void OnFrame() override;

    engine::Ref<engine::Image> serviceImage;
    engine::Ref<engine::Image> quickServiceFiller;
    // The overlay that blinks on a mistake.
    engine::Ref<engine::Image> errorImage;
    engine::Ref<engine::GridLayout> grid;
    std::vector<engine::Ref<engine::Image>> gridImages;
    float balloonDefaultWidth = 131.0f;
    // The panel resized around the grid.
    engine::Ref<engine::RectTransform> gridAdjustTransforms;
    std::vector<FillImage> fillImages;
    bool isBarCheckoutBalloon = false;
    engine::Ref<engine::SceneObject> checkoutSprite;
    engine::Ref<engine::SceneObject> checkmarkSprite;
    engine::Ref<engine::Text> checkoutScoreText;
    // The sprites of the grid, in order.
    std::vector<engine::Sprite*> shownSprites;
    // The customer the balloon belongs to.
    engine::Ref<::Customer> Customer;
    Service* service = nullptr;
    int serviceStartTime = 0;
    int serviceEndTime = 0;
    bool fillIsEmpty = false;
    bool closing = false;
    // A close was requested; later requests are ignored.
    bool crashTest = false;

private:
    void ApplyLayout(::ServiceBalloonType type);
    void ApplyFillColor();
    void CheckoutClose();

    // The game parameters' blinks on game time: the overlay's alpha up to 0.8 and back in each.
    engine::Routine ErrorBlink();
    engine::RoutineHandle errorBlink;
};
