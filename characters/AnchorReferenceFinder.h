#pragma once
#include <string>
#include <string_view>

#include "engine/FieldVisitor.h"

class AnchorReference;

// Finds an owner's AnchorReference field by name through the owner's field description: it enters only
// the top-level record of that name, and the reference reports itself when it is described there.
class AnchorReferenceFinder final : public engine::FieldVisitor {
public:
    explicit AnchorReferenceFinder(std::string_view fieldName) : fieldName(fieldName) {}

    bool IsReading() const override { return false; }
    void Bool(std::string_view, bool&) override {}
    void Int32(std::string_view, int32_t&) override {}
    void Int64(std::string_view, int64_t&) override {}
    void UInt32(std::string_view, uint32_t&) override {}
    void Float(std::string_view, float&) override {}
    void Double(std::string_view, double&) override {}
    void String(std::string_view, std::string&) override {}
    void Floats(std::string_view, float*, const char* const*, int) override {}
    void Reference(std::string_view, engine::Object*&, const engine::RefKind&) override {}
    bool BeginRecord(std::string_view name) override {
        inside = depth == 0 && name == fieldName;
        ++depth;
        return inside;
    }
    void EndRecord() override {
        --depth;
        inside = false;
    }
    bool BeginArray(std::string_view, size_t&) override { return false; }
    void EndArray() override {}

    // Called by AnchorReference::Describe.
    void Report(AnchorReference* reference) {
        if (inside && depth == 1) found = reference;
    }

    AnchorReference* found = nullptr;

private:
    std::string fieldName;
    int depth = 0;
    bool inside = false;
};
