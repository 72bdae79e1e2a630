// The stored form of records (Base64 text as the store holds it), read into records of several shapes:
// a plain record with nested records and lists, an engine asset whose description adds as it reads, and a
// sticker's stored spot on the book.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/AudioMixer.h"
#include "engine/BinaryFields.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "meta/stickers/StickerManager.h"

namespace {

struct Inner {
    int count = 0;
    std::vector<float> values;
    void Describe(engine::FieldVisitor& v) {
        v.Field("count", count);
        v.Field("values", values);
    }
};

struct Record {
    int level = 0;
    std::string name;
    std::vector<Inner> inners;
    engine::Object* asset = nullptr;
    void Describe(engine::FieldVisitor& v) {
        v.Field("level", level);
        v.Field("name", name);
        v.Field("inners", inners);
        v.Field("asset", asset);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder();
    engine::Runtime runtime(fuzz::Folder());
    const std::string_view text = fuzz::Text(data, size);
    Record record;
    engine::FromBase64(text, record, "Record");
    engine::AudioMixer mixer;
    engine::FromBase64(text, mixer);
    StickerManager::StickerPosition spot;
    engine::FromBase64(text, spot);
    return 0;
}
