#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vessa {

using TextMap = std::map<std::string, std::string>;

/// One HTTP or HTTPS exchange that never blocks: it moves on whenever it is asked whether it is done.
class WebRequest {
public:
    /// A GET, or with a form a POST.
    WebRequest(const std::string& url, const TextMap& headers,
               const std::optional<TextMap>& form = std::nullopt);
    ~WebRequest();

    bool Poll();
    /// Of the download, from 0 to 1; 0 while its size is unknown.
    float Progress() const;
    /// Empty unless the network or the server failed.
    const std::string& Error() const { return _error; }
    const std::string& Body() const { return _body; }

    /// Makes a text safe as one segment of a path or one field of a form.
    static std::string Escape(std::string_view text);

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
    std::string _body;
    std::string _error;
    bool _done = false;
};

}  // namespace Vessa
