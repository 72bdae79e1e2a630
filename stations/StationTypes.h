#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the serialisable types of this folder and its bar, hotel and office folders, each file's own
// through the function it defines.
void RegisterStationTypes(engine::TypeRegistry& registry);
