/*
 * Loads movies and pictures through a loader and checks that nothing of a movie outlives its
 * unloading. The game starts listeners, timers, tweens, a sound and a drag as it is set up, and
 * the fixture compares the player's counts with those taken before the loader existed. Loads stay
 * open until the shelf is told to answer, so a test can unload or ask again in between. The game
 * reaches the running test through two globals, which the fixture resets before each test.
 */
#include "runtime/display/loader.h"

#include "stand.h"

using namespace runtime;
using namespace runtime::testing;
using ::testing::ElementsAre;

namespace {

// Global because the class registry creates the game and its clips, which leaves no place to hand
// them the fixture.
std::vector<std::string> heard;
std::function<void()> closeTheGame;

/// A game that starts one of everything that a movie owns.
class Game : public Clip {
protected:
    // What is started here must outlast the checks: the tween and the fade run for 2000 ms and the
    // tune repeats, so they are still going when a test unloads the movie.
    void setUp() override {
        Movie& game = *movie();
        DisplayObject& piece = child("piece");
        game.onStage(EventType::pointerDown, {this, &Game::pressed});
        on(EventType::enterFrame, {"tick", [](Event&) { heard.push_back("tick"); }});
        game.after(Duration(500), [] { heard.push_back("late step"); });
        game.every(Duration(100), [] { heard.push_back("beat"); });
        game.tween(piece, {.property = Property::y, .to = 100, .duration = Duration(2000)});
        game.transition(piece, {.kind = TransitionKind::fade, .duration = Duration(2000)});
        game.play("tune", {.repeats = 10});
        game.startDrag(piece);
        game.hidePointer();
    }

private:
    void pressed() {
        // Noted before closing, since the call below unloads the movie this object belongs to.
        // Nothing of the object may be used after it.
        heard.push_back("pressed");
        closeTheGame();
    }
};

LibraryPtr gameLibrary() {
    auto library = std::make_shared<Library>();
    library->mainClass = "Game";
    // The stop on frame 1 keeps the game away from frame 2 until a test jumps there. On that frame
    // "closer" unloads the game while it is being built, with "after" still next in the list.
    library->clips = {{.className = "Game",
                       .frameCount = 2,
                       .stops = {1},
                       .placements = {picture("piece", {0, 0, 10, 10}), nested("closer", 1, {{2, 2}}),
                                      picture("after", {0, 0, 5, 5}, {{2, 2}})}},
                      {.className = "Closer"}};
    library->sounds = {std::make_shared<Sound>("tune", sampleRate, Bytes{}, [](const Bytes&) { return Samples{}; })};
    return library;
}

ClassRegistry games() {
    ClassRegistry classes;
    // The code given for "Closer" runs when such a clip is built, so merely reaching its frame
    // closes the game.
    classes.movie("Game").add<Game>("Game").add("Closer", [](Clip&) { closeTheGame(); });
    return classes;
}

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        stand.shelf->movies["movies/game.movie"] = gameLibrary();
        stand.shelf->pictures["image_main/icon.png"] = inkedBox("icon", {0, 0, 64, 64});
        // Taken before the loader and its two listeners exist, which is why later comparisons add
        // 1 object and 2 listeners.
        before = stand.player().stats();
        auto made = std::make_shared<Loader>();
        // The reference does not keep the loader alive. Once this function returns, the main clip
        // is what holds it.
        loader = made;
        stand.main().addChild(made);
        for (const EventType type : {EventType::complete, EventType::failed})
            loader->on(type, {"answer", [this](Event& event) {
                                  answers.push_back(event.type() == EventType::complete ? "complete" : "failed");
                              }});
        // Set anew for each test, because it captures the fixture object and that lives for one
        // test.
        closeTheGame = [this] { loader->unload(); };
    }

    // Compares the counts first and then provokes whatever might have survived: a move for the
    // drag, a press for the stage listener, and 3000 ms for the timers, the tick and the 2000 ms
    // tweens.
    void expectNothingLeft() {
        const Stats now = stand.player().stats();
        EXPECT_EQ(now.objects, before.objects + 1) << "only the loader itself";
        EXPECT_EQ(now.listeners, before.listeners + 2) << "only the loader's own";
        EXPECT_EQ(now.tweens, 0);
        EXPECT_EQ(now.channels, 0);
        EXPECT_TRUE(now.pointerShown);
        heard.clear();
        stand.player().pointerMove({30, 30});
        stand.player().pointerDown({30, 30});
        stand.player().advance(Duration(3000));
        EXPECT_THAT(heard, ElementsAre());
    }

    Stand stand{{{.className = "Main"}}, games()};
    Ref<Loader> loader;
    Stats before;
    std::vector<std::string> answers;
};

TEST_F(Loading, AMovieArrivesLaterAndThenRunsUnderItsLoader) {
    loader->loadMovie("movies/game.movie");
    // The load is still open here; the answer comes with the call to the shelf below.
    EXPECT_TRUE(loader->loading());
    EXPECT_EQ(loader->loaded(), nullptr);
    stand.shelf->answerAll();
    EXPECT_THAT(answers, ElementsAre("complete"));
    ASSERT_NE(loader->loadedMovie(), nullptr);
    EXPECT_EQ(loader->loaded(), loader->loadedMovie()->main());
    // The path starts at the game's own movie, although its loader sits inside another one.
    EXPECT_EQ(loader->loaded()->child("piece").path(), "movie.piece");
    EXPECT_EQ(loader->loadedMovie()->url(), "movies/game.movie");
    EXPECT_EQ(stand.player().movie()->url(), "") << "the app's own movie comes from no address";

    const Stats running = stand.player().stats();
    // The move along y and the fade count as one tween each.
    EXPECT_EQ(running.tweens, 2);
    EXPECT_EQ(running.channels, 1);
    EXPECT_FALSE(running.pointerShown);
    stand.player().pointerMove({40, 30});
    EXPECT_EQ(loader->loaded()->child("piece").x(), 40) << "the piece is dragged";
    stand.player().advance(Duration(500));
    // Beats fall at 100, 200, 300, 400 and 500 ms, so one that is due exactly at the end still
    // runs. Twelve ticks in the same time make 24 a second.
    EXPECT_EQ(std::ranges::count(heard, "beat"), 5);
    EXPECT_EQ(std::ranges::count(heard, "tick"), 12);
    EXPECT_EQ(std::ranges::count(heard, "late step"), 1);
}

TEST_F(Loading, ALoaderOffTheStageLoadsForTheMovieItBelongsTo) {
    // Being off the stage, this loader has to be told its movie. The one at the end of the test
    // has neither a stage nor a movie, so its load throws.
    auto holder = std::make_shared<Loader>(stand.movie());
    holder->loadMovie("movies/game.movie");
    stand.shelf->answerAll();
    ASSERT_NE(holder->loaded(), nullptr);
    EXPECT_EQ(holder->loaded()->stage(), nullptr) << "the movie is built before it is shown";
    stand.main().addChild(holder);
    EXPECT_FALSE(stand.player().pointerShown());
    EXPECT_THROW(std::make_shared<Loader>()->loadPicture("image_main/icon.png"), std::logic_error);
}

TEST_F(Loading, UnloadingDropsAllThatTheMovieStarted) {
    loader->loadMovie("movies/game.movie");
    stand.shelf->answerAll();
    loader->unload();
    EXPECT_EQ(loader->loaded(), nullptr);
    // Exactly one entry: the sound is stopped, and not a second time.
    EXPECT_THAT(stand.speaker->stopped, ElementsAre(1));
    expectNothingLeft();
}

TEST_F(Loading, AnAnswerToAnUnloadedMovieGoesNowhere) {
    loader->loadMovie("movies/game.movie");
    stand.shelf->answerAll();
    const auto ask = [&](std::string address) {
        loader->loadedMovie()->send(
            {.method = "POST", .address = std::move(address), .body = "a=1"},
            [](const std::optional<std::string>& text) { heard.push_back(text.value_or("failed")); });
    };
    ask("first");
    ask("second");
    // The first request is answered while the movie lives, the second after it has gone. A
    // "failed" in the list would mean that unloading reports open requests as failures; it drops
    // them silently. Time never advances here, so no beat or tick gets into the list.
    stand.wire->sent[0].second("answer");
    loader->unload();
    stand.wire->sent[1].second("too late");
    EXPECT_THAT(heard, ElementsAre("answer"));
    EXPECT_EQ(stand.wire->sent[0].first.body, "a=1");
}

TEST_F(Loading, AGameMayBeClosedFromItsOwnHandler) {
    loader->loadMovie("movies/game.movie");
    stand.shelf->answerAll();
    // The game listens on the stage, so a press away from its piece reaches it too.
    stand.player().pointerDown({300, 300});
    EXPECT_THAT(heard, ElementsAre("pressed"));
    expectNothingLeft();
}

TEST_F(Loading, AGameMayBeClosedByAClipThatItsJumpBuilds) {
    loader->loadMovie("movies/game.movie");
    stand.shelf->answerAll();
    // The jump is made on the very clip that gets unloaded halfway through it, and the call still
    // has to return normally.
    dynamic_cast<Clip&>(*loader->loaded()).gotoAndStop(2);
    EXPECT_EQ(loader->loaded(), nullptr);
    expectNothingLeft();
}

TEST_F(Loading, DroppingTheLoaderUnloadsItsMovie) {
    loader->loadMovie("movies/game.movie");
    stand.shelf->answerAll();
    loader->removeFromParent();
    // Its parent was the last owner, so removal destroys the loader. The counts therefore return
    // to the plain values, without the 1 and 2 added elsewhere.
    EXPECT_FALSE(loader);
    const Stats now = stand.player().stats();
    EXPECT_EQ(now.objects, before.objects);
    EXPECT_EQ(now.listeners, before.listeners);
    EXPECT_TRUE(now.pointerShown);
    stand.player().advance(Duration(1000));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Loading, AFailedLoadShowsNothingNewAndALateAnswerIsIgnored) {
    loader->loadPicture("image_main/icon.png");
    stand.shelf->answerAll();
    DisplayObject* icon = loader->loaded();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(loader->bounds(), (Rect{0, 0, 64, 64}));

    loader->loadMovie("movies/none.movie");
    stand.shelf->answerAll();
    // A failed load keeps what was shown before.
    EXPECT_EQ(loader->loaded(), icon);

    // Two loads are open at once and the later one wins, whatever the shelf answers to the first.
    loader->loadMovie("movies/game.movie");
    loader->loadPicture("image_main/icon.png");
    stand.shelf->answerAll();
    EXPECT_EQ(loader->loadedMovie(), nullptr) << "the movie was asked for first, and overtaken";

    loader->loadMovie("movies/game.movie");
    loader->unload();
    stand.shelf->answerAll();
    EXPECT_EQ(loader->loaded(), nullptr);
    // Five loads gave three answers: the icon, the missing movie and the second picture. The
    // overtaken load and the unloaded one report neither success nor failure.
    EXPECT_THAT(answers, ElementsAre("complete", "failed", "complete"));
}

TEST(HostOf, IsTheTextBetweenTheSchemeAndTheNextSlash) {
    // Without a slash after the host the rest of the address counts, port included. Without a
    // scheme the host is empty. In the last case the first "://" is the one that counts, and the
    // next slash ends the host after "b:".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"https://games.example/dress/up.movie", "games.example"},
        {"http://host:8080", "host:8080"},
        {"file:///movies/game.movie", ""},
        {"movies/game.movie", ""},
        {"", ""},
        {"a://b://c/d", "b:"},
    };
    for (const auto& [address, host] : cases)
        EXPECT_EQ(hostOf(address), host) << address;
}

} // namespace
