#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/time/Task.h"
#include "platform/StoreSettings.h"
#include "platform/http/WebRequest.h"

namespace Vessa {

/// A request to a web service, as a routine that reports through callbacks. Any of them may stay unset.
class HttpRequest : public Object {
public:
    using Bytes = std::vector<std::uint8_t>;

    void SetStringResult(std::function<void(const std::string&)> callback) {
        _onStringResult = std::move(callback);
    }
    void SetBytesResult(std::function<void(const Bytes&)> callback) { _onBytesResult = std::move(callback); }
    void SetProgressCallBack(std::function<void(float)> callback) { _onProgress = std::move(callback); }
    void SetErrorCallBack(std::function<void(const std::string&)> callback) {
        _onError = std::move(callback);
    }

    Routine Get(std::string url, TextMap requestHeader);
    Routine Post(std::string url, TextMap postPorm, TextMap requestHeader = {});

private:
    Routine Send(std::string url, TextMap headers, std::optional<TextMap> form);

    std::function<void(const std::string&)> _onStringResult;
    std::function<void(const Bytes&)> _onBytesResult;
    std::function<void(float)> _onProgress;
    std::function<void(const std::string&)> _onError;
};

/// Fetches a player's avatar from the store platform's image service.
class HttpRequestWendroHead : public Object {
public:
    explicit HttpRequestWendroHead(const StoreSettings& settings);

    /// The sprite has the picture's own size. A failure is only logged.
    Routine Get(std::string uid, std::function<void(const Sprite&)> onSpriteResult);

private:
    std::string _host;
    TextMap dict;
};

/// Another player of the store platform.
struct PlatformFriend {
    enum class StatusEnum { ONLINE, OFFLINE };

    std::string platformId;
    std::string name;
    StatusEnum status = StatusEnum::ONLINE;
    const Sprite* iconSprite = nullptr;
};

/// The player, as the store platform knows them.
struct PlayerInfos {
    std::string name;
    std::string platformId;
    const Sprite* platformSprite = nullptr;
};

}  // namespace Vessa
