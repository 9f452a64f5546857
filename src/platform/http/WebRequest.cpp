/*
 * Runs one libcurl transfer through the multi interface, so that the caller's thread does the work
 * in small steps. The constructor only sets up the transfer; bytes move during `Poll`, which
 * collects them in `_body` and settles `_error` and `_done`. Read the error before trusting the
 * body, as a transfer that breaks off can leave part of one.
 */
#include "platform/http/WebRequest.h"

#include <array>

#include <curl/curl.h>

namespace Vessa {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 8;
// Used twice: for making the connection, and for how long a transfer may stall.
constexpr long PATIENCE_SECONDS = 30;

// Curl calls this once for each chunk, so the bytes are appended. Returning any other count than
// it was given would make curl abort the transfer.
std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

// Both sides are escaped, so a '&' or '=' inside a value cannot split a field. The fields come in
// the order of the map: b = "2" and a = "x y" give "a=x%20y&b=2".
std::string EncodeForm(const TextMap& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += WebRequest::Escape(name) + '=' + WebRequest::Escape(value);
    }
    return encoded;
}

}  // namespace

// Owns the curl handles. The easy handle has to leave the multi handle before either is cleaned
// up, and the header list goes last because curl uses it without copying it.
struct WebRequest::Transfer {
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    // Zeroed, so an empty first character means that curl wrote no message.
    std::array<char, CURL_ERROR_SIZE> error{};
};

WebRequest::WebRequest(const std::string& url, const TextMap& headers, const std::optional<TextMap>& form)
    : _transfer(std::make_unique<Transfer>()) {
    for (const auto& [name, value] : headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break would end this header and start another one. The request is then done
        // before it starts: the first `Poll` returns true and `Error` tells why.
        if (line.find_first_of("\r\n") != std::string::npos) {
            _error = "A request header holds a line break";
            _done = true;
            return;
        }
        _transfer->headers = curl_slist_append(_transfer->headers, line.c_str());
    }

    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->headers);
    // Curl copies the fields here, which it must, as the encoded string dies at the end of the
    // statement. Setting them also turns the request into a POST.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(*form).c_str());

    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, PATIENCE_SECONDS);
    // There is no limit on the total time. A download is given up when it stays below 1 byte a
    // second for 30 seconds, so a slow one that keeps moving can finish.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, PATIENCE_SECONDS);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);

    // Makes a status of 400 or more a failed transfer, instead of a success whose body is an error
    // page.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _transfer->error.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // Curl keeps this address, so the object must stay where it is; its members already rule out
    // copying and moving.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
    curl_multi_add_handle(_transfer->multi, easy);
}

// Defined here because `Transfer` is an incomplete type in the header, and the unique pointer
// needs the whole type to delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (_done) return true;
    int remaining = 0;
    if (const CURLMcode result = curl_multi_perform(_transfer->multi, &remaining); result != CURLM_OK) {
        _error = curl_multi_strerror(result);
        return _done = true;
    }
    // Null until the transfer is over. There is one transfer, so the first message is its result.
    const CURLMsg* message = curl_multi_info_read(_transfer->multi, &remaining);
    if (message && message->data.result != CURLE_OK) {
        // The buffer holds the more specific text when curl has filled it; otherwise the general
        // text for the code is used.
        _error =
            _transfer->error[0] != '\0' ? _transfer->error.data() : curl_easy_strerror(message->data.result);
    }
    return _done = message != nullptr;
}

float WebRequest::Progress() const {
    curl_off_t size = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // Curl gives -1 for an unknown size. With 300 of 1200 bytes received, the result is 0.25.
    return size > 0 ? static_cast<float>(_body.size()) / static_cast<float>(size) : 0;
}

std::string WebRequest::Escape(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator cannot allow.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace Vessa
