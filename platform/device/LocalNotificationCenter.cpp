/*
 * Keeps the scheduled and cancelled notifications as one record that every change reads whole,
 * edits and writes back. Schedule edits the scheduled list directly, while both cancel calls share
 * CancelWhere. No copy is cached between calls, so the file, or the in-memory record when no data
 * folder is set, is the only state.
 */
#include "platform/device/LocalNotificationCenter.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/device/Application.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

nlohmann::json ToJson(const std::vector<LocalNotification>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& n : list) {
        out.push_back({{"id", n.id},
                       {"channelId", n.channelId},
                       {"title", n.title},
                       {"text", n.text},
                       {"delaySeconds", n.delaySeconds}});
    }
    return out;
}

std::vector<LocalNotification> FromJson(const nlohmann::json& list) {
    std::vector<LocalNotification> out;
    // A value that is no array reads as an empty list; in an entry, a missing key takes 0 or an
    // empty string.
    if (!list.is_array()) return out;
    for (const auto& n : list) {
        out.push_back({n.value("id", 0), n.value("channelId", std::string()), n.value("title", std::string()),
                       n.value("text", std::string()), n.value("delaySeconds", 0LL)});
    }
    return out;
}

// Without a data folder (a test that set none) the record lives in memory only, rather than in
// whatever folder the process happens to run in.
LocalNotificationRecord& RecordWithoutDataFolder() {
    static LocalNotificationRecord record;
    return record;
}

// Written beside the file and moved over it, so that a reader never sees half a file.
void Write(const LocalNotificationRecord& record) {
    const auto file = LocalNotificationCenter::File();
    if (file.empty()) {
        RecordWithoutDataFolder() = record;
        return;
    }
    // The process id in the name keeps two processes from writing the same part file. It lies in
    // the same folder, so the rename stays within one file system.
    auto written = file;
    written += ".part" + std::to_string(::getpid());
    {
        // The enclosing block closes the stream, which flushes it, before the file is moved into
        // place.
        std::ofstream out(written, std::ios::trunc);
        out << nlohmann::json{{"scheduled", ToJson(record.scheduled)},
                              {"cancelled", ToJson(record.cancelled)}}
                   .dump(2);
        if (!out) {
            Log::Error("Local notifications: cannot write " + written.string());
            return;
        }
    }
    std::error_code error;
    // The error_code overload reports a failed move through the log instead of throwing; the
    // previous file then stays as it was.
    std::filesystem::rename(written, file, error);
    if (error) Log::Error("Local notifications: cannot write " + file.string() + ": " + error.message());
}

// Moves the pending notifications that `match` picks to the cancelled ones.
template <class Match>
void CancelWhere(Match match) {
    auto record = LocalNotificationCenter::Read();
    // Entries to keep go to the front and both groups hold their order: with ids 1, 2, 3 and a
    // match on 2, scheduled ends as 1, 3 and cancelled gains 2. The tail has to be copied before
    // it is erased.
    auto moved = std::stable_partition(record.scheduled.begin(), record.scheduled.end(),
                                       [&](const LocalNotification& n) { return !match(n); });
    record.cancelled.insert(record.cancelled.end(), moved, record.scheduled.end());
    record.scheduled.erase(moved, record.scheduled.end());
    Write(record);
}

}  // namespace

std::filesystem::path LocalNotificationCenter::File() {
    const std::filesystem::path& data = Application::Info().persistentDataPath;
    if (data.empty()) return {};
    return data / kFileName;
}

LocalNotificationRecord LocalNotificationCenter::Read() {
    if (File().empty()) return RecordWithoutDataFolder();
    std::ifstream in(File());
    // No file yet is the normal first run, so nothing is logged.
    if (!in) return {};
    // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Local notifications: " + File().string() + " is not readable, starting empty");
        return {};
    }
    return {FromJson(json.value("scheduled", nlohmann::json::array())),
            FromJson(json.value("cancelled", nlohmann::json::array()))};
}

void LocalNotificationCenter::Schedule(const LocalNotification& notification) {
    auto record = Read();
    // A replaced notification is dropped without being recorded as cancelled, and its successor
    // goes to the end of the list.
    std::erase_if(record.scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
    record.scheduled.push_back(notification);
    Write(record);
}

void LocalNotificationCenter::Cancel(int id) {
    CancelWhere([id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotificationCenter::CancelAll() {
    CancelWhere([](const LocalNotification&) { return true; });
}

}  // namespace engine
