/*
 * Shows the player's gold and diamonds in two labels. Enabling fills both at once and then listens
 * for changes; closing the shop refreshes both, while a diamond change refreshes the diamonds
 * alone.
 */
#include "hud/CurrencyCounter.h"

#include "engine/FieldVisitor.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"

void CurrencyCounter::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("goldCountText", goldCountText);
    v.Field("diamondsCountText", diamondsCountText);
}

void CurrencyCounter::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    Init();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.closeOfShop.AddListener(KTN::Listener::Of(this, &CurrencyCounter::Init));
    events.diamondsCountChanged.AddListener(KTN::Listener::Of(this, &CurrencyCounter::ShowDiamonds));
}

// Undoes OnEnabled in reverse: the listeners go before the base window is disabled.
void CurrencyCounter::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDisabled();
}

// Doubles as the shop's close handler, so it must stay harmless to call repeatedly. Gold is read
// from the player data each time, with 0 when nothing is saved.
void CurrencyCounter::Init() {
    SetGoldText(std::to_string(KTN::PlayerData::LoadInt("PlayerMoney", 0)));
    ShowDiamonds();
}

void CurrencyCounter::ShowDiamonds() {
    SetDiamondsText(ScoreSystem::GetAvailableDiamonds());
}

// A label that is not set is skipped, so a panel may show just one of the two counts.
void CurrencyCounter::SetGoldText(const std::string& score) {
    if (engine::RichText* text = goldCountText.Get()) text->text = score;
}

void CurrencyCounter::SetDiamondsText(int count) {
    if (engine::RichText* text = diamondsCountText.Get()) text->text = std::to_string(count);
}
