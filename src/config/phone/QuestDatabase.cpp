#include "config/phone/QuestDatabase.h"

#include "config/Lookup.h"
#include "player/progress/Quest.h"

namespace Gloamrun {

namespace {

template <class Quest>
std::shared_ptr<Quest> MakeQuest(const QuestConfigBase& config)
{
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

const QuestConfigBase* QuestDatabase::FindQuestConfigBase(const std::string& groupGuid, const std::string& guid) const
{
    const QuestGroupConfig* group = FindBy(Values, &QuestGroupConfig::Guid, groupGuid);
    return group ? FindBy(group->QuestConfigs, &QuestConfigBase::Guid, guid) : nullptr;
}

const QuestRewardConfig* QuestDatabase::FindQuestRewardConfig(const std::string& guid) const
{
    return FindBy(QuestRewardConfigs, &QuestRewardConfig::Guid, guid);
}

} // namespace Gloamrun
