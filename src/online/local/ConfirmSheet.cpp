/*
 * Open makes the sheet from a template and stores the callback; a click on one of its three
 * buttons destroys the sheet and passes the answer on.
 */
#include "online/local/ConfirmSheet.h"

#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"

namespace Gloamrun {

REGISTER_TYPES(ConfirmSheet);

ConfirmSheet* ConfirmSheet::Open(const std::string& address, Callback<bool> onAnswer)
{
    SceneObject* object = Instantiate(address);
    if (!object) {
        onAnswer(false);
        return nullptr;
    }
    ConfirmSheet& sheet = object->Require<ConfirmSheet>();
    sheet.m_OnAnswer = std::move(onAnswer);
    return &sheet;
}

void ConfirmSheet::OnCreated()
{
    Confirm->OnClick.Add(this, [this] { Answer(true); });
    Cancel->OnClick.Add(this, [this] { Answer(false); });
    // Closing the sheet counts as a no.
    Close->OnClick.Add(this, [this] { Answer(false); });
}

void ConfirmSheet::Answer(bool isConfirmed)
{
    Object().Destroy();
    // The callback is taken out of the member before it runs, so the member is already empty if
    // the callback leads back here.
    std::exchange(m_OnAnswer, {})(isConfirmed);
}

} // namespace Gloamrun
