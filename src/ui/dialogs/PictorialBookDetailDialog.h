/*
 * Declares a page that shows one of two subjects, an entry or a set, carried as shared pointers in
 * a variant. Init fills the labels and the icon from it, while opening and disposal play the
 * sounds.
 */
#pragma once

#include "ui/core/Dialog.h"

#include <memory>
#include <variant>

namespace Gloamrun {

struct PictorialBookBaseCollection;
struct PictorialBookBasicItem;

// One book entry or one whole set at full size.
class PictorialBookDetailDialog : public Dialog {
public:
    using Subject = std::variant<std::shared_ptr<PictorialBookBasicItem>, std::shared_ptr<PictorialBookBaseCollection>>;

    Handle<Button> CloseBackground;
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Type;
    Handle<Label> Desc;
    FIELDS(CloseBackground, Icon, Name, Type, Desc)

    void Init(const Subject& subject);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PaperBtn); }
    void OnDispose() override;
};

} // namespace Gloamrun
