#pragma once
#include "characters/BaseParam.h"

// The base of every concrete state parameter: selects the state registered under T.
template <class T>
class ParamForState : public KTN::Core::BaseParam {
public:
    ParamForState() : BaseParam(typeid(T)) {}
};
