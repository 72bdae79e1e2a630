#pragma once
#include <string>
#include <string_view>

#include "framework/PlayerData.h"

namespace KTN {

// The back end on the stored-settings store: every save is set and flushed soon (at once outside a frame,
// at the frame's end inside one); deletions are not flushed by themselves.
class PlayerDataLocal : public PlayerData {
protected:
    void SaveStringInternal(std::string_view key, std::string_view value) override;
    void SaveIntInternal(std::string_view key, int value) override;
    void SaveFloatInternal(std::string_view key, float value) override;
    void SaveObjectInternal(std::string_view key, engine::RecordRef value,
                            std::string_view typeName) override;
    std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) override;
    int LoadIntInternal(std::string_view key, int defaultValue) override;
    float LoadFloatInternal(std::string_view key, float defaultValue) override;
    bool LoadObjectInternal(std::string_view key, engine::RecordRef value,
                            std::string_view typeName) override;
    bool InternalHasKey(std::string_view key) override;
    void InternalDelete(std::string_view key) override;
};

// A back end kept for a later online store: every operation throws "not implemented". Nothing selects it.
class PlayerDataCloud : public PlayerData {
protected:
    void SaveStringInternal(std::string_view key, std::string_view value) override;
    void SaveIntInternal(std::string_view key, int value) override;
    void SaveFloatInternal(std::string_view key, float value) override;
    void SaveObjectInternal(std::string_view key, engine::RecordRef value,
                            std::string_view typeName) override;
    std::string LoadStringInternal(std::string_view key, std::string_view defaultValue) override;
    int LoadIntInternal(std::string_view key, int defaultValue) override;
    float LoadFloatInternal(std::string_view key, float defaultValue) override;
    bool LoadObjectInternal(std::string_view key, engine::RecordRef value,
                            std::string_view typeName) override;
    bool InternalHasKey(std::string_view key) override;
    void InternalDelete(std::string_view key) override;
};

}  // namespace KTN
