/*
 * Fills a panel with games that a web service names. When the panel starts, a routine posts a
 * form, checks the answer's code and adds one entry per game from a template. Each entry then asks
 * for its own icon, which arrives later and apart from the others, so a failed icon costs only its
 * picture: the name and the link stay.
 */
#include "online/RecommendComponent.h"

#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"
#include "engine/host/DataFolder.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/core/Log.h"
#include "framework/utility/MD5.h"
#include "online/OnlineSettings.h"
#include "online/Web.h"

namespace Gloamrun {

REGISTER_TYPES(RecommendComponent);

namespace {

constexpr const char* Success = "200";
constexpr int LargestIconSide = 1024;

// A texture reads its file only when it is first drawn, so the file stays.
void ShowIcon(Image& icon, const std::string& url, const HttpResponse& response)
{
    if (response.Failed())
        return Log::Error(response.Error);
    // The digest turns an address into a name that a file can have. The same address gives the
    // same file, so a repeated download replaces it.
    const auto file = DataFolder::Path() / "Cache" / (Utility::MD5::Encrypt(url) + ".png");
    Files::WriteAtomically(file, response.Body);
    const std::shared_ptr<Texture> texture = Texture::FromFile(file, Filter::Smooth);
    // The longer side decides: 1024 by 1024 is shown, 1025 by 10 is not. The entry then keeps the
    // template's image.
    if (!texture || std::max(texture->Size().x, texture->Size().y) > LargestIconSide)
        return;
    icon.SetSprite(
        Asset<Sprite>(std::make_shared<Sprite>(Sprite{.Image = texture, .Rect = {{}, Vec2(texture->Size())}})));
    icon.SetNativeSize();
}

} // namespace

void RecommendComponent::OnStarted()
{
    StartRoutine(this, QueryRecommendQuorvexGames());
    Close->OnClick.Add(this, [this] { Object().SetActive(false); });
}

Routine RecommendComponent::QueryRecommendQuorvexGames()
{
    const RecommendSettings settings = OnlineSettings::Read().Recommend;
    const HttpForm form{{"game", settings.Game}, {"platform", "wechat"}, {"channel", "官网"}};
    const HttpResponse response =
        co_await Web::Send(HttpRequest::Post(Web::BaseAddress(settings.Url) + "/quorvexgames", form));
    if (response.Failed())
        co_return Log::Error(response.Error);
    const Json answer = Web::ReadAnswer(response);
    if (Web::ReadCode(answer["code"]) != Success)
        co_return;
    for (const GameInfo& game : FromJson<std::vector<GameInfo>>(answer["msg"], "Other games", ReadMode::Tolerant))
        AddEntry(game);
}

void RecommendComponent::AddEntry(const GameInfo& game)
{
    SceneObject* entry = Instantiate(RecommendItemTemplate.Address, &GameScrollRect->Content->Object());
    if (!entry)
        return;
    entry->At("Text").Require<Label>().SetText(game.Game);
    // The address is copied, since `game` belongs to a list that is gone by the time of a click.
    entry->Require<Button>().OnClick.Add(this, [url = game.DownloadURL] {
        if (!Web::OpenLink(url))
            Log::Error("A game's link is no web address.");
    });
    Image& icon = entry->At("Icon").Require<Image>();
    // `std::ref` keeps `bind_front` from storing a copy of the image, which would get the sprite
    // in place of the one on screen.
    Web::Send(HttpRequest::Get(game.GameIcon))
        .OnComplete({icon, std::bind_front(ShowIcon, std::ref(icon), game.GameIcon)});
}

} // namespace Gloamrun
