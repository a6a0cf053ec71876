/*
 * Keeps the single services object that the module framework talks to, in a static slot owned by
 * Provided(). ModuleServices() lends a reference to it and ProvideModuleServices() exchanges it;
 * both go through the slot, which starts out with the fallback NoServices, so there is an object
 * to call from the first use on.
 */
#include "kit/core/ILNModuleServices.h"

#include <utility>

#include "platform/engine/Log.h"

namespace Lumeno::Core {

namespace {

// A program that links the framework without the services.
class NoServices final : public ILNModuleServices {
public:
    void AddDefaultValue(std::string_view, int) override { ReportOnce(); }
    bool GetBooleanValue(std::string_view) override {
        ReportOnce();
        return true;
    }
    void InitializeDefaultValues() override { ReportOnce(); }
    void NewDesignEvent(std::initializer_list<std::string_view>, EventFields, float) override {
        ReportOnce();
    }

private:
    void ReportOnce() {
        if (_reported) return;
        _reported = true;
        engine::Log::Error(
            "[Lumeno] The kit's services are missing: every module is switched on and no "
            "event is sent");
    }
    bool _reported = false;
};

std::unique_ptr<ILNModuleServices>& Provided() {
    static std::unique_ptr<ILNModuleServices> services = std::make_unique<NoServices>();
    return services;
}

}  // namespace

ILNModuleServices& ModuleServices() {
    return *Provided();
}

std::unique_ptr<ILNModuleServices> ProvideModuleServices(std::unique_ptr<ILNModuleServices> services) {
    if (!services) services = std::make_unique<NoServices>();
    // After the swap the parameter owns the previous services, so they live on with the caller;
    // references taken earlier from ModuleServices() point to that object, not to the new one.
    std::swap(services, Provided());
    return services;
}

}  // namespace Lumeno::Core
