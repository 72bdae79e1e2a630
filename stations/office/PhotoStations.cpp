/*
 * Carries a customer's photo from the corner to the computer and on to the upload. Finished work
 * at the corner raises photoShootCompleted, on which the computer station fills its transfer
 * indicator and then offers the upload button; the hero's arrival there starts the upload bar. The
 * two stations hold no reference to each other and meet only through the event system. Freeing the
 * computer station scores the customer who occupied it, while the screen button passes taps on to
 * that same occupant.
 */
#include "stations/office/PhotoStations.h"

#include <string>

#include "app/effects/HudHooks.h"
#include "app/ui/ScalePulse.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/CustomInvoke.h"
#include "stations/ServiceBalloon.h"
#include "stations/TimedBalloon.h"
#include "stations/office/OfficeButtons.h"

namespace {
constexpr float kParticlesInterval = 0.15f;
constexpr float kParticlesTime = 1.0f;

// An empty reference is skipped, so a scene may leave out any of these visuals.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
}
void Fill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* target = image.Get()) target->SetFillAmount(amount);
}
}  // namespace

void RunPhotoParticles(engine::Component* owner, std::function<void()> particles) {
    KTN::CustomInvoke::InvokeRepeating(owner, std::move(particles), {}, kParticlesInterval, kParticlesTime);
}

// Photo corner.

void PhotoCorner::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("effectSpeed", effectSpeed);
    visitor.Field("transferIcon", transferIcon);
    visitor.Field("particlesPoint", particlesPoint);
    visitor.Field("particlesPoint2", particlesPoint2);
}

void PhotoCorner::OnEnabled() {
    {
        // The braces end the context before Station::OnEnabled is called, so the base setup runs
        // outside it.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.heroArrivedAtDestination.AddListener(
            KTN::Listener::Of(this, &PhotoCorner::OnHeroArrivedAtDestination));
        events.workFinished.AddListener(KTN::Listener::Of(this, &PhotoCorner::OnWorkFinished));
    }
    Station::OnEnabled();
}

void PhotoCorner::Blink() {
    if (engine::Image* icon = transferIcon.Get())
        StaticTweenUIBlinker::Effect(icon->rectTransform(), effectSpeed, 1.0f);
}

void PhotoCorner::OnHeroArrivedAtDestination(ICharacterDestination* destination) {
    // The event reports arrivals at other destinations too, so the corner picks out its own. The
    // cast compares the ICharacterDestination part of this object, whose address can differ from
    // that of the station.
    if (destination == static_cast<ICharacterDestination*>(this)) Blink();
}

void PhotoCorner::OnWorkFinished(GameButton* button) {
    // The event carries the work of other buttons as well. Occupancy is tested before
    // photoShootCompleted goes out because that event starts the transfer at the computer.
    if (button != this || !IsOccupied()) return;
    KTN::GameEventSystem::Events().photoShootCompleted.Invoke();
    ShowEffectFromTutorial();
}

void PhotoCorner::ShowEffectFromTutorial() {
    Blink();
    RunPhotoParticles(this, [this] { Particles(); });
}

namespace {
// The photo particles fly from one point to the other; nothing without either point or an effects manager.
void FlyPhotoParticles(const engine::Transform* from, const engine::Transform* to) {
    // The hook is looked up at each burst, and an empty one means no particles. Both points are
    // passed on untested, so an installed hook has to accept null for either.
    if (const auto fly = HudHooks::Installed().photoParticles) fly(from, to);
}
}  // namespace

void PhotoCorner::Particles() {
    // The flight starts at particlesPoint2 and ends at particlesPoint.
    FlyPhotoParticles(particlesPoint2.Get(), particlesPoint.Get());
}

// Desktop PC station.

void DesktopPCStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("pcNotif", pcNotif);
    visitor.Field("upload", upload);
    visitor.Field("uploadButton", uploadButton);
    visitor.Field("outline", outline);
    visitor.Field("indicator", indicator);
    visitor.Field("uploadingFill", uploadingFill);
    visitor.Field("progressText", progressText);
    visitor.Field("delay", delay);
    visitor.Field("uploadDelay", uploadDelay);
    visitor.Field("particlesPoint", particlesPoint);
    visitor.Field("particlesPoint2", particlesPoint2);
}

void DesktopPCStation::OnEnabled() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.heroArrivedAtDestination.AddListener(
            KTN::Listener::Of(this, &DesktopPCStation::OnHeroArrivedAtDestination));
        events.photoShootCompleted.AddListener(KTN::Listener::Of(this, &DesktopPCStation::OnPhotoCompleted));
        events.OnCustomerRageQuit.AddListener(KTN::Listener::Of(this, &DesktopPCStation::OnRageQuit));
    }
    // The hitbox starts off; a customer's arrival or a completed photo turns it on.
    EnableHitbox(false);
    Station::OnEnabled();
}

void DesktopPCStation::ShowUploadButton(bool shown) {
    Show(uploadButton, shown);
    Show(outline, shown);
}

void DesktopPCStation::ResetFills() {
    Fill(indicator, 0.0f);
    Fill(uploadingFill, 0.0f);
}

void DesktopPCStation::CustomerHasArrived(Customer* customer) {
    Station::CustomerHasArrived(customer);
    // Kept beside the base class's occupant so that OnRageQuit can tell whether the angry customer
    // is the one at this computer.
    currentCustomer = customer;
    OnNextPeopleUpload();
}

void DesktopPCStation::OnNextPeopleUpload() {
    // During a transfer the button stays hidden and the notification stays up; the completion step
    // in FillImage switches them instead. A customer who arrives at 40% therefore gets the button
    // only when the indicator is full.
    if (!filling) {
        ShowUploadButton(true);
        Show(pcNotif, false);
    }
    EnableHitbox(true);
}

void DesktopPCStation::OnPhotoCompleted() {
    Show(pcNotif, true);
    FillImage();
}

// Two tweens of the same length run side by side, one for the percentage text and one for the
// indicator. Only the indicator's tween carries the completion step, so the button appears once.
void DesktopPCStation::FillImage() {
    // Set before the tweens start, so that an arrival during the transfer does not bring the
    // button up early.
    filling = true;
    engine::Tweens::Value(this, 0.0f, 1.0f, delay, [this](float value) {
        // The cast drops the fraction: 0.376 shows as 37%, and 100% appears only when the value
        // reaches 1.
        if (engine::Text* text = progressText.Get())
            text->text = std::to_string(static_cast<int>(value * 100.0f)) + "%";
    });
    engine::TweenHandle fill =
        engine::Tweens::Value(this, 0.0f, 1.0f, delay, [this](float value) { Fill(indicator, value); });
    if (fill)
        fill->OnComplete([this] {
            ShowUploadButton(true);
            Show(pcNotif, false);
            filling = false;
        });
    EnableHitbox(true);
}

void DesktopPCStation::OnHeroArrivedAtDestination(ICharacterDestination* destination) {
    if (destination == static_cast<ICharacterDestination*>(this)) OnHeroStartWork();
}

// The upload bar is only a display: its tween has no completion step, and the upload object stays
// visible until FreeStation or OnRageQuit hides it.
void DesktopPCStation::OnHeroStartWork() {
    ShowUploadButton(false);
    Show(upload, true);
    engine::Tweens::Value(this, 0.0f, 1.0f, uploadDelay, [this](float value) { Fill(uploadingFill, value); });
    RunPhotoParticles(this, [this] { Particles(); });
}

void DesktopPCStation::FreeStation() {
    // Read before the base call gives the station up, because the scoring below still needs the
    // customer.
    Customer* leaving = GetOccupant();
    Station::FreeStation();
    Show(upload, false);
    ResetFills();
    if (engine::Text* text = progressText.Get()) text->text = "0%";
    if (leaving != nullptr) {
        // The type is set before the event goes out, so listeners already find B. A customer
        // without parameters skips this step but still raises the event.
        if (leaving->parameters != nullptr)
            leaving->parameters->SmcType = CustomerParameters::CharacterSmcType::B;
        KTN::GameEventSystem::Events().OnCustomerSmcScore.Invoke(leaving);
    }
    // From here on a late rage quit by the same customer no longer matches this station.
    currentCustomer = nullptr;
}

void DesktopPCStation::OnRageQuit(Customer* customer) {
    // The null test is needed because currentCustomer also gives null when nobody is here, and the
    // two would compare equal.
    if (customer == nullptr || customer != currentCustomer.Get()) return;
    Show(upload, false);
    ShowUploadButton(false);
    ResetFills();
    currentCustomer = nullptr;
}

void DesktopPCStation::Particles() {
    FlyPhotoParticles(particlesPoint2.Get(), particlesPoint.Get());
}

// Desktop PC screen.

void DesktopPC::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("popupAppearanceDelay", popupAppearanceDelay);
    visitor.Field("balloonTemplate", balloonTemplate);
    visitor.Field("rurodozTemplate", rurodozTemplate);
    visitor.Field("canvas", canvas);
    visitor.Field("station", station);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("zFix", zFix);
    visitor.Field("type", type);
}

void DesktopPC::OnEnabled() {
    // OnClicked acts only while this is true, so the screen takes taps as soon as it is enabled.
    blocked = true;
    ProductButton::OnEnabled();
}

void DesktopPC::OnClicked() {
    if (!blocked) return;
    DesktopPCStation* computer = station.Get();
    // The occupant is looked up at each tap, and a missing station counts as nobody being there.
    Customer* customer = computer ? computer->GetOccupant() : nullptr;
    if (customer == nullptr) {
        if (Hero* hero = Hero::Instance()) hero->FakeMistake();
        ErrorBlink();
        return;
    }
    Character* character = customer->GetCharacter();
    // The cast gives null for a missing character, a missing balloon or a balloon of another kind;
    // in those cases the tap goes out as an event naming the customer.
    if (auto* serviceBalloon = dynamic_cast<ServiceBalloon*>(character ? character->GetBalloon() : nullptr))
        serviceBalloon->OnClicked();
    else
        KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
}

void DesktopPC::SetBalloon(bool open, int fillTime, BalloonType balloonType) {
    if (!open) {
        if (TimedBalloon* shown = balloon.Get()) shown->Close(false);
        blocked = true;
        return;
    }
    // The template follows the balloonType argument, not the type field. Any value but
    // RurodozMessage takes the default template.
    const TimedBalloon* shape =
        balloonType == BalloonType::RurodozMessage ? rurodozTemplate : balloonTemplate;
    // When no balloon is made, the reference keeps its earlier value.
    if (TimedBalloon* created = OpenRequestBalloon(shape, canvas.Get(), balloonPoint, zFix, fillTime))
        balloon = created;
}

void RegisterTypesOfPhotoStations(engine::TypeRegistry& registry) {
    registry.Register<PhotoCorner>();
    registry.Register<DesktopPCStation>();
    registry.Register<DesktopPC>();
}
