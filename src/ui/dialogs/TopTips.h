#pragma once

#include "config/PictorialBookType.h"
#include "ui/core/UIObject.h"

#include <memory>

namespace Gloamrun {

struct AchievementBase;
struct PictorialBookBaseCollection;
struct PictorialBookBasicItem;
struct QuestBase;

// A banner that slides in at the top when something is accomplished, waits, and slides out. It is filled, and its
// analytics event sent, when it is made; the top-tip queue runs it when the tips before it are gone.
template <class T>
class TopTipObject : public UIObject<T> {
public:
    // Below the top edge of the tip column, and well above it.
    static constexpr Vec2 ShownAt{0, -180};
    static constexpr Vec2 HiddenAt{0, 450};

    void Show() override;
    void Hide() override;
    Routine RunFlowchart() override;
};

class AchievementTip : public TopTipObject<std::shared_ptr<AchievementBase>> {
public:
    Handle<Image> Icon;
    Handle<Label> Content;
    FIELDS(Icon, Content)

protected:
    void OnInit() override;
};

class DailyQuestTip : public TopTipObject<std::shared_ptr<QuestBase>> {
public:
    Handle<Label> Content;
    FIELDS(Content)

protected:
    void OnInit() override;
};

struct PictorialBookTipData {
    PictorialBookType Type{};
    std::shared_ptr<PictorialBookBasicItem> Value;
};

class PictorialBookTip : public TopTipObject<PictorialBookTipData> {
public:
    Handle<Label> Content;
    FIELDS(Content)

protected:
    void OnInit() override;
};

struct PictorialBookCollectionTipData {
    PictorialBookType Type{};
    std::shared_ptr<PictorialBookBaseCollection> Value;
};

class PictorialBookCollectionTip : public TopTipObject<PictorialBookCollectionTipData> {
public:
    Handle<Label> Content;
    FIELDS(Content)

protected:
    void OnInit() override;
};

} // namespace Gloamrun
