#pragma once
#include <ostream>
#include <string>

class LevelComposition;

// Prints the shop's course: "Shop: bought <id> level <n> for <price> gold, <gold> left" (or "for <n>
// diamonds", "for free") as an item is bought, and at each shift's start one "Shop: <id> level <n>" per
// object of the loaded scenes that holds a stored purchase. It listens from construction to destruction;
// built before the shift's log, so its lines come before "Shift started".
class ShopLog {
public:
    explicit ShopLog(std::ostream& out);
    ~ShopLog();
    ShopLog(const ShopLog&) = delete;
    ShopLog& operator=(const ShopLog&) = delete;

private:
    void OnUpgradeBought(const std::string& id);
    void OnStartOfShift(LevelComposition* composition);
    std::ostream& out;
};
