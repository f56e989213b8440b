#include "config/phone/BlogDatabase.h"

#include "config/Lookup.h"
#include "framework/localization/Localize.h"

namespace Gloamrun {

std::string TrendingConfig::StandardContent() const
{
    return "#" + Localize(Content);
}

const BlogConfig* BlogDatabase::FindBlogConfig(int id) const
{
    return FindBy((id < FirstFillerId ? StoryBlogConfig : InvalidBlogConfig).Configs, &BlogConfig::Id, id);
}

const TrendingConfig* BlogDatabase::FindTrendingConfig(int id) const
{
    return FindBy((id < FirstFillerId ? StoryTrendingConfig : InvalidTrendingConfig).Configs, &TrendingConfig::Id, id);
}

} // namespace Gloamrun
