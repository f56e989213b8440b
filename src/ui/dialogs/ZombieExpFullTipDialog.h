/*
 * Declares the dialog whose Init starts a single routine that moves its widgets.
 */
#pragma once

#include "engine/core/Routine.h"
#include "ui/core/Dialog.h"

namespace Gloamrun {

struct UnitDataConfig;

// Shows a kind's experience bar running full.
class ZombieExpFullTipDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Engine::Label> Label;
    Handle<Rect> ExpProgress;
    Handle<Engine::Label> ExpLabel;
    Handle<Engine::Label> Tip;
    Handle<Button> Continue;
    FIELDS(Icon, Label, ExpProgress, ExpLabel, Tip, Continue)

    void Init(int unitId);

private:
    void OnOpen() override { FadeIn(); }
    // Reads the unit again after its two waits, so the configuration must outlive the routine.
    Routine Celebrate(const UnitDataConfig* unit, int neededExp);
};

} // namespace Gloamrun
