#include "story/StoryTypes.h"

#include "engine/TypeRegistry.h"
#include "story/AnimaticInfo.h"
#include "story/AnimationProp.h"
#include "story/TestAnimaticPlayer.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicWaypoint.h"
#include "story/cinematics/CinematicsHolder.h"
#include "story/cinematics/DirectorController.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/cinematics/PlayableSettingsAsset.h"
#include "story/dialogues/Balloon.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"
#include "story/dialogues/OverlayDialogPopup.h"
#include "story/phone/PhoneDereziva.h"
#include "story/phone/PhoneRurodoz.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/PhoneStorybook.h"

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
