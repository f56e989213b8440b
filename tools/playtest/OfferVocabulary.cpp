// Steps for the video offers: a stand-in for the ads that fails, and an offer that the scene would make only by chance.

#include "Vocabulary.h"
#include "game/Game.h"
#include "game/SceneComponent.h"
#include "online/local/StandIn.h"

namespace Playtest {
namespace {

using namespace Gloamrun;

template <class Value, size_t Count>
Value TakeOneOf(Words& words, const std::array<std::pair<std::string_view, Value>, Count>& names)
{
    const std::string name = words.Take();
    for (const auto& [known, value] : names) {
        if (known == name)
            return value;
    }
    Fail("\"{}\" is no name that fits here", name);
}

// `fault AdLoad fail`: the stand-in fails, stalls, refuses or, with `none`, works again.
const Step SetFault("fault", [](Session&, Words& words) {
    const StandIn service = TakeOneOf(words, std::array{std::pair{std::string_view("AdLoad"), StandIn::AdLoad},
                                                        std::pair{std::string_view("AdShow"), StandIn::AdShow}});
    const Fault fault = TakeOneOf(words, std::array{std::pair{std::string_view("none"), Fault::None},
                                                    std::pair{std::string_view("fail"), Fault::Fail},
                                                    std::pair{std::string_view("stall"), Fault::Stall},
                                                    std::pair{std::string_view("refuse"), Fault::Refuse}});
    StandIns::SetFault(service, fault);
});

// `offer refresh`: the offer to refresh the limited levels, which the base makes one time in seven.
const Step Offer("offer", [](Session&, Words& words) {
    if (!words.TakeIf("refresh"))
        Fail("only the refresh offer is made on demand");
    Game::Scene->ShowRefreshLimitLevelAd();
});

} // namespace
} // namespace Playtest
