// The house advert against a web server of the test's own on the loopback, through the device's own network.

#include "mall_library.h"

#include "host/network.h"
#include "mall_dress_up/advert.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace mall_dress_up::testing {
namespace {

// Qt's event loops and network need one application object. It keeps referring to argc and argv,
// so they are static, and it is made on the first call and never deleted, so it outlives every
// test.
QCoreApplication& qtApp() {
    static int argc = 1;
    static char name[] = "mall_dress_up_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QCoreApplication(argc, argv);
    return *app;
}

// Encodes a plain picture in memory, so that the server can send real PNG bytes of a known size.
std::string pngOf(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// Answers every request with what its path is given, or, for a path it is not given, holds it open and says
/// nothing.
class Server {
public:
    // The address is left with port 0, so the system picks a free one and test runs do not
    // collide; getsockname then reads back which it was. The thread starts last, when the pages,
    // the socket and the port are all set.
    explicit Server(std::map<std::string, std::string> pages) : pages_(std::move(pages)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool listening =
            bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener_, 8) == 0;
        EXPECT_TRUE(listening);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The thread must have ended before the sockets are closed, since it uses both the listener
    // and the held list. It notices the flag within one poll, about 20 ms, unless it is still
    // reading a request.
    ~Server() {
        stop_ = true;
        thread_.join();
        for (const int held : held_)
            close(held);
        close(listener_);
    }

    std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Returns a copy made under the lock, because the server thread may be adding to the list.
    std::vector<std::string> paths() {
        const std::scoped_lock lock(mutex_);
        return paths_;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waits in short turns instead of blocking in accept, so that the stop flag is looked
            // at even when nobody connects.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int connection = accept(listener_, nullptr, nullptr);
            std::string request;
            char chunk[2048];
            // A request may arrive in pieces, so reading goes on to the blank line that ends its
            // headers, or until the other side closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
                if (got <= 0)
                    break;
                request.append(chunk, static_cast<std::size_t>(got));
            }
            // The target stands between the first two spaces of the request line. An empty request
            // has no space: find gives npos, adding 1 wraps to 0, and the target comes out empty.
            const auto start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            // Pages are looked up without the query, but the target is recorded with it, so tests
            // can check what was sent along.
            const std::string path = target.substr(0, target.find('?'));
            {
                const std::scoped_lock lock(mutex_);
                paths_.push_back(target);
            }
            const auto page = pages_.find(path);
            if (page == pages_.end()) {
                // Kept open and unanswered, so the client sees a stall and not a refused or closed
                // connection.
                held_.push_back(connection);
                continue;
            }
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(page->second.size()) +
                                       "\r\nConnection: close\r\n\r\n" + page->second;
            // Without MSG_NOSIGNAL, a client that has already hung up would raise SIGPIPE and end
            // the whole test program.
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }

    std::map<std::string, std::string> pages_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    // Belongs to the server thread while it runs; the destructor reads it only after the join.
    std::vector<int> held_;
    // Guards paths_, which the server thread fills while the test reads it.
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

const std::string script = "/data/returneaza-date.php";

mall_dress_up::Portal portalAt(const Server& server) {
    mall_dress_up::Portal portal = testPortal();
    portal.tekumo = server.root();
    return portal;
}

/// The game with the device's network, on a server that answers as each test says.
class AdvertServer : public ::testing::Test {
protected:
    // The order matters: Qt's application comes before any network use, and the server before the
    // game, whose portal needs the port the server was given.
    void start(std::map<std::string, std::string> pages) {
        qtApp();
        server = std::make_unique<Server>(std::move(pages));
        game = std::make_unique<Game>(portalAt(*server));
        game->enterAdvert();
    }
    /// Game time runs ten times as fast as the network's, so that the game's own timeout comes soon.
    void run(int gameMs) {
        // Each turn lets Qt's events run for about 5 ms, without which no reply would be
        // delivered, and then moves the game on by 50 ms. So run(1000) is 20 turns and about a
        // tenth of a second of real time.
        for (int done = 0; done < gameMs; done += 50) {
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
            game->stand.wait(50);
        }
    }
    int frame() { return game->game().frame(); }
    DisplayObject& place() { return game->at("ads.adsPlace"); }

    // Makes the MallGame fixture an object that a test can create itself, after the server is up.
    // The empty TestBody is needed to instantiate it, and the using lines open the members the
    // tests reach for.
    struct Game : MallGame {
        explicit Game(const mall_dress_up::Portal& portal)
            : MallGame(portal, std::make_shared<host::QtHttp>(), std::make_shared<host::QtWebPictures>()) {}
        void TestBody() override {}
        // Goes straight to the advert's frame, passing over the preloader on frame 1.
        void enterAdvert() { game().gotoAndStop(2); }
        using MallGame::at;
        using MallGame::game;
        using MallGame::stand;
    };
    // Declared before the game, so that the game is destroyed first, while its server is still
    // there.
    std::unique_ptr<Server> server;
    std::unique_ptr<Game> game;
};

TEST_F(AdvertServer, AYesShowsThePortalsPictureInTheContainerForEightSeconds) {
    start({{script, "a=1&b=yes&c=ads/pic.png"}, {"/ads/pic.png", pngOf(40, 30)}});
    run(1000);
    ASSERT_EQ(frame(), 2);
    EXPECT_TRUE(place().visible());
    ASSERT_EQ(place().childCount(), 2U) << "its art and the picture";
    const DisplayObject& picture = *place().childAt(1);
    EXPECT_DOUBLE_EQ(picture.x(), 260);
    EXPECT_DOUBLE_EQ(picture.y(), 160);
    EXPECT_EQ(picture.bounds(place()).width, 40);
    // The portal's script is asked first, and the query is compared in full.
    EXPECT_EQ(server->paths().front(), script + "?game=Gildersun&domain=");
    // Together with the first run this makes 8200 ms of game time, just past the eight seconds.
    run(7200);
    EXPECT_EQ(frame(), 3);
}

TEST_F(AdvertServer, ANoGoesOnAtOnce) {
    start({{script, "a=1&b=no&c=ads/pic.png"}});
    run(500);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(server->paths().size(), 1U);
}

TEST_F(AdvertServer, RubbishGoesOnAtOnceAndAnAnswerTooLargeCountsAsNone) {
    // The first text contains zero bytes, so its length of 16 is given; otherwise it would end at
    // the first of them. The second is a long run of separators without a single field.
    for (const std::string& rubbish : {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), std::string(100000, '&')}) {
        start({{script, rubbish}});
        run(500);
        EXPECT_EQ(frame(), 3);
        EXPECT_EQ(server->paths().size(), 1U) << "no picture asked for";
    }
}

TEST_F(AdvertServer, APictureThatIsNoPictureLeavesTheContainerEmptyAndTheGameGoesOnAllTheSame) {
    start({{script, "a=1&b=yes&c=ads/pic.png"}, {"/ads/pic.png", "<script>alert(1)</script>"}});
    run(1000);
    EXPECT_TRUE(place().visible());
    // The answer was a yes, so the container is shown, but only its own art is in it.
    EXPECT_EQ(place().childCount(), 1U);
    run(7200);
    EXPECT_EQ(frame(), 3);
}

TEST_F(AdvertServer, AStalledRequestTimesOutAsNoAdvert) {
    // With no pages at all, every request is held open without an answer.
    start({});
    // At 4800 ms the game is still waiting and at 5200 ms it has moved on, so the timeout must
    // fall between the two.
    run(4800);
    EXPECT_EQ(frame(), 2);
    EXPECT_FALSE(place().visible());
    run(400);
    EXPECT_EQ(frame(), 3);
}

} // namespace
} // namespace mall_dress_up::testing
