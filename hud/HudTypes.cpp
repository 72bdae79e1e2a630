/*
 * Prepares the in-level interface in one call: it connects the function-pointer hooks, then enters
 * the component types in the given registry. The list holds classes of this folder together with
 * effects and small interface helpers from the app folders, such as camera shakers, work clocks
 * and pulses. The two installs assign pointers to functions that look up the scheduler, the hero
 * or the effects manager only when called, so these objects need not exist yet.
 */
#include "hud/HudTypes.h"

#include "app/effects/CameraGroup.h"
#include "app/effects/CameraShaker.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "app/effects/RetractableHandle.h"
#include "app/effects/ShakeParameters.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/effects/WorkGauge.h"
#include "app/ui/ColorPulse.h"
#include "app/ui/ScalePulse.h"
#include "app/ui/SpotHighlight.h"
#include "engine/TypeRegistry.h"
#include "hud/AntHints.h"
#include "hud/CameraSetter.h"
#include "hud/CustomerMoodUI.h"
#include "hud/EnvironmentArt.h"
#include "hud/FillImage.h"
#include "hud/GameBarUI.h"
#include "hud/GameHudHooks.h"
#include "hud/GameMiniGameHost.h"
#include "hud/HeartVFXCanvas.h"
#include "hud/ParticleVFX.h"
#include "hud/ResultScreenPopup.h"
#include "hud/SMCMeter.h"
#include "hud/SceneDressing.h"
#include "hud/ScoreBar_UI.h"
#include "hud/ScreenRatio.h"
#include "hud/SetupRenderTexture.h"
#include "hud/SpinningHeart_UI.h"
#include "hud/TutorialUIGenerator.h"
#include "hud/VFXManager.h"
#include "hud/VFXUI.h"

void RegisterHudTypes(engine::TypeRegistry& registry) {
    // The hooks go in before the registration, so a component created from a registered type finds
    // them connected from its first call on.
    InstallGameHudHooks();
    InstallGameMiniGameHost();
    // The types are template arguments, so a new entry also needs its header among the includes
    // above.
    registry.Register<CameraGroup>();
    registry.Register<MorvaneCineCameraShaker>();
    registry.Register<Morvane3DCameraShaker>();
    registry.Register<EndOfChallengePopup>();
    registry.Register<EndOfShiftCamera>();
    registry.Register<EndOfShiftPopup>();
    // The common type of the two result popups: OpenResultPopup keeps either of them through a
    // pointer to it. It has an entry of its own beside theirs.
    registry.Register<ResultScreenPopup>();
    registry.Register<KTN::ShakeParameters>();
    registry.Register<MoveTransformWithCMR>();
    registry.Register<ParticleVFX>();
    // Builds on ParticleVFX, whose Describe it calls first; base and derived class are entered
    // separately.
    registry.Register<InWorldHeartVFX>();
    registry.Register<HeartVFXCanvas>();
    registry.Register<VFXUI>();
    registry.Register<VFXAnimationState>();
    registry.Register<GenericTextFeedbackUI>();
    registry.Register<TextWithScoreFeedbackUI>();
    registry.Register<VFXMessageFeedbackUI>();
    registry.Register<VFXSimpleText>();
    registry.Register<SimpleInstancedMaterialControl>();
    registry.Register<MultipleInstancedMaterialControl>();
    registry.Register<SpinningHeart_UI>();
    registry.Register<CustomerMoodUI>();
    registry.Register<HeartUI>();
    registry.Register<MoodDrop_UI>();
    registry.Register<VFXManager>();
    registry.Register<WorkClock_Gameplay>();
    registry.Register<WorkClock_InspectorFields>();
    registry.Register<WorkClock_UI>();
    registry.Register<WorkGauge>();
    registry.Register<RetractableHandle>();
    registry.Register<FillImage>();
    registry.Register<ColorBlink>();
    registry.Register<ColorPulse>();
    registry.Register<ColorPulseRawImage>();
    registry.Register<Pulse>();
    registry.Register<ScalePulse>();
    registry.Register<StaticCircle>();
    registry.Register<AntAnimatedHint>();
    registry.Register<SpotHighlight>();
    registry.Register<TimedFadeOut>();
    registry.Register<CameraSetter>();
    registry.Register<ScreenRatio>();
    registry.Register<GameBarUI>();
    registry.Register<ScoreBar_UI>();
    registry.Register<ScoreBarStar>();
    registry.Register<SMCMeter>();
    registry.Register<GiveSmcTutorial>();
    registry.Register<KTN::SetupRenderTexture>();
    registry.Register<Rotate>();
    registry.Register<RandomPosition>();
    registry.Register<GemSimpleRotate>();
    registry.Register<LerpTo>();
    registry.Register<SimpleFollow>();
    registry.Register<DoorsAnimator>();
    registry.Register<StartAnimator>();
    registry.Register<MaterialSwapper>();
    registry.Register<EnviromentReEnabler>();
    registry.Register<SpriteEnvironment>();
    registry.Register<TVEnvironmentAlpha>();
    registry.Register<EnviromentSpriteAutoUpdate>();
    registry.Register<SpritePerVisibility>();
    registry.Register<CursedRoomArtUpdater>();
    registry.Register<TutorialUIGenerator>();
    registry.Register<TutorialUIResolutionChecker>();
}
