#pragma once
#include <stdexcept>
#include <string>

namespace KTN {

// Something required was missing (an owner, an open registering block, a target).
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object.") {}
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

// A call made in a state that forbids it (a nested registering block, access while quitting).
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An operation a base type leaves to its kinds (CharacterClip's behaviour creation).
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace KTN
