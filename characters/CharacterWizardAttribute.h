#pragma once
#include <string>
#include <utility>

#include "engine/TypeDescription.h"

// Marks a field for the editor's character wizard: the material name and prefix it builds characters
// with. No effect at run time.
class CharacterWizardAttribute : public engine::PropertyAttribute {
public:
    CharacterWizardAttribute(std::string materialName, std::string prefix)
        : characterPrefix(std::move(prefix)), characterMaterialName(std::move(materialName)) {}

    std::string characterPrefix;
    std::string characterMaterialName;
};
