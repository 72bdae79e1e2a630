#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the serialisable types of this folder, one line per type.
void RegisterCocktailFillTypes(engine::TypeRegistry& registry);
