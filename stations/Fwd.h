#pragma once
// Forward declarations of this folder's types, for headers that only pass them by pointer.

class CompoundAssembler;
class CompoundRecipeStep;
class Bell;
class CookerButton;
class CookingItem;
class GameButton;
class IngredientButton;
class ItemButtonWithResult;
class Inventory;
class InventorySlot;
class ItemButton;
class LootObject;
class Product;
class ProductButton;
class Restock;
class ServiceResult;
class RestockButton;
class SelfCookingItemButton;
class Service;
class Station;
class TimerPreparaition;
class Tray;
class TrayItem;
struct ItemButtonRestock;
struct LootAndInventorySlot;
