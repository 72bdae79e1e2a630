#pragma once

// A service result that puts a product into the inventory.
class LootObject {};
