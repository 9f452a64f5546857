/*
 * Turns a polled `WebRequest` into a routine that advances once a frame and reports through
 * callbacks. GET and POST share one path and differ only in whether a form is present. The avatar
 * fetcher builds on it: it awaits the text of the body, then decodes it as a picture.
 */
#include "platform/http/HttpRequest.h"

#include "engine/assets/Assets.h"

namespace Vessa {

Routine HttpRequest::Get(std::string url, TextMap requestHeader) {
    return Send(std::move(url), std::move(requestHeader), std::nullopt);
}

// The form is present even when the map is empty, so this remains a POST.
Routine HttpRequest::Post(std::string url, TextMap postPorm, TextMap requestHeader) {
    return Send(std::move(url), std::move(requestHeader), std::move(postPorm));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// callbacks are read from this object after each wait, so it must live until the routine ends.
Routine HttpRequest::Send(std::string url, TextMap headers, std::optional<TextMap> form) {
    WebRequest webRequest(url, headers, form);
    while (!webRequest.Poll()) {
        if (_onProgress) _onProgress(webRequest.Progress());
        co_await NextFrame();
    }
    // After a failure neither result callback runs, and progress is not brought to 1.
    if (!webRequest.Error().empty()) {
        Log::Error("{}", webRequest.Error());
        if (_onError) _onError(webRequest.Error());
        co_return;
    }
    const std::string& body = webRequest.Body();
    // `Progress` stays at 0 when the server gives no size, so the end is reported explicitly.
    if (_onProgress) _onProgress(1);
    if (_onStringResult) _onStringResult(body);
    if (_onBytesResult) _onBytesResult({body.begin(), body.end()});
}

HttpRequestWendroHead::HttpRequestWendroHead(const StoreSettings& settings)
    : _host(settings.avatarHost), dict{{"referer", settings.fileHost}, {"origin", settings.fileHost}} {}

Routine HttpRequestWendroHead::Get(std::string uid, std::function<void(const Sprite&)> onSpriteResult) {
    // Escaping leaves dots alone, and these two would climb the path.
    if (uid == "." || uid == "..") {
        Log::Error("'{}' is not a player id", uid);
        co_return;
    }
    // The callback below writes into this local by reference. That holds because `picture` and
    // `request` both live in this routine's frame across the wait.
    std::string picture;
    HttpRequest request;
    request.SetStringResult([&picture](const std::string& body) { picture = body; });
    co_await request.Get(_host + WebRequest::Escape(uid) + "/middle", dict);
    // Empty after a failure, which `Send` has already logged, or when the body itself was empty.
    // `onSpriteResult` is not called in either case.
    if (picture.empty()) co_return;

    if (const Sprite* sprite = Assets::DecodeSprite(std::move(picture))) {
        onSpriteResult(*sprite);
    } else {
        Log::Error("The avatar of {} is not a picture", uid);
    }
}

}  // namespace Vessa
