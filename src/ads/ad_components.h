#pragma once
// The advertisement layer's components, by the names content uses.
namespace engine {
class TypeRegistry;
}

namespace ads {

/// InterAdPanelScript, ADPopUpPanelScript, LocalNotificationScript.
void RegisterAdComponents(engine::TypeRegistry& types);

}  // namespace ads
