#pragma once
// The template library that the template entries build their instances with, for screens that place
// templates of their own at run time (a level's picture, markers, cells). Set once per runtime by
// AddressableAsset_Template::SetLibrary.
namespace engine {
class Runtime;
namespace content {
class TemplateLibrary;
}
}  // namespace engine

namespace framework {

/// The runtime's template library, or null before it is set.
engine::content::TemplateLibrary* TemplateLibraryOf(engine::Runtime& runtime);

}  // namespace framework
