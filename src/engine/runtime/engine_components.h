#pragma once
// Makes every component of the engine nameable in content files.
namespace engine {
class TypeRegistry;

void RegisterEngineComponents(TypeRegistry& types);
}  // namespace engine
