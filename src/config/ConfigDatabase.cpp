/*
 * Logs the error for databases opened outside the authoring tools.
 */
#include "config/ConfigDatabase.h"

#include "framework/core/Log.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

void ConfigDatabase::RefuseOutsideAuthoring()
{
    Log::Error("非编辑器状态下不能调用此函数");
}

} // namespace Gloamrun
