#include "meta/sign_in/sign_in_components.h"

#include "meta/sign_in/sign_up_panel_script.h"
#include "engine/scene/schema.h"

namespace meta {

void RegisterSignInComponents(engine::TypeRegistry& types) {
    types
        .Register<SignUpPanelScript>("SignUpPanelScript");
}

}  // namespace meta
