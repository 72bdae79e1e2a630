#pragma once
#include <ostream>
#include <string>

class Tray;
class TrayItem;

// What a player sees of the tray, printed, time-stamped, whenever the shown row changes:
// "Tray: <slot 1>, <slot 2>, ..." with a product's asset name when shown full, in parentheses while a
// preview, "-" when empty. Frame() looks at the level's tray after every frame.
class TrayLog {
public:
    explicit TrayLog(std::ostream& out) : out(out) {}

    void Frame();
    // One item as shown: "Name", "(Name)" or "-".
    static std::string Shown(const TrayItem& item);
    // The items in order, joined by ", ".
    static std::string Row(const Tray& tray);

private:
    std::ostream& out;
    const Tray* tray = nullptr;
    std::string shown;
};
