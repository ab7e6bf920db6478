#pragma once

#include "element.h"

#include "runtime/library/clip_definition.h"

#include <functional>
#include <map>

namespace bake {

/// Finds a picture by the name a clip gives it, failing at `at` when there is none.
using PictureLookup = std::function<runtime::PicturePtr(const std::string& name, const Element& at)>;
using Fonts = std::map<std::string, runtime::FontPtr, std::less<>>;

/// Turns expanded `<clips>` files into clip definitions. Every clip with a class can be placed from any file.
std::vector<runtime::ClipDefinition> compileClips(const std::vector<Element>& files, const PictureLookup& pictures,
                                                  const Fonts& fonts);

} // namespace bake
