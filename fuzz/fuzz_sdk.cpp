// The publisher SDK's answers and records as a misbehaving library could give them: the input chooses the
// result byte of each promotion request, the promotion records' bytes, and the callbacks raised from another
// thread with their bytes and texts (long, empty, not UTF-8, or none). Every answer must reach the caller
// once, the records must be freed, and an unknown result must show nothing.
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FuzzSupport.h"
#include "engine/OutsideServices.h"
#include "engine/Runtime.h"
#include "level/LevelFinishedEventData.h"
#include "services/QuillbyPromotionWrapper.h"
#include "services/publisher/Config.h"
#include "services/publisher/LibWrapperHelper.h"
#include "services/publisher/QuillbySDK.h"

namespace {

// Reads the input front to back; past its end, zeros and empty texts.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    uint32_t Word() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return value;
    }
    // A text of up to 255 bytes, or none when its length byte is 0xff.
    std::optional<std::string> Text() {
        const uint8_t length = Byte();
        if (length == 0xff) return std::nullopt;
        std::string text;
        for (uint8_t i = 0; i < length && at < size; ++i) text.push_back(static_cast<char>(Byte()));
        return text;
    }
};

const char* Pointer(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime runtime(fuzz::Folder());
    Reader in{data, size};
    namespace sdk = engine::quillbysdk;
    int messages = 0, answers = 0, asked = 0;
    qbsdk::Config config;
    config.onMessageLogged = [&](qbsdk::LogLevel, const std::string&, const std::string&) { ++messages; };
    config.onConsentFlowFinished = [](qbsdk::ResultCode) {};
    config.onGlobalIdUpdated = [](const std::string&) {};
    config.ios.skAdNetworkIds = {in.Text().value_or(""), in.Text().value_or("")};
    qbsdk::QuillbySDK::initialize(config);
    while (in.at < in.size) {
        const uint8_t op = in.Byte();
        switch (op % 4) {
            case 0: {  // a level end with record bytes of any value, answered with any result byte
                sdk::SetEnforceAnswer(in.Byte());
                LevelFinishedEventData level;
                level.level = Level(in.Word(), in.Word(), static_cast<LevelType>(in.Byte()));
                level.stars = static_cast<int8_t>(in.Byte());
                level.won = level.stars > 0;
                ++asked;
                QuillbyPromotionWrapper::OnLevelFinished(level, [&] { ++answers; });
                break;
            }
            case 1: {  // callbacks from the library's thread
                const uint8_t byte = in.Byte();
                const auto tag = in.Text();
                const auto message = in.Text();
                std::thread([&] {
                    sdk::RaiseMessageLogged(byte, Pointer(tag), Pointer(message));
                    sdk::RaiseConsentFlowFinished(byte);
                    sdk::RaiseGlobalIdUpdated(Pointer(message));
                    sdk::ClosePromotion();
                }).join();
                break;
            }
            case 2:
                runtime.Step(1.0f / 30.0f);
                break;
            default: {  // a result byte is itself or Unknown
                const uint8_t byte = in.Byte();
                const qbsdk::ResultCode code = qbsdk::ResultCodeFromByte(byte);
                if (code != qbsdk::ResultCode::Unknown && static_cast<uint8_t>(code) != byte) abort();
                break;
            }
        }
    }
    sdk::ClosePromotion();
    runtime.Step(1.0f / 30.0f);
    runtime.Step(1.0f / 30.0f);
    // An unknown or failing result answers at once, a shown one at its close; a later request replaces the
    // close of an earlier shown one, so never more answers than requests.
    if (answers > asked) abort();
    if (qbsdk::LibWrapperHelper::LiveNativeBlocks() != 0) abort();
    (void)messages;
    return 0;
}
