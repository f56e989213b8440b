#pragma once

#include "config/PictorialBookType.h"
#include "player/progress/Achievement.h"
#include "player/progress/PictorialBook.h"
#include "ui/core/UIObject.h"

namespace Gloamrun {

class AchievementPanel;

// The tile of a set: claims a complete set's reward, and shows a claimed one.
class PictorialBookCollectionItem : public UIObject<std::shared_ptr<PictorialBookBaseCollection>> {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Toggle> IsClaim;
    Handle<SceneObject> IsNew;
    FIELDS(Icon, Name, IsClaim, IsNew)

    Callback<> OnClick;

    void Refresh() override;

private:
    void Claim();
    void View();
};

// One tab of the books.
struct PictorialBookUIConfig {
    Handle<Engine::Toggle> Toggle;
    PictorialBookType Type{};
    Handle<ScrollView> ScrollRect;
    Handle<SceneObject> CollectionRoot;
    Handle<SceneObject> PartsRoot;
    AssetRef<Template> ItemPrefab;
    Asset<Template> CollectionPrefab;
    FIELDS(Toggle, Type, ScrollRect, CollectionRoot, PartsRoot, ItemPrefab, CollectionPrefab)

    std::vector<int> SingleItems;
};

// The collection books: a tab for each, with the sets that are complete or half found, and the found entries.
class PictorialBookPanel : public Component {
public:
    Handle<Button> Return;
    Handle<Label> Progress;
    std::vector<PictorialBookUIConfig> PictorialBookUiConfigs;
    Asset<Template> CollectionPrefab;
    FIELDS(Return, Progress, PictorialBookUiConfigs, CollectionPrefab)

    void Init(AchievementPanel& page);
    void UpdateData();
    void ClearData();
    static void RefreshNavTip(const PictorialBookUIConfig& tab);

private:
    void Build(PictorialBookUIConfig& tab);

    std::vector<Handle<SceneObject>> m_Collections;
    std::vector<Handle<SceneObject>> m_Singles;
};

} // namespace Gloamrun
