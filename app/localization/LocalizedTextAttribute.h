#pragma once
#include "engine/TypeDescription.h"

// Marks a string field that holds a localization key, for the editor; no behaviour at run time.
class LocalizedTextAttribute : public engine::PropertyAttribute {};
