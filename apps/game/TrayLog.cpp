/*
 * Prints the tray as one stamped line when its visible content changes, by building a row of text
 * each frame and comparing it with the last one printed.
 */
#include "TrayLog.h"

#include "ShiftLog.h"
#include "engine/Graphic.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/Tray.h"
#include "stations/TrayItem.h"

std::string TrayLog::Shown(const TrayItem& item) {
    const engine::Image* image = item.Image.Get();
    const Product* product = item.Slot ? item.Slot->product() : nullptr;
    // A hidden image counts as an empty slot even if a product is set.
    if (image == nullptr || !image->IsEnabled() || !engine::IsAlive(product)) return "-";
    return image->color.a < 1.0f ? "(" + product->GetName() + ")" : product->GetName();
}

std::string TrayLog::Row(const Tray& tray) {
    std::string row;
    for (const auto& ref : tray.TrayItems) {
        if (!row.empty()) row += ", ";
        const TrayItem* item = ref.Get();
        row += item ? Shown(*item) : "-";
    }
    return row;
}

void TrayLog::Frame() {
    const Tray* current = Tray::Instance();
    // Forgetting the old row lets a new tray print even when its content matches.
    if (current != tray) {
        tray = current;
        shown.clear();
    }
    // Without the level's inventory (a cleared level) the row shows nothing new.
    if (current == nullptr || current->TrayItems.empty() || Inventory::Current() == nullptr) return;
    std::string row = Row(*current);
    // Three empty slots give "-, -, -", which differs from the cleared text and so is printed.
    if (row == shown) return;
    shown = std::move(row);
    out << ShiftLog::Stamped("Tray: " + shown) << std::flush;
}
