/*
 * Registers the tutorial classes under the strings that content uses to name them, so a class
 * renamed in code must keep its string here; the spelling of TutoralNode and
 * TutoralActionSelection is part of those names.
 */
#include "meta/tutorials/tutorial_components.h"

#include "data/language/language_components.h"
#include "engine/anim/tween_player.h"
#include "engine/scene/schema.h"
#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "meta/tutorials/tutorial_script.h"
#include "meta/tutorials/tutorial_steps.h"

namespace meta {

void RegisterTutorialComponents(engine::TypeRegistry& types) {
    types.Register<TutorialScript>("TutorialScript")
        .Register<TutoralActionSelection>("TutoralActionSelection")
        .Register<TutoralNode>("TutoralNode")
        .Register<TutorialMain>("TutorialMain")
        .Register<TutorialBSFinding>("TutorialBSFinding")
        .Register<TutorialDiff>("TutorialDiff")
        .Register<TutorialPuzzle>("TutorialPuzzle");
}

}  // namespace meta
