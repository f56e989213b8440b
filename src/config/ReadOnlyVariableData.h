#pragma once

#include "battle/core/UnitComponents.h"
#include "config/Emoji.h"

#include <vector>

namespace Gloamrun {

struct VariableDatabase;

// Copies of the shared variables for battle jobs, which never read the configuration. Nothing writes them between
// `Create` and `Dispose`.
class ReadOnlyVariableData {
public:
    static inline std::vector<Emoji> IdleEmojis;
    static inline std::vector<Emoji> AfraidEmojis;
    // Indexed by `BoneType`.
    static inline std::vector<BoneData> BoneDataArray;

    // Also hands the dialog templates to the story flowcharts.
    static void Create(const VariableDatabase& variables);
    static void Dispose();
};

} // namespace Gloamrun
