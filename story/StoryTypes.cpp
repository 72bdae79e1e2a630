#include "story/StoryTypes.h"

#include "engine/TypeRegistry.h"
#include "story/AnimaticInfo.h"
#include "story/AnimationProp.h"
#include "story/Balloon.h"
#include "story/BalloonManager.h"
#include "story/CineDirectorController.h"
#include "story/CinematicWaypoint.h"
#include "story/CinematicsHolder.h"
#include "story/DialogBalloon.h"
#include "story/DirectorController.h"
#include "story/InGameCinematicSceneLoader.h"
#include "story/OverlayDialogPopup.h"
#include "story/PhoneDereziva.h"
#include "story/PhoneRurodoz.h"
#include "story/PhoneRurodozMessenger.h"
#include "story/PhoneStorybook.h"
#include "story/PlayableSettingsAsset.h"
#include "story/TestAnimaticPlayer.h"

void RegisterStoryTypes(engine::TypeRegistry& registry) {
    registry.Register<AnimaticInfo>();
    registry.Register<Balloon>();
    registry.Register<DialogBalloon>();
    registry.Register<BalloonManager>();
    registry.Register<CineDirectorController>();
    registry.Register<CinematicsHolder>();
    registry.Register<DirectorController>();
    registry.Register<InGameCinematicSceneLoader>();
    registry.Register<TestAnimaticPlayer>();
    registry.Register<PlayableSettingsAsset>();
    registry.Register<CinematicWaypoint>();
    registry.Register<OverlayDialogPopup>();
    registry.Register<ZEVPhone::PhoneDereziva>();
    registry.Register<ZEVPhone::PhoneStorybook>();
    registry.Register<ZEVPhone::PhoneRurodoz>();
    registry.Register<ZEVPhone::PhoneRurodozMessenger>();
    registry.Register<AnimationProp>();
}
