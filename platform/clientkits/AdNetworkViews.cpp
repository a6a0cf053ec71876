/*
 * Keeps ad views in a map keyed by format and unit id, and keeps the scene object that draws a
 * view in step with that view's state. At creates an entry on first use, while Find only looks one
 * up. ShowPicture creates the object, HidePicture destroys it, and UpdatePictures redraws a view
 * only when its stored drawing no longer matches its current state.
 */
#include "platform/clientkits/AdNetworkViews.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace clientkits {

std::string_view ViewFormatName(AdViewFormat format) {
    return format == AdViewFormat::Banner ? "BANNER" : "MREC";
}

AdView& AdNetworkViews::At(AdViewFormat format, std::string_view unitId) {
    // try_emplace leaves an existing view untouched, so the identity is filled in once. Map nodes
    // do not move, so the returned reference stays valid while other views are added.
    auto [it, added] = _views.try_emplace(Key{format, std::string(unitId)});
    if (added) {
        it->second.format = format;
        it->second.unitId = std::string(unitId);
    }
    return it->second;
}

const AdView* AdNetworkViews::Find(AdViewFormat format, std::string_view unitId) const {
    auto it = _views.find(Key{format, std::string(unitId)});
    return it == _views.end() ? nullptr : &it->second;
}

// The pointers lead into the map, so changes through them reach the stored views. With refreshAt
// 12.0 a view is due at 12.0 but not at 11.9; a negative refreshAt is never due.
std::vector<AdView*> AdNetworkViews::DueForRefresh(double now) {
    std::vector<AdView*> due;
    for (auto& [key, view] : _views)
        if (view.shown && view.autoRefresh && !view.loading && view.refreshAt >= 0.0 && now >= view.refreshAt)
            due.push_back(&view);
    return due;
}

void AdNetworkViews::ForEach(const std::function<void(const AdView&)>& visit) const {
    for (const auto& [key, view] : _views) visit(view);
}

void AdNetworkViews::ShowPicture(AdView& view, const std::string& templatePath) {
    // A live picture is reused and the template path then has no effect.
    if (!view.picture.Get() && !templatePath.empty()) {
        engine::Engine& world = engine::Engine::Current();
        engine::GameObject& picture = world.Instantiate(engine::Prefab{templatePath});
        world.DontDestroyOnLoad(picture);
        view.picture = &picture;
    }
    UpdatePicture(view);
}

void AdNetworkViews::HidePicture(AdView& view) {
    if (engine::GameObject* picture = view.picture.Get()) engine::Engine::Current().Destroy(*picture);
    view.picture = {};
    view.drawn.reset();
}

void AdNetworkViews::UpdatePictures() {
    const engine::Anchors safeArea = engine::Screen::SafeAreaAnchors();
    for (auto& [key, view] : _views)
        if (!DrawnAsNow(view, safeArea)) UpdatePicture(view);
}

bool AdNetworkViews::DrawnAsNow(const AdView& view, const engine::Anchors& safeArea) {
    // These are exactly the inputs UpdatePicture draws from. A new input must be added here and to
    // AdPictureDrawing, or a change in it alone would not trigger a redraw.
    const std::optional<AdPictureDrawing>& drawn = view.drawn;
    return drawn && view.picture.Get() && drawn->safeArea == safeArea &&
           drawn->background == view.background && drawn->hasAd == view.hasAd &&
           drawn->networkName == view.facts.networkName && drawn->creativeId == view.facts.creativeId;
}

void AdNetworkViews::UpdatePicture(AdView& view) {
    engine::GameObject* picture = view.picture.Get();
    if (!picture) return;
    const engine::Anchors safeArea = engine::Screen::SafeAreaAnchors();
    // The values follow the field order of AdPictureDrawing; the last two are both strings, so the
    // compiler would not notice a swap.
    view.drawn = AdPictureDrawing{safeArea, view.background, view.hasAd, view.facts.networkName,
                                  view.facts.creativeId};
    // Template objects are matched by name, so renaming one in the template stops its updates
    // without an error.
    for (auto* rect : picture->GetComponentsInChildren<engine::RectTransform>(true))
        if (rect->gameObject().name() == "SafeArea") rect->SetAnchors(safeArea);
    for (auto* image : picture->GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name() == "Background") image->SetColor(view.background);
    for (auto* text : picture->GetComponentsInChildren<engine::Text>(true))
        if (text->gameObject().name() == "Label")
            text->SetText(view.hasAd ? "Ad: " + view.facts.networkName + " " + view.facts.creativeId : "");
}

}  // namespace clientkits
