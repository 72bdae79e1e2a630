/*
 * Connects the story code to the rest of the program through a single call, RegisterStoryTypes. It
 * sets the playable players, fills the stations' hook with story functions and then enters the
 * story types one by one into the registry it is given. The hook lets station code clear and
 * create balloons and read or change the cinematic pause through plain callables, with the loader
 * handed over as an engine::Component. Nothing is stored here: the hook slots look up the loader
 * whenever they are called.
 */
#include "story/StoryTypes.h"

#include "app/data/PlayableSettingsAsset.h"
#include "app/ui/Balloon.h"
#include "engine/TypeRegistry.h"
#include "stations/StoryHook.h"
#include "story/AnimaticEvent.h"
#include "story/AnimaticInfo.h"
#include "story/AnimationProp.h"
#include "story/AnimationsManifest.h"
#include "story/TestAnimaticPlayer.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicAnimaticTrack.h"
#include "story/cinematics/CinematicCharacter.h"
#include "story/cinematics/CinematicDialogTrack.h"
#include "story/cinematics/CinematicOverlayDialogBehaviour.h"
#include "story/cinematics/CinematicWaypoint.h"
#include "story/cinematics/CinematicsHolder.h"
#include "story/cinematics/DirectorController.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/cinematics/PlayablePlayers.h"
#include "story/cinematics/Skip.h"
#include "story/cinematics/SubtitleManager.h"
#include "story/dialogues/BalloonDebugger.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"
#include "story/dialogues/DialogObjectiveInfo.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"
#include "story/dialogues/OverlayDialogPopup.h"
#include "story/dialogues/PhoneBalloon.h"
#include "story/phone/DerezivaManager.h"
#include "story/phone/DerezivaSettings.h"
#include "story/phone/PhoneAppButton.h"
#include "story/phone/PhoneDereziva.h"
#include "story/phone/PhoneNotificationPopup.h"
#include "story/phone/PhonePopup.h"
#include "story/phone/PhoneRurodoz.h"
#include "story/phone/PhoneRurodozMessageBubble.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/PhoneStorybook.h"
#include "story/phone/RurodozChat.h"
#include "story/phone/RurodozManager.h"
#include "story/phone/RurodozSettings.h"
#include "story/phone/StorybookManager.h"
#include "story/phone/StorybookSettings.h"
#include "story/tracks/CameraTracks.h"
#include "story/tracks/CustomTrack.h"
#include "story/tracks/GameplayTracks.h"
#include "story/tracks/LookAtTrack.h"
#include "story/tracks/MaterialTracks.h"
#include "story/tracks/NavMeshCharacterControlTrack.h"
#include "story/tracks/PresentationTracks.h"
#include "story/tracks/SoundTracks.h"

namespace {
// The stations' slots for the balloons and the in-level cinematic loader's pause.
void InstallStoryHook() {
    // The hook is changed in place through a reference, so running this again just puts the same
    // targets into the same slots.
    StoryHook& hook = StoryHook::Installed();
    // The slot needs no manager at this point: ClearAllBalloons finds the instance when it is
    // called and does nothing without one.
    hook.clearAllBalloons = &BalloonManager::ClearAllBalloons;
    hook.createTrayHintBalloon = &BalloonManager::CreateTrayHintBalloon;
    hook.createBalloonFromTemplate = &BalloonManager::CreateBalloonFromTemplate;
    // The instance is looked up at each call and not captured, so the slot follows a loader that
    // appears or goes away later. The return type is spelled out to hand over the base pointer;
    // without a loader the caller gets null.
    hook.cinematicLoader = []() -> engine::Component* { return InGameCinematicSceneLoader::Instance(); };
    // No loader counts as not paused, so callers need no null check of their own.
    hook.cinematicPaused = [] {
        const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
        return loader != nullptr && loader->Pause;
    };
    // The loader arrives as a plain component and has to be cast down again. Null or a component
    // of another type makes the cast fail, and the request is dropped. Unlike the reader above,
    // this writes to the loader it is given, not to the current instance.
    hook.setCinematicPaused = [](engine::Component* loader, bool paused) {
        if (auto* cinematic = dynamic_cast<InGameCinematicSceneLoader*>(loader)) cinematic->Pause = paused;
    };
}
}  // namespace

void RegisterStoryTypes(engine::TypeRegistry& registry) {
    // Neither this call nor the next takes the registry; they work on state of their own, apart
    // from the type list below.
    SetPlayablePlayers();
    InstallStoryHook();
    // A type gets registered here only through a line of its own. Listing a base does not cover
    // its derived kinds: Balloon and DialogBalloon both appear. A new story type therefore has to
    // be added by hand, with its header among the includes.
    registry.Register<AnimaticInfo>();
    registry.Register<Balloon>();
    registry.Register<DialogBalloon>();
    registry.Register<PostBalloon>();
    registry.Register<PhoneDialogBalloon>();
    registry.Register<PhoneBalloon>();
    registry.Register<BalloonDestroyedState>();
    registry.Register<BalloonParameters>();
    registry.Register<BalloonManager>();
    registry.Register<CineDirectorController>();
    registry.Register<CinematicsHolder>();
    registry.Register<DirectorController>();
    registry.Register<InGameCinematicSceneLoader>();
    registry.Register<TestAnimaticPlayer>();
    registry.Register<AnimaticEvent>();
    registry.Register<AnimaticTap>();
    registry.Register<AnimaticSwipe>();
    registry.Register<AnimaticEventController>();
    registry.Register<PlayableSettingsAsset>();
    registry.Register<CinematicWaypoint>();
    registry.Register<OverlayDialogPopup>();
    // The phone types must keep their ZEVPhone qualifier, as this function stands outside that
    // namespace.
    registry.Register<ZEVPhone::DerezivaManager>();
    registry.Register<ZEVPhone::DerezivaSettings>();
    registry.Register<ZEVPhone::DerezivaPostItem>();
    registry.Register<ZEVPhone::PhoneAppButton>();
    registry.Register<ZEVPhone::PhoneNotification>();
    registry.Register<ZEVPhone::RurodozManager>();
    registry.Register<ZEVPhone::RurodozCorrespondent>();
    registry.Register<ZEVPhone::RurodozChat>();
    registry.Register<ZEVPhone::RurodozSettings>();
    registry.Register<ZEVPhone::PhoneRurodozMessageBubble>();
    registry.Register<ZEVPhone::PhoneRurodozProfileTab>();
    registry.Register<ZEVPhone::PhoneRurodozChatEntry>();
    registry.Register<ZEVPhone::StorybookManager>();
    registry.Register<ZEVPhone::StorybookSettings>();
    registry.Register<ZEVPhone::StorybookPostItem>();
    registry.Register<ZEVPhone::StorybookTutorial>();
    registry.Register<BalloonDebugger>();
    registry.Register<DialogObjectiveInfo>();
    registry.Register<OverlayDialog>();
    registry.Register<OverlayDialogCharacter>();
    registry.Register<OverlayDialogCharacterScene>();
    registry.Register<OverlayDialogManager>();
    registry.Register<OverlayDialogStarter>();
    registry.Register<ClickToContinue>();
    registry.Register<ZEVPhone::PhoneDereziva>();
    registry.Register<ZEVPhone::PhoneStorybook>();
    registry.Register<ZEVPhone::PhoneRurodoz>();
    registry.Register<ZEVPhone::PhoneRurodozMessenger>();
    registry.Register<ZEVPhone::PhoneNotificationPopup>();
    registry.Register<AnimationProp>();
    // The one entry from KTN::Cinematics, qualified for the same reason as the phone types.
    registry.Register<KTN::Cinematics::TellStoryDirectorController>();
    registry.Register<TimelineSettingsAsset>();
    registry.Register<ZEVPhone::PhonePopup>();
    // From here on the list is mainly tracks and their clips. A track and its clip are two
    // separate types, so adding a pair takes two lines, as with CharacterTrack and CharacterClip.
    registry.Register<CustomTrack>();
    registry.Register<CharacterTrack>();
    registry.Register<CharacterClip>();
    registry.Register<TimeLineSFXTrack>();
    registry.Register<TimeLineSFXClip>();
    registry.Register<TimelineMusicTrack>();
    registry.Register<TimelineMusicClip>();
    registry.Register<Skip>();
    registry.Register<StoryTellingStarter>();
    registry.Register<CinematicCharacter>();
    registry.Register<AnimationsManifest>();
    registry.Register<AnimationTagList>();
    registry.Register<CineCameraControllerTrack>();
    registry.Register<CineCameraControllerClip>();
    registry.Register<CineCameraFaderTrack>();
    registry.Register<CineCameraFaderClip>();
    registry.Register<CineCameraShakerTrack>();
    registry.Register<CineCameraShakerClip>();
    registry.Register<Cine3DCamera>();
    // The clip belonging to this track is not the next entry: it follows after the animatic pair.
    registry.Register<CinematicDialogTrack>();
    registry.Register<CinematicAnimaticTrack>();
    registry.Register<CinematicAnimaticClip>();
    registry.Register<CinematicDialogClip>();
    registry.Register<CinematicOverlayDialogTrack>();
    registry.Register<CinematicOverlayDialogClip>();
    registry.Register<SubtitleManager>();
    registry.Register<CineCharacterExpressionTrack>();
    registry.Register<CineCharacterExpressionClip>();
    registry.Register<CineCharacterPropsTrack>();
    registry.Register<CineCharacterPropsClip>();
    registry.Register<CineUnflattenTrack>();
    registry.Register<CineUnflattenClip>();
    registry.Register<PauseAnimationSetterTrack>();
    registry.Register<PauseAnimationSetterClip>();
    registry.Register<CineLookAtTrack>();
    registry.Register<CineLookAtClip>();
    registry.Register<CineMinigameTrack>();
    registry.Register<CineMinigameClip>();
    registry.Register<CineRurodozTrack>();
    registry.Register<CineRurodozClip>();
    registry.Register<CineSimpleGameTrack>();
    registry.Register<CineSimpleGameClip>();
    registry.Register<CineChildrenActivationTrack>();
    registry.Register<CineChildrenActivationClip>();
    registry.Register<CineStationBalloonTrack>();
    registry.Register<CineStationBalloonClip>();
    // This pair breaks the naming pattern of its neighbours: the track is CineMoodClipTrack and
    // the clip is CineMoodClip.
    registry.Register<CineMoodClipTrack>();
    registry.Register<CineMoodClip>();
    // A single type between the pairs, with no track or clip of the same name beside it.
    registry.Register<CineAttentionBalloon>();
    registry.Register<NavMeshCharacterControlTrack>();
    registry.Register<NavMeshCharacterControlClip>();
    // Two material pairs follow, one for parameters and one for property blocks; their names are
    // easily confused, and each needs both of its lines.
    registry.Register<TimelineMaterialParametersTrack>();
    registry.Register<TimelineMaterialParametersClip>();
    registry.Register<TimelineMaterialPropertyBlockTrack>();
    registry.Register<TimelineMaterialPropertyBlockClip>();
}
