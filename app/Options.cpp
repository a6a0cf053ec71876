/*
 * Turns the argument list into Options. The loop reads arguments from left to right, so a repeated
 * option takes its last value. Rules that involve several options are checked after the loop,
 * where the order of the arguments no longer matters.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace app {

namespace {

// The whole text must be a number: "12x" is refused because parsing stops before the end. stod
// throws on empty or out-of-range text, which is caught here, while from_chars reports the same
// through its error code.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            return used == text.size();
        } catch (...) {
            return false;
        }
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// Shorter frames or runs than this are typing mistakes, not requests.
constexpr double kShortestTime = 0.001;

// stod accepts "inf" and "nan", so isfinite has to refuse them. Both limits are allowed values.
bool IsTimeInRange(double seconds, double longest) {
    return std::isfinite(seconds) && seconds >= kShortestTime && seconds <= longest;
}

}  // namespace

std::string Usage() {
    return "usage: dreadhouse [--headless | --window] [--frames N | --seconds S] [--dt SECONDS]\n"
           "                  [--input FILE | --playthrough] [--data-dir DIR] [--content-dir DIR]\n"
           "                  [--scene NAME] [--screenshot FILE] [--log-level debug|info|warning|error|off]\n"
           "A headless run needs an end: --frames N, --seconds S, --input FILE or --playthrough.\n";
}

// No result means success. After an error message the options may be partly filled and should not
// be used.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    bool headlessAsked = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the index past it, so the loop does not read it as an
        // option. Whatever comes next is taken: "--scene --window" asks for a scene called
        // "--window".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--headless") {
            // Headless is also the default, so o.headless alone cannot tell a request from no
            // choice. The screenshot check below needs to know.
            o.headless = true;
            headlessAsked = true;
        } else if (a == "--playthrough") {
            o.playthrough = true;
        } else if (a == "--window") {
            o.headless = false;
        } else if (a == "--frames" || a == "--seconds" || a == "--dt") {
            auto v = value();
            if (!v) return a + " needs a value";
            if (a == "--frames") {
                long long n = 0;
                // Zero is accepted here, though a screenshot needs at least one frame.
                if (!ParseNumber(*v, n) || n < 0) return "--frames needs a whole number, not '" + *v + "'";
                o.frames = n;
            } else if (a == "--seconds") {
                double s = 0;
                if (!ParseNumber(*v, s) || !IsTimeInRange(s, std::numeric_limits<double>::max()))
                    return "--seconds needs a number of seconds, at least 0.001, not '" + *v + "'";
                o.seconds = s;
            } else {
                double dt = 0;
                // The range is checked on the double, before the value is narrowed to float.
                if (!ParseNumber(*v, dt) || !IsTimeInRange(dt, 1.0))
                    return "--dt needs a frame length from 0.001 to 1 second, not '" + *v + "'";
                o.dt = static_cast<float>(dt);
            }
        } else if (a == "--input" || a == "--data-dir" || a == "--content-dir" || a == "--scene" ||
                   a == "--screenshot") {
            // The chain of conditions below yields a reference to the chosen string, which is then
            // assigned. Its last branch can only be --screenshot, since the outer test lets no
            // other name through.
            auto v = value();
            if (!v) return a + " needs a value";
            (a == "--input"         ? o.inputFile
             : a == "--data-dir"    ? o.dataDir
             : a == "--content-dir" ? o.contentDir
             : a == "--scene"       ? o.scene
                                    : o.screenshot) = *v;
        } else if (a == "--log-level") {
            auto v = value();
            if (!v) return "--log-level needs a value";
            using engine::LogLevel;
            if (*v == "debug") o.logLevel = LogLevel::Debug;
            else if (*v == "info") o.logLevel = LogLevel::Info;
            else if (*v == "warning") o.logLevel = LogLevel::Warning;
            else if (*v == "error") o.logLevel = LogLevel::Error;
            else if (*v == "off") o.logLevel = LogLevel::Off;
            else return "unknown log level '" + *v + "'";
        } else {
            return "unknown argument '" + a + "'";
        }
    }
    if (!o.screenshot.empty()) {
        // The picture is of the window, taken when the run ends.
        if (headlessAsked) return "--screenshot needs a window, not --headless";
        // A --seconds value needs no such test for zero, because parsing already refused less than
        // 0.001.
        if (!(o.frames && *o.frames > 0) && !o.seconds)
            return "--screenshot needs --frames N (N > 0) or --seconds S";
        // Asking for a picture is enough to choose a window run; --window need not be given.
        o.headless = false;
    }
    if (o.playthrough && !o.inputFile.empty())
        return "--playthrough plays the scenes' own recordings, not --input FILE";
    // Nothing ends a headless game by itself.
    if (o.headless && !o.frames && !o.seconds && o.inputFile.empty() && !o.playthrough)
        return "a headless run needs an end: --frames N, --seconds S, --input FILE or --playthrough";
    return std::nullopt;
}

}  // namespace app
