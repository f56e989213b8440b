#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Opens a web address when its object is tapped.
class Hyperlink : public Component, public ClickTarget {
public:
    std::string Url;

    FIELDS(Url)

    void OnPointerClick(PointerEvent& event) override;
};

} // namespace QuorvexFramework
