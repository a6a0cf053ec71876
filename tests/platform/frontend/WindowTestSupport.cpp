/*
 * Drives a real window from test code: pushes synthetic SDL events, steps the front end and engine
 * frame by frame, and compares captured frames pixel by pixel. WindowTest owns the front end but
 * only borrows its engine, so a subclass calls Use before the first frame; WindowLevelTest does so
 * with an engine of its own and the fixture level. googletest runs TearDown even after a skipped
 * or failed SetUp, so both teardowns have to cope with members that were not created.
 */
#include "WindowTestSupport.h"

#include <set>

#include "platform/engine/Log.h"
#include "platform/frontend/InputTranslator.h"
#include "platform/frontend/UiDrawer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine::frontend::testing {

// SDL copies the event into its queue, so the local may go out of scope; nothing reacts until the
// queue is next read.
void PushMouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMouseMotion(int x, int y, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

int DifferentPixels(const RgbImage& a, const RgbImage& b) {
    // Unequal sizes count as every pixel of the first image: 450 by 800 against 10 by 10 gives
    // 360000.
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += !(a.At(x, y) == b.At(x, y));
    return n;
}

int PixelsOfColor(const RgbImage& image, RgbColor color) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += image.At(x, y) == color;
    return n;
}

int DistinctColors(const RgbImage& image) {
    std::set<std::uint32_t> colors;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            RgbColor c = image.At(x, y);
            // Packs the colour into one integer the set can order: (255, 128, 0) becomes 0xFF8000.
            colors.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    return static_cast<int>(colors.size());
}

RgbColor ToPixel(Color c) {
    // Clamping comes before the cast, since 1.2 would scale to 306, which does not fit in a byte;
    // 0.5 gives 127.5 and rounds to 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

void WindowTest::SetUp() {
    REQUIRE_VIRTUAL_DISPLAY();
    Log::SetConsole(false);
    frontEnd = FrontEnd::Open({"window test", 450, 800});
    ASSERT_NE(frontEnd, nullptr);
}

void WindowTest::Use(Engine& running) {
    engine = &running;
    // Has to be registered before a scene is loaded, or that load is missing from `loads`. The
    // callback keeps a pointer to this fixture.
    engine->OnSceneLoaded([this](const std::string& name) { loads.push_back(name); });
}

void WindowTest::TearDown() {
    frontEnd.reset();
    Screen::Reset();
    Log::SetConsole(true);
}

void WindowLevelTest::SetUp() {
    previousContent = Content::Root();
    Content::SetRoot(std::filesystem::path(DREADHOUSE_FIXTURES_DIR) / "frontend");
    WindowTest::SetUp();
    // A skip or a failed assertion returns only from WindowTest::SetUp; going on here would run
    // frames without a front end.
    if (IsSkipped() || HasFatalFailure()) return;
    ownEngine = std::make_unique<Engine>();
    Use(*ownEngine);
    engine->SetBuildList({kFixtureLevel});
    engine->LoadScene(kFixtureLevel);
    Frames(2);
    ASSERT_EQ(loads, std::vector<std::string>{kFixtureLevel});
}

void WindowLevelTest::TearDown() {
    ownEngine.reset();
    WindowTest::TearDown();
    Content::SetRoot(previousContent);
}

void WindowTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_NE(frontEnd->Frame(*engine, kFrame), FrameResult::Closed);
        frontEnd->Present();
    }
}

RgbImage WindowTest::FrameShot() {
    EXPECT_NE(frontEnd->Frame(*engine, kFrame), FrameResult::Closed);
    auto image = frontEnd->Capture();
    frontEnd->Present();
    EXPECT_TRUE(image.has_value());
    return image.value_or(RgbImage{});
}

GameObject& WindowTest::Find(const char* name) {
    GameObject* object = engine->FindObject(name);
    // Throws because a reference has no empty value to return; googletest reports the exception as
    // a failure of the test.
    if (!object) throw std::runtime_error(std::string("no active object named ") + name);
    return *object;
}

std::pair<int, int> WindowTest::CentreOf(const GameObject& uiObject) {
    Vec2 centre = UiDrawer::ToWindow(ScreenRectOf(uiObject).center(), static_cast<float>(Screen::height()));
    return {static_cast<int>(centre.x), static_cast<int>(centre.y)};
}

void WindowTest::Tap(const GameObject& uiObject) {
    // Worked out once, before the press, so the release lands on the same point even if the press
    // moves or destroys the object.
    auto [x, y] = CentreOf(uiObject);
    PushMouseButton(x, y, true);
    Frames(1);
    PushMouseButton(x, y, false);
    Frames(1);
}

}  // namespace engine::frontend::testing
