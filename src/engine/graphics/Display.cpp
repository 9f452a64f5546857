/*
 * Owns the SDL window and renderer, turns SDL events into Input calls and draws lists of textured
 * quads. For a frame, LoadTextures fills the cache that Render looks into, and Present shows the
 * result. SavePng reads back what Render has drawn. The constructor, GiveUp and the destructor
 * share Close, which copes with a display that is only partly set up.
 */
#include "engine/graphics/Display.h"

#include <cmath>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/Input.h"
#include "engine/system/QuietProbe.h"
#include "engine/time/Time.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VESSA_CHECKS_LEAKS
#endif
#endif

namespace Vessa::Engine {
namespace {

/// The graphics driver never frees some of what it allocates, so the leak check looks away meanwhile.
#ifdef VESSA_CHECKS_LEAKS
using InDriver = __lsan::ScopedDisabler;
#else
// An empty type lets the methods declare their guard the same way in builds without the leak
// check.
struct InDriver {};
#endif

/// A picture that takes longer than this to decode shows a frame or two late rather than hold the game up.
constexpr std::chrono::milliseconds FRAME_PATIENCE{10};
constexpr std::chrono::minutes SCREENSHOT_PATIENCE{5};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A view of the pixels, which must outlive it.
Surface SurfaceOf(Pixels& pixels) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                               pixels.Pitch(), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Rounds the edges and not the size, so neighbours still meet: spans 0 to 10.4 and 10.4 to 20
// become 0 to 10 and 10 to 20.
SDL_Rect Rounded(const Rect& rect) {
    const glm::ivec2 min(glm::round(rect.min));
    const glm::ivec2 max(glm::round(rect.max));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::control;
        case SDLK_KP_ENTER: return Key::enter;
        // The back button of Android devices acts as escape.
        case SDLK_AC_BACK: return Key::escape;
        default: break;
    }
    // Relies on both SDL and Key numbering the function keys in a row: F5 becomes f1 + 4.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::f1) + code - SDLK_F1);
    // SDL's codes below 128 are ASCII, such as 97 for the A key, and are cast unchanged.
    if (code > 0 && code < 128) return static_cast<Key>(code);
    return std::nullopt;
}

}  // namespace

Display::Display(const std::string& title, int width, int height, bool visible) : _visible(visible) {
    [[maybe_unused]] const InDriver inDriver;
    // The override priority beats an SDL_VIDEODRIVER set in the environment. SDL reads the hint
    // while starting video, so it has to come before that.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Keeps SDL from turning an interrupt signal into a quit event, so Ctrl+C ends a hidden run
    // directly.
    if (!visible) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (const QuietProbe quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GiveUp(fmt::format("No display is available ({})", SDL_GetError()));
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Video can start on a driver that shows nothing, which would leave the player with an unseen
    // game. Someone who set SDL_VIDEODRIVER chose the driver and is let through.
    if (visible && (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        GiveUp("No display is available; start the game from a desktop session");
    }

    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (_window) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    // A renderer is only made for a window, so this one test covers both failures.
    if (!_renderer) GiveUp(fmt::format("Cannot open a window with OpenGL ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window, 480, 270);
    IMG_Init(IMG_INIT_PNG);
    _textures = std::make_unique<TextureCache>(_renderer);
}

Display::~Display() {
    Close();
}

void Display::GiveUp(const std::string& reason) {
    // A constructor that throws gets no destructor call, so what was made so far must be released
    // here.
    Close();
    throw std::runtime_error(reason);
}

void Display::Close() {
    // Textures belong to the renderer and the renderer to the window, so they go in that order.
    _textures.reset();
    for (const auto& [sprite, cursor] : _cursors) SDL_FreeCursor(cursor);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Display::OutputSize() const {
    glm::ivec2 size{0};
    // These are real pixels, which outnumber the window's own units on a high-density screen.
    SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
    return size;
}

Vec2 Display::WindowToScreen(Vec2 point) const {
    glm::ivec2 window{1};
    SDL_GetWindowSize(_window, &window.x, &window.y);
    // Goes from window units to output pixels and then back through the letterbox. With a window
    // of 640x360 and an output of 1280x720, the point (320, 180) first becomes (640, 360).
    return DrawList::Letterbox(OutputSize()).Inverse() * (point * OutputSize() / Vec2(window));
}

Display::News Display::PumpEvents() {
    News news;
    // Empties the queue; after several focus changes the last one counts.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: news.closed = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.focused = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) news.focused = false;
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::RemovePointer();
                break;
            case SDL_MOUSEMOTION:
                Input::MovePointer(WindowToScreen(Vec2(event.motion.x, event.motion.y)));
                break;
            // The first finger arrives as these too; any further ones are ignored.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
                const auto button = event.button.button == SDL_BUTTON_LEFT ? PointerButton::primary
                                                                           : PointerButton::secondary;
                // The pointer moves first, so that the press or release lands where it happened
                // even if no motion event came before.
                Input::MovePointer(WindowToScreen(Vec2(event.button.x, event.button.y)));
                event.type == SDL_MOUSEBUTTONDOWN ? Input::Press(button) : Input::Release(button);
                // A lifted finger leaves nothing hovering. This follows the release, which still
                // needs the pointer in place.
                if (event.type == SDL_MOUSEBUTTONUP && event.button.which == SDL_TOUCH_MOUSEID)
                    Input::RemovePointer();
                break;
            }
            case SDL_MOUSEWHEEL: Input::Scroll(event.wheel.preciseY); break;
            case SDL_TEXTINPUT: Input::Type(event.text.text); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are dropped, except for backspace, which goes on deleting.
                if (const auto key = KeyOf(event.key.keysym.sym);
                    key && (!event.key.repeat || key == Key::backspace)) {
                    event.type == SDL_KEYDOWN ? Input::PressKey(*key) : Input::ReleaseKey(*key);
                }
                break;
            default: break;
        }
    }
    return news;
}

void Display::LoadTextures(const DrawList& list, bool patient) {
    [[maybe_unused]] const InDriver inDriver;
    _textures->Load(list, patient ? SCREENSHOT_PATIENCE : FRAME_PATIENCE);
}

void Display::Render(const DrawList& list) {
    [[maybe_unused]] const InDriver inDriver;
    // Colours must already be multiplied by their alpha: the result is source + target * (1 -
    // alpha). White at half alpha arrives as 0.5, and over 0.2 it gives 0.5 + 0.1 = 0.6.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // SDL uses this mode for geometry without a texture; textures carry their own, set below.
    SDL_SetRenderDrawBlendMode(_renderer, premultiplied);

    for (const DrawList::Batch& batch : list.batches) {
        // Four vertices make a quad of two triangles, so 8 vertices need 12 indices.
        const int indexCount = batch.vertexCount / 4 * 6;
        // The indices count from the start of a batch, so one list serves them all and only grows
        // for a larger batch. With 12 indices stored, the next quad begins at vertex 12 / 6 * 4 =
        // 8.
        for (int first = static_cast<int>(_indices.size()) / 6 * 4; first < batch.vertexCount; first += 4) {
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        SDL_Texture* texture = _textures->Find(batch.texture);
        // A picture without a texture is left out of this frame; a flat batch needs none and is
        // drawn with a null one.
        if (!texture && batch.texture.kind != TextureKey::Kind::flat) continue;
        if (texture) SDL_SetTextureBlendMode(texture, premultiplied);

        const SDL_Rect clip = Rounded(batch.clip);
        // Clips that do not overlap intersect to a negative size: 0 to 10 with 20 to 30 gives a
        // width of -10, which counts as empty too.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(_renderer, &clip);
        const DrawList::Vertex& vertex = list.vertices[batch.firstVertex];
        constexpr int STRIDE = sizeof vertex;
        // Position, colour and uv are read from the same interleaved vertices, hence the equal
        // strides. The index list may be longer than this batch needs, so the count limits it.
        SDL_RenderGeometryRaw(_renderer, texture, &vertex.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), STRIDE, &vertex.uv.x,
                              STRIDE, batch.vertexCount, _indices.data(), indexCount, sizeof(int));
    }
}

void Display::Present() {
    [[maybe_unused]] const InDriver inDriver;
    // The renderer is told only when the setting changes.
    if (const bool vSync = Time::VSyncCount() > 0; vSync != _vSync)
        SDL_RenderSetVSync(_renderer, _vSync = vSync);
    if (!_visible) {
        // With nothing to show, the driver would put the drawing off; reading a pixel makes it finish.
        const SDL_Rect corner{0, 0, 1, 1};
        Pixels::Rgba pixel{};
        SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof pixel);
    }
    SDL_RenderPresent(_renderer);
}

// Call it after Render and before Present, since SDL does not keep the drawn picture once it is
// presented.
void Display::SavePng(const std::filesystem::path& path) {
    [[maybe_unused]] const InDriver inDriver;
    const glm::ivec2 size(OutputSize());
    Pixels pixels{size.x, size.y};
    pixels.data.resize(static_cast<std::size_t>(size.x) * size.y);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                                           pixels.Pitch()) == 0;
    // The alpha left over from blending would make parts of the picture see-through.
    for (Pixels::Rgba& pixel : pixels.data) pixel[3] = 255;
    if (!read || IMG_SavePNG(SurfaceOf(pixels).get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {} ({})", path.string(), SDL_GetError()));
    }
}

void Display::SetCursor(const Sprite* sprite) {
    if (!sprite) return SDL_SetCursor(SDL_GetDefaultCursor());
    // The reference fills the map's own entry, so a cursor is made once for each sprite address.
    // If that fails, the entry stays null, the present cursor remains and the next call tries
    // again.
    SDL_Cursor*& cursor = _cursors[sprite];
    if (!cursor) {
        Pixels pixels = Pixels::FromFile(sprite->file);
        pixels.Halve();
        // The pivot counts up from the bottom, but picture rows count down from the top. In a
        // picture of 33x33, pivot (0, 1) gives (0, 0) and (0.5, 0.5) gives (16, 16); subtracting 1
        // keeps a pivot of 1 inside the picture.
        const glm::ivec2 hotSpot(Vec2(sprite->pivot.x, 1 - sprite->pivot.y) *
                                 Vec2(pixels.width - 1, pixels.height - 1));
        cursor = SDL_CreateColorCursor(SurfaceOf(pixels).get(), hotSpot.x, hotSpot.y);
    }
    if (cursor) SDL_SetCursor(cursor);
}

void Display::SetIcon(const Sprite& sprite) {
    Pixels pixels = Pixels::FromFile(sprite.file);
    // A picture without pixels leaves the icon as it was. SDL copies the surface, so the pixels
    // may go afterwards.
    if (!pixels.data.empty()) SDL_SetWindowIcon(_window, SurfaceOf(pixels).get());
}

void Display::ShowMessage(const std::string& message) {
    // Blocks until the player closes the box.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(_window), message.c_str(), _window);
}

}  // namespace Vessa::Engine
