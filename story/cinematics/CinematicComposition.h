#pragma once
#include "app/data/Composition.h"

// The scenes of a level's intro or outro cinematic.
struct CinematicComposition {
    // Distance along x between side locations laid out for the cinematic.
    int spacingBetweenLocations = 50;
    // Scenes of the side locations the cinematic shows.
    Composition levels;
    // Scenes holding the cinematic's characters.
    Composition characters;

    void Describe(engine::FieldVisitor& visitor);
};
