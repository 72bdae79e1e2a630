#include "meta/NewLocationPopup.h"

void NewLocationPopup::Init(const engine::Object* sprite, std::string name, std::function<void()> callback) {
    locationSprite = sprite;
    locationName = std::move(name);
    closeCallback = std::move(callback);
}

void NewLocationPopup::OnClosed() {
    PopupBaseWindow::OnClosed();
    if (auto callback = std::move(closeCallback)) callback();
}
