#pragma once

// Sets how each kind of playable settings asset plays (PlayableSettingsAsset::SetPlayer): a timeline through
// the level's director, a balancing through the in-level cinematic loader, an overlay dialogue through its
// manager. Called with the story's type registration.
void SetPlayablePlayers();
