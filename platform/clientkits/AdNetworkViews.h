// The stand-in's banner and MREC views: one per format and unit id, created
// at a position, loading by themselves and, while shown, refreshing on a
// timer as long as the automatic refresh is on. A shown view is drawn from an object template in
// the screen's safe area, so no notch or rounded corner covers it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clientkits/AdNetworkFacts.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace clientkits {

enum class AdViewFormat { Banner, MRec };
enum class AdViewPosition { BottomCenter, Centered };

std::string_view ViewFormatName(AdViewFormat format);

// What a view's picture was last drawn with.
struct AdPictureDrawing {
    engine::Anchors safeArea;
    engine::Color background;
    bool hasAd = false;
    std::string networkName;
    std::string creativeId;
};

struct AdView {
    AdViewFormat format = AdViewFormat::Banner;
    std::string unitId;
    AdViewPosition position = AdViewPosition::BottomCenter;
    engine::Color background = engine::Color::Clear();
    std::string placement;
    bool autoRefresh = true;
    bool shown = false;
    bool loading = false;
    bool hasAd = false;
    int failuresDone = 0;
    double refreshAt = -1.0;  // negative: no refresh waiting
    AdFacts facts;
    engine::Handle<engine::GameObject> picture;
    // Empty until the picture is drawn; a frame that would draw it the same way leaves it alone.
    std::optional<AdPictureDrawing> drawn;
};

class AdNetworkViews {
public:
    using Key = std::pair<AdViewFormat, std::string>;

    // The view, made on first use.
    AdView& At(AdViewFormat format, std::string_view unitId);
    const AdView* Find(AdViewFormat format, std::string_view unitId) const;
    // Shown views whose refresh is due at `now`.
    std::vector<AdView*> DueForRefresh(double now);
    void ForEach(const std::function<void(const AdView&)>& visit) const;

    // Draws the view from the template (nothing when it is empty), or updates its picture.
    static void ShowPicture(AdView& view, const std::string& templatePath);
    static void HidePicture(AdView& view);
    // Keeps each picture inside the safe area and showing the ad it holds.
    void UpdatePictures();

private:
    static void UpdatePicture(AdView& view);
    static bool DrawnAsNow(const AdView& view, const engine::Anchors& safeArea);

    std::map<Key, AdView> _views;
};

}  // namespace clientkits
