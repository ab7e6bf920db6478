/*
 * Checks the text of errors, warnings and messages, and what a fatal error does to the app. The
 * sentence tests build error objects and read msg() without raising them. The handler tests run on
 * a Stand whose console writes down lines and exit codes instead of ending the process, so code
 * after a fatal error goes on and can be checked. One death test uses an application that really
 * exits, to see the end as a device would.
 */
#include "game_engine/error/error_handler.h"
#include "game_engine/error/marker_replacer.h"
#include "game_engine/main/base_singleton.h"
#include "game_engine/warnings/messenger.h"
#include "game_engine/warnings/warning.h"
#include "stand.h"

#include <cstdio>
#include <iostream>

namespace game_engine {
namespace {

using testing::Stand;
using Lines = std::vector<std::string>;

// The first flag chooses how the container is described, by name or by class; the second adds the
// frame it stands on. The sentence is read twice because filling in the text must not use up the
// markers or the values.
TEST(ErrorSentence, ChildLookupsNameTheContainerTheChildAndTheFrame) {
    Stand stand;
    auto& room = stand.placed<Entity>();
    room.setName("room");
    struct Row {
        bool name_flag;
        bool frame_flag;
        const char* sentence;
    };
    const std::vector<Row> rows = {
        {true, true,
         R"(>>> Error [Type: Design] [Code: 100] Object named "room" expects a child named "back_button" on frame 1.)"},
        {true, false,
         R"(>>> Error [Type: Design] [Code: 100] Object named "room" expects a child named "back_button".)"},
        {false, false,
         R"(>>> Error [Type: Design] [Code: 100] Object of type "game_engine.entity::Entity" expects a child named "back_button".)"},
    };
    for (const Row& row : rows) {
        const ErrorNoChildNamed error(Described::of(room), "back_button", row.name_flag, row.frame_flag);
        EXPECT_EQ(error.msg(), row.sentence);
        EXPECT_EQ(error.msg(), row.sentence) << "a second read gives the same";
    }
    // With a class wanted as well as a name, the code becomes 102 and the class is added to the
    // sentence; with a class alone it is 101. The flags keep their meaning in all three errors.
    const ErrorNoChildNamedType typed(Described::of(room), "door", qualifiedClassName(typeid(Entity)), true, false);
    EXPECT_EQ(typed.msg(), R"(>>> Error [Type: Design] [Code: 102] Object named "room" expects a child named "door" )"
                           R"(and with type "game_engine.entity::Entity".)");
    const ErrorNoChildType byType(Described::of(room), qualifiedClassName(typeid(Entity)), false, false);
    EXPECT_EQ(byType.msg(), R"(>>> Error [Type: Design] [Code: 101] Object of type "game_engine.entity::Entity" )"
                            R"(expects a child with type "game_engine.entity::Entity".)");
}

// Class names are printed with their package, so game_engine::Entity reads as
// game_engine.entity::Entity. The errors are built from temporary entities, which live until the
// end of the whole expression, so msg() is read in time.
TEST(ErrorSentence, ClassErrorsAndTemplatesRead) {
    struct Tile {};
    EXPECT_EQ(ErrorSingleton(Described::of(Entity())).msg(),
              R"(>>> Error [Type: Internal] [Code: 2] Class "game_engine.entity::Entity" implements singleton and )"
              R"(thus cannot be directly instantiated.)");
    EXPECT_EQ(ErrorMethodIncompatibleParameters(Described::of(Entity()), "getMinIndex").msg(),
              R"(>>> Error [Type: Internal] [Code: 3] Class "game_engine.entity::Entity" has a method named )"
              R"("getMinIndex" that received incompatible parameters.)");
    EXPECT_EQ(ErrorParamDependency(Described::of(Entity()), "game_name", "save_name").msg(),
              ">>> Error [Type: Internal] [Code: 5] Object of type game_engine.entity::Entity expects a set "
              "parameter game_name prior to setting the parameter save_name.");
    EXPECT_EQ(qualifiedClassName(typeid(runtime::Clip)), "runtime.display::Clip");
}

// Values go to markers from left to right. Two values for three markers leave the last % in the
// text, and a fourth value is dropped. With # as the marker, a % is ordinary text.
TEST(MarkerReplacer, FillsMarkersInTurnAndLeavesTheRest) {
    const std::string text = "Object of type % expects a set parameter % prior to setting the parameter %";
    MarkerReplacer replacer;
    EXPECT_EQ(replacer.replace(text, {"A", "b"}), "Object of type A expects a set parameter b prior to setting the "
                                                  "parameter %");
    EXPECT_EQ(replacer.replace(text, {"A", "b", "c", "d"}),
              "Object of type A expects a set parameter b prior to setting the parameter c");
    EXPECT_EQ(MarkerReplacer("#").replace("# and % and #", {"1", "2"}), "1 and % and 2");
}

// Six calls give seven lines, as the static show with a label puts a row of dashes before its
// message; webConsoleShow and the logger's own show do not. Further arguments are joined by single
// spaces, with a bool written as a word. An empty message keeps the space after its colon, while a
// warning without a text ends at the colon.
TEST(DebugLines, WarningsAndMessagesReadAsOneLineEach) {
    Stand stand;
    Warning::show(stand.movie(), "Network");
    Warning::show(stand.movie(), "Network", "Outgoing link attempted while GameInfo is not set", 3, true);
    Messenger::show(stand.movie(), "Game Name:", "puzzle");
    Messenger::webConsoleShow(stand.movie(), "again");
    const Messenger logger(stand.movie(), "Logger");
    logger.show();
    logger.webConsoleShow("Logged");
    EXPECT_EQ(stand.console->lines, (Lines{
                                        "[Network] Warning:",
                                        "[Network] Warning: Outgoing link attempted while GameInfo is not set 3 true",
                                        "------------------------",
                                        "[Engine] Message: Game Name: puzzle",
                                        "[Engine] Message: again",
                                        "[Logger] Message: ",
                                        "[Logger] Message: Logged",
                                    }));
}

// The children stand in the order plain, first, unnamed. The lookup by class passes over plain at
// index 0, which is a Clip but no Entity, and stops at index 1. The empty list of exits after the
// good lookups shows that the later code 1 comes from the failed one.
TEST(ErrorHandler, LookupsGiveTheChildOrEndTheApp) {
    Stand stand;
    auto& room = stand.placed<Entity>();
    room.setName("room");
    auto first = stand.made<Entity>();
    first->setName("first");
    auto plain = std::make_shared<runtime::Clip>();
    plain->setName("plain");
    room.addChild(plain);
    room.addChild(first);
    room.addChild(stand.made<Entity>());

    EXPECT_EQ(ErrorHandler::getChildByName(room, "plain"), plain.get());
    EXPECT_EQ(ErrorHandler::getChildByType<Entity>(room), first.get()) << "the lowest index of the class";
    EXPECT_EQ(stand.console->exits, std::vector<int>{});

    // The name is found but the class does not fit, which is a failure just like a missing child.
    // As this console only records the exit, the lookup returns, and it must then give null and
    // not the child of the wrong class.
    EXPECT_EQ(ErrorHandler::getChildByName<Entity>(room, "plain", true), nullptr);
    EXPECT_THAT(stand.console->lines,
                ::testing::ElementsAre(::testing::HasSubstr("[Code: 102] Object named \"room\" expects a child named "
                                                            "\"plain\" and with type"),
                                       "Forced program termination."));
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

struct Shape : runtime::Clip {};
struct Square : Shape {};

// The check compares the exact class of the object, not its bases: a Square is also a Shape and
// passes, while a plain Shape ends the app. The sentence is the first line written, as the notice
// of termination follows it.
TEST(ErrorHandler, OnlyTheAbstractClassItselfFails) {
    Stand stand;
    ErrorHandler::checkAbstract<Shape>(stand.movie(), Square());
    EXPECT_EQ(stand.console->exits, std::vector<int>{});
    ErrorHandler::checkAbstract<Shape>(stand.movie(), Shape());
    EXPECT_THAT(stand.console->lines.front(), ::testing::HasSubstr("[Code: 1] Class \""));
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

/// Speaks to the standard error and ends the process when asked to, as the device does.
struct Terminal : runtime::Application {
    void debug(std::string_view line) override { std::cerr << line << std::endl; }
    // _Exit runs no static destructors and no exit handlers, so nothing is written after it; the
    // line before has already been flushed by std::endl.
    void exit(int code) override { std::_Exit(code); }
};

// A singleton whose constructor can be reached from outside. checkSingleton runs in the
// constructor and must tell a build through singleton() from a direct one: the first goes through,
// the second is fatal.
class Lonely : public BaseSingleton {
public:
    explicit Lonely(runtime::Movie& movie) : BaseSingleton(movie) { checkSingleton(*this); }
    static Lonely& singleton(runtime::Movie& movie) { return singletonOf<Lonely>(movie); }
};

// The body runs in a child process, as the exit is real. The first build, through the getter, must
// pass and leave its own line; the direct build must end the process inside the constructor.
TEST(GameErrorDeathTest, AFatalErrorEndsTheAppWithItsTwoLinesAndCodeOne) {
    const auto run = [] {
        runtime::Services services;
        services.application = std::make_shared<Terminal>();
        runtime::Player player(services, {}, 1, {800, 600});
        auto library = std::make_shared<runtime::Library>();
        library->mainClass = "Main";
        player.start(library);
        Lonely::singleton(*player.movie());
        std::cerr << "built by its getter" << std::endl;
        const auto began = std::chrono::steady_clock::now();
        const Lonely outside(*player.movie());
        std::cerr << "waited " << (std::chrono::steady_clock::now() - began) / std::chrono::milliseconds(1)
                  << std::endl;
    };
    // The $ makes the notice of termination the last thing written. If the constructor came back,
    // the "waited" line would follow and the match would fail.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
                "built by its getter\n"
                ">>> Error \\[Type: Internal\\] \\[Code: 2\\] Class \"game_engine.*Lonely\" implements singleton and "
                "thus cannot be directly instantiated\\.\n"
                "Forced program termination\\.\n$");
}

// The wait is real time and not ticks, so it is measured with the steady clock, which cannot run
// backwards. Here the exit is only recorded, so the constructor returns and both the delay and the
// code can be read.
TEST(GameError, WaitsHalfASecondBeforeAskingToEnd) {
    Stand stand;
    const auto began = std::chrono::steady_clock::now();
    Lonely outside(stand.movie());
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(500));
    EXPECT_EQ(stand.console->exits, std::vector<int>{1});
}

} // namespace
} // namespace game_engine
