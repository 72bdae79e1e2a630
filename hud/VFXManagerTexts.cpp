// The text side of the visual feedback manager: floating texts, centred messages, the star messages of the
// score and the music of the start and end of service.
#include "hud/VFXManagerTexts.h"

#include <fmt/format.h>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/LikesHook.h"
#include "app/localization/Localization.h"
#include "characters/Customer.h"
#include "characters/Hero.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Canvas.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/FeedbackSimpleText.h"
#include "framework/MusicManager.h"
#include "framework/SFXSingletonPlayer.h"
#include "hud/VFXManager.h"
#include "hud/VFXUI.h"
#include "level/BaseObjective.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/Location.h"
#include "level/clock/WaitForLevelTime.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
// Takes pointers to members so that callers can name a sound and its mixer group without holding
// the parameters; the fields are read only once the instance is known to exist. Without parameters
// no sound plays.
void PlaySound(KTN::SFX* GameParameters::*sound, engine::AudioMixerGroup* GameParameters::*group) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->*sound, parameters->*group);
}

void Show(engine::RichText* shown, const std::string& text) {
    if (shown) shown->text = text;
}

// "+0;-0": a plus sign before positive numbers and zero.
std::string SignedScore(int score) {
    // The minus sign comes from the number itself, so only the other branch adds one: 5 gives
    // "+5", 0 gives "+0" and -3 gives "-3".
    return score < 0 ? fmt::format("{}", score) : fmt::format("+{}", score);
}
}  // namespace

// The hero is looked up again for as long as the cached reference is empty, so an early call
// before the hero exists does no lasting harm.
Hero* VFXManager::hero() {
    if (!_hero.Get()) _hero = Hero::Instance();
    return _hero.Get();
}

glm::vec3 VFXManager::TextEffects::MessageAnchor() const {
    const engine::Transform* anchor = manager.messageFeedbackVFXAnchor.Get();
    return anchor ? anchor->GetPosition() : glm::vec3(0.0f);
}

template <class T>
T* VFXManager::TextEffects::OnTextCanvas(const char* field, const T* effectTemplate, glm::vec3 position) {
    // The template is checked before the canvas is made, so a missing template leaves no empty
    // canvas in the scene.
    ENGINE_FAIL_IF_V(effectTemplate == nullptr, nullptr, std::string(field) + " is not set in VFX manager");
    engine::Canvas* canvas = PlaneProjHelper::AddTextVFXCanvas(position);
    T* effect = engine::Instantiate(effectTemplate, canvas->GetTransform());
    // DestroyVFXAndCanvas follows this link; without it the canvas would outlive its effect.
    effect->parentCanvas = canvas;
    return effect;
}

GenericTextFeedbackUI* VFXManager::TextEffects::Generic(const std::string& text, glm::vec3 position) {
    auto* effect = OnTextCanvas("genericTextVFXTemplate", manager.genericTextVFXTemplate.Get(), position);
    if (effect == nullptr) return nullptr;
    Show(effect->text.Get(), text);
    // The canvas takes the layer of the copied text, so the template decides it. Among the effects
    // built here only the generic text passes its layer on.
    effect->parentCanvas->GetSceneObject()->layer = effect->GetSceneObject()->layer;
    return effect;
}

// The template varies with the caller, so its field name comes along for the error line; it has no
// other use.
TextWithScoreFeedbackUI* VFXManager::TextEffects::WithScore(const std::string& text, int score,
                                                            glm::vec3 position,
                                                            TextWithScoreFeedbackUI* effectTemplate,
                                                            const char* field) {
    auto* effect = OnTextCanvas(field, effectTemplate, position);
    if (effect == nullptr) return nullptr;
    Show(effect->feedbackText.Get(), text);
    Show(effect->scoreText.Get(), SignedScore(score));
    return effect;
}

VFXMessageFeedbackUI* VFXManager::TextEffects::Message(const std::string& text,
                                                       int delayBeforeDisappearAnimation,
                                                       const std::vector<engine::Sprite*>& icons,
                                                       bool useUnlockVFX, glm::vec3 position) {
    auto* message =
        OnTextCanvas("messageFeedbackVFXTemplate", manager.messageFeedbackVFXTemplate.Get(), position);
    if (message == nullptr) return nullptr;
    Show(message->messageText.Get(), text);
    // In milliseconds, counted from the moment the message's Init runs.
    message->delayBeforeDisappearAnimation = delayBeforeDisappearAnimation;
    message->SetIcons(icons);
    // Setting this after SetIcons is still in time, because the unlock routine waits for the next
    // frame before it reads the flag.
    message->useUnlockVFX = useUnlockVFX;
    return message;
}

VFXSimpleText* VFXManager::TextEffects::Simple(const FeedbackSimpleText& message) {
    auto* shown = OnTextCanvas("simpleTextVFXTemplate", manager.simpleTextVFXTemplate.Get(), MessageAnchor());
    if (shown == nullptr) return nullptr;
    shown->SetText(message.text);
    shown->delayBeforeDisappearAnimation = message.delayBeforeDisappear;
    return shown;
}

// This and the creating operations below forward to the texts helper without a check, so the
// helper has to exist before the first of them is called.
glm::vec3 VFXManager::MessageAnchor() const {
    return texts->MessageAnchor();
}

GenericTextFeedbackUI* VFXManager::CreateGenericTextVFX(const std::string& text, glm::vec3 position) {
    return texts->Generic(text, position);
}

TextWithScoreFeedbackUI* VFXManager::CreateScoreTextVFX(const std::string& text, int score,
                                                        glm::vec3 position,
                                                        TextWithScoreFeedbackUI* textWithScoreVFXTemplate,
                                                        const char* field) {
    return texts->WithScore(text, score, position, textWithScoreVFXTemplate, field);
}

VFXMessageFeedbackUI* VFXManager::CreateMessageFeedbackTextVFX(const std::string& text,
                                                               int delayBeforeDisappearAnimation,
                                                               const std::vector<engine::Sprite*>& icons,
                                                               bool useUnlockVFX, glm::vec3 position) {
    return texts->Message(text, delayBeforeDisappearAnimation, icons, useUnlockVFX, position);
}

VFXSimpleText* VFXManager::ShowSimpleText(FeedbackSimpleText message) {
    return texts->Simple(message);
}

// Works on the shared instance rather than on the current object, and shows nothing while there is
// no manager.
void VFXManager::ShowStartOfService() {
    VFXManager* manager = Instance();
    if (manager == nullptr) return;
    manager->CreateMessageFeedbackTextVFX(KTN::Localization::Localize("gamePlay_vfxText_startOfService"),
                                          1000, {manager->startOfServiceIcon.Get()}, false,
                                          manager->MessageAnchor());
}

// Both callers have ruled out a null customer before they get here. The text floats at the
// customer's balloon anchor.
void VFXManager::QuickText(Customer* customer, const char* key) {
    PlaySound(&GameParameters::BonusSoundSFX, &GameParameters::customerAMG);
    CreateGenericTextVFX(KTN::Localization::Localize(key), BalloonAnchorOf(customer));
}

void VFXManager::OnQuickAction(Customer* customer) {
    if (customer != nullptr) QuickText(customer, "gamePlay_vfxText_qAction");
}

void VFXManager::OnQuickService(Customer* customer) {
    if (customer != nullptr) QuickText(customer, "gamePlay_vfxText_qService");
}

void VFXManager::OnTrashCleaned(glm::vec3 position) {
    PlaySound(&GameParameters::BonusSoundSFX, &GameParameters::customerAMG);
    const GameParameters* parameters = GameParameters::Instance();
    // The bonus is only displayed here, not added to the score. A value of 10 appends " +10" to
    // the localized text; without parameters it reads " +0".
    const int bonus = parameters ? parameters->ScorePerCleanStation : 0;
    CreateGenericTextVFX(
        KTN::Localization::Localize("gamePlay_vfxText_cleanBonus") + " +" + std::to_string(bonus), position);
}

void VFXManager::OnCheckoutCombo(int combo) {
    const GameParameters* parameters = GameParameters::Instance();
    // Below the table's first combo the text is empty and the score 0; the text also plays the combo's sound.
    const std::string text = parameters ? parameters->TextForCheckoutCombo(combo) : std::string();
    const int score = parameters ? parameters->ScoreForCheckoutCombo(combo) : 0;
    // The text appears at the hero, not at a customer, since hero() supplies the anchor for both
    // kinds of combo.
    CreateScoreTextVFX(text, score, BalloonAnchorOf(hero()), checkoutComboVFXTemplate.Get(),
                       "checkoutComboVFXTemplate");
}

void VFXManager::OnServiceChainCombo(int combo) {
    // A combo of zero or less starts no routine, so no text appears for it.
    if (combo > 0) StartRoutine(ShowChainComboAfterDelay(combo));
}

engine::Routine VFXManager::ShowChainComboAfterDelay(int combo) {
    // The parameters and the hero are read after the wait, so the text appears where the hero
    // stands by then, not where the combo was made.
    co_await KTN::WaitForDurationInLevel(10);
    const GameParameters* parameters = GameParameters::Instance();
    const std::string text = parameters ? parameters->TextForServiceChaiCombo(combo) : std::string();
    const int score = parameters ? parameters->ScoreForServiceChainCombo(combo) : 0;
    CreateScoreTextVFX(text, score, BalloonAnchorOf(hero()), serviceChainComboVFXTemplate.Get(),
                       "serviceChainComboVFXTemplate");
}

// Announces each star whose threshold lies above the old score and not above the new one. With
// thresholds 100, 200 and 300, a jump from 90 to 210 announces stars one and two, while a step
// from 210 to 220 announces none.
void VFXManager::OnScoreChanged(int score) {
    const int old = previousScore;
    // Stored before the early return below, so that a score change made while no level is current
    // is not taken for a fresh crossing later.
    previousScore = score;
    LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    if (level == nullptr) return;
    static constexpr KTN::SFX* GameParameters::*kStarSounds[] = {&GameParameters::firstStarReachedSFX,
                                                                 &GameParameters::secondStarReachedSFX,
                                                                 &GameParameters::thirdStarReachedSFX};
    // Two limits apply: the three sounds in the table above and the number of thresholds the level
    // really has.
    for (int star = 1; star <= 3 && star <= static_cast<int>(level->starScore.size()); ++star) {
        const int threshold = level->starScore[star - 1];
        // Stopping at the first threshold not reached relies on starScore being in ascending
        // order; a lower value further on would be passed over.
        if (score < threshold) break;
        // Only an upward crossing counts. If the score drops below a threshold and climbs over it
        // again, the star is announced again.
        if (old < threshold) {
            OnStarReached(star);
            PlaySound(kStarSounds[star - 1], &GameParameters::scoreAMG);
        }
    }
}

void VFXManager::OnStarReached(int star) {
    // One icon per star. The lower limit of zero keeps a negative number from turning into a huge
    // size in the cast.
    const std::vector<engine::Sprite*> icons(static_cast<size_t>(std::max(star, 0)), starIcon.Get());
    const std::string text = KTN::Localization::Localize(
        star <= 1 ? "gamePlay_vfxText_stars" : "gamePlay_vfxText_star", std::to_string(star));
    // Higher stars stay longer, as their icons are unlocked one after another: 1000 ms for the
    // first, 1200 for the second, 1400 for the third.
    VFXMessageFeedbackUI* message =
        CreateMessageFeedbackTextVFX(text, 800 + 200 * star, icons, true, MessageAnchor());
    // The first star has no particles; entries 1 and 2 serve the second and third.
    const int entry = star - 1;
    if (message && entry >= 1 && entry < static_cast<int>(particlesCountForStars.size()))
        message->PlayParticles(particlesCountForStars[entry]);
}

void VFXManager::OnStartOfService(LevelComposition* composition) {
    // A challenge level gets neither the message nor the music from here. A missing composition
    // counts as an ordinary level.
    if (composition && composition->challengeLevel()) return;
    ShowStartOfService();
    const GameParameters* parameters = GameParameters::Instance();
    KTN::MusicManager* music = KTN::MusicManager::Instance();
    if (parameters == nullptr || music == nullptr) return;
    // With a tutorial after the intro, the entrance music comes in as an interruption and the
    // early return leaves the location music unscheduled.
    if (CineDirectorController::HasTutorialAfterIntro()) {
        music->InterruptWithMusic(parameters->enteringShopMusic, true);
        return;
    }
    music->Play(parameters->enteringShopMusic, true);
    Location* location = composition && composition->balancing ? composition->balancing->location() : nullptr;
    // The entrance music plays first and the location's music takes over two seconds later.
    // Without a location the routine still starts, but then changes nothing.
    StartRoutine(PlayLocationMusicAfterDelay(location ? location->locationMusic : nullptr));
}

// The music is held as a plain pointer across the wait, so it must stay loaded that long. The
// music manager is fetched afterwards, so it may be gone by then without harm.
engine::Routine VFXManager::PlayLocationMusicAfterDelay(KTN::Music* locationMusic) {
    co_await engine::WaitForSeconds{2.0f};
    KTN::MusicManager* music = KTN::MusicManager::Instance();
    if (music && locationMusic) music->Play(locationMusic, true);
}

void VFXManager::OnEndOfService() {
    CreateMessageFeedbackTextVFX(KTN::Localization::Localize("gamePlay_vfxText_endOfService"), 1000,
                                 {endOfServiceIcon.Get()}, false, MessageAnchor());
    const GameParameters* parameters = GameParameters::Instance();
    // The closing music interrupts whatever is playing, whereas the normal start of service uses
    // Play. The message above appears even when the music manager or the parameters are missing.
    if (KTN::MusicManager* music = KTN::MusicManager::Instance(); music && parameters)
        music->InterruptWithMusic(parameters->endOfServiceMusic, true);
}

void VFXManager::OnStartOfShop() {
    CreateMessageFeedbackTextVFX("Welcome to the Shop!", 1000, {}, false, MessageAnchor());
}

void VFXManager::OnTierLevelReached(SmcTier* tier) {
    const int score = LikesHook::Installed().MaxScore(tier);
    // The number is the hook's maximum score for the tier, so 50 gives "+50" followed by the
    // localized word. The plus sign is fixed text here and does not go through SignedScore.
    CreateMessageFeedbackTextVFX(
        fmt::format("+{0} {1}", score, KTN::Localization::Localize("gamePlay_vfxText_likes")), 1000, {},
        false, MessageAnchor());
    OnMinigameSuccess();
}

void VFXManager::OnObjectiveProgress(BaseObjective* objective) {
    // An objective that awards less than one heart for its progress shows nothing.
    if (!engine::IsAlive(objective) || objective->heartForProgress < 1) return;
    const GameParameters* parameters = GameParameters::Instance();
    const int step = parameters ? parameters->oneHeartCheckoutDuration : 350;
    // The step between hearts is kept in milliseconds and passed on in seconds, so 350 becomes
    // 0.35. The float divisor matters: an integer division would turn each step below one second
    // into 0.
    StartRoutine(ShowHeartsAtPos(objective->MessagePosition(), objective->heartForProgress, step / 1000.0f));
}

void VFXManager::OnObjectiveEnded(BaseObjective* objective) {
    // An objective that ended without success gets no message.
    if (!engine::IsAlive(objective) || !objective->IsSuccessfull()) return;
    // A language table switches the end message off with an empty text.
    if (KTN::Localization::Localize("event_allDone").empty()) return;
    // A delay of zero or less shows the message within this call, without starting a routine.
    if (objective->showEndMessageDelay >= 1)
        StartRoutine(ShowEndMessageAfterDelay(objective, objective->showEndMessageDelay));
    else
        ShowEndMessage(objective);
}

// The objective is held through a reference because it may be destroyed during the wait; in that
// case the message is dropped.
engine::Routine VFXManager::ShowEndMessageAfterDelay(engine::Ref<BaseObjective> objective, int delay) {
    co_await KTN::WaitForDurationInLevel(delay);
    if (BaseObjective* ended = objective.Get()) ShowEndMessage(ended);
}

void VFXManager::ShowEndMessage(BaseObjective* objective) {
    const std::string text = KTN::Localization::Localize("event_success");
    // Only a positive score gets the template with a number; otherwise the success text appears
    // alone, so that no "+0" is shown.
    if (objective->scoreForObjective > 0)
        CreateScoreTextVFX(text, objective->scoreForObjective, objective->MessagePosition(),
                           objectiveAdvanceVFXTemplate.Get(), "objectiveAdvanceVFXTemplate");
    else
        CreateGenericTextVFX(text, objective->MessagePosition());
}

void VFXManager::OnMouseFound(FindTheMouseGame* game) {
    if (!engine::IsAlive(game)) return;
    const glm::vec3 place = game->GetTransform()->GetPosition();
    const GameParameters* parameters = GameParameters::Instance();
    TextWithScoreFeedbackUI* text =
        CreateScoreTextVFX(KTN::Localization::Localize(game->messageMouseFound),
                           parameters ? parameters->scoreForFindingMouse : 50, place,
                           objectiveAdvanceVFXTemplate.Get(), "objectiveAdvanceVFXTemplate");
    // The text is null when its template is not set; the hearts at the end pop all the same.
    if (text)
        if (auto* rect = text->GetComponent<engine::RectTransform>()) {
            // The text grows to the side the nest asks for.
            rect->pivot = {game->currentNest.TextFeedbackXPivot, 0.5f};
            // With the local position at zero, the pivot sits on the canvas's own point. A
            // horizontal pivot of 0 therefore makes the text start there and run to the right, and
            // 1 makes it end there; the 0.5 centres it vertically.
            rect->GetTransform()->localPosition = glm::vec3(0.0f);
        }
    PopHeartsFromPos(place);
}

void VFXManager::OnMoleFound(engine::Transform* mole) {
    if (!engine::IsAlive(mole)) return;
    const glm::vec3 place = mole->GetPosition();
    const GameParameters* parameters = GameParameters::Instance();
    // Uses the same score parameter and the same fallback of 50 as the mouse, so a change to that
    // parameter affects both finds.
    CreateScoreTextVFX("You've found Dive!!!", parameters ? parameters->scoreForFindingMouse : 50, place,
                       objectiveAdvanceVFXTemplate.Get(), "objectiveAdvanceVFXTemplate");
    PopHeartsFromPos(place);
}
