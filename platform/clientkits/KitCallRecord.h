// What a stand-in client kit was asked to send: each call kept in memory for
// tests to read, and appended as one JSON line to the kit's file in the data
// folder, so a user can see what the real kit would have sent.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"

namespace clientkits {

struct KitCall {
    std::string name;
    engine::Json args;
};

class KitCallRecord {
public:
    // The file's name inside the data folder's "ClientKits" folder.
    explicit KitCallRecord(std::string fileName) : _fileName(std::move(fileName)) {}

    // Callers leave secrets out of args: the file is readable by the user.
    void Add(std::string_view name, engine::Json args = engine::Json::object());

    const std::vector<KitCall>& Calls() const { return _calls; }
    // The calls of one name, in the order they came.
    std::vector<engine::Json> ArgsOf(std::string_view name) const;
    // Where the lines go; empty while the application has no data folder.
    std::filesystem::path File() const;

private:
    void Append(const std::filesystem::path& file, const engine::Json& line);

    std::string _fileName;
    std::vector<KitCall> _calls;
    // Kept open between calls; opened again when the data folder changes.
    std::ofstream _out;
    std::filesystem::path _openFile;
    bool _fileFailureLogged = false;
};

}  // namespace clientkits
