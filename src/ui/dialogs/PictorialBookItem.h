#pragma once

#include "ui/core/UIObject.h"

#include <memory>

namespace Gloamrun {

struct PictorialBookBasicItem;

// One cell of a collection book: a dark shape and question marks until the entry is found, with a mark the first
// time a found entry is drawn.
class PictorialBookItem : public UIObject<std::shared_ptr<PictorialBookBasicItem>> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<SceneObject> IsNew;
    FIELDS(Icon, Name, IsNew)

    // After the cell has opened its detail.
    Signal<> OnClick;

    void Refresh() override;

private:
    void OpenDetail();
};

} // namespace Gloamrun
