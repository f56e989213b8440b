/*
 * Lists the characters that the player has a fragment record for, cut into rows, and starts a
 * round with the one picked. The data goes from the dialog through the list and its cells down to
 * the cards. A tap goes back up from the card to StartGame, which closes this dialog and opens the
 * game.
 */
#include "meta/base/drawing/DrawIdeaFragmentBlanketDialog.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/RecyclingList.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/drawing/ConceptGameDialog.h"
#include "meta/base/research/SoulResearch.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

// The card of one character.
class DrawProfileItem : public Component {
public:
    Handle<Image> FragmentSprite;
    Handle<Button> StartBtn;
    Handle<Label> NameText;
    FIELDS(FragmentSprite, StartBtn, NameText)

    void Init(DrawIdeaPerson person)
    {
        // Needs a character with a config, which holds because the dialog's Init leaves the others
        // out of the list.
        const SoulFragmentConfig& config = *SoulResearch::FindConfig(person);
        NameText->SetText(Localize(config.Name));
        FragmentSprite->SetSprite(config.CharacterSprite);
        // Captures the character of the current row; a cell that is given another row runs Init
        // again for the new one.
        StartBtn->OnClick.Set(
            this, [this, person] { Object().GetInParents<DrawIdeaFragmentBlanketDialog>()->StartGame(person); });
    }
};

using DrawItem = std::vector<DrawIdeaPerson>;

class DrawScrollView : public ListOf<DrawItem> {};

class DrawCell : public ListCellOf<DrawItem> {
public:
    std::vector<Handle<DrawProfileItem>> DrawProfileItems;
    FIELDS(DrawProfileItems)

    void UpdateContent(const DrawItem& row) override
    {
        FillSlots(DrawProfileItems, row, std::mem_fn(&DrawProfileItem::Init));
    }

    void UpdatePosition(float position) override { PoseCell(Object().Require<Animator>(), position); }
};

REGISTER_TYPES(DrawIdeaFragmentBlanketDialog, DrawProfileItem, DrawScrollView, DrawCell);

void DrawIdeaFragmentBlanketDialog::Init(Callback<> onGameOver)
{
    m_OnGameOver = std::move(onGameOver);
    BindClose(ReturnBtn);
    std::vector<DrawIdeaPerson> people;
    for (const auto& [person, fragments] : UserData::Instance().DrawIdeaFragments) {
        if (SoulResearch::FindConfig(person))
            people.push_back(person);
    }
    DrawScrollView->UpdateData(CutIntoRows(people));
}

void DrawIdeaFragmentBlanketDialog::StartGame(DrawIdeaPerson person)
{
    Dispose();
    // Hands the callback on, so that whoever opened this dialog hears of the end of the round.
    OpenDialog<ConceptGameDialog>(ConceptGameDialog::Data{person, m_OnGameOver});
}

} // namespace Gloamrun
