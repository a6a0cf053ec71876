// The base of a consent window: the component on a window template that the
// GDPR provider instantiates. It edits the consent record in place and hands
// it to its subscribers when the user confirms.
#pragma once

#include <utility>

#include "kit/services/GDPRStatus.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace Lumeno::Consent {

enum class GDPRFlexibility {
    ForceAccepting = 0,  // confirm only with every toggle on
    Flexible = 1,        // confirm at any time
};

class LNGDPRDisplayAbstract : public engine::Component {
public:
    int RemoteConfigValue = 0;
    GDPRFlexibility Flexibility = GDPRFlexibility::ForceAccepting;

    engine::Event<const GDPRStatus&>& OnValidated() { return _validate; }
    void ShowGDPR();
    void ValidateGDPR();
    // The record the window edits: the manager's own, until the agree button replaces it.
    GDPRStatus& Status() { return *_status; }

    // The templates are stored active, so this runs while the provider instantiates one.
    void Awake() final;

    template <class T>
    static void DeclareBaseFields(engine::Fields<T>& f) {
        f("RemoteConfigValue", static_cast<int T::*>(&LNGDPRDisplayAbstract::RemoteConfigValue));
        f("Flexibility", static_cast<GDPRFlexibility T::*>(&LNGDPRDisplayAbstract::Flexibility));
    }

protected:
    virtual void OnAwake() = 0;
    void UseStatus(GDPRStatus& status) { _status = &status; }

private:
    engine::Event<const GDPRStatus&> _validate;
    GDPRStatus* _status = nullptr;
};

}  // namespace Lumeno::Consent
