/*
 * Stores each call in memory and, when there is a data folder, also appends it to a file as a JSON
 * line. Add works out the path anew each time, and Append reopens the stream when that path
 * changes.
 */
#include "platform/clientkits/KitCallRecord.h"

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
    // The line copies args, so it must be built before args is moved into the list below.
    if (const std::filesystem::path file = File(); !file.empty())
        Append(file, {{"call", name}, {"args", args}});
    _calls.push_back({std::string(name), std::move(args)});
}

void KitCallRecord::Append(const std::filesystem::path& file, const engine::Json& line) {
    if (file != _openFile || !_out.is_open()) {
        _out.close();
        _out.clear();
        // With an error code a failed folder creation does not throw; it shows up as a failed
        // open, warned about once.
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        _out.open(file, std::ios::app);
        _openFile = file;
    }
    _out << line.dump() << '\n';
    _out.flush();
    if (!_out && !_fileFailureLogged) {
        _fileFailureLogged = true;
        engine::Log::Warning("Could not write the client kit record " + file.string());
    }
}

std::vector<engine::Json> KitCallRecord::ArgsOf(std::string_view name) const {
    std::vector<engine::Json> found;
    for (const KitCall& call : _calls)
        if (call.name == name) found.push_back(call.args);
    return found;
}

}  // namespace clientkits
