#pragma once
#include <string>
#include <vector>

namespace engine {

// Every key name the input takes (Input::IsKeyName): the letters, the digits, F1 to F12, then the named
// keys, for messages that list the names nearest to a misspelt one.
std::vector<std::string> KeyNames();

}  // namespace engine
