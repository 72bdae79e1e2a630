/*
 * Carries the tracker, promotion and remote-config calls to the native library through its
 * function tables. A table is fetched at its first use in a run, copied and then reused. Each call
 * turns its arguments into C texts or native records, passes them on, and releases them when it
 * ends. Promotion results come back as a byte turned into a ResultCode, and the close of a
 * promotion arrives separately through a receiver.
 */
#include "services/publisher/NativeTables.h"

#include "engine/OutsideServices.h"
#include "engine/RuntimeLocal.h"
#include "services/publisher/LibWrapperHelper.h"

namespace qbsdk {

namespace {

namespace native = engine::quillbysdk;

// One copy of a function table per run, made from the library's entry point of that name.
template <class Table>
const Table& TableOf(std::string_view entryPoint) {
    // Being local to the template, this type differs for each Table, and so does its stored copy.
    // The entry point name is not part of that key: one Table type must always be used with one
    // name.
    struct Copy {
        bool fetched = false;
        Table table{};
    };
    Copy& copy = engine::RuntimeLocal<Copy>::Get();
    if (!copy.fetched) {
        const Table* table = LibWrapperHelper::EntryPoint<const Table* (*)()>(entryPoint)();
        // Thrown while fetched is still false, so the next call asks the library again.
        if (!table) throw std::runtime_error("The library gave no table for " + std::string(entryPoint));
        copy.table = *table;
        copy.fetched = true;
    }
    return copy.table;
}

// Frees its block however the call it guards ends.
struct NativeBlock {
    uint8_t* block;
    ~NativeBlock() { LibWrapperHelper::NativeFree(block); }
};

}  // namespace

void AppEventTracker::trackEvent(const AppEvent& evt) {
    trackEvent(evt.name(), evt.parameters());
}

void AppEventTracker::trackEvent(std::string_view name, const KeyValueMap& parameters) {
    const auto& table = TableOf<native::AppEventTrackerFunctions>("AppEventTracker_Functions");
    // A string_view need not end in NUL, so the name is copied to get a proper C text.
    const std::string nameCopy(name);
    uint32_t size = 0;
    native::CKeyValueParam* pairs = LibWrapperHelper::_toArrayOfCKeyValueParam(&parameters, size);
    // Frees the array and its texts on leaving the function, also by an exception. For an empty
    // map it holds null and 0, and frees nothing.
    struct Pairs {
        native::CKeyValueParam* data;
        uint32_t size;
        ~Pairs() { LibWrapperHelper::_freeArrayOfCKeyValueParam(data, size); }
    } owned{pairs, size};
    table.trackEvent(nameCopy.c_str(), pairs, size);
}

ResultCode Promotion::enforce(const PromotionEvent& promoEvent) {
    // The null becomes an empty function, which also clears a close callback left by an earlier
    // promotion.
    return enforce(promoEvent, nullptr);
}

ResultCode Promotion::enforce(const PromotionEvent& promoEvent, std::function<void()> onPromotionClosed) {
    const auto& table = TableOf<native::PromotionFunctions>("Promotion_Functions");
    NativeBlock record{LibWrapperHelper::NativeAlloc(LibWrapperHelper::kPromotionRecordSize)};
    LibWrapperHelper::_writePromotionRecord(promoEvent, record.block);
    // Set before the native call, because the library may report the close from its own thread
    // before enforce has returned.
    LibWrapperHelper::SetPromotionClosed(std::move(onPromotionClosed));
    return ResultCodeFromByte(
        table.enforce(record.block, &LibWrapperHelper::_internalCOnPromotionClosed, nullptr));
}

int64_t RemoteConfig::getLongValue(std::string_view key, int64_t defaultValue) {
    const std::string k(key);
    return TableOf<native::RemoteConfigFunctions>("RemoteConfig_Functions")
        .getLongValue(k.c_str(), defaultValue);
}

double RemoteConfig::getDoubleValue(std::string_view key, double defaultValue) {
    const std::string k(key);
    return TableOf<native::RemoteConfigFunctions>("RemoteConfig_Functions")
        .getDoubleValue(k.c_str(), defaultValue);
}

std::string RemoteConfig::getStringValue(std::string_view key, std::string_view defaultValue) {
    const std::string k(key);
    const std::string d(defaultValue);
    // The result is copied while k and d are still alive, so a returned pointer to the default
    // text is read in time. A null result gives an empty string, not the default.
    return LibWrapperHelper::_intPtrToString(TableOf<native::RemoteConfigFunctions>("RemoteConfig_Functions")
                                                 .getStringValue(k.c_str(), d.c_str()));
}

bool RemoteConfig::getBooleanValue(std::string_view key, bool defaultValue) {
    const std::string k(key);
    return TableOf<native::RemoteConfigFunctions>("RemoteConfig_Functions")
        .getBooleanValue(k.c_str(), defaultValue);
}

}  // namespace qbsdk
