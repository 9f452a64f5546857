/*
 * Sends real requests over the loopback address to a small server that runs in its own thread. The
 * fixture's callbacks store text, size, progress and errors, and Play runs a request as a task,
 * stepping the engine and counting frames. The server watches that count and holds its answer back
 * for a while, which proves that the game goes on during a request. A server therefore has to
 * exist before the request starts and keeps a reference to the fixture's counter.
 */
#include <atomic>
#include <cstdlib>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http/HttpRequest.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using testing::HasSubstr;

/// Answers one request on the loopback address, once the game has played a few frames without the answer.
class OneShotServer {
public:
    OneShotServer(std::string status, std::string body, const std::atomic<int>& frames) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(_socket, 1);
        // No port was given to bind, so the system picked a free one, and this reads it back for
        // the url.
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

        // The status goes in as it is, so a test can add header lines after it, as the redirect
        // below does.
        const std::string reply =
            fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        // Started last, when the socket already listens. The thread keeps this, so the object must
        // stay where it is.
        _thread = std::jthread([this, reply, &frames](const std::stop_token& stop) {
            const int client = accept(_socket, nullptr, nullptr);
            // This is how the thread ends when nobody connects and the destructor shuts the socket
            // down.
            if (client < 0) return;
            // Waits for ten more frames of the game, or for the stop that comes with destruction,
            // so a test that gives up does not hang here.
            for (const int until = frames + 10; frames < until && !stop.stop_requested();)
                std::this_thread::yield();
            std::string buffer(4096, '\0');
            // A failed recv returns -1, which is turned into an empty request.
            _request = buffer.substr(0, std::max<ssize_t>(recv(client, buffer.data(), buffer.size(), 0), 0));
            // Without MSG_NOSIGNAL a client that has already hung up would end the whole test
            // process with SIGPIPE.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    ~OneShotServer() {
        // Wakes a thread still waiting in accept, which could otherwise not be joined.
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
    }

    const std::string& Request() {
        // Joining first makes the thread's write to _request visible without a lock. A second call
        // would throw, as the thread can be joined just once.
        _thread.join();
        return _request;
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _request;
    // Declared last and so destroyed first: it is stopped and joined while the members it uses
    // still exist.
    std::jthread _thread;
};

class Http : public EngineTest {
protected:
    Http() {
        // Keeps a proxy set in the environment from taking the requests meant for the local
        // server.
        setenv("no_proxy", "127.0.0.1", 1);
        request.SetStringResult([this](const std::string& body) { text = body; });
        request.SetBytesResult([this](const HttpRequest::Bytes& body) { bytes = body.size(); });
        request.SetProgressCallBack([this](float share) { progress.push_back(share); });
        request.SetErrorCallBack([this](const std::string& message) { error = message; });
    }

    /// The network keeps real time.
    void Play(Routine routine) {
        const Job job = Scene::Create("client").Add<Component>().StartTask(std::move(routine));
        // Each frame sleeps for at least a millisecond, so the limit allows 20 seconds or more
        // before the test fails. Counting the frame is also what lets the server answer.
        for (const int limit = frames + 20000; job.Running() && frames < limit; ++frames) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(job.Done());
    }

    // Atomic because the server's thread reads it while Play counts.
    std::atomic<int> frames = 0;
    HttpRequest request;
    std::string text, error;
    std::size_t bytes = 0;
    std::vector<float> progress;
};

TEST_F(Http, AGetReportsProgressFrameByFrameAndThenItsBody) {
    OneShotServer server("200 OK", "clay", frames);
    Play(request.Get(server.url + "jar", {{"X-Kiln", "hot"}}));

    EXPECT_THAT(server.Request(), testing::AllOf(HasSubstr("GET /jar "), HasSubstr("X-Kiln: hot")));
    EXPECT_EQ(text, "clay");
    EXPECT_EQ(bytes, 4U);
    // The server holds back for ten frames, so progress must have been reported several times
    // before the body came.
    ASSERT_GT(progress.size(), 5U);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(Http, APostSendsAnEncodedForm) {
    OneShotServer server("200 OK", "", frames);
    Play(request.Post(server.url, {{"a&b", "1 = 2"}, {"c", ""}}));
    // A space becomes %20 and not a plus sign, and an empty value keeps its equals sign. The blank
    // line before it shows that nothing else stands in the body.
    EXPECT_THAT(server.Request(), testing::EndsWith("\r\n\r\na%26b=1%20%3D%202&c="));
}

TEST_F(Http, FailuresAreLoggedAndGiveNoResult) {
    const OneShotServer missing("404 Not Found", "gone", frames);
    // Following this would lead from the network to a local file, so the request has to fail.
    const OneShotServer redirect("302 Found\r\nLocation: file:///etc/hostname", "", frames);
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closed = OneShotServer("", "", frames).url;
    const std::tuple<std::string, TextMap, const char*> cases[] = {
        {missing.url, {}, "404"},
        {closed, {}, "connect"},
        {"file:///etc/hostname", {}, "file"},
        {redirect.url, {}, "file"},
        {closed, {{"X", "1\r\nHost: elsewhere"}}, "line break"},
    };
    for (const auto& [url, headers, complaint] : cases) {
        error.clear();
        Play(request.Get(url, headers));
        EXPECT_THAT(error, HasSubstr(complaint)) << url;
        EXPECT_TRUE(TakeError(complaint)) << url;
    }
    // The body "gone" of the 404 must not have reached the result callback.
    EXPECT_EQ(text, "");
}

TEST_F(Http, AnAvatarIsFetchedByItsEscapedIdAndBecomesASprite) {
    const Sprite& bull = *Assets::Get<Sprite>("bull");
    OneShotServer server("200 OK", *System::ReadFile(bull.file), frames);
    HttpRequestWendroHead avatars({.fileHost = "files.example", .avatarHost = server.url});
    Vec2 size{0};

    // The slashes and the question mark of the id are escaped, so it stays a single part of the
    // path and cannot start a query.
    Play(avatars.Get("../7?x", [&](const Sprite& sprite) { size = sprite.size; }));

    EXPECT_THAT(server.Request(),
                testing::AllOf(HasSubstr("GET /..%2F7%3Fx/middle "), HasSubstr("referer: files.example")));
    EXPECT_EQ(size, bull.size * 2.0f);
}

}  // namespace
}  // namespace Vessa::Testing
