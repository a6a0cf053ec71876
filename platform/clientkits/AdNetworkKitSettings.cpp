/*
 * Ties the name of each setting to its data member, adding a lower bound or a unit where a number
 * needs one. The kit's settings hold a list of unit behaviours, so both types declare their fields
 * here.
 */
#include "platform/clientkits/AdNetworkKitSettings.h"

namespace clientkits {

void AdUnitBehaviour::DeclareFields(engine::Fields<AdUnitBehaviour>& f) {
    f("unitId", &AdUnitBehaviour::unitId);
    f("fill", &AdUnitBehaviour::fill);
    f("loadSeconds", &AdUnitBehaviour::loadSeconds).Min(0).Unit("s");
    f("failedLoads", &AdUnitBehaviour::failedLoads).Min(0);
    f("loadThrows", &AdUnitBehaviour::loadThrows);
    f("displayFails", &AdUnitBehaviour::displayFails);
    f("showThrows", &AdUnitBehaviour::showThrows);
    // Has no lower bound because a negative value has a meaning: the ad stays up until it is
    // closed by a call.
    f("showSeconds", &AdUnitBehaviour::showSeconds).Unit("s");
    f("rewards", &AdUnitBehaviour::rewards);
    // Kept above zero, since at 0 a view would be due again as soon as each load arrived.
    f("refreshSeconds", &AdUnitBehaviour::refreshSeconds).Min(0.1).Unit("s");
    f("revenue", &AdUnitBehaviour::revenue).Min(0);
    f("networkName", &AdUnitBehaviour::networkName);
}

void AdNetworkKitSettings::DeclareFields(engine::Fields<AdNetworkKitSettings>& f) {
    f("initSeconds", &AdNetworkKitSettings::initSeconds).Min(0).Unit("s");
    f("initSucceeds", &AdNetworkKitSettings::initSucceeds);
    f("units", &AdNetworkKitSettings::units);
    f("mediatedNetworks", &AdNetworkKitSettings::mediatedNetworks);
    f("overlayTemplate", &AdNetworkKitSettings::overlayTemplate);
    f("bannerTemplate", &AdNetworkKitSettings::bannerTemplate);
    f("mrecTemplate", &AdNetworkKitSettings::mrecTemplate);
}

}  // namespace clientkits
