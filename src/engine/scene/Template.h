#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// A tree of objects and components as data, from which any number of independent copies are made:
//
//     { "Include": "Shared/DialogFrame",                  // start from another template
//       "TipDialog": { "Ok": "Buttons/Ok" },              // a component and its fields
//       "Override": { "Title": { "Text": "Hello" } },     // change an included object, found as handles are
//       "Children": [ { "Name": "Icon", "Style": "Badge", "Image": { "Color": "$Accent" } } ] }
//
// An object has "Name", "Active", "Tag", "Id", "Position", "Rotation", "Scale", "Children", "Include", "Style" (one
// or a list) and "Override"; every other key names a component type ("Type#2" for a second one).
// - A component given as anything but an object sets its first field. "Enabled": false switches it off, and null
//   removes an included one. A child with the name of an included child is merged into it.
// - A handle field holds a path from the component's object, whose first name may lie at any depth. When the field
//   is left out it binds to the nearest descendant with the field's own name and the right type; null leaves it empty.
// - The asset "Theme" holds "Styles", which are partial objects, and "Values", which replace texts like "$Accent".
class Template {
public:
    static std::shared_ptr<Template> LoadAsset(const std::string& address);
    // Throws `DataError`, naming `source`. The root is named `rootName` unless the data names it.
    static std::shared_ptr<Template> FromData(const Json& data, std::string source, std::string_view rootName = "Root");

    // Bad fields are logged, and keep their defaults.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // Leaves the root switched off, so that no hook has run yet.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

    // The tree with its includes, styles, overrides and theme values worked in.
    const Json& Data() const { return m_Data; }

private:
    Json m_Data;
    std::string m_Source;
};

// Loads a template and makes a copy of it. A failure is logged and gives null.
SceneObject* Instantiate(const std::string& address, SceneObject* parent = nullptr);

// The same on a later frame, in the order of all loads. Nothing is made when the callback's owner is gone by then,
// and the callback gets null when the parent is.
void InstantiateAsync(std::string address, SceneObject* parent, Callback<SceneObject*> done);

} // namespace Engine
