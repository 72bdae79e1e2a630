#pragma once
#include "framework/GameEvent.h"

class Hero;

// A game event carrying the hero.
class HeroEvent : public KTN::GameEvent<Hero*> {};
