#include "platform/clientkits/KitCallRecord.h"

#include <fstream>
#include <system_error>

#include "platform/device/Application.h"
#include "platform/engine/Log.h"

namespace clientkits {

std::filesystem::path KitCallRecord::File() const {
    const std::filesystem::path& data = engine::Application::Info().persistentDataPath;
    if (data.empty()) return {};
    return data / "ClientKits" / _fileName;
}

void KitCallRecord::Add(std::string_view name, engine::Json args) {
    const std::filesystem::path file = File();
    if (!file.empty()) {
        engine::Json line = {{"call", name}, {"args", args}};
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream out(file, std::ios::app);
        out << line.dump() << '\n';
        if (!out && !_fileFailureLogged) {
            _fileFailureLogged = true;
            engine::Log::Warning("Could not write the client kit record " + file.string());
        }
    }
    _calls.push_back({std::string(name), std::move(args)});
}

std::vector<engine::Json> KitCallRecord::ArgsOf(std::string_view name) const {
    std::vector<engine::Json> found;
    for (const KitCall& call : _calls)
        if (call.name == name) found.push_back(call.args);
    return found;
}

}  // namespace clientkits
