#pragma once

namespace ZEVPhone {

// A correspondent of the phone's chat app.
class RurodozCorrespondent {
public:
    // The correspondents' display names, stored by number; the values come with the chat app.
    enum class RurodozCorrespondentName : int {};
};

}  // namespace ZEVPhone
