#pragma once

// The restock kinds whose upgraded quantity a shop bonus switches on; their gameplay comes with their own
// subsystem. The values are class-wide and 0 at start.
class JuiceRestocker {
public:
    // Above 0: the juice restock gives its upgraded quantity.
    static int& UpgradeModificator();
};

class VaultRestocker {
public:
    // Above 0: the vault restock gives its upgraded quantity.
    static int& MoneyRestockBonus();
};

class LimeCutRestocker {
public:
    // 1 or more: the lime restock gives its upgraded quantity.
    static int& FruitCutBonus();
};
