/*
 * Forwards the local back end's operations to the current settings store, with records going
 * through the serializer. Keys arrive complete, profile prefix included, and are passed on
 * unchanged. Saves set the value and then ask for a flush, while loads and deletions ask for none.
 * The cloud back end shares the interface, but its operations all end in one throwing helper.
 */
#include "framework/PlayerDataLocal.h"

#include <stdexcept>

#include "engine/SettingsStore.h"
#include "framework/StoredSettingsSerializer.h"

namespace KTN {

namespace {

// Looked up on each use and not kept, so a replaced store takes effect at the next operation.
engine::SettingsStore& Store() {
    return engine::SettingsStore::Current();
}

// Being marked noreturn, it lets the cloud loads below end without a return value.
[[noreturn]] void NotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace

void PlayerDataLocal::SaveStringInternal(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    // Asked for after the value is set, so that the flush includes it.
    Store().FlushSoon();
}

void PlayerDataLocal::SaveIntInternal(std::string_view key, int value) {
    Store().SetInt(key, value);
    Store().FlushSoon();
}

void PlayerDataLocal::SaveFloatInternal(std::string_view key, float value) {
    Store().SetFloat(key, value);
    Store().FlushSoon();
}

void PlayerDataLocal::SaveObjectInternal(std::string_view key, engine::RecordRef value,
                                         std::string_view typeName) {
    // A refused record changes nothing, so no flush is requested for it.
    if (StoredSettingsSerializer::Save(key, value, typeName)) Store().FlushSoon();
}

std::string PlayerDataLocal::LoadStringInternal(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

int PlayerDataLocal::LoadIntInternal(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float PlayerDataLocal::LoadFloatInternal(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

bool PlayerDataLocal::LoadObjectInternal(std::string_view key, engine::RecordRef value,
                                         std::string_view typeName) {
    return StoredSettingsSerializer::Load(key, value, typeName);
}

bool PlayerDataLocal::InternalHasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerDataLocal::InternalDelete(std::string_view key) {
    // The deletion goes out with a later flush; DeleteProfile relies on this by writing the count
    // after its deletions.
    Store().DeleteKey(key);
}

// If this back end is installed while no index is cached, even a save fails in LoadIntInternal,
// because the current profile index is read before the value is written.
void PlayerDataCloud::SaveStringInternal(std::string_view, std::string_view) {
    NotImplemented();
}
void PlayerDataCloud::SaveIntInternal(std::string_view, int) {
    NotImplemented();
}
void PlayerDataCloud::SaveFloatInternal(std::string_view, float) {
    NotImplemented();
}
void PlayerDataCloud::SaveObjectInternal(std::string_view, engine::RecordRef, std::string_view) {
    NotImplemented();
}
std::string PlayerDataCloud::LoadStringInternal(std::string_view, std::string_view) {
    NotImplemented();
}
int PlayerDataCloud::LoadIntInternal(std::string_view, int) {
    NotImplemented();
}
float PlayerDataCloud::LoadFloatInternal(std::string_view, float) {
    NotImplemented();
}
bool PlayerDataCloud::LoadObjectInternal(std::string_view, engine::RecordRef, std::string_view) {
    NotImplemented();
}
bool PlayerDataCloud::InternalHasKey(std::string_view) {
    NotImplemented();
}
void PlayerDataCloud::InternalDelete(std::string_view) {
    NotImplemented();
}

}  // namespace KTN
