/*
 * Makes runtime quests from their configs and looks after the GUIDs by which groups, quests and
 * reward sets are found. A conversion fills the common part first and then the goal of the kind. A
 * quest is looked up in two steps, its group and then the quest within it, while a reward set
 * needs only its own GUID.
 */
#include "config/phone/QuestDatabase.h"

#include "config/AuthoringAids.h"
#include "config/ConfigDatabase.h"
#include "config/Lookup.h"
#include "player/progress/Quest.h"

namespace Gloamrun {

namespace {

template <class Quest>
std::shared_ptr<Quest> MakeQuest(const QuestConfigBase& config)
{
    // The concrete type is kept here, so that the caller can still set the fields of its kind
    // before returning the base pointer.
    const auto quest = std::make_shared<Quest>();
    quest->Guid = config.Guid;
    quest->Difficult = config.Difficult;
    return quest;
}

} // namespace

std::shared_ptr<QuestBase> CountQuestConfig::Convert() const
{
    const auto quest = MakeQuest<CountQuest>(*this);
    quest->CountQuestType = CountQuestType;
    quest->RequireCount = RequireCount;
    return quest;
}

std::shared_ptr<QuestBase> KeyQuestConfig::Convert() const
{
    const auto quest = MakeQuest<KeyQuest>(*this);
    quest->Key = Key;
    return quest;
}

std::vector<std::pair<std::string, std::string>> QuestConfigBase::GetQuestRewardList()
{
    std::vector<std::pair<std::string, std::string>> rewards;
    if (const QuestDatabase* quests = ConfigDatabase::Load<QuestDatabase>()) {
        for (const QuestRewardConfig& reward : quests->QuestRewardConfigs)
            rewards.emplace_back(reward.Label, reward.Guid);
    }
    return rewards;
}

void QuestGroupConfig::OnQuestConfigsChanged()
{
    // Repeats are looked for within this group only, which is why a lookup needs the group's GUID
    // as well.
    ResetRepeatId(QuestConfigs, &QuestConfigBase::Guid);
}

void QuestDatabase::OnQuestRewardConfigsValueChanged()
{
    ResetRepeatId(QuestRewardConfigs, &QuestRewardConfig::Guid);
}

void QuestDatabase::OnAddNewObject(QuestGroupConfig& group)
{
    // This replaces whatever GUID the entry came with, so a group made as a copy does not share
    // that of its source.
    group.Guid = Crypto::NewGuid();
}

QuestRewardConfig& QuestDatabase::CustomAddReward()
{
    // The reference holds until the list grows again, as that can move the entries.
    return QuestRewardConfigs.emplace_back(QuestRewardConfig{.Guid = Crypto::NewGuid()});
}

const QuestConfigBase* QuestDatabase::FindQuestConfigBase(const std::string& groupGuid, const std::string& guid) const
{
    const QuestGroupConfig* group = FindBy(Values, &QuestGroupConfig::Guid, groupGuid);
    // An unknown group gives null before its quests are touched.
    return group ? FindBy(group->QuestConfigs, &QuestConfigBase::Guid, guid) : nullptr;
}

const QuestRewardConfig* QuestDatabase::FindQuestRewardConfig(const std::string& guid) const
{
    return FindBy(QuestRewardConfigs, &QuestRewardConfig::Guid, guid);
}

} // namespace Gloamrun
