#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"

struct SDL_Cursor;
struct SDL_Window;

namespace Vessa::Engine {

/// The window, or its unseen stand-in for taking pictures: it draws frames and passes input on.
class Display : public Service<Display> {
public:
    /// What happened to the window since the last frame.
    struct News {
        bool closed = false;
        std::optional<bool> focused;
    };

    /// Throws when there is no display to open it on.
    Display(const std::string& title, int width, int height, bool visible);
    ~Display();

    bool IsVisible() const { return _visible; }
    Vec2 OutputSize() const;
    /// Feeds pointer and keyboard into `Input`.
    News PumpEvents();

    /// Gets ready what the frame needs. Unless `patient`, slow pictures are left for a later frame.
    void LoadTextures(const DrawList& list, bool patient = false);
    void Render(const DrawList& list);
    void Present();
    /// Writes what was rendered last; call it before `Present`.
    void SavePng(const std::filesystem::path& path);

    bool Prefetch(const Sprite& sprite) { return !_visible || _textures->Prefetch(sprite); }
    std::int64_t TextureBytes() const { return _textures->Bytes(); }
    void SetCursor(const Sprite* sprite);
    void SetIcon(const Sprite& sprite);
    void ShowMessage(const std::string& message);

private:
    [[noreturn]] void GiveUp(const std::string& reason);
    void Close();
    Vec2 WindowToScreen(Vec2 point) const;

    bool _visible;
    bool _vSync = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::map<const Sprite*, SDL_Cursor*> _cursors;
    std::unique_ptr<TextureCache> _textures;
    std::vector<int> _indices;
};

}  // namespace Vessa::Engine
