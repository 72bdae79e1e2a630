#pragma once
#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/Exceptions.h"

namespace KTN {

namespace detail {

template <class T>
concept HasToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

// The ordinary text of a value: "True" or "False" for a bool, the text found by `ToString(value)` next to
// the type (an enumeration's member name), else the number or the formatted value.
template <class T>
std::string SavedValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (HasToString<T>) {
        return ToString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return typeid(T).name();
    }
}

// Text in the colour markup of the string helpers, kept out of this header.
std::string InGreen(const std::string& text);
// Flushes the stored-settings store to disk.
void FlushStore();

}  // namespace detail

// One stored value with a key and a default: read from the store on the first read of `Value`, written
// through on every change. Saved values have an identity and are not copied.
template <class T>
class SavedType {
public:
    using SaveFunction = std::function<void(const std::string& key, const T& value)>;
    using LoadFunction = std::function<T(const std::string& key, const T& defaultValue)>;

    SavedType(std::string key, T defaultValue, SaveFunction save, LoadFunction load)
        : Key(std::move(key)),
          defaultValue(std::move(defaultValue)),
          Save(std::move(save)),
          Load(std::move(load)) {}
    virtual ~SavedType() = default;
    SavedType(const SavedType&) = delete;
    SavedType& operator=(const SavedType&) = delete;

    // The cached value, loaded first when it does not hold the stored one.
    const T& Value();
    // Caches the value, writes it (also when unchanged) and commits the write.
    void SetValue(T newValue);
    operator T() { return Value(); }

    // Whether both values are equal (each loaded if needed).
    bool Equals(SavedType& other) { return Value() == other.Value(); }
    // False for none or another class of saved value, true for this very object, else the values compared.
    template <class U>
    bool Equals(SavedType<U>* other);
    // The hash of the key alone: two values of one key hash alike.
    size_t GetHashCode() const { return Key.empty() ? 0 : std::hash<std::string>{}(Key); }
    // The key, a blank and the value's text in green.
    virtual std::string ToString() { return Key + " " + detail::InGreen(detail::SavedValueText(Value())); }

    virtual void CommitSave() {}
    virtual void SetHasValue(bool has) { hasValue = has; }
    virtual bool HasValue() const { return hasValue; }

    const std::string Key;
    const T defaultValue;

protected:
    T value{};
    SaveFunction Save;
    LoadFunction Load;

private:
    bool hasValue = false;
};

template <class T>
const T& SavedType<T>::Value() {
    if (!HasValue()) {
        value = Load(Key, defaultValue);
        SetHasValue(true);
    }
    return value;
}

template <class T>
void SavedType<T>::SetValue(T newValue) {
    value = std::move(newValue);
    SetHasValue(true);
    Save(Key, value);
    CommitSave();
}

template <class T>
template <class U>
bool SavedType<T>::Equals(SavedType<U>* other) {
    if (other == nullptr) return false;
    if (static_cast<const void*>(other) == static_cast<const void*>(this)) return true;
    if constexpr (!std::is_same_v<T, U>) {
        return false;
    } else {
        if (typeid(*other) != typeid(*this)) return false;
        return Equals(*other);
    }
}

// Saved values are compared through `Value` or `Equals`, never as objects.
template <class A, class B>
bool operator==(const SavedType<A>&, const SavedType<B>&) {
    throw InvalidOperationException("Don't use that");
}
template <class A, class B>
bool operator!=(const SavedType<A>&, const SavedType<B>&) {
    throw InvalidOperationException("Don't use that");
}

// A global saved value: stored under its bare key, outside the profiles, and flushed after each write.
template <class T>
class SavedPlayerData : public SavedType<T> {
public:
    using SavedType<T>::SavedType;
    void CommitSave() override { detail::FlushStore(); }
};

class SavedBool : public SavedPlayerData<bool> {
public:
    // Stored as the int 1 or 0; any other stored number reads false.
    SavedBool(std::string key, bool defaultValue);
};

class SavedInt : public SavedPlayerData<int> {
public:
    SavedInt(std::string key, int defaultValue);
};

class SavedFloat : public SavedPlayerData<float> {
public:
    SavedFloat(std::string key, float defaultValue);
};

class SavedString : public SavedPlayerData<std::string> {
public:
    SavedString(std::string key, std::string defaultValue);
};

}  // namespace KTN
