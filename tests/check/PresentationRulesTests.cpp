#include "check/BrokenContent.h"

namespace Testing {
namespace {

const BrokenContent Cases[] = {
    {"config/Common/StaticUnitDatabase/zz.json", R"({"TreeUnitDataConfigs": [{"Sprite": "Icons/close"}]})",
     "TreeUnitDataConfigs[0].Sprite: must be in the atlas World"},
    {"config/Common/DOTSParticleDatabase/zz.json", R"({"SpriteSheetParticle": [{"Id": 49, "LifeTime": 2}]})",
     "SpriteSheetParticle[0].LifeTime: must be -1"},
};

INSTANTIATE_TEST_SUITE_P(Presentation, BrokenContentTest, testing::ValuesIn(Cases));

} // namespace
} // namespace Testing
