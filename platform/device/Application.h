// What the phone tells about the running application, and asks of it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct ApplicationInfo {
    std::string identifier = "com.lumeno.dreadhouse";
    std::string version = "1.0.0";
    std::string platform = "Android";
    bool isDevelopment = false;
    std::filesystem::path persistentDataPath;  // the data folder
};

class Application {
public:
    static const ApplicationInfo& Info();
    static void SetInfo(ApplicationInfo info);
    // Asks the running engine to stop after this frame.
    static void Quit();
    // Logs the address and, where a browser may be shown (SystemBrowser), opens it
    // there. Only http and https addresses are accepted; returns whether it was.
    static bool OpenURL(std::string_view url);
    // The frame rate the game asks for; -1 (the default) leaves it to the platform.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
