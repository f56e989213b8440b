#include "config/phone/QuestDatabase.h"

#include "config/Lookup.h"

namespace Gloamrun {

std::shared_ptr<QuestBase> CountQuestConfig::Convert() const
{
    // TODO(wire): a CountQuest with Guid, Difficult, CountQuestType and RequireCount.
    return nullptr;
}

std::shared_ptr<QuestBase> KeyQuestConfig::Convert() const
{
    // TODO(wire): a KeyQuest with Guid, Difficult and Key.
    return nullptr;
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
