/*
 * Converts between the game's C++ values and the byte records, C texts and function pointers of
 * the native library. Going out, values are copied into counted native blocks, which a matching
 * free function releases. Coming back, the library calls a receiver on a thread of its own, which
 * consults the shared slots under their lock and queues the listener's call for the main thread.
 * The message and global-id listeners stay in their slots for further calls; the consent,
 * initialized and promotion-closed ones are taken out by their first call.
 */
#include "services/publisher/LibWrapperHelper.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/OutsideServices.h"
#include "engine/RuntimeLocal.h"
#include "services/publisher/PromotionEvent.h"
#include "services/publisher/QuillbySDK.h"

namespace qbsdk {

namespace {

using engine::quillbysdk::CKeyValueParam;
// The pair array is allocated as count times 16 bytes but indexed as CKeyValueParam, so a struct
// of another size would put the entries past or beside their places.
static_assert(sizeof(CKeyValueParam) == LibWrapperHelper::kKeyValueParamSize);
static_assert(sizeof(void*) == 8, "the native records hold 64-bit pointers");

struct EntryPoints {
    std::unordered_map<std::string, void*> found;
};

struct NativeBlocks {
    int live = 0;
};

// The listeners the receivers call. The library's threads touch only these, under the lock.
struct Slots {
    std::mutex lock;
    std::function<void(LogLevel, const std::string&, const std::string&)> onMessageLogged;
    std::function<void(ResultCode)> onConsentFlowFinished;
    std::function<void()> onInitialized;
    std::function<void(const std::string&)> onGlobalIdUpdated;
    std::function<void()> onPromotionClosed;
};

// Process-wide, as the library's threads reach them while the main thread may grow the runtime's own
// tables; emptied when the runtime that filled them ends.
Slots& TheSlots() {
    // The initialisation of a function-local static is thread-safe, so it does not matter which
    // thread asks first.
    static Slots slots;
    return slots;
}

// Holds no data; its destructor is its purpose. It drops the listeners, and whatever they
// captured, so that a late call from the library finds empty slots.
struct SlotsOfThisRuntime {
    ~SlotsOfThisRuntime() {
        Slots& slots = TheSlots();
        std::lock_guard guard(slots.lock);
        slots.onMessageLogged = nullptr;
        slots.onConsentFlowFinished = nullptr;
        slots.onInitialized = nullptr;
        slots.onGlobalIdUpdated = nullptr;
        slots.onPromotionClosed = nullptr;
    }
};

// Main thread: the slots are filled for the current runtime.
Slots& FillSlots() {
    // The result is not needed: the call makes the current runtime own the object whose destructor
    // empties the slots.
    engine::RuntimeLocal<SlotsOfThisRuntime>::Get();
    return TheSlots();
}

// Little-endian, byte by byte: the records are packed and need not be aligned.
void WriteU32(uint8_t* at, uint32_t value) {
    // Lowest byte first: 258 (0x102) is written as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
void WritePointer(uint8_t* at, const void* pointer) {
    const uint64_t value = reinterpret_cast<uintptr_t>(pointer);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
template <class T = void*>
T ReadPointer(const uint8_t* at) {
    // The inverse of WritePointer. Each byte is widened to 64 bits before the shift, as shifting a
    // 32-bit int by 32 or more is undefined.
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(at[i]) << (8 * i);
    return reinterpret_cast<T>(static_cast<uintptr_t>(value));
}
template <class F>
const void* Receiver(bool set, F* receiver) {
    // A null function pointer stands for a listener that is not set, so the record names a
    // receiver only where there is something to call.
    return set ? reinterpret_cast<const void*>(receiver) : nullptr;
}

// A platform block holding a text list: its array (8 bytes) and count (4 bytes).
constexpr size_t kTextListBlockSize = 12;

// An empty list still gets its block, with a null array and count 0. A list of two texts takes
// four native blocks: this one, the array and the two texts.
uint8_t* TextListBlock(const std::vector<std::string>& texts) {
    uint8_t* block = LibWrapperHelper::NativeAlloc(kTextListBlockSize);
    uint32_t count = 0;
    char** array = LibWrapperHelper::_toArrayOfCString(texts, count);
    WritePointer(block, array);
    WriteU32(block + 8, count);
    return block;
}

void FreeTextListBlock(uint8_t* block) {
    if (!block) return;
    uint32_t count = 0;
    // The count is read back from the block itself, so both it and the array must be released
    // before the block that holds them.
    for (int i = 0; i < 4; ++i) count |= static_cast<uint32_t>(block[8 + i]) << (8 * i);
    LibWrapperHelper::_freeArrayOfCString(ReadPointer<char**>(block), count);
    LibWrapperHelper::NativeFree(block);
}

}  // namespace

void* LibWrapperHelper::FindEntryPoint(std::string_view name) {
    EntryPoints& entries = engine::RuntimeLocal<EntryPoints>::Get();
    auto found = entries.found.find(std::string(name));
    if (found != entries.found.end()) return found->second;
    void* address = engine::quillbysdk::EntryPoint(name);
    // Thrown before anything is stored, so a failed name is looked up again on the next call.
    if (!address) throw std::runtime_error("Entry point '" + std::string(name) + "' not found in quillbysdk");
    entries.found.emplace(std::string(name), address);
    return address;
}

uint8_t* LibWrapperHelper::NativeAlloc(size_t size) {
    // calloc may return null for a size of 0, which would look like a lack of memory; one byte is
    // asked for instead. The zeroing is relied on by the records and texts, which leave their null
    // fields and terminators unwritten.
    void* block = std::calloc(size == 0 ? 1 : size, 1);
    if (!block) throw std::bad_alloc();
    ++engine::RuntimeLocal<NativeBlocks>::Get().live;
    return static_cast<uint8_t*>(block);
}

// Null is ignored and not counted. Only blocks from NativeAlloc belong here, or the live count no
// longer matches.
void LibWrapperHelper::NativeFree(void* block) {
    if (!block) return;
    std::free(block);
    --engine::RuntimeLocal<NativeBlocks>::Get().live;
}

int LibWrapperHelper::LiveNativeBlocks() {
    return engine::RuntimeLocal<NativeBlocks>::Get().live;
}

// Copies the configuration into a record and three platform blocks, and its listeners into the
// slots. The slots are filled before the record is returned, so they are ready by the time the
// library can learn of a receiver.
uint8_t* LibWrapperHelper::_createCConfigPtr(const Config& config) {
    uint8_t* android = NativeAlloc(1);
    android[0] = config.android.useTestServers ? 1 : 0;
    uint8_t* ios = TextListBlock(config.ios.skAdNetworkIds);
    uint8_t* ads = TextListBlock(config.ads.testDeviceIds);
    {
        Slots& slots = FillSlots();
        std::lock_guard guard(slots.lock);
        // Replaces the listeners of an earlier start-up, also with empty ones; the
        // promotion-closed slot is left as it is.
        slots.onMessageLogged = config.onMessageLogged;
        slots.onConsentFlowFinished = config.onConsentFlowFinished;
        slots.onInitialized = config.onInitialized;
        slots.onGlobalIdUpdated = config.onGlobalIdUpdated;
    }
    // The 106 bytes are three block pointers (24), two single bytes (2) and five pairs of callback
    // and data pointer (5 * 16 = 80).
    uint8_t* record = NativeAlloc(kConfigRecordSize);
    WritePointer(record + 0, android);
    WritePointer(record + 8, ios);
    WritePointer(record + 16, ads);
    record[24] = config.debugMode ? 1 : 0;
    record[25] = static_cast<uint8_t>(config.logLevel);
    // Every data pointer, and the fifth callback with its data, stay null.
    WritePointer(record + kOnMessageLoggedOffset,
                 Receiver(static_cast<bool>(config.onMessageLogged), &_internalCOnMessageLogged));
    WritePointer(record + kOnConsentFlowFinishedOffset,
                 Receiver(static_cast<bool>(config.onConsentFlowFinished), &_internalCOnConsentFlowFinished));
    WritePointer(record + kOnInitializedOffset,
                 Receiver(static_cast<bool>(config.onInitialized), &_internalCOnInitialized));
    WritePointer(record + kOnGlobalIdUpdatedOffset,
                 Receiver(static_cast<bool>(config.onGlobalIdUpdated), &_internalCOnGlobalIdUpdated));
    return record;
}

// The platform blocks go first, as their addresses are held only in the record. The slots are not
// touched, so the listeners keep working after the record is gone.
void LibWrapperHelper::_destroyCConfigPtr(uint8_t* cConfigPtr) {
    if (!cConfigPtr) return;
    NativeFree(ReadPointer(cConfigPtr + 0));
    FreeTextListBlock(ReadPointer<uint8_t*>(cConfigPtr + 8));
    FreeTextListBlock(ReadPointer<uint8_t*>(cConfigPtr + 16));
    NativeFree(cConfigPtr);
}

// The caller provides at least kPromotionRecordSize bytes: 1 + 1 + 4 + 4 + 1 = 11. With no
// padding, the chapter starts at the odd-sized offset 2 and the type ends at byte 10.
void LibWrapperHelper::_writePromotionRecord(const PromotionEvent& event, uint8_t* record) {
    record[0] = static_cast<uint8_t>(event.type);
    record[1] = static_cast<uint8_t>(event.status);
    WriteU32(record + 2, event.level.chapter());
    WriteU32(record + 6, event.level.number());
    record[10] = static_cast<uint8_t>(event.level.type());
}

// A null map is treated like an empty one. Three entries give one array of 48 bytes and six texts,
// seven native blocks in all.
CKeyValueParam* LibWrapperHelper::_toArrayOfCKeyValueParam(const KeyValueMap* keyValueMap, uint32_t& size) {
    size = 0;
    if (!keyValueMap || keyValueMap->empty()) return nullptr;
    const uint32_t count = static_cast<uint32_t>(keyValueMap->size());
    auto* pairs = reinterpret_cast<CKeyValueParam*>(NativeAlloc(count * kKeyValueParamSize));
    for (uint32_t i = 0; i < count; ++i) {
        pairs[i].key = _toCString(keyValueMap->entries()[i].first);
        pairs[i].value = _toCString(keyValueMap->entries()[i].second);
    }
    size = count;
    return pairs;
}

// The size must be the one returned with the array, since it alone says how many texts to free
// before the array itself.
void LibWrapperHelper::_freeArrayOfCKeyValueParam(CKeyValueParam* data, uint32_t size) {
    if (!data) return;
    for (uint32_t i = 0; i < size; ++i) {
        NativeFree(const_cast<char*>(data[i].key));
        NativeFree(const_cast<char*>(data[i].value));
    }
    NativeFree(data);
}

// The array has no closing null entry; its length is known only through size.
char** LibWrapperHelper::_toArrayOfCString(const std::vector<std::string>& list, uint32_t& size) {
    size = static_cast<uint32_t>(list.size());
    if (size == 0) return nullptr;
    auto** array = reinterpret_cast<char**>(NativeAlloc(size * sizeof(char*)));
    for (uint32_t i = 0; i < size; ++i) array[i] = _toCString(list[i]);
    return array;
}

void LibWrapperHelper::_freeArrayOfCString(char** data, uint32_t size) {
    if (!data) return;
    for (uint32_t i = 0; i < size; ++i) NativeFree(data[i]);
    NativeFree(data);
}

std::string LibWrapperHelper::_intPtrToString(const char* stringPtr) {
    // Building a std::string from a null pointer is undefined, hence the check.
    return stringPtr ? std::string(stringPtr) : std::string();
}

char* LibWrapperHelper::_toCString(std::string_view text) {
    // A NUL inside the text ends it on the native side, as it would in any C text.
    auto* copy = reinterpret_cast<char*>(NativeAlloc(text.size() + 1));
    // Only the text is copied; the extra byte stays zero from NativeAlloc and ends it, so "abc"
    // takes 4 bytes.
    std::memcpy(copy, text.data(), text.size());
    return copy;
}

// An empty function clears the slot, and the next close then calls nothing.
void LibWrapperHelper::SetPromotionClosed(std::function<void()> onPromotionClosed) {
    Slots& slots = FillSlots();
    std::lock_guard guard(slots.lock);
    slots.onPromotionClosed = std::move(onPromotionClosed);
}

void LibWrapperHelper::_internalCOnMessageLogged(uint8_t level, const char* tag, const char* message, void*) {
    {
        Slots& slots = TheSlots();
        std::lock_guard guard(slots.lock);
        // With no listener, nothing is copied or queued.
        if (!slots.onMessageLogged) return;
    }
    // The listener in the slot when the action runs is called: a later start-up may have replaced it.
    QuillbySDK::dispatch(
        [level = LogLevelFromByte(level), tag = _intPtrToString(tag), message = _intPtrToString(message)] {
            std::function<void(LogLevel, const std::string&, const std::string&)> listener;
            {
                Slots& slots = TheSlots();
                std::lock_guard guard(slots.lock);
                listener = slots.onMessageLogged;
            }
            // Called after the lock is released: the mutex is not recursive, and a listener that
            // sets a slot itself would otherwise lock it twice.
            if (listener) listener(level, tag, message);
        });
}

void LibWrapperHelper::_internalCOnConsentFlowFinished(uint8_t result, void*) {
    std::function<void(ResultCode)> listener;
    {
        Slots& slots = TheSlots();
        std::lock_guard guard(slots.lock);
        // Taking the listener out under the lock means that even two calls at the same time
        // deliver it only once.
        listener = std::move(slots.onConsentFlowFinished);
        // A moved-from std::function has an unspecified state, so the slot is emptied explicitly.
        slots.onConsentFlowFinished = nullptr;
    }
    if (!listener) return;
    QuillbySDK::dispatch(
        [listener = std::move(listener), code = ResultCodeFromByte(result)] { listener(code); });
}

void LibWrapperHelper::_internalCOnInitialized(void*) {
    std::function<void()> listener;
    {
        Slots& slots = TheSlots();
        std::lock_guard guard(slots.lock);
        listener = std::move(slots.onInitialized);
        slots.onInitialized = nullptr;
    }
    if (listener) QuillbySDK::dispatch(std::move(listener));
}

// Repeats for each new id, so the listener stays in place. The id is copied into the action, which
// runs later, when the library's pointer may no longer be valid.
void LibWrapperHelper::_internalCOnGlobalIdUpdated(const char* newGlobalId, void*) {
    {
        Slots& slots = TheSlots();
        std::lock_guard guard(slots.lock);
        if (!slots.onGlobalIdUpdated) return;
    }
    QuillbySDK::dispatch([id = _intPtrToString(newGlobalId)] {
        std::function<void(const std::string&)> listener;
        {
            Slots& slots = TheSlots();
            std::lock_guard guard(slots.lock);
            listener = slots.onGlobalIdUpdated;
        }
        if (listener) listener(id);
    });
}

// Each listener set by SetPromotionClosed is called for one close at most.
void LibWrapperHelper::_internalCOnPromotionClosed(void*) {
    std::function<void()> listener;
    {
        Slots& slots = TheSlots();
        std::lock_guard guard(slots.lock);
        listener = std::move(slots.onPromotionClosed);
        slots.onPromotionClosed = nullptr;
    }
    if (listener) QuillbySDK::dispatch(std::move(listener));
}

}  // namespace qbsdk
