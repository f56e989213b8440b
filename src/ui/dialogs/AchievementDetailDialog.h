#pragma once

#include "ui/core/Dialog.h"

#include <memory>

namespace Gloamrun {

struct AchievementBase;

// One achievement or collection trophy at full size. A secret one keeps its description hidden.
class AchievementDetailDialog : public Dialog {
public:
    Handle<Button> CloseBackground;
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Type;
    Handle<Label> Desc;
    FIELDS(CloseBackground, Icon, Name, Type, Desc)

    void Init(const std::shared_ptr<AchievementBase>& achievement);

    // A text with every character replaced by "?".
    static std::string Secret(const std::string& text);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PaperBtn); }
    void OnDispose() override;
};

} // namespace Gloamrun
