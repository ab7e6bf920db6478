/*
 * Puts the app together: window, renderer, frame loop, player and the services that the games
 * call. Input, ticks and the answers of loads run on Qt's event loop; each runs game code and
 * leads to `paint`, which draws what changed, shows it and records the figures. All of it lives in
 * `Shell::Parts`, on the heap because the callbacks keep its address. The constructor wires the
 * parts and paints once; `start` loads the first movie, and only then does the games' clock run.
 */
#include "host/shell.h"

#include "host/ads/house_ads.h"
#include "host/application.h"
#include "host/audio/sdl_audio_out.h"
#include "host/browser.h"
#include "host/context_menu.h"
#include "host/figures.h"
#include "host/frame_loop.h"
#include "host/network.h"
#include "host/printer.h"
#include "host/save_dialog.h"
#include "host/web_game_ads.h"
#include "host/window.h"
#include "host/window_size.h"
#include "package/folder_package.h"
#include "render/frame_image.h"
#include "render/imaging.h"
#include "render/renderer.h"
#include "runtime/player.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <random>
#include <utility>

#include <malloc.h>

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

/// Room that a window manager's frame takes around a window, before the window shows what it really is.
constexpr runtime::Size frameAllowance{16, 48};

runtime::Size sizeFor(const Shell::Setup& setup) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize whole = screen != nullptr ? screen->size() : QSize(defaultWindow.width, defaultWindow.height);
    const QSize available = screen != nullptr ? screen->availableSize() : whole;
    return windowSize(setup.size, setup.fullscreen, {whole.width(), whole.height()},
                      {available.width(), available.height()}, frameAllowance);
}

/// Hands each movie that loads to the renderer, to decode its pictures before they are needed.
class PrefetchingPackage : public runtime::Package {
public:
    // The renderer is held weakly, so a load that answers after it is gone just skips the
    // prefetch. `figures` is a plain reference and has to outlive the answers.
    PrefetchingPackage(std::shared_ptr<runtime::Package> inner, std::weak_ptr<render::Renderer> renderer,
                       Figures& figures)
        : inner_(std::move(inner)), renderer_(std::move(renderer)), figures_(figures) {}

    void loadPicture(const std::string& path, const std::function<void(runtime::PicturePtr)>& done) override {
        inner_->loadPicture(path, done);
    }

    void loadMovie(const std::string& path, const std::function<void(runtime::LibraryPtr)>& done) override {
        // The adverts' art is mostly the interstitial, which is not on the screen until it is shown.
        const bool ahead = path != HouseAds::artMovie;
        inner_->loadMovie(path, [renderer = renderer_, done, ahead, &figures = figures_](runtime::LibraryPtr library) {
            // Comes before `done`, so that decoding gets a head start on the code that uses the
            // library. A null library, from a failed load, is passed on as it is.
            if (const auto shared = renderer.lock(); shared && library && ahead)
                shared->prefetch(*library);
            if (library)
                figures.loaded();
            done(std::move(library));
        });
    }

private:
    std::shared_ptr<runtime::Package> inner_;
    std::weak_ptr<render::Renderer> renderer_;
    Figures& figures_;
};

} // namespace

/// Gives the memory that the allocator holds free back to the system now and then, between frames. Decoding leaves
/// large blocks free in the heaps of the threads that did it (pictures decoded at full size and let go once drawn
/// small), which would otherwise stay resident.
class MemoryTrim {
public:
    static constexpr std::chrono::seconds period{2};

    MemoryTrim() {
        // The 0 asks glibc to keep no spare room at the top of the heap.
        QObject::connect(&timer_, &QTimer::timeout, [] { malloc_trim(0); });
        timer_.start(period);
    }

private:
    QTimer timer_;
};

// Members are built in the order they are declared: `setup` first, then `size`, worked out from
// it, then the window and renderer that take the size. The initialisers read `setup`, since
// `given` has been moved from.
struct Shell::Parts {
    explicit Parts(Setup given)
        : setup(std::move(given)), size(sizeFor(setup)), window(size),
          renderer(std::make_shared<render::Renderer>(size)), loop([this](std::int64_t ms) { advance(ms); }),
          figures(setup.started) {}

    // The adverts let go of the player while it still exists; then the player goes before the
    // window, renderer and loop that its services refer to.
    ~Parts() {
        if (ads)
            ads->detach();
        player.reset();
    }

    // The lambdas keep `this`, and the dialogs and printer keep the window and loop, so the
    // services must not be used once Parts is gone.
    runtime::Services services() {
        runtime::Services made;
        made.application = application;
        const auto report = [this](const std::string& line) { application->debug(line); };
        made.package = std::make_shared<PrefetchingPackage>(
            std::make_shared<package::FolderPackage>(
                setup.package, [this](std::function<void()> answer) { post(std::move(answer)); }, report),
            renderer, figures);
        made.audio = std::make_shared<SdlAudioOut>();
        made.imaging = std::make_shared<render::QtImaging>(renderer->pictures());
        made.saveDialog = std::make_shared<QtSaveDialog>(&window, report);
        made.printer = std::make_shared<QtPrinter>(loop, &window);
        made.browser = std::make_shared<DesktopBrowser>();
        const Post toTheGames = [this](std::function<void()> answer) { post(std::move(answer)); };
        made.http = std::make_shared<QtHttp>(NetworkLimits{}, toTheGames);
        made.webPictures = std::make_shared<QtWebPictures>(NetworkLimits{}, toTheGames);
        made.webGameAds = std::make_shared<StandInWebGameAds>(report);
        // Shared with the window's handler: the games fill this menu and the window opens the same
        // one.
        made.contextMenu = contextMenu;
        return made;
    }

    /// Answers of the package run on Qt's event loop, which is the games' thread, when the games are not held.
    void post(std::function<void()> answer) {
        // Queued even when called on the window's own thread, so an answer never runs inside
        // `post` itself. With the window as context, Qt drops what is still queued when the window
        // goes.
        QMetaObject::invokeMethod(
            &window,
            [this, answer = std::move(answer)] {
                loop.whenRunning([this, answer] {
                    const Clock::time_point before = Clock::now();
                    answer();
                    // Added before the paint is asked for, so that the next frame's line includes
                    // it.
                    figures.outside(millisecondsSince(before));
                    paintSoon();
                });
            },
            Qt::QueuedConnection);
    }

    /// What a load brought is shown without waiting for the next tick: once the answers that have come meanwhile
    /// have all run, so that pictures that come together are decoded and drawn together.
    void paintSoon() {
        // Two answers of 3 and 5 ms that come together ask twice but give one "load" frame, with 0
        // + 8 ms of work.
        if (std::exchange(paintPending, true))
            return;
        QTimer::singleShot(0, &window, [this] {
            paintPending = false;
            paint("load");
        });
    }

    void advance(std::int64_t milliseconds) {
        const Clock::time_point before = Clock::now();
        player->advance(runtime::Duration(static_cast<double>(milliseconds)));
        paint("tick", millisecondsSince(before));
    }

    void paint(std::string_view kind = "start", double workMs = 0) {
        const Clock::time_point before = Clock::now();
        const std::vector<runtime::Rect> changed = renderer->paint(player->stage());
        QRect area;
        // One area around all the changes, its edges rounded outward: 10.4 to 15.6 would become 10
        // to 16. Without changes it stays empty.
        for (const runtime::Rect& rect : changed)
            area |= QRectF(rect.x, rect.y, rect.width, rect.height).toAlignedRect();
        window.show(&render::frameImage(*renderer), area);
        if (const bool shown = player->pointerShown(); shown != pointerShown) {
            pointerShown = shown;
            window.setPointerShown(shown);
        }
        // Summed rect by rect, not taken from `area`: two changes of 10 by 10 in far corners count
        // as 200 pixels.
        long long pixels = 0;
        for (const runtime::Rect& rect : changed)
            pixels += static_cast<long long>(rect.width * rect.height);
        figures.frame(kind, workMs, millisecondsSince(before), pixels);
    }

    // The adverts are asked first about every event, and the player hears only of those they
    // leave. A paint follows either way.
    void pointer(PointerAction action, runtime::Point at) {
        const Clock::time_point before = Clock::now();
        std::string_view kind;
        switch (action) {
        case PointerAction::down:
            kind = "down";
            if (!ads->takePointerDown(at))
                player->pointerDown(at);
            break;
        case PointerAction::move:
            kind = "move";
            if (!ads->takePointerMove(at))
                player->pointerMove(at);
            break;
        case PointerAction::up:
            kind = "up";
            if (!ads->takePointerUp(at))
                player->pointerUp(at);
            break;
        }
        // What the pointer changed is shown at once, not at the next tick.
        paint(kind, millisecondsSince(before));
    }

    void key(runtime::DeviceKey key) {
        const Clock::time_point before = Clock::now();
        if (!ads->takeKey(key))
            player->key(key);
        paint("key", millisecondsSince(before));
    }

    Setup setup;
    runtime::Size size;
    Window window;
    std::shared_ptr<render::Renderer> renderer;
    FrameLoop loop;
    Figures figures;
    MemoryTrim trim;
    std::shared_ptr<QtApplication> application = std::make_shared<QtApplication>();
    std::shared_ptr<HouseAds> ads;
    std::shared_ptr<QtContextMenu> contextMenu = std::make_shared<QtContextMenu>();
    std::unique_ptr<runtime::Player> player;
    bool pointerShown = true;
    bool paintPending = false;
};

Shell::Shell(Setup setup) : parts_(std::make_unique<Parts>(std::move(setup))) {
    Parts& parts = *parts_;
    // The order matters: the classes take the adverts, the player takes the classes, and `attach`
    // takes the player. The handlers are set after that, because they use the adverts and the
    // player without testing for null.
    parts.ads = std::make_shared<HouseAds>();
    parts.player = std::make_unique<runtime::Player>(parts.services(), parts.setup.classes(parts.ads),
                                                     std::random_device{}(), parts.size);
    parts.ads->attach(*parts.player);
    parts.window.setHandlers(
        {.pointer = [&parts](PointerAction action, runtime::Point at) { parts.pointer(action, at); },
         .key = [&parts](runtime::DeviceKey key) { parts.key(key); },
         .contextMenu = [&parts](QPoint at) { parts.contextMenu->popup(&parts.window, at); },
         .painted = [&parts](double ms) { parts.figures.shown(ms); }});
    // The plain show is named in full because Window has a `show` of its own, which hides
    // QWidget's.
    if (parts.setup.fullscreen)
        parts.window.showFullScreen();
    else
        parts.window.QWidget::show();
    parts.paint();
}

Shell::~Shell() = default;

void Shell::start() {
    Parts& parts = *parts_;
    parts.player->services().package->loadMovie(parts.setup.firstMovie, [&parts](runtime::LibraryPtr library) {
        // Without its first movie the app asks to exit with code 1, and the loop is not started.
        if (!library) {
            parts.application->debug("cannot load " + parts.setup.firstMovie + " from " + parts.setup.package.string());
            parts.application->exit(1);
            return;
        }
        parts.player->start(std::move(library));
        parts.paint();
        // Last, so that the time spent loading and building the movie is not handed to the games
        // as a step.
        parts.loop.start();
    });
}

} // namespace host
