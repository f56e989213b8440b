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
// analytics event sent, when it is made, and written again in the language of the moment when the top-tip queue runs
// it.
template <class T>
class TopTipObject : public UIObject<T> {
public:
    // Over the currency bars at the top edge of the tip column, clear of window titles and the goal panel below
    // them; and well above the column.
    static constexpr Vec2 ShownAt{0, -10};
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

    void Refresh() override;

protected:
    void OnInit() override;
};

class DailyQuestTip : public TopTipObject<std::shared_ptr<QuestBase>> {
public:
    Handle<Label> Content;
    FIELDS(Content)

    void Refresh() override;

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

    void Refresh() override;
};

struct PictorialBookCollectionTipData {
    PictorialBookType Type{};
    std::shared_ptr<PictorialBookBaseCollection> Value;
};

class PictorialBookCollectionTip : public TopTipObject<PictorialBookCollectionTipData> {
public:
    Handle<Label> Content;
    FIELDS(Content)

    void Refresh() override;

protected:
    void OnInit() override;
};

} // namespace Gloamrun
