#pragma once
// Forward declarations of this folder's types, for headers that only pass them by pointer.

class BaseObjective;
class Delivery;
class FindTheMouseGame;
class LevelComposition;
class Location;
class PhoneObjective;
