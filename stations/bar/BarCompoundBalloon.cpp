/*
 * Registers the bar's compound balloon type, whose behaviour is all inherited.
 */
#include "stations/bar/BarCompoundBalloon.h"

#include "engine/TypeRegistry.h"

void RegisterTypesOfBarCompoundBalloon(engine::TypeRegistry& registry) {
    registry.Register<BarCompoundBalloon>();
}
