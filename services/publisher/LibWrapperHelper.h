#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/publisher/AppEvent.h"
#include "services/publisher/Config.h"
#include "services/publisher/Types.h"

namespace engine::quillbysdk {
struct CKeyValueParam;
}

namespace qbsdk {

// Everything that crosses into the publisher's native library: its entry points, reached by name in the
// linked library's table and kept for the run; the packed little-endian records written byte by byte into
// native blocks; and the receivers the library calls on its own threads, each of which hands its
// listener's call to the main thread through QuillbySDK::dispatch.
class LibWrapperHelper {
public:
    static constexpr size_t kConfigRecordSize = 106;
    static constexpr size_t kPromotionRecordSize = 11;
    static constexpr size_t kKeyValueParamSize = 16;
    // Offsets of the configuration record.
    static constexpr size_t kOnMessageLoggedOffset = 26;
    static constexpr size_t kOnConsentFlowFinishedOffset = 42;
    static constexpr size_t kOnInitializedOffset = 58;
    static constexpr size_t kOnGlobalIdUpdatedOffset = 74;

    // The entry point of that name, looked up on the first call of the run and kept. Throws
    // std::runtime_error when the library lacks it.
    static void* FindEntryPoint(std::string_view name);
    template <class F>
    static F EntryPoint(std::string_view name) {
        return reinterpret_cast<F>(FindEntryPoint(name));
    }

    // Native blocks: zeroed, counted while alive (so tests see that every record is freed).
    static uint8_t* NativeAlloc(size_t size);
    static void NativeFree(void* block);
    static int LiveNativeBlocks();

    // The configuration record (106 bytes), its platform blocks and the listeners' slots; freed by
    // _destroyCConfigPtr.
    static uint8_t* _createCConfigPtr(const Config& config);
    static void _destroyCConfigPtr(uint8_t* cConfigPtr);
    // The packed promotion record (11 bytes) of an event.
    static void _writePromotionRecord(const class PromotionEvent& event, uint8_t* record);
    // One pair per entry of the map, in its order; none and size 0 for an empty map. Free with
    // _freeArrayOfCKeyValueParam.
    static engine::quillbysdk::CKeyValueParam* _toArrayOfCKeyValueParam(const KeyValueMap* keyValueMap,
                                                                        uint32_t& size);
    static void _freeArrayOfCKeyValueParam(engine::quillbysdk::CKeyValueParam* data, uint32_t size);
    static char** _toArrayOfCString(const std::vector<std::string>& list, uint32_t& size);
    static void _freeArrayOfCString(char** data, uint32_t size);
    // A copy of a native text; empty for none. The bytes are copied as they are.
    static std::string _intPtrToString(const char* stringPtr);
    static char* _toCString(std::string_view text);

    // The receivers, called by the library on its own threads.
    static void _internalCOnMessageLogged(uint8_t level, const char* tag, const char* message, void* data);
    static void _internalCOnConsentFlowFinished(uint8_t result, void* data);
    static void _internalCOnInitialized(void* data);
    static void _internalCOnGlobalIdUpdated(const char* newGlobalId, void* data);
    static void _internalCOnPromotionClosed(void* data);

    // The close callback of the promotion on screen, replacing any earlier one.
    static void SetPromotionClosed(std::function<void()> onPromotionClosed);
};

}  // namespace qbsdk
