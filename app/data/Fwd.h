#pragma once
// The types of the wings above that the settings assets point at, declared with their kinds: a reference
// field to one, a cast or a search of one works here without its header, through what the type registry
// holds for it (engine/Kind.h).
#include "engine/TypeInfo.h"

// This folder's types, for headers that only pass them by pointer.
class LevelBalancing;

// The types of the wings above:

class BaseGesture;
ENGINE_DECLARE_KIND(BaseGesture);
class CharacterParameters;
ENGINE_DECLARE_KIND(CharacterParameters);
class CustomerConstraint;
ENGINE_DECLARE_KIND(CustomerConstraint);
class GameBarUI;
ENGINE_DECLARE_KIND(GameBarUI);
class LevelCustomerList;
ENGINE_DECLARE_KIND(LevelCustomerList);
class Location;
ENGINE_DECLARE_KIND(Location);
class Luggage;
ENGINE_DECLARE_KIND(Luggage);
class MiniGameTopBar_UI;
ENGINE_DECLARE_KIND(MiniGameTopBar_UI);
class Product;
ENGINE_DECLARE_KIND(Product);
