// The field lists of the global settings assets whose fields point at templates and assets of the game's
// subsystems: reading a reference checks the object's kind, so the kinds must be complete here, and this
// wing may include every subsystem while the settings wing only declares them.
#include "app/data/ApplicationParameters.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "characters/CharacterParameters.h"
#include "engine/AnimatorController.h"
#include "engine/AudioMixer.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TimelineAsset.h"
#include "framework/Music.h"
#include "framework/SFX.h"
#include "hud/GameBarUI.h"
#include "minigames/core/MiniGameTopBar_UI.h"
#include "stations/Luggage.h"
#include "stations/Product.h"

void ApplicationParameters::sScreenRatio::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("width", width);
    visitor.Field("height", height);
    visitor.Field("cameraZoom", cameraZoom);
    visitor.Field("cameraPositionOffset", cameraPositionOffset);
    visitor.Field("barTemplate", barTemplate);
    visitor.Field("horizontalTutorialUI", horizontalTutorialUI);
}

void GameParameters::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
#define GAME_PARAMETERS_DESCRIBE(Type, name, initial) visitor.Field(#name, name);
#define GAME_PARAMETERS_DESCRIBE_BOUNDED(Type, name, initial, min, max) visitor.Field(#name, name, min, max);
    GAME_PARAMETERS_FIELDS(GAME_PARAMETERS_DESCRIBE, GAME_PARAMETERS_DESCRIBE_BOUNDED)
#undef GAME_PARAMETERS_DESCRIBE_BOUNDED
#undef GAME_PARAMETERS_DESCRIBE
#define GAME_PARAMETERS_SOUND(name) visitor.Field(#name, name);
    GAME_PARAMETERS_SOUNDS(GAME_PARAMETERS_SOUND, GAME_PARAMETERS_SOUND, GAME_PARAMETERS_SOUND,
                           GAME_PARAMETERS_SOUND)
#undef GAME_PARAMETERS_SOUND
}
